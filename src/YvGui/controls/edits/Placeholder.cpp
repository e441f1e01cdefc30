/*
 * Changes one role in a copy of the edit's palette, for all colour groups at once.
 */
#include <YvGui/controls/edits/Placeholder_p.h>

#include <QWidget>

namespace YVGUI {

void ApplyPlaceholderColor(QWidget* edit, const QColor& color)
{
    QPalette palette = edit->palette();
    palette.setBrush(QPalette::PlaceholderText, color);
    edit->setPalette(palette);
}

} // namespace YVGUI
