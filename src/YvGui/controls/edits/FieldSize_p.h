#pragma once

#include <QSize>

namespace YVGUI {

/// The fixed size of every field that is made of several widgets, so that they line up in a form.
constexpr QSize kCompoundFieldSize(300, 32);

} // namespace YVGUI
