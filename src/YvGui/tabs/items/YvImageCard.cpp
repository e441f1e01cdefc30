/*
 * Draws a framed card with a fitted picture, and runs a popup menu from a button that hovering
 * brings up. SetMenuShow() builds the button and the menu together; the button's click leads to
 * OnBtnClicked(), which waits for the menu and passes the choice to Do(). An event filter on the
 * menu keeps m_menuShown up to date, and painting and hover handling read it so that the card
 * stays highlighted while its menu is open. Frame, check box and pressed state are left to
 * CardCore.
 */
#include <YvGui/tabs/items/YvImageCard.h>

#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/popups/YvMenu.h>
#include <YvGui/tabs/items/CardCore_p.h>
#include <YvGui/tabs/items/FileItems_p.h>
#include <YvGui/tabs/items/YvCheckBoxItem.h>
#include <YvGui/tabs/items/YvIconButtonItem.h>

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace YVGUI {

namespace {

constexpr QPointF kCheckBoxPosition(10, 10);
constexpr int kButtonMargin = 8;
// Counted from the button's bottom left corner.
constexpr QPointF kMenuOffset(1, 4);
/// Leaves the border free on each side.
constexpr QSizeF kPictureInset(4, 4);

} // namespace

class YvImageCardPrivate : public CardCore
{
public:
    using CardCore::CardCore;

    QPoint MenuPosition(const YvImageCard& card) const;
    const QPixmap& FittedPicture(const QSize& room);

    QPointer<YvIconButtonItem> m_menuButton;
    // Has no parent widget, so the card alone owns it, together with its actions.
    std::unique_ptr<YvMenu> m_menu;
    bool m_menuShown = false;

    QImage m_picture;
    QPixmap m_fitted;
    // The room m_fitted was scaled for. An invalid size marks m_fitted as out of date.
    QSize m_fittedRoom;
};

// Places the menu below the button in the view being used, or at the pointer if no view qualifies.
QPoint YvImageCardPrivate::MenuPosition(const YvImageCard& card) const
{
    const QList<QGraphicsView*> views = card.scene() ? card.scene()->views() : QList<QGraphicsView*>();
    for (const QGraphicsView* view : views) {
        // Several views can show the same scene, and each puts the card elsewhere on the screen.
        // The one under the pointer or with the focus is taken as the one clicked.
        if (!view->underMouse() && !view->hasFocus())
            continue;
        // A button at (100, 8) that is 24 high puts the menu at (101, 36) within the card.
        const QPointF below =
            m_menuButton->pos() + QPointF(0, LogicalSize(m_menuButton->pixmap()).height()) + kMenuOffset;
        return view->mapToGlobal(view->mapFromScene(card.scenePos() + QPoint(int(below.x()), int(below.y()))));
    }
    return QCursor::pos();
}

const QPixmap& YvImageCardPrivate::FittedPicture(const QSize& room)
{
    // Smooth scaling is costly, so it runs only when the room differs from that of the last call.
    // The exchange notes the new room in the same step.
    if (std::exchange(m_fittedRoom, room) != room)
        m_fitted = QPixmap::fromImage(m_picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return m_fitted;
}

YvImageCard::YvImageCard(QGraphicsItem* parent, Qt::WindowFlags flags)
    : QGraphicsWidget(parent, flags)
    , m_d(std::make_unique<YvImageCardPrivate>(this))
{
    m_d->SetUpCard();
}

YvImageCard::~YvImageCard()
{
    // An open menu reports its hiding while it is deleted.
    if (m_d->m_menu)
        m_d->m_menu->removeEventFilter(this);
}

void YvImageCard::SetImage(const QString& path)
{
    m_d->m_picture.load(path);
    // Forces FittedPicture() to scale again even if the card keeps its size; otherwise the old
    // picture would stay.
    m_d->m_fittedRoom = {};
}

void YvImageCard::SetMenuShow(const QVector<menuInfo>& entries)
{
    if (entries.isEmpty() || m_d->m_menuButton)
        return;

    const QString normal = QStringLiteral(":Style/public/40_card_ellipsis_normal.svg");
    m_d->m_menuButton = new FileIconButtonItem(FilePictures({normal, ":Style/public/40_card_ellipsis_hover.svg",
                                                             ":Style/public/40_card_ellipsis_active.svg", normal}),
                                               this);
    // In a card 200 wide, a button 24 wide lands at x = 168.
    m_d->m_menuButton->setPos(size().width() - LogicalSize(m_d->m_menuButton->pixmap()).width() - kButtonMargin,
                              kButtonMargin);
    // Stays hidden until hoverMoveEvent() shows it.
    m_d->m_menuButton->hide();
    connect(m_d->m_menuButton, &YvIconButtonItem::SignalClicked, this, &YvImageCard::OnBtnClicked);

    m_d->m_menu = std::make_unique<YvMenu>();
    m_d->m_menu->installEventFilter(this);
    // Qt reads a single ampersand in an action's text as the mark of a shortcut key.
    for (const menuInfo& entry : entries)
        m_d->m_menu->addAction(DoubleAmpersands(entry.text))->setData(entry.data);
}

void YvImageCard::Do(QAction* action)
{
    if (action)
        emit SignalMenuClicked(action->data());
}

void YvImageCard::OnBtnClicked()
{
    if (!m_d->m_menu || !m_d->m_menuButton)
        return;

    // exec() runs its own event loop, in which the host may delete the card. The menu and the
    // chosen action go with it, so nothing may be touched then.
    const QPointer<YvImageCard> alive(this);
    QAction* chosen = m_d->m_menu->exec(m_d->MenuPosition(*this));
    if (!alive)
        return;
    // The pointer may have left while the menu kept the button up.
    if (m_d->m_menuButton && !isUnderMouse())
        m_d->m_menuButton->hide();
    // Must stay last, as a slot may delete the card. A menu closed without a choice gives null,
    // which Do() ignores.
    Do(chosen);
}

bool YvImageCard::eventFilter(QObject* watched, QEvent* event)
{
    // Opening and closing both need a repaint, because paint() treats an open menu like a hover.
    if (watched == m_d->m_menu.get() && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        m_d->m_menuShown = event->type() == QEvent::Show;
        update();
    }
    return QGraphicsWidget::eventFilter(watched, event);
}

void YvImageCard::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (!painter || !option)
        return QGraphicsWidget::paint(painter, option, widget);

    // The pointer leaves the card for the open menu, so the hover state alone would drop the
    // highlight.
    m_d->PaintFrame(*painter, option->state & QStyle::State_MouseOver || m_d->m_menuShown);
    const QSizeF room = size() - kPictureInset;
    if (m_d->m_picture.isNull() || room.isEmpty())
        return;
    const QPixmap& picture = m_d->FittedPicture({int(room.width()), int(room.height())});
    // A 400 x 200 picture in a 204 x 154 card has a room of 200 x 150, is scaled to 200 x 100, and
    // is drawn at (2, 27).
    const QSizeF margin = (size() - picture.size()) / 2;
    painter->drawPixmap(int(margin.width()), int(margin.height()), picture);
}

void YvImageCard::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_d->m_menuButton)
        m_d->m_menuButton->show();
    QGraphicsWidget::hoverMoveEvent(event);
}

void YvImageCard::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    // While the menu is open the button stays; OnBtnClicked() hides it afterwards if the pointer
    // has gone.
    if (m_d->m_menuButton && !m_d->m_menuShown)
        m_d->m_menuButton->hide();
    QGraphicsWidget::hoverLeaveEvent(event);
}

void YvImageCard::SetCheckBoxShow()
{
    connect(m_d->AddCheckBox(kCheckBoxPosition), &YvCheckBoxItem::SignalCheckStateChanged, this,
            &YvImageCard::OnCheckStateChanged);
}

void YvImageCard::SetChecked(bool checked)
{
    m_d->SetChecked(checked);
}

bool YvImageCard::IsChecked()
{
    return m_d->IsChecked();
}

void YvImageCard::OnCheckStateChanged(bool bChecked)
{
    update();
    emit SignalCheckStateChanged(bChecked);
}

void YvImageCard::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsWidget::mousePressEvent(event);
    // An ignored press gets no release, so the pressed state would never be cleared.
    m_d->SetPressed(event->isAccepted());
}

void YvImageCard::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_d->SetPressed(false);
    QGraphicsWidget::mouseReleaseEvent(event);
}

} // namespace YVGUI

#include "moc_YvImageCard.cpp"
