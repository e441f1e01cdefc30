/*
 * Applies a form's name, size and title, each only where its condition holds.
 */
#include <YvGui/common/FormSetup_p.h>

#include <QWidget>

namespace YVGUI {

void SetUpForm(QWidget* widget, const QString& objectName, const QSize& size, const QString& windowTitle)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(objectName);
    // A default QSize is invalid; 0 by 0 is valid.
    if (size.isValid())
        widget->resize(size);
    if (!windowTitle.isEmpty())
        widget->setWindowTitle(windowTitle);
}

} // namespace YVGUI
