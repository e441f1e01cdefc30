#pragma once

#include <YvGui/tabs/bars/TabButton_p.h>
#include <YvGui/tabs/bars/YvTitleTabBar.h>

namespace YVGUI {

/// A tab of YvTitleTabBar.
class YvTitleTab : public TabButton
{
    Q_OBJECT

public:
    enum Kind { TextTab = 0, IconTab = 1, LoginTab = 2 };

    explicit YvTitleTab(QWidget* parent);

    void SetTitleTabType(int kind);
    void SetTabShowType(int showType);
    void SetStateImages(const QMap<int, QVariant>& images);

    /// The host's wish. The bar also hides tabs for which it has no room.
    void SetVisibleFlag(bool visible);
    bool IsVisibleFlag() const { return m_visibleFlag; }
    void SetEnableFlag(bool enable);
    bool IsEnableFlag() const { return m_enableFlag; }

    /// Fixes the width to suit the label, which is elided if it needs more than \a maximum.
    void AdjustWidth(int minimum, int maximum);

signals:
    void sgnClickTab();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Padding() const;
    TitleTabState State() const;
    void PaintHighlight(TitleTabState state);

    QMap<int, QVariant> m_images;
    int m_kind = TextTab;
    bool m_visibleFlag = true;
    bool m_enableFlag = true;
    int m_showType = HorizontalTabs;
};

} // namespace YVGUI
