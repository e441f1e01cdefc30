#pragma once

#include <YvGui/navigation/pages/YvBaseNavigationPage.h>

#include <QColor>
#include <QEvent>
#include <QLine>

class QPushButton;

namespace YVGUI {

/// A long form of pages that scrolls beside a column of anchors, one for each page.
///
/// A click on an anchor scrolls to its page. Scrolling to a page, or working in it, checks its
/// anchor. Anchors find their pages by object name, so each page needs a name of its own.
/// \code
/// navigation->AddWidget(network, true);
/// navigation->AddWidget(proxy, false, network);
/// navigation->AddWidget(storage);
/// \endcode
class YVGUI_EXPORT YvPageNavigation : public QWidget
{
    Q_OBJECT
    /// The colour of the line through the anchors; set by the skin.
    Q_PROPERTY(QColor clrLine READ GetLineColor WRITE SetLineColor)

public:
    explicit YvPageNavigation(QWidget* parent = nullptr);
    ~YvPageNavigation() override;

    /// Takes over \a page and appends an anchor with its present title. The page goes under \a parent
    /// if there is one, which must have been added with \a hasChildren; otherwise nothing happens.
    /// Add pages in the order in which they are shown, and before the navigation is.
    void AddWidget(YvBaseNavigationPage* page, bool hasChildren = false, YvBaseNavigationPage* parent = nullptr);

    /// Scrolls to the top, checks the first anchor, and shows every page as not configured.
    void ResetUI();

    /// Shows or hides \a page together with its anchor.
    void SetWidgetVisible(YvBaseNavigationPage* page, bool visible);
    /// Shows or hides the column of anchors.
    void SetBtnWidgetVisible(bool visible);

    /// Scrolls down to \a value as the user would.
    void ScrollWidget(int value);
    /// Whether a horizontal scroll bar appears when needed, as it does by default.
    void SetHorizontalScrollEnable(bool enable);
    /// The scroll area.
    const QWidget* GetScrollWidget() const;

    /// Shows \a tip above the pages; an empty one takes no room.
    void SetPageTips(const QString& tip);

    /// The margins around pages and anchors together.
    void SetContentsMargins(const QMargins& margins);
    /// The margins around the pages, and the gap between those of the top level.
    void SetLayoutMaegins(const QMargins& margins, int spacing);

signals:
    /// The view scrolled. Not emitted when an anchor, a page or ResetUI() asked for it.
    void SgnScrollValueChanged(int iValue);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnPageStatueChange(int iStatue);
    void OnScrollValueChanged(int iValue);
    void OnBtnSwitchPage();
    void OnNotifySwitchPage();
    void OnBtnPageToggled(bool bChecked);
    void OnUpdateChildMenu(bool bVisible);

private:
    void AddAnchor(YvBaseNavigationPage* page, const YvBaseNavigationPage* parent);
    void OnPageEvent(YvBaseNavigationPage* page, QEvent::Type type);
    void AnchorMove(const QPushButton* anchor);
    QLine GetLine() const;
    QColor GetLineColor() const;
    void SetLineColor(QColor color);
    static QString ConfigStatue2String(const YvBaseNavigationPage::PageStatue_e& statue);

    const std::unique_ptr<class YvPageNavigationPrivate> m_d;
};

} // namespace YVGUI
