/*
 * A click toggles the checked state, is announced, and then opens or closes the menu to match that
 * state; when the drop-down hides, a single-shot timer unchecks the button. The private class
 * keeps the item records beside the menu's actions, paired by index, so adding and clearing must
 * change both lists together. Changes to one item go to its record and its action, and
 * AdjustMenu() copies the records to the actions again. Painting lays image, border and arrow over
 * the base button, with the arrow pixmaps cached until the look or the pixel ratio changes.
 */
#include <YvGui/controls/dropbuttons/YvDropButton.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/dropbuttons/ButtonDropPlacement_p.h>
#include <YvGui/controls/popups/YvShadowMenu.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWidgetAction>

#include <algorithm>
#include <array>
#include <utility>

namespace YVGUI {

namespace {

/// Long enough that the click which closes the menu still finds the button checked, and so does
/// not open the menu again.
constexpr int kUncheckDelayMs = 200;
constexpr int kItemFontPixels = 14;
constexpr int kItemTextWidth = 200;
constexpr int kMargin = 12;
constexpr int kOnlyIconWidth = 64;
constexpr int kPaddingWithArrow = 44;

enum ArrowState { NormalArrow, HoverArrow, PressedArrow, DisabledArrow, CheckedArrow, ArrowStateCount };

// The order of the tests is the priority: a disabled button shows the disabled arrow even while
// checked, and a checked one keeps its arrow while pressed or hovered.
ArrowState ArrowStateOf(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return DisabledArrow;
    if (state & QStyle::State_On)
        return CheckedArrow;
    if (state & QStyle::State_Sunken)
        return PressedArrow;
    return state & QStyle::State_MouseOver ? HoverArrow : NormalArrow;
}

/// Near the right edge or, on a button too narrow for that, in the middle.
QPoint ArrowPosition(const QRect& button, const QSize& arrow)
{
    // With a 16-pixel arrow, a button 64 wide has right() = 63 and x = 63 - 12 - 16 = 35. At a
    // width of 36, x would be 7, less than the margin, so the arrow is centred at 10.
    const int x = button.right() - kMargin - arrow.width();
    return {x < kMargin ? (button.width() - arrow.width()) / 2 : x, (button.height() - arrow.height()) / 2};
}

} // namespace

class YvDropButtonPrivate
{
public:
    // Null before Init() has made the drop-down, and again if the drop-down is destroyed, because
    // m_dropDown is a QPointer.
    YvMenu* Menu() const { return m_dropDown ? m_dropDown->GetMenu() : nullptr; }
    QList<QAction*> ItemActions() const;
    void ChangeItem(int id, const std::function<void(DropButtonActionInfo&, QAction&)>& change);

    QVector<DropButtonActionInfo> m_items;
    QPointer<YvShadowMenu> m_dropDown;
    DropButtonType m_type = Main;
    std::array<QPixmap, ArrowStateCount> m_arrows;
    // The pixel ratio for which m_arrows was drawn; 0 until the first arrow is asked for.
    qreal m_arrowRatio = 0;
    QTimer m_uncheckTimer;
    bool m_drawArrow = true;
    bool m_explicitShow = false;
};

/// The action of each item; none if somebody else has changed the menu.
QList<QAction*> YvDropButtonPrivate::ItemActions() const
{
    // The empty list makes the loops in ChangeItem() and AdjustMenu() do nothing, so an index
    // never runs past the end of m_items.
    return Menu() && Menu()->actions().size() == m_items.size() ? Menu()->actions() : QList<QAction*>();
}

void YvDropButtonPrivate::ChangeItem(int id, const std::function<void(DropButtonActionInfo&, QAction&)>& change)
{
    const QList<QAction*> actions = ItemActions();
    for (int i = 0; i < actions.size(); ++i) {
        if (m_items.at(i).id == id)
            return change(m_items[i], *actions.at(i));
    }
}

YvDropButton::YvDropButton(QWidget* parent)
    : YvDropButton(QString(), parent)
{
}

YvDropButton::YvDropButton(const QString& text, QWidget* parent)
    : YvDropButton(QIcon(), text, parent)
{
}

YvDropButton::YvDropButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent)
    , m_d(std::make_unique<YvDropButtonPrivate>())
{
    TrackTabFocus(this);
    connect(this, &QPushButton::clicked, this, &YvDropButton::OnBtnMoreClicked);
    m_d->m_uncheckTimer.setSingleShot(true);
    connect(&m_d->m_uncheckTimer, &QTimer::timeout, this, &YvDropButton::OnTimeOut);
    Init();
}

YvDropButton::~YvDropButton() = default;

void YvDropButton::Init()
{
    SetMainStyle();
    setCheckable(true);
    // A later call keeps the existing drop-down, so the event filter is installed once, and merely
    // resets the look and empties the menu.
    if (!m_d->m_dropDown) {
        m_d->m_dropDown = new YvShadowMenu(this);
        m_d->m_dropDown->installEventFilter(this);
        m_d->Menu()->UseToolTip(true);
    }
    ClearActionItem();
}

void YvDropButton::AddActionItem(const DropButtonActionInfo& info)
{
    YvMenu* menu = m_d->Menu();
    if (!menu)
        return;

    // Record and action are both appended before AdjustMenu() runs below; otherwise the counts
    // would differ and the new item's enable and visible flags would not be applied.
    m_d->m_items << info;
    auto* action = new QWidgetAction(menu);
    QFont font = action->font();
    font.setPixelSize(kItemFontPixels);
    // Eliding comes before the doubling of ampersands, so that the doubled characters neither
    // count towards the 200 pixels nor get cut in half.
    action->setText(DoubleAmpersands(QFontMetrics(font).elidedText(info.text, Qt::ElideRight, kItemTextWidth)));
    action->setToolTip(PlainToolTip(info.text));
    menu->addAction(action);

    // The id and key are captured by value, so the action does not depend on its record. A slot
    // for the first signal may delete the button, hence the check before the second.
    connect(action, &QAction::triggered, this, [this, id = info.id, key = info.key] {
        const QPointer<YvDropButton> alive(this);
        emit SignalBtnClicked(id);
        if (alive)
            emit SignalBtnClicked(key);
    });
    AdjustMenu();
}

void YvDropButton::ClearActionItem()
{
    if (YvMenu* menu = m_d->Menu()) {
        m_d->m_items.clear();
        menu->clear();
    }
}

void YvDropButton::SetActionItemEnable(int id, bool enable)
{
    // The record is changed along with the action because AdjustMenu(), which runs whenever an
    // item is added, writes the recorded state to the actions and would otherwise undo this.
    m_d->ChangeItem(id, [enable](DropButtonActionInfo& item, QAction& action) {
        item.enable = enable;
        action.setEnabled(enable);
    });
}

void YvDropButton::SetActionItemVisible(int id, bool visible)
{
    m_d->ChangeItem(id, [visible](DropButtonActionInfo& item, QAction& action) {
        item.visible = visible;
        action.setVisible(visible);
    });
}

void YvDropButton::SetActionItemText(int id, const QString& text)
{
    m_d->ChangeItem(id, [&text](DropButtonActionInfo& item, QAction& action) {
        item.text = text;
        action.setText(DoubleAmpersands(text));
    });
}

void YvDropButton::AdjustMenu()
{
    const QList<QAction*> actions = m_d->ItemActions();
    for (int i = 0; i < actions.size(); ++i) {
        actions.at(i)->setVisible(m_d->m_items.at(i).visible);
        actions.at(i)->setEnabled(m_d->m_items.at(i).enable);
    }
}

void YvDropButton::SetDropType(DropButtonType type)
{
    // The cached arrows belong to the former look, since Arrow() picks its images by type.
    if (type != m_d->m_type)
        m_d->m_arrows = {};
    m_d->m_type = type;

    // The two ghost looks pass on the current checked border role instead of naming one of their
    // own.
    switch (type) {
    case Main:
        SetRoles(BgImageMain, BgImageDropMainChecked, BorderMain, BorderDropMainChecked);
        break;
    case Sub:
        SetRoles(BgImageSub, BgImageDropSubChecked, BorderSub, BorderDropSubChecked);
        break;
    case GhostMain:
        SetRoles(BgImageGhost, BgImageDropGhostChecked, BorderGhost, m_checkedBorderRole);
        break;
    case GhostSub:
        SetRoles(BgImageGhostSub, BgImageDropGhostSubChecked, BorderGhost, m_checkedBorderRole);
        break;
    }
    // Indexed by the value of DropButtonType, so the order must match the enum; a value outside
    // the list gets "Main".
    static const QStringList names{"Main", "Sub", "GhostMain", "GhostSub"};
    SetStyleProperty(this, "ButtonType", names.value(type, names.first()));
}

void YvDropButton::SetMainStyle()
{
    SetDropType(Main);
}

void YvDropButton::SetSubStyle()
{
    SetDropType(Sub);
}

void YvDropButton::SetGhostMainStyle()
{
    SetDropType(GhostMain);
}

void YvDropButton::SetGhostSubStyle()
{
    SetDropType(GhostSub);
}

void YvDropButton::SetDrawDropIconVisble(bool visible)
{
    m_d->m_drawArrow = visible;
}

void YvDropButton::SetOnlyIconWidth()
{
    setFixedWidth(kOnlyIconWidth);
}

void YvDropButton::UpdateTextWidth()
{
    // A text 50 pixels wide gives a button of 94. The ghost looks keep the width they have.
    if (m_d->m_type == Main || m_d->m_type == Sub)
        setFixedWidth(fontMetrics().horizontalAdvance(text()) + kPaddingWithArrow);
}

void YvDropButton::SetExplicitShowMenu(bool on)
{
    m_d->m_explicitShow = on;
}

void YvDropButton::ShowMenu(bool show)
{
    YvMenu* menu = m_d->Menu();
    if (!menu)
        return;

    // Cancels an uncheck still pending from an earlier close.
    m_d->m_uncheckTimer.stop();
    if (show) {
        // The size hint is used because the position depends on the size, and the menu may not
        // have been laid out yet.
        const QSize size = menu->sizeHint();
        menu->setGeometry(QRect(PlaceButtonDrop(kDropButtonRule, this, size), size));
        menu->show();
    } else {
        m_d->m_dropDown->hide();
        menu->hide();
    }
}

bool YvDropButton::eventFilter(QObject* watched, QEvent* event)
{
    // The event is watched, not consumed. A further hide within the delay starts the timer afresh.
    if (event->type() == QEvent::Hide && watched == m_d->m_dropDown)
        m_d->m_uncheckTimer.start(kUncheckDelayMs);
    return QPushButton::eventFilter(watched, event);
}

void YvDropButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintImage(this, option, QPoint(ImageAlign() == Qt::AlignCenter ? kCentered : kMargin, kCentered));
    DrawBorder(this, option);

    if (m_d->m_drawArrow) {
        // Opened after the helpers above have returned, because Qt allows one active painter on a
        // widget at a time.
        QPainter painter(this);
        const QPixmap arrow = Arrow(option.state, RatioOf(painter));
        painter.drawPixmap(ArrowPosition(rect(), LogicalSize(arrow)), arrow);
    }
}

void YvDropButton::OnBtnMoreClicked()
{
    // A slot may delete the button, after which m_d must not be touched.
    const QPointer<YvDropButton> alive(this);
    emit SignalMainBtnClicked();
    if (!alive || m_d->m_explicitShow)
        return;

    // QPushButton toggles before it emits clicked(), so isChecked() is already the new state:
    // checked opens the menu, unchecked closes it.
    ShowMenu(isChecked());
    // Closing the menu just now may have started the timer through eventFilter(), although the
    // click has already settled the checked state.
    m_d->m_uncheckTimer.stop();
}

void YvDropButton::OnTimeOut()
{
    // The shadow lags behind the menu, so it may have hidden after the menu was opened again.
    if (!m_d->Menu() || !m_d->Menu()->isVisible())
        setChecked(false);
}

QPixmap YvDropButton::Arrow(QStyle::State state, qreal ratio)
{
    // The stored ratio is replaced at once, so the cache is dropped a single time per change.
    if (!qFuzzyCompare(std::exchange(m_d->m_arrowRatio, ratio), ratio))
        m_d->m_arrows = {};
    const ArrowState slot = ArrowStateOf(state);
    // A reference into the cache, so the assignments below also store the pixmap for later paints.
    // A null result is not kept as valid and is tried again.
    QPixmap& arrow = m_d->m_arrows[slot];
    if (!arrow.isNull())
        return arrow;

    const bool main = m_d->m_type == Main;
    if (slot == NormalArrow && IsNormalUnrecoloured())
        arrow = SkinPixmap(main ? ":/Style/public/DropDown-Primary-n.svg" : ":/Style/public/DropDown-Secondary-n.svg",
                           ratio);
    else
        arrow = Recolored(main ? ":/Style/public/16_input_arrow_up_m.svg" : ":/Style/public/16_input_arrow_up_s.svg",
                          state, ratio);
    return arrow;
}

} // namespace YVGUI

#include "moc_YvDropButton.cpp"
