#include <YvGui/views/pickers/YvInstanceSearchComboBox.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/views/pickers/SearchField_p.h>

#include <QLineEdit>

namespace YVGUI {

namespace {

constexpr char kArrowImage[] = ":/Style/public/16_input_arrow_down_gs_n.svg";

} // namespace

YvInstanceSearchComboBox::YvInstanceSearchComboBox(QWidget* parent)
    : YvSearchComboBox(parent)
{
    Field().SearchButton()->SetBackgroundImage(QLatin1String(kArrowImage), true);
    Field().Edit()->installEventFilter(this);
}

void YvInstanceSearchComboBox::Init()
{
    m_container = GetPopupContainer();
    if (m_container)
        m_container->installEventFilter(this);
}

void YvInstanceSearchComboBox::UpdateSearchBackground()
{
    if (!m_container)
        return;
    const char* image = m_container->isVisible() ? kSearchImage : kArrowImage;
    Field().SearchButton()->SetBackgroundImage(QLatin1String(image), true);
}

bool YvInstanceSearchComboBox::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_container && (type == QEvent::Show || type == QEvent::Hide)) {
        UpdateSearchBackground();
        SetStyleProperty(Field().Frame(), "SelectStatus", type == QEvent::Show ? "True" : "false");
    } else if (type == QEvent::MouseButtonRelease && watched == Field().Edit() && isEnabled()) {
        showPopup();
    }
    return YvSearchComboBox::eventFilter(watched, event);
}

} // namespace YVGUI

#include "moc_YvInstanceSearchComboBox.cpp"
