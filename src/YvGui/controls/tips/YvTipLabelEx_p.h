#pragma once

#include <YvGui/controls/tips/TipBubble_p.h>

namespace YVGUI {

/// The library's one value bubble, which stands over a slider's handle. Showing it for one slider
/// takes it away from any other.
class YvTipLabelEx : public TipBubble
{
    Q_OBJECT

public:
    /// Never null.
    static YvTipLabelEx* Instance();

    /// Shows the plain \a text centred above \a anchor; a window is moved in as far as it takes to
    /// stay on the screen that holds the anchor. \a position, a TipSide, only turns the arrow.
    /// The bubble becomes a child of \a parent, or a window if that is null. Without \a autoHide it
    /// stays until HideTip().
    void ShowTip(QWidget* anchor, QWidget* parent, const QString& text, int position, bool autoHide);
    /// Fades out, if shown.
    void HideTip();

    bool IsShownFor(const QWidget* anchor) const { return isVisible() && m_anchor == anchor; }

private:
    friend class TipBubble;
    YvTipLabelEx();

    void MoveAbove(const QWidget& anchor);

    QPointer<const QWidget> m_anchor;
};

} // namespace YVGUI
