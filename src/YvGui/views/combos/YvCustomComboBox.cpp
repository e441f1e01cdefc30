#include <YvGui/views/combos/YvCustomComboBox.h>

#include <YvGui/common/DropDownPlacement_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/views/combos/ComboInput_p.h>
#include <YvGui/views/combos/PickerText_p.h>

#include <QMouseEvent>
#include <QPointer>

namespace YVGUI {

namespace {

constexpr int kArrowWidth = 28;
constexpr int kToolTipWidth = 500;

} // namespace

class YvCustomComboBoxPrivate
{
public:
    QPointer<YvComboBoxPopupContainer> m_pPopupContainer;
};

YvCustomComboBox::YvCustomComboBox(QWidget* parent)
    : YvComboBox(parent)
    , m_d(std::make_unique<YvCustomComboBoxPrivate>())
{
}

YvCustomComboBox::~YvCustomComboBox() = default;

void YvCustomComboBox::SetPopupContainer(YvComboBoxPopupContainer* container)
{
    if (!container || container == m_d->m_pPopupContainer)
        return;

    container->setParent(this, container->windowFlags());
    container->hide();
    connect(container, &YvComboBoxPopupContainer::SignalMouseRelease, this, &YvCustomComboBox::OnArrowMouseRelease);
    delete m_d->m_pPopupContainer;
    m_d->m_pPopupContainer = container;
}

YvComboBoxPopupContainer* YvCustomComboBox::GetPopupContainer() const
{
    return m_d->m_pPopupContainer;
}

void YvCustomComboBox::SetAutoTooltip(QString text)
{
    const int textWidth = fontMetrics().boundingRect(text).width();
    if (textWidth >= kToolTipWidth)
        text = WrapAtCommas(text, fontMetrics(), kToolTipWidth);
    else if (textWidth < width() - kArrowWidth)
        text.clear();
    setToolTip(PlainToolTip(text));
}

void YvCustomComboBox::OnArrowMouseRelease(QEvent* pEvent)
{
    if (auto* release = dynamic_cast<QMouseEvent*>(pEvent))
        QComboBox::mouseReleaseEvent(release);
}

bool YvCustomComboBox::event(QEvent* event)
{
    if (!IsClosingKey(event))
        return YvComboBox::event(event);
    hidePopup();
    return true;
}

void YvCustomComboBox::mousePressEvent(QMouseEvent* event)
{
    if (IsArrowOfOpenBox(this, m_d->m_pPopupContainer, event->pos()))
        hidePopup();
    else
        YvComboBox::mousePressEvent(event);
}

void YvCustomComboBox::showPopup()
{
    const QPointer<QWidget> panel = m_d->m_pPopupContainer.data();
    if (!panel)
        return;

    panel->setGeometry(PlaceDropDown(DropDownRules::kCustomComboBox, this, panel->height()).geometry);
    if (panel->isVisible())
        return;
    panel->show();
    if (panel)
        panel->activateWindow();
}

void YvCustomComboBox::hidePopup()
{
    if (m_d->m_pPopupContainer)
        m_d->m_pPopupContainer->hide();
}

} // namespace YVGUI

#include "moc_YvCustomComboBox.cpp"
