#pragma once

#include <QVariant>

class QWidget;

namespace YVGUI {

/// Has the skin look at \a widget again. Its children are not restyled.
void Repolish(QWidget* widget);

/// Sets a dynamic property on which the skin selects, and restyles \a widget.
void SetStyleProperty(QWidget* widget, const char* name, const QVariant& value);

} // namespace YVGUI
