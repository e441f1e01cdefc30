#include <YvGui/views/pickers/PickerPopup_p.h>

#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/PropertyAnimation_p.h>
#include <YvGui/views/combos/ComboInput_p.h>
#include <YvGui/views/combos/PopupShadow_p.h>

#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace YVGUI {

namespace {

/// The room for the shadow around the container.
constexpr QMargins kShadowMargins(4, 0, 4, 15);
constexpr int kSlideMs = 150;

} // namespace

PickerPopup::PickerPopup(QWidget* box, QLineEdit* edit, const DropDownRule& rule, Look look)
    : m_box(box)
    , m_edit(edit)
    , m_rule(rule)
    , m_typing(edit)
{
    // What is typed while the box itself has the focus goes to the line edit, and what the line edit
    // leaves goes up to the host. The closing keys are the box's own: this filter, installed last,
    // sees them first.
    m_typing.SetSource(
        box, [box] { return box->hasFocus(); }, KeyRelay::LeftKey::GoesOnToSource);
    box->installEventFilter(this);
    edit->installEventFilter(this);
    // Without a translucent window for the shadow, the panel shows on its own, as in the Kp skin.
    if (look == Look::Shadowed && !YvStyleConfigMgr::Instance().IsKpStyleType() && ShowsTranslucentWindows())
        MakeShadow();
}

void PickerPopup::SetContainer(YvComboBoxPopupContainer* container)
{
    if (!container || container == m_container)
        return;

    container->setFocusPolicy(Qt::NoFocus);
    container->setFocusProxy(m_edit);
    if (m_shadow)
        container->setParent(m_shadow);
    else
        container->setParent(m_box, container->windowFlags());
    container->hide();
    container->installEventFilter(this);
    connect(container, &YvComboBoxPopupContainer::SignalMouseRelease, this, &PickerPopup::SignalMouseRelease);
    connect(container, &YvComboBoxPopupContainer::SignalHidePopup, this, &PickerPopup::SignalHidePopup);

    const QPointer<PickerPopup> alive = this;
    Close();
    if (!alive)
        return;
    // The old one moves the focus as it dies, and the filters must not find it half destroyed.
    delete std::exchange(m_container, container);
    m_fitHeight = {};
}

bool PickerPopup::IsVisible() const
{
    return m_container && m_container->isVisible();
}

void PickerPopup::Open()
{
    if (!m_container)
        return;

    Place();
    if (m_shadow)
        SlideIn();
    if (!IsVisible())
        Show();
}

void PickerPopup::Close()
{
    if (IsVisible())
        m_container->hide();
    else if (m_shadow)
        Window()->hide();
}

QWidget* PickerPopup::Window() const
{
    return m_shadow ? m_shadow->parentWidget() : m_container.data();
}

void PickerPopup::MakeShadow()
{
    auto* window = new QWidget(m_box);
    MakeBarePopup(window);
    m_shadow = MakeShadowLabel(window);
    window->installEventFilter(this);
}

void PickerPopup::Place()
{
    const int height = m_fitHeight ? m_fitHeight() : m_container->height();
    m_previousY = m_container->y();
    const QRect place = PlaceDropDown(m_rule, m_box, height, m_previousY).geometry;

    m_placedHeight = m_shadow ? height : place.height();
    MoveWindow(place.topLeft());
    m_container->resize(place.width(), m_placedHeight);
    FollowContainer();
}

void PickerPopup::MoveWindow(const QPoint& topLeft)
{
    Window()->move(m_shadow ? topLeft - QPoint(kShadowMargins.left(), 0) : topLeft);
}

/// Panels choose their own height as they are shown, and some again when their rows change.
void PickerPopup::FollowContainer()
{
    if (m_shadow) {
        m_shadow->resize(m_container->size());
        Window()->resize(m_container->size().grownBy(kShadowMargins));
    }
    if (m_container->height() != m_placedHeight) {
        m_placedHeight = m_container->height();
        MoveWindow(PlaceDropDown(m_rule, m_box, m_placedHeight, m_previousY).geometry.topLeft());
    }
}

void PickerPopup::SlideIn()
{
    const QPoint start(kShadowMargins.left(), -m_shadow->height());
    const QPoint end(kShadowMargins.left(), 0);
    m_shadow->move(start);
    StartPropertyAnimation(m_shadow, QStringLiteral("pos"), start, end, kSlideMs, QEasingCurve::Linear);
}

void PickerPopup::Show()
{
    // Qt hands keys to what last had the focus in a pop-up, even once the line edit has taken it.
    if (QWidget* lastFocus = Window()->focusWidget())
        lastFocus->clearFocus();

    const QPointer<PickerPopup> alive = this;
    m_container->show();
    if (alive && m_shadow)
        Window()->show();
    if (!alive)
        return;

    if (!m_keysClose)
        m_box->activateWindow();
    m_edit->setFocus(Qt::OtherFocusReason);
}

bool PickerPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box && watched != m_edit)
        return FilterPopup(watched, event);
    if (!IsClosingKey(event))
        return watched == m_box ? FilterBox(event) : FilterEdit(event);

    event->accept();
    if (m_keysClose)
        Close();
    else if (watched == m_box)
        emit SignalKeyOnBox();
    else
        emit SignalKeyInEdit();
    return true;
}

bool PickerPopup::FilterBox(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Hide:
        Close();
        return false;
    case QEvent::MouseButtonPress:
        if (!IsVisible())
            return false;
        event->accept();
        Close();
        return true;
    default:
        return false;
    }
}

bool PickerPopup::FilterEdit(QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    // The line edit keeps its cursor for as long as the pop-up relays keys to it.
    return IsVisible();
}

bool PickerPopup::FilterPopup(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == m_container)
            FollowContainer();
        return false;
    case QEvent::Hide:
        if (watched == Window())
            emit SignalClosed();
        else if (m_shadow)
            Window()->hide();
        return false;
    default:
        return RelayKey(event, m_edit);
    }
}

} // namespace YVGUI

#include "moc_PickerPopup_p.cpp"
