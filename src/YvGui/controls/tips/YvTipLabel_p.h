#pragma once

#include <YvGui/controls/tips/TipBubble_p.h>

namespace YVGUI {

/// The library's one error bubble. Showing it for one field takes it away from any other; hide()
/// removes it at once. A field with an error look of its own uses it through ErrorHint.
class YvTipLabel : public TipBubble
{
    Q_OBJECT

public:
    /// Never null. The bubble dies with the parent it was last given, so do not keep the pointer.
    static YvTipLabel* Instance();

    /// Shows the plain \a text beside \a target until the show time has passed. \a position is a
    /// TipSide. The bubble becomes a child of \a parent, or a window if that is null.
    void ShowTip(QWidget* target, QWidget* parent, const QString& text, int position);

    /// Applies to all later tips, whoever shows them. 300 milliseconds or less are ignored.
    void SetShowTime(int milliseconds);
    /// Applies to all later tips, whoever shows them.
    void SetArrowVisible(bool visible);

private:
    friend class TipBubble;
    YvTipLabel();

    void PlaceContents();
    void MoveBeside(const QWidget& target);
};

} // namespace YVGUI
