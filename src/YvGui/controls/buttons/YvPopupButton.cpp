/*
 * Opens a pop-up window beneath a tool button and closes it again. A press on the button or a call
 * of showPopup() builds the container if there is none yet, lets its layout settle and places it
 * by the resulting size. The container is a child of the button and owns its content, so it has to
 * cope with content that is replaced, moved elsewhere or destroyed by others.
 */
#include <YvGui/controls/buttons/YvPopupButton.h>

#include <YvGui/common/DropDownPlacement_p.h>

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QVBoxLayout>

namespace YVGUI {

namespace {

constexpr int kPopupGap = 4;

} // namespace

/// The pop-up window. It always has a content, if only an empty one.
class YvPopupButtonPopupContainer : public QWidget
{
    Q_OBJECT

public:
    explicit YvPopupButtonPopupContainer(QWidget* owner);
    ~YvPopupButtonPopupContainer() override;

    void SetWidget(QWidget* widget);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent*) override { m_owner->update(); }
    void hideEvent(QHideEvent*) override { m_owner->update(); }

private slots:
    void WidgetDestroyed();

private:
    QWidget* const m_owner;
    QVBoxLayout* const m_layout = new QVBoxLayout(this);
    QWidget* m_widget = nullptr;
    QMetaObject::Connection m_widgetWatch;
};

YvPopupButtonPopupContainer::YvPopupButtonPopupContainer(QWidget* owner)
    : QWidget(owner, Qt::Popup)
    , m_owner(owner)
{
    setAttribute(Qt::WA_StyledBackground);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins({});
    m_layout->addSpacing(0);
    m_layout->addSpacing(0);
}

YvPopupButtonPopupContainer::~YvPopupButtonPopupContainer()
{
    // The content dies later, in QWidget's destructor, and its destroyed() must not reach a slot
    // of this class by then.
    disconnect(m_widgetWatch);
}

void YvPopupButtonPopupContainer::SetWidget(QWidget* widget)
{
    // Content that is still inside must stop here: further down it would also be the previous one
    // and be deleted.
    if (widget && widget == m_widget && isAncestorOf(widget))
        return;

    // Must come before the delete below, which would otherwise run WidgetDestroyed() and replace
    // the new content with an empty widget.
    disconnect(m_widgetWatch);
    QWidget* previous = std::exchange(m_widget, widget ? widget : new QWidget);
    // False for content that has been moved to another parent, which is then left alive, and for
    // null on the first call.
    const bool ownsPrevious = isAncestorOf(previous);

    // The new content moves in first, as it may lie inside the previous one.
    m_widget->setParent(this);
    m_widget->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Ignored takes the size hint out of the layout's reckoning and leaves the minimum size.
    m_widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_layout->insertWidget(0, m_widget);
    m_widgetWatch = connect(m_widget, &QObject::destroyed, this, &YvPopupButtonPopupContainer::WidgetDestroyed);
    if (ownsPrevious)
        delete previous;
}

void YvPopupButtonPopupContainer::mousePressEvent(QMouseEvent* event)
{
    // An open pop-up also receives presses outside itself, so the style is asked whether this one
    // fell on the button.
    QStyleOptionToolButton option;
    option.initFrom(m_owner);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_ToolButtonMenu;
    const QPoint position = m_owner->mapFromGlobal(event->globalPos());
    const auto hit = m_owner->style()->hitTestComplexControl(QStyle::CC_ToolButton, &option, position, m_owner);

    // Replayed to the button, the press would open the pop-up again.
    setAttribute(Qt::WA_NoMouseReplay, hit == QStyle::SC_ToolButton);
    if (!rect().contains(event->pos()))
        hide();
}

void YvPopupButtonPopupContainer::WidgetDestroyed()
{
    // The content is already in its QObject destructor, so SetWidget() must not find the pointer
    // and examine it.
    m_widget = nullptr;
    SetWidget(nullptr);
}

class YvPopupButtonPrivate
{
public:
    explicit YvPopupButtonPrivate(YvPopupButton* owner)
        : m_owner(owner)
    {
    }

    YvPopupButtonPopupContainer* Container()
    {
        if (!m_container)
            m_container = new YvPopupButtonPopupContainer(m_owner);
        return m_container;
    }

private:
    YvPopupButton* const m_owner;
    YvPopupButtonPopupContainer* m_container = nullptr;
};

YvPopupButton::YvPopupButton(QWidget* parent)
    : QToolButton(parent)
    , m_d(std::make_unique<YvPopupButtonPrivate>(this))
{
}

YvPopupButton::~YvPopupButton() = default;

void YvPopupButton::SetPopupWidget(QWidget* widget)
{
    m_d->Container()->SetWidget(widget);
}

void YvPopupButton::showPopup()
{
    QWidget* container = m_d->Container();
    // Brings the container's size up to date with its content before the position is worked out
    // from it.
    container->layout()->activate();
    container->setGeometry(QRect(PlaceUnder(this, 0, kPopupGap, container->size()), container->size()));
    container->show();
}

void YvPopupButton::hidePopup()
{
    m_d->Container()->hide();
}

bool YvPopupButton::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            hidePopup();
            return true;
        }
    }
    return QToolButton::event(event);
}

// The base handler is left out, so a press does not set the button down. Any mouse button opens
// the pop-up.
void YvPopupButton::mousePressEvent(QMouseEvent*)
{
    showPopup();
}

} // namespace YVGUI

#include "YvPopupButton.moc"
#include "moc_YvPopupButton.cpp"
