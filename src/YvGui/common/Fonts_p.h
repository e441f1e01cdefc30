#pragma once

#include <QFont>

namespace YVGUI {

/// \a font at a size of \a pixels. Unchanged for 0, which is what a token gives without a skin.
inline QFont WithPixelSize(QFont font, int pixels)
{
    if (pixels > 0)
        font.setPixelSize(pixels);
    return font;
}

} // namespace YVGUI
