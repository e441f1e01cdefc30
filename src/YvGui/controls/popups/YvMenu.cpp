#include <YvGui/controls/popups/YvMenu.h>

#include <YvGui/common/DropDownPlacement_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/popups/YvCustomIconStyle.h>
#include <YvGui/theme/services/Screens_p.h>

#include <QCursor>
#include <QHelpEvent>
#include <QPointer>
#include <QSharedPointer>
#include <QToolTip>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr int kSubMenuShift = 9;

/// The top at which \a menu ends on \a screen or, if it is too tall, starts there.
int LiftedTop(const QRect& menu, const QRect& screen)
{
    const int overflow = menu.bottom() - screen.bottom();
    return overflow > 0 ? std::max(menu.top() - overflow, screen.top()) : menu.top();
}

} // namespace

class YvMenuPrivate
{
public:
    bool m_useToolTip = false;
    int m_level = 1;
    QPointer<YvMenu> m_parentMenu;
};

YvMenu::YvMenu(QWidget* parent)
    : YvMenu(YvCustomIconStyle::kDefaultSize, parent)
{
}

YvMenu::YvMenu(const QString& title, QWidget* parent)
    : YvMenu(parent)
{
    setTitle(title);
}

YvMenu::YvMenu(const int& iconSize, QWidget* parent)
    : QMenu(parent)
    , m_d(std::make_unique<YvMenuPrivate>())
{
    const auto style = QSharedPointer<YvCustomIconStyle>::create();
    style->SetCustomSize(iconSize);
    setStyle(style.data());
    // The menu and its children use the style until ~QWidget() is through. Members and children
    // die before that; a dynamic property dies after.
    setProperty("_yv_ownedStyle", QVariant::fromValue(style));
}

YvMenu::~YvMenu() = default;

YvAction* YvMenu::AddAction(const QString& text)
{
    auto* action = new YvAction(DoubleAmpersands(text), this);
    addAction(action);
    return action;
}

void YvMenu::UseToolTip(bool use)
{
    m_d->m_useToolTip = use;
}

void YvMenu::SetMenuLevel(int level)
{
    m_d->m_level = level;
}

void YvMenu::SetParentMenu(YvMenu* parentMenu)
{
    m_d->m_parentMenu = parentMenu;
}

void YvMenu::SetSelectedItemBlueStyle()
{
    SetStyleProperty(this, "type", "blue");
}

bool YvMenu::event(QEvent* event)
{
    const QPointer<YvMenu> alive(this);
    switch (event->type()) {
    case QEvent::Leave:
        if (!geometry().contains(QCursor::pos()))
            emit SgnMouseLeave();
        break;
    case QEvent::Show:
        KeepOnScreen();
        emit SgnShow();
        break;
    case QEvent::Hide:
        emit SgnHide();
        break;
    case QEvent::ToolTip:
        if (m_d->m_useToolTip && ShowToolTip(*static_cast<QHelpEvent*>(event)))
            return true;
        break;
    default:
        break;
    }
    return !alive || QMenu::event(event);
}

void YvMenu::KeepOnScreen()
{
    // Where it was placed, by QMenu or by its control, and not where the pointer happens to be: a
    // menu opened with the keys, or by the host, may stand on another monitor.
    const QRect area = ScreenAreaAt(mapToGlobal(QPoint()));
    const YvMenu* parentMenu = m_d->m_level > 1 ? m_d->m_parentMenu.data() : nullptr;
    const bool opensLeft = parentMenu && parentMenu->x() + parentMenu->width() + width() > area.right();
    const QPoint place(x() - (opensLeft ? kSubMenuShift : 0), LiftedTop(geometry(), area));
    if (place != pos())
        move(place);
}

bool YvMenu::ShowToolTip(const QHelpEvent& event)
{
    const QAction* action = actionAt(event.pos());
    if (action)
        QToolTip::showText(event.globalPos(), action->toolTip(), this);
    return action != nullptr;
}

} // namespace YVGUI

#include "moc_YvMenu.cpp"
