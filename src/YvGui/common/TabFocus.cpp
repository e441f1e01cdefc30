#include <YvGui/common/TabFocus_p.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/theme/TabFocusProperty.h>

#include <QFocusEvent>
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
        if (event->type() == QEvent::FocusIn)
            SetTabFocusLook(widget, IsTabFocus(*static_cast<QFocusEvent*>(event)));
        else if (event->type() == QEvent::FocusOut || dropsLook)
            SetTabFocusLook(widget, false);
        return false;
    }

private:
    const OnPress m_onPress;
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

} // namespace YVGUI
