#pragma once

#include <YvGui/tabs/bars/TabButton_p.h>
#include <YvGui/tabs/bars/YvBrowserTabBar.h>

namespace YVGUI {

/// A tab of YvBrowserTabBar: a title, a close button, and a separator along its right edge.
class YvBrowserTab : public TabButton
{
    Q_OBJECT
    Q_PROPERTY(QColor clLine MEMBER m_lineColor)

public:
    explicit YvBrowserTab(QWidget* parent);

    /// Takes the look of \a type, with a new close button.
    void SetBrowserTabType(int type);

    /// The title is elided for the width that the tab has now.
    void SetTitle(const QString& title);
    const QString& Title() const { return m_title; }

    /// Hiding the button also ends closing by double click, for good.
    void SetCloseBtnVisible(bool visible);
    void SetLineVisible(bool visible);

signals:
    /// Comes from the event loop, so that a slot may delete the tab.
    void SignalCloseBtnClicked();
    void SignalHoverEvent(bool bHover);
    /// Any mouse button was released.
    void SignalReleasedEvent();
    void doubleClicked();
    /// Like clicked(), but not for the mouse.
    void SignalKeyActivated();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ElideTabText();
    void SetCloseButton(QAbstractButton* button);
    void PlaceCloseButton();

    QAbstractButton* m_closeButton = nullptr;
    QString m_title;
    QColor m_lineColor;
    bool m_lineVisible = true;
    bool m_releasingMouse = false;
    int m_type = ShrinkTabs;
};

/// Whether the skin shows browser tabs as separate cards: with gaps, and without separators.
bool BrowserTabsAreCards();

} // namespace YVGUI
