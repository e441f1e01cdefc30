/*
 * Works out a field's read-only status, its spin arrows and the icon at its right end afresh from
 * the widget and the arguments at each call, and keeps no state of its own.
 */
#include <YvGui/calendars/fields/FieldLook_p.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/theme/ColorTables.h>
#include <YvGui/theme/SvgRecolor.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QAbstractSpinBox>
#include <QPainter>

namespace YVGUI {

namespace {

constexpr int kIconMargin = 8;

QPixmap CalendarIcon(QStyle::State state, qreal ratio)
{
    const auto recoloured = [ratio](ColorState color) {
        return GetConvertPixmap(BgImageGhostSub, color, kCalendarIcon, ratio);
    };
    // The first match wins, so a disabled field stays in the disabled colour even with its pop-up
    // open.
    if (!state.testFlag(QStyle::State_Enabled))
        return recoloured(ColorStateDisabled);
    // Tested before hover, so an open pop-up keeps the icon in the pressed colour wherever the
    // mouse is.
    if (state.testFlag(QStyle::State_On))
        return recoloured(ColorStatePressed);
    if (state.testFlag(QStyle::State_MouseOver))
        return recoloured(ColorStateHover);
    return state.testFlag(QStyle::State_Sunken) ? recoloured(ColorStatePressed) : SkinPixmap(kCalendarIcon, ratio);
}

} // namespace

void SetReadOnlyStatus(QWidget* field, bool readOnly)
{
    SetStyleProperty(field, "Status", readOnly ? "ReadOnly" : "");
}

void ShowSpinArrows(QAbstractSpinBox* field, bool hovered)
{
    const bool show = hovered && field->isEnabled() && !field->isReadOnly();
    field->setButtonSymbols(show ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
}

QRect TrailingIconRect(const QWidget* field, const QPixmap& icon)
{
    const QSize size = LogicalSize(icon);
    // A field of 200 by 32 with an icon of 16 by 16 gives x = 200 - 8 - 16 = 176 and y = (32 - 16)
    // / 2 = 8.
    return {QPoint(field->width() - kIconMargin - size.width(), (field->height() - size.height()) / 2), size};
}

void PaintTrailingIcon(QWidget* field, const QPixmap& icon)
{
    QPainter(field).drawPixmap(TrailingIconRect(field, icon), icon);
}

void PaintCalendarIcon(QWidget* field, QStyle::State state)
{
    PaintTrailingIcon(field, CalendarIcon(state, ScreenRatioOf(*field)));
}

} // namespace YVGUI
