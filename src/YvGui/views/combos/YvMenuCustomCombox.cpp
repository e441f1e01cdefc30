#include <YvGui/views/combos/YvMenuCustomCombox.h>

#include <YvGui/common/DropDownPlacement_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/popups/YvMenu.h>
#include <YvGui/views/combos/ComboInput_p.h>

#include <QMouseEvent>
#include <QPointer>

namespace YVGUI {

namespace {

QMenu* MakeMenu(QWidget* parent)
{
    auto* menu = new YvMenu(parent);
    menu->setToolTipsVisible(true);
    return menu;
}

QAction* AddEntry(QMenu* menu, int key, const QString& text)
{
    QAction* action = menu->addAction(DoubleAmpersands(text));
    action->setData(key);
    action->setToolTip(PlainToolTip(text));
    return action;
}

QString TextOf(const QAction& entry)
{
    return entry.text().replace(QLatin1String("&&"), QLatin1String("&"));
}

QVector<int> KeysOf(const QAction& entry)
{
    if (!entry.menu())
        return {entry.data().toInt()};

    QVector<int> keys;
    const auto subEntries = entry.menu()->actions();
    for (const QAction* subEntry : subEntries)
        keys.append(subEntry->data().toInt());
    return keys;
}

} // namespace

class YvMenuCustomComboxPrivate
{
public:
    QMenu* m_pMenu = nullptr;
    QVector<int> m_vecChosen;
    int m_nHoverMainItem = -1;
};

YvMenuCustomCombox::YvMenuCustomCombox(QWidget* parent)
    : YvComboBox(parent)
    , m_d(std::make_unique<YvMenuCustomComboxPrivate>())
{
}

YvMenuCustomCombox::~YvMenuCustomCombox() = default;

void YvMenuCustomCombox::InitMenu(QMap<int, QString>& mainItems, QMap<int, QMap<int, QString>>& subItems)
{
    if (!m_d->m_pMenu) {
        m_d->m_pMenu = MakeMenu(this);
        // Replayed to the box, the press that closes the menu would open it again.
        m_d->m_pMenu->setNoReplayFor(this);
    }
    QMenu* menu = m_d->m_pMenu;
    menu->clear();
    qDeleteAll(menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));

    for (auto item = mainItems.cbegin(); item != mainItems.cend(); ++item) {
        QAction* entry = AddEntry(menu, item.key(), item.value());
        connect(entry, &QAction::hovered, this, &YvMenuCustomCombox::OnMainMenuActionHover);

        const auto texts = subItems.constFind(item.key());
        if (texts == subItems.cend())
            continue;
        QMenu* subMenu = MakeMenu(menu);
        for (auto text = texts->cbegin(); text != texts->cend(); ++text)
            AddEntry(subMenu, text.key(), text.value());
        entry->setMenu(subMenu);
    }
}

void YvMenuCustomCombox::GetCurrentChosenItem(QVector<int>& keys) const
{
    keys = m_d->m_vecChosen;
}

bool YvMenuCustomCombox::event(QEvent* event)
{
    if (!IsClosingKey(event))
        return YvComboBox::event(event);
    hidePopup();
    return true;
}

void YvMenuCustomCombox::mousePressEvent(QMouseEvent* event)
{
    // QComboBox is not left to open the menu, because it goes on using a box that was deleted meanwhile.
    if (IsArrowOfOpenBox(this, m_d->m_pMenu, event->pos()))
        hidePopup();
    else if (event->button() == Qt::LeftButton && OpensAt(this, event->pos()))
        showPopup();
    else
        QWidget::mousePressEvent(event);
}

void YvMenuCustomCombox::showPopup()
{
    QMenu* menu = m_d->m_pMenu;
    if (!menu || menu->isVisible())
        return;

    const QRect place =
        PlaceDropDown(DropDownRules::kMenuComboBox, this, menu->sizeHint().height(), menu->y()).geometry;
    menu->setFixedWidth(place.width());
    const QPointer<YvMenuCustomCombox> alive = this;
    const QAction* chosen = menu->exec(place.topLeft());
    if (alive && chosen)
        Choose(*chosen);
}

void YvMenuCustomCombox::hidePopup()
{
    if (m_d->m_pMenu)
        m_d->m_pMenu->hide();
}

void YvMenuCustomCombox::OnMainMenuActionHover()
{
    if (const auto* entry = qobject_cast<const QAction*>(sender()))
        m_d->m_nHoverMainItem = entry->data().toInt();
}

void YvMenuCustomCombox::Choose(const QAction& action)
{
    // Each step may run a slot of the host that rebuilds the menu or deletes the box.
    const QPointer<YvMenuCustomCombox> alive = this;
    const QString text = TextOf(action);
    m_d->m_vecChosen = KeysOf(action);
    if (!action.menu())
        emit SignalItemChange(m_d->m_nHoverMainItem, action.data().toInt());
    if (alive)
        clear();
    if (alive)
        addItem(text);
    // A box with a placeholder does not make its first item current.
    if (alive)
        setCurrentIndex(0);
}

} // namespace YVGUI

#include "moc_YvMenuCustomCombox.cpp"
