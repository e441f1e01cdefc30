/*
 * Progress bars that carry their kind in the dynamic property "type", for the skin to select on.
 * It is set plainly at construction, and through SetStyleProperty() on later changes.
 */
#include <YvGui/controls/sliders/YvProgressBar.h>

#include <YvGui/common/Polish_p.h>

namespace YVGUI {

YvProgressBar::YvProgressBar(QWidget* parent, ProgressBarType type)
    : QProgressBar(parent)
{
    setTextVisible(false);
    setProperty("type", ConvertProgressType2String(type));
}

void YvProgressBar::SetProgressBarType(ProgressBarType type)
{
    SetStyleProperty(this, "type", ConvertProgressType2String(type));
}

QString YvProgressBar::ConvertProgressType2String(const ProgressBarType& type)
{
    static const QStringList names{"normal", "safe", "warning", "danger", "inverted"};
    // The list is indexed by the enum's value, so its order must follow ProgressBarType.
    return names.value(type);
}

QSize YvProgressBar::minimumSizeHint() const
{
    // Qt keeps room for a line of text even in a bar that shows none.
    const QSize hint = sizeHint();
    // The smaller side is the thickness whichever way the bar lies.
    const int thickness = qMin(hint.width(), hint.height());
    return isTextVisible() ? QProgressBar::minimumSizeHint() : QSize(thickness, thickness);
}

YvProgressBarEx::YvProgressBarEx(QWidget* parent)
    : YvProgressBar(parent)
{
    setTextVisible(true);
}

} // namespace YVGUI

#include "moc_YvProgressBar.cpp"
