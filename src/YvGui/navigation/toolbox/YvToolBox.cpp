#include <YvGui/navigation/toolbox/YvToolBox.h>

namespace YVGUI {

YvToolBox::YvToolBox(QWidget* parent)
    : QToolBox(parent)
{
}

} // namespace YVGUI

#include "moc_YvToolBox.cpp"
