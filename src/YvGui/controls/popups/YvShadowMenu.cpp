#include <YvGui/controls/popups/YvShadowMenu.h>

#include <YvGui/common/BodyShadow_p.h>
#include <YvGui/common/TranslucentWindow_p.h>

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace YVGUI {

namespace {

constexpr QMargins kShadowMargins(6, 4, 6, 10);
constexpr QPoint kMenuOffset(kShadowMargins.left(), 0);
/// The panel's, as its sheet rounds it.
constexpr int kPanelRadius = 4;
constexpr int kSettleMs = 1;

/// A menu whose owner may be deleted by a slot of the chosen action, although QMenu does not
/// survive being deleted inside its own event handlers.
class OwnedMenu : public YvMenu
{
public:
    using YvMenu::YvMenu;

    void Discard()
    {
        if (m_eventsInProgress > 0) {
            hide();
            deleteLater();
        } else {
            delete this;
        }
    }

protected:
    bool event(QEvent* event) override
    {
        const QPointer<OwnedMenu> alive(this);
        ++m_eventsInProgress;
        const bool handled = YvMenu::event(event);
        if (alive)
            --m_eventsInProgress;
        return handled;
    }

private:
    int m_eventsInProgress = 0;
};

} // namespace

class YvShadowMenuPrivate
{
public:
    QMargins ShadowMargins() const { return m_panel ? kShadowMargins : QMargins(); }

    QPointer<OwnedMenu> m_menu;
    /// None where the screen cannot show a shadow.
    QLabel* m_panel = nullptr;
};

YvShadowMenu::YvShadowMenu(QWidget* parent)
    : YvShadowMenu(QString(), parent)
{
}

YvShadowMenu::YvShadowMenu(const QString& title, QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint)
    , m_d(std::make_unique<YvShadowMenuPrivate>())
{
    Init(title);
}

YvShadowMenu::~YvShadowMenu()
{
    if (m_d->m_menu)
        m_d->m_menu->Discard();
}

YvMenu* YvShadowMenu::GetMenu() const
{
    return m_d->m_menu;
}

QAction* YvShadowMenu::exec()
{
    return m_d->m_menu ? m_d->m_menu->exec() : nullptr;
}

QAction* YvShadowMenu::exec(const QPoint& position, QAction* atAction)
{
    return m_d->m_menu ? m_d->m_menu->exec(position + kMenuOffset, atAction) : nullptr;
}

void YvShadowMenu::popup(const QPoint& position, QAction* atAction)
{
    if (m_d->m_menu)
        m_d->m_menu->popup(position + kMenuOffset, atAction);
}

void YvShadowMenu::resizeEvent(QResizeEvent*)
{
    if (m_d->m_panel)
        m_d->m_panel->setGeometry(rect().marginsRemoved(kShadowMargins));
}

void YvShadowMenu::OnMenuShow()
{
    ShowWnd(true);
}

void YvShadowMenu::OnMenuHide()
{
    ShowWnd(false);
}

void YvShadowMenu::Init(const QString& title)
{
    m_d->m_menu = new OwnedMenu(title);
    m_d->m_menu->setWindowFlag(Qt::NoDropShadowWindowHint);
    connect(m_d->m_menu, &YvMenu::SgnShow, this, &YvShadowMenu::OnMenuShow);
    connect(m_d->m_menu, &YvMenu::SgnHide, this, &YvShadowMenu::OnMenuHide);

    // Without a shadow the menu shows alone, with its own border. This window still shows and
    // hides with it, unseen, for those who watch it.
    if (!MakeTranslucent(this)) {
        setAttribute(Qt::WA_DontShowOnScreen);
        return;
    }

    m_d->m_panel = new QLabel(this);
    m_d->m_panel->setStyleSheet(QStringLiteral("QLabel{ background: rgb(255, 255, 255); border-radius: 4px; }"));
    new BodyShadow(this, m_d->m_panel, DropDownShadow(kPanelRadius));
    m_d->m_panel->show();
}

void YvShadowMenu::ShowWnd(bool show)
{
    // A moment later, when the menu's window exists and has settled.
    QTimer::singleShot(kSettleMs, this, [this, show] {
        if (!m_d->m_menu)
            return;
        if (show)
            setGeometry(m_d->m_menu->geometry().marginsAdded(m_d->ShadowMargins()));
        setVisible(show);
        if (m_d->m_menu->isVisible())
            m_d->m_menu->raise();
    });
}

} // namespace YVGUI

#include "moc_YvShadowMenu.cpp"
