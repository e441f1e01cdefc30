#pragma once

#include <YvGui/controls/buttons/YvSubPushButton.h>

namespace YVGUI {

/// The checkable button for one page of a pager.
class YVGUI_EXPORT YvPageNumButton : public YvSubPushButton
{
    Q_OBJECT

public:
    explicit YvPageNumButton(QWidget* parent = nullptr);
    explicit YvPageNumButton(const QString& text, QWidget* parent = nullptr);
    YvPageNumButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

    /// Shows the page number \a text. Up to 99 the button keeps to its minimum size, so set one
    /// first; beyond that it may grow to fit the number.
    void SetAdaptiveText(const QString& text);
};

} // namespace YVGUI
