#pragma once

#include <YvGui/tabs/bars/TabButton_p.h>
#include <YvGui/theme/YvPainterHelper.h>

namespace YVGUI {

/// A block of YvBlockTabBar.
class YvBlockTab : public TabButton, public YvPainterHelper
{
    Q_OBJECT

public:
    enum Position { First = 0, Mid = 1, End = 2 };

    explicit YvBlockTab(QWidget* parent);

    /// Tells the skin where in the row the block stands.
    void SetPosition(Position position);
    /// The text is elided for the width that the block has now.
    void SetBlockText(const QString& text);
    void SetBlockImage(const QString& path, int role, int checkedRole, const QString& toolTip);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace YVGUI
