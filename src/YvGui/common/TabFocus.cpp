/*
 * Marks a widget as focused by the keyboard through a property and a repolish, driven by an event
 * filter from the widget's focus and mouse events. For a scroll area, a second filter listens for
 * dynamic property changes on the same area and shows or hides a ring laid over it. The filters
 * are children of the widgets they watch, so they live no longer than those do.
 */
#include <YvGui/common/TabFocus_p.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/theme/TabFocusProperty.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QAbstractScrollArea>
#include <QFocusEvent>
#include <QPainter>
#include <QVariant>
#include <QWidget>

namespace YVGUI {

namespace {

class TabFocusFilter : public QObject
{
public:
    TabFocusFilter(QWidget* widget, OnPress onPress)
        : QObject(widget)
        , m_onPress(onPress)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = static_cast<QWidget*>(watched);
        const bool dropsLook =
            event->type() == QEvent::MouseButtonPress && m_onPress == OnPress::DropLook && widget->isEnabled();
        // A FocusIn for another reason, such as a click, clears the look.
        if (event->type() == QEvent::FocusIn)
            SetTabFocusLook(widget, IsTabFocus(*static_cast<QFocusEvent*>(event)));
        else if (event->type() == QEvent::FocusOut || dropsLook)
            SetTabFocusLook(widget, false);
        return false;
    }

private:
    const OnPress m_onPress;
};

/// Lies over the whole area, scroll bars and all, and lets the mouse through.
class FocusRing : public QWidget
{
public:
    explicit FocusRing(QAbstractScrollArea& area)
        : QWidget(&area)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
        area.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* area = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Resize)
            setGeometry(area->rect());
        else if (event->type() == QEvent::DynamicPropertyChange)
            Follow(*area);
        return false;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const YvStyleConfigMgr& theme = YvStyleConfigMgr::Instance();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(theme.GetNeutralFocus1Color());
        const qreal radius = theme.GetRadiusM();
        // The half pixel keeps the one-pixel line inside the widget: at a width of 100 it runs
        // from 0.5 to 99.5 and covers 0 to 100.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }

private:
    void Follow(const QWidget& area)
    {
        // A change of any dynamic property leads here, so an unchanged state ends early.
        const bool shown = ShowsTabFocusLook(area);
        if (shown == isVisible())
            return;
        // The area may have got its size before the ring began to watch for Resize.
        setGeometry(area.rect());
        setVisible(shown);
        if (shown)
            raise();
    }
};

} // namespace

void TrackTabFocus(QWidget* widget, OnPress onPress)
{
    new TabFocusFilter(widget, onPress);
}

bool IsTabFocus(const QFocusEvent& event)
{
    return event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason;
}

void SetTabFocusLook(QWidget* widget, bool tabFocus)
{
    SetTabFocusProPerty(widget, tabFocus);
    Repolish(widget);
}

bool ShowsTabFocusLook(const QWidget& widget)
{
    // The case matters: a property holding the bool true reads "true" and does not count, nor does
    // an unset one.
    return widget.property("TabType").toString() == QLatin1String("True");
}

void TrackTabFocusAsRing(QAbstractScrollArea& area)
{
    TrackTabFocus(&area, OnPress::KeepLook);
    new FocusRing(area);
}

} // namespace YVGUI
