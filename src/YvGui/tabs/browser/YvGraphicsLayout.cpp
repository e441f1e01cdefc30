/*
 * Stores the spacings and margins that the concrete layouts share. The setters only record values;
 * LayoutItems::Frame() reads them back when a layout places its items, and a changed frame also
 * makes an appending layout start over.
 */
#include <YvGui/tabs/browser/YvGraphicsLayout.h>

#include <QGraphicsView>

namespace YVGUI {

YvGraphicsLayout::YvGraphicsLayout(QGraphicsView* view)
    : QObject(view)
{
}

int YvGraphicsLayout::GetHorizontalSpacing() const
{
    return m_horizontalSpacing;
}

void YvGraphicsLayout::SetHorizontalSpacing(int spacing)
{
    m_horizontalSpacing = spacing;
}

int YvGraphicsLayout::GetVerticalSpacing() const
{
    return m_verticalSpacing;
}

void YvGraphicsLayout::SetVerticalSpacing(int spacing)
{
    m_verticalSpacing = spacing;
}

QMargins YvGraphicsLayout::GetScenceMargins()
{
    return m_margins;
}

void YvGraphicsLayout::GetScenceMargins(int* left, int* top, int* right, int* bottom) const
{
    // Each pointer may be null, so a caller can ask for just the margins it needs.
    const auto write = [](int* target, int value) {
        if (target)
            *target = value;
    };
    write(left, m_margins.left());
    write(top, m_margins.top());
    write(right, m_margins.right());
    write(bottom, m_margins.bottom());
}

void YvGraphicsLayout::SetScenceMargins(const QMargins& margins)
{
    m_margins = margins;
}

void YvGraphicsLayout::SetScenceMargins(int left, int top, int right, int bottom)
{
    m_margins = {left, top, right, bottom};
}

} // namespace YVGUI

#include "moc_YvGraphicsLayout.cpp"
