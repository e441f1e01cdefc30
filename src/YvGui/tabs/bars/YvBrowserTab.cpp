#include <YvGui/tabs/bars/YvBrowserTab_p.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolButton>

namespace YVGUI {

namespace {

constexpr char kTypeProperty[] = "BrowserTabType";
constexpr char kHighImitation[] = "HighImiTation";

constexpr QSize kToolCloseSize(16, 16);
constexpr QSize kCardCloseSize(20, 20);
constexpr QSize kGhostCloseSize(24, 24);
constexpr int kCloseMargin = 8;
constexpr int kCardTextMargins = 18;
constexpr int kTextMargins = 60;
constexpr int kShortLineInset = 16;

QAbstractButton* MakeToolCloseButton(QWidget* tab)
{
    auto* button = new QToolButton(tab);
    button->setFixedSize(kToolCloseSize);
    return button;
}

QAbstractButton* MakeGhostCloseButton(QWidget* tab)
{
    auto* button = new YvGhostButton(tab);
    if (BrowserTabsAreCards()) {
        button->SetBackgroundImage(":/Style/public/20_tab_close_n.svg", BgImageSub, false);
        button->setFixedSize(kCardCloseSize);
    } else {
        button->SetBackgroundImage(":/Style/public/Close-Secondary-n.svg", BgImageGhostSub, false);
        button->setFixedSize(kGhostCloseSize);
    }
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

bool BrowserTabsAreCards()
{
    return YvStyleConfigMgr::Instance().GetStyleType() == GuiStyleWhiteBlue;
}

YvBrowserTab::YvBrowserTab(QWidget* parent)
    : TabButton(parent)
{
    SetCloseButton(MakeToolCloseButton(this));
    connect(this, &YvBrowserTab::doubleClicked, this, &YvBrowserTab::SignalCloseBtnClicked, Qt::QueuedConnection);
    connect(this, &QPushButton::clicked, this, [this] {
        if (!m_releasingMouse)
            emit SignalKeyActivated();
    });
}

void YvBrowserTab::SetBrowserTabType(int type)
{
    m_type = type;
    SetCloseButton(type == OverflowTabs ? MakeGhostCloseButton(this) : MakeToolCloseButton(this));
    m_closeButton->setProperty(kTypeProperty, kHighImitation);
    SetStyleProperty(this, kTypeProperty, type == OverflowTabs ? kHighImitation : "");
}

void YvBrowserTab::SetTitle(const QString& title)
{
    m_title = title;
    setToolTip(PlainToolTip(title));
    ElideTabText();
}

void YvBrowserTab::SetCloseBtnVisible(bool visible)
{
    m_closeButton->setVisible(visible);
    if (!visible)
        disconnect(this, &YvBrowserTab::doubleClicked, this, &YvBrowserTab::SignalCloseBtnClicked);
}

void YvBrowserTab::SetLineVisible(bool visible)
{
    if (std::exchange(m_lineVisible, visible) != visible)
        update();
}

void YvBrowserTab::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointer<YvBrowserTab> alive(this);
    m_releasingMouse = true;
    TabButton::mouseReleaseEvent(event);
    if (alive) {
        m_releasingMouse = false;
        emit SignalReleasedEvent();
    }
    // Qt would ask the deleted tab for its parent, to pass an ignored event on.
    if (!alive)
        event->accept();
}

void YvBrowserTab::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void YvBrowserTab::enterEvent(QEvent* event)
{
    TabButton::enterEvent(event);
    emit SignalHoverEvent(true);
}

void YvBrowserTab::leaveEvent(QEvent* event)
{
    TabButton::leaveEvent(event);
    emit SignalHoverEvent(false);
}

void YvBrowserTab::paintEvent(QPaintEvent* event)
{
    TabButton::paintEvent(event);
    if (!m_lineVisible || BrowserTabsAreCards())
        return;

    const int inset = m_type == OverflowTabs ? kShortLineInset : 1;
    QPainter painter(this);
    painter.setPen(m_lineColor);
    painter.drawLine(width() - 1, inset, width() - 1, height() - inset);
}

void YvBrowserTab::resizeEvent(QResizeEvent*)
{
    PlaceCloseButton();
}

void YvBrowserTab::ElideTabText()
{
    SetElidedLabel(m_title, width() - (BrowserTabsAreCards() ? kCardTextMargins : kTextMargins));
}

void YvBrowserTab::SetCloseButton(QAbstractButton* button)
{
    delete std::exchange(m_closeButton, button);
    button->setObjectName(QStringLiteral("closeBtn"));
    button->setToolTip(tr("Close"));
    connect(button, &QAbstractButton::clicked, this, &YvBrowserTab::SignalCloseBtnClicked, Qt::QueuedConnection);
    PlaceCloseButton();
}

void YvBrowserTab::PlaceCloseButton()
{
    m_closeButton->move(width() - kCloseMargin - m_closeButton->width(), (height() - m_closeButton->height()) / 2);
}

} // namespace YVGUI

#include "moc_YvBrowserTab_p.cpp"
