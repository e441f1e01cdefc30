/*
 * Defines the named getters of YvStyleConfigMgr, each tied to one token whose text is looked up
 * with GetColorStr() and then converted where needed. Three macros generate almost all of them,
 * and they differ in how long a value lives: colours and most sizes are fixed by the first call,
 * while spacings are read again each time. The first call to a kept getter must therefore come
 * after the tokens are in place, since whatever it finds stays until the process ends.
 */
#include <YvGui/theme/YvStyleConfigMgr.h>

namespace YVGUI {

// clang-format off
#define KEPT_COLOR(getter, token)                                                            \
    QColor YvStyleConfigMgr::getter() const                                                  \
    {                                                                                        \
        static const QColor color = StringChangeToColor(GetColorStr(QStringLiteral(token))); \
        return color;                                                                        \
    }

// The function's static belongs to the getter and not to an object, so all instances share the
// value, and its initialisation is thread-safe. Within these macros, use no // comment: the
// backslash at the line's end would draw the next line into it.
#define KEPT_SIZE(getter, token)                                                             \
    int YvStyleConfigMgr::getter() const                                                     \
    {                                                                                        \
        static const int size = StringChangeToInt(GetColorStr(QStringLiteral(token)));       \
        return size;                                                                         \
    }

// Without a static, a changed token shows at the next call. YvPainterHelper thus sees a new gap
// beside its icon at the next paint, but keeps the border radius it got first.
#define CURRENT_SIZE(getter, token)                                                          \
    int YvStyleConfigMgr::getter() const                                                     \
    {                                                                                        \
        return StringChangeToInt(GetColorStr(QStringLiteral(token)));                        \
    }

// The token must be a string literal, as QStringLiteral builds its data at compile time. Two
// getters may name the same token, as the two for "neutral-stroke-1-normal" do; each then keeps a
// value of its own, taken at its own first call.
KEPT_COLOR(GetBrandFg1HoverColor, "brand-fg-1-hover")
KEPT_COLOR(GetBrandStroke2SelectedWX, "brand-stroke-2-selected-wx")
KEPT_COLOR(GetNeutralBg1Active1Color, "neutral-bg-1-active-1")
KEPT_COLOR(GetNeutralBg1Hover1Color, "neutral-bg-1-hover-1")
KEPT_COLOR(GetNeutralBg2Active, "neutral-bg-2-active")
KEPT_COLOR(GetNeutralBg2Hover, "neutral-bg-2-hover")
KEPT_COLOR(GetNeutralBg2Normal, "neutral-bg-2-normal")
KEPT_COLOR(GetNeutralBg2SSelectColor, "brand-bg-2-selected")
KEPT_COLOR(GetNeutralBg5NormalColor, "neutral-bg-5-normal")
KEPT_COLOR(GetNeutralBgTransparentActiveColor, "neutral-bg-transparent-active")
KEPT_COLOR(GetNeutralBgTransparentHoverColor, "neutral-bg-transparent-hover")
KEPT_COLOR(GetNeutralBgTransparentNomalColor, "neutral-bg-transparent-normal")
KEPT_COLOR(GetNeutralFg1NormalColor, "neutral-fg-1-normal")
KEPT_COLOR(GetNeutralFg2NormalColor, "neutral-fg-2-normal")
KEPT_COLOR(GetNeutralFg3NormalColor, "neutral-fg-3-normal")
KEPT_COLOR(GetNeutralFg4NormalColor, "neutral-fg-4-normal")
KEPT_COLOR(GetNeutralFg5NormalColor, "neutral-fg-5-normal")
KEPT_COLOR(GetNeutralFg6WXColor, "neutral-fg-6-wx")
KEPT_COLOR(GetNeutralFgDisabledColor, "neutral-fg-disabled")
KEPT_COLOR(GetNeutralFocus1Color, "neutral-focus-1")
KEPT_COLOR(GetNeutralStroke1Normal, "neutral-stroke-1-normal")
KEPT_COLOR(GetNeutralStroke1NormalColor, "neutral-stroke-1-normal")
KEPT_COLOR(GetNeutralStroke2Normal, "neutral-stroke-2-normal")
KEPT_COLOR(GetNeutralStroke2StrongWXColor, "neutral-stroke-2-strong-wx")
KEPT_COLOR(GetNeutralStroke2SubtleWexColor, "neutral-stroke-2-subtle-wx")
KEPT_COLOR(GetNeutralStroke3NormalColor, "neutral-stroke-3-normal")
KEPT_COLOR(GetNeutralStroke4NormalWexColor, "neutral-stroke-4-normal-wx")
KEPT_COLOR(GetNeutralStrokeAccessiblColor, "neutral-stroke-accessible")
KEPT_COLOR(GetNeutralStrokeAccessible2WexColor, "neutral-stroke-accessible-2-wx")
KEPT_COLOR(GetStatusErrorFg1NormalColor, "status-error-fg-1-normal")

KEPT_SIZE(GetCompSizeS, "comp-size-s")
KEPT_SIZE(GetFontBodyLineHeightM, "font-body-lineheight-m")
KEPT_SIZE(GetFontBodyLineHeightS, "font-body-lineheight-s")
KEPT_SIZE(GetFontBodySizeM, "font-body-m")
KEPT_SIZE(GetFontBodySizeS, "font-body-s")
KEPT_SIZE(GetRadiusM, "radius-m")
KEPT_SIZE(GetRadiusS, "radius-s")

CURRENT_SIZE(GetSpacing00, "spacing-00")
CURRENT_SIZE(GetSpacing01, "spacing-01")
CURRENT_SIZE(GetSpacing02, "spacing-02")
CURRENT_SIZE(GetSpacing03, "spacing-03")
CURRENT_SIZE(GetSpacing04, "spacing-04")
CURRENT_SIZE(GetSpacing05, "spacing-05")
CURRENT_SIZE(GetSpacing06, "spacing-06")
CURRENT_SIZE(GetSpacing07, "spacing-07")
CURRENT_SIZE(GetSpacing08, "spacing-08")
CURRENT_SIZE(GetSpacing09, "spacing-09")
// clang-format on

QString YvStyleConfigMgr::GetFontDigitFamily() const
{
    // Returned as the plain text and looked up at each call, so nothing is kept here.
    return GetColorStr(QStringLiteral("font-digit-family"));
}

} // namespace YVGUI
