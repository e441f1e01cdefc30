#include <YvGui/tabs/bars/TabButton_p.h>

#include <YvGui/common/TabFocus_p.h>
#include <YvGui/common/Text_p.h>

namespace YVGUI {

TabButton::TabButton(QWidget* parent)
    : QPushButton(parent)
{
    setCheckable(true);
    setAutoDefault(true);
    TrackTabFocus(this);
}

void TabButton::SetLabel(const QString& label)
{
    m_label = label;
    setText(DoubleAmpersands(label));
}

void TabButton::SetElidedLabel(const QString& label, int width)
{
    SetLabel(fontMetrics().elidedText(label, Qt::ElideRight, width));
}

void TabButton::Discard()
{
    setParent(nullptr);
    deleteLater();
}

} // namespace YVGUI
