#pragma once

#include <QSize>
#include <QString>

#include <utility>

class QWidget;

namespace YVGUI {

/// Sets \a widget up as a designer form would: \a objectName unless it has a name, its design
/// \a size if valid, and \a windowTitle if not empty.
void SetUpForm(QWidget* widget, const QString& objectName, const QSize& size = {}, const QString& windowTitle = {});

/// Makes an object under the name by which the skin and hosts know it:
/// \code
/// auto* title = MakeNamed<QLabel>("labTitle", this);
/// \endcode
template<typename Object, typename... Arguments>
Object* MakeNamed(const char* objectName, Arguments&&... arguments)
{
    auto* object = new Object(std::forward<Arguments>(arguments)...);
    object->setObjectName(QLatin1String(objectName));
    return object;
}

} // namespace YVGUI
