/*
 * Adds to QCheckBox a tool tip with its own text and a click area that can cover the whole widget.
 * event() shows and hides the tip, then passes the event on.
 */
#include <YvGui/controls/toggles/YvCheckBox.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/common/Text_p.h>

#include <QEvent>
#include <QToolTip>

namespace YVGUI {

YvCheckBox::YvCheckBox(QWidget* parent)
    : YvCheckBox(QString(), parent)
{
}

YvCheckBox::YvCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
    setMouseTracking(true);
    TrackTabFocus(this);
}

void YvCheckBox::SetCustomClickArea(bool on)
{
    m_customClickArea = on;
}

void YvCheckBox::SetImageStyle()
{
    SetStyleProperty(this, "ImageStyle", "True");
}

bool YvCheckBox::event(QEvent* event)
{
    if (event->type() == QEvent::Enter && !text().isEmpty())
        QToolTip::showText(mapToGlobal(rect().center()), PlainToolTip(text()), this);
    else if (event->type() == QEvent::Leave)
        QToolTip::hideText();
    return QCheckBox::event(event);
}

bool YvCheckBox::hitButton(const QPoint& position) const
{
    // The custom area accepts any position, even one outside the widget, which is why it does not
    // matter where the button is released.
    return m_customClickArea || QCheckBox::hitButton(position);
}

} // namespace YVGUI

#include "moc_YvCheckBox.cpp"
