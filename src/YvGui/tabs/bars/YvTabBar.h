#pragma once

#include <YvGui/Export.h>

#include <QTabBar>

#include <memory>

namespace YVGUI {

/// A QTabBar with an indicator that slides to the current tab.
///
/// The indicator belongs to the second-level look, which the bar has while its dynamic property
/// "level" is "second", as it is at first. With any other value it is a plain QTabBar.
class YVGUI_EXPORT YvTabBar : public QTabBar
{
    Q_OBJECT
    Q_PROPERTY(int indicatorPos READ GetIndicatorPos WRITE SetIndicatorPos)

public:
    explicit YvTabBar(QWidget* parent = nullptr);
    ~YvTabBar() override;

    /// The x of the indicator's left end.
    int GetIndicatorPos() const;
    void SetIndicatorPos(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
    void tabLayoutChange() override;

private:
    void AnimateIndicator(int index);
    void FollowCurrentTab();

    const std::unique_ptr<class YvTabBarPrivate> m_d;
};

} // namespace YVGUI
