/*
 * Builds two tables that give the names of theme tokens for a button's colour role and state.
 * Which tokens go in depends on the style type that YvStyleConfigMgr reports when a table is first
 * asked for. The keys are plain ints whose meaning can differ between the tables: 12 is
 * BorderFloatChecked in one and BgImageGhostWhiteChecked in the other. An entry holds one token or
 * four, and some roles have no entry, so a reader has to check the length before indexing by
 * ColorState.
 */
#include <YvGui/theme/ColorTables.h>

#include <YvGui/theme/YvStyleConfigMgr.h>

namespace YVGUI {

namespace {

using Entry = QVector<QString>;

constexpr char kNoColor[] = "";
constexpr char kFg1[] = "neutral-fg-1-normal";
constexpr char kFg2[] = "neutral-fg-2-normal";
constexpr char kFg3[] = "neutral-fg-3-normal";
constexpr char kFgDisabled[] = "neutral-fg-disabled";
constexpr char kBrand[] = "brand-fg-1-normal";
constexpr char kStroke[] = "neutral-stroke-1-normal";
constexpr char kStrokeDisabled[] = "neutral-stroke-disabled";

// Two different tokens; skins define both.
constexpr char kOnColor[] = "neutral-fg-oncolor";
constexpr char kOnColorRu[] = "neutral-fg-on-color";

/// The same colour at rest, hovered and pressed.
Entry Steady(const char* token, const char* disabled = kFgDisabled)
{
    // In ColorState order: Steady(kBrand) gives kBrand for normal, hover and pressed, then
    // kFgDisabled.
    return {token, token, token, disabled};
}

ColorTable BuildBorderTable(const YvStyleConfigMgr& theme)
{
    // Entries that do not depend on the style type; the branches below add the rest. The last two
    // hold a single token, so they have no element at ColorStateHover or beyond.
    ColorTable table{
        {BorderMain, Steady(kNoColor, kStrokeDisabled)},
        {BorderFloat, Steady("neutral-stroke-accessible", kStrokeDisabled)},
        {BorderDropSubChecked, {kStroke}},
        {BorderFloatChecked, {"neutral-stroke-accessible"}},
    };
    // BorderGhostSub gets an entry only in the other branch. In this style the role is absent from
    // the table, and QMap::value() returns an empty vector for it.
    if (theme.IsKpStyleType()) {
        const char* const selected = "brand-stroke-3-selected-wx";
        table[BorderSub] = Steady(kStroke, kStrokeDisabled);
        table[BorderGhost] = {kNoColor, kStroke, kStroke, kNoColor};
        table[BorderSubChecked] = Steady(selected, kStrokeDisabled);
        table[BorderGhostChecked] = Steady(selected, kNoColor);
    } else {
        table[BorderSub] = {kStroke, "brand-stroke-1-hover", "brand-stroke-1-active", kStrokeDisabled};
        table[BorderGhost] = Steady(kNoColor, kStrokeDisabled);
        table[BorderGhostSub] = Steady(kNoColor, kNoColor);
        table[BorderSubChecked] = {kBrand, "brand-stroke-1-hover", "brand-stroke-1-active", kStrokeDisabled};
        table[BorderGhostChecked] = Steady(kNoColor, kStrokeDisabled);
    }
    return table;
}

ColorTable BuildKpImageTable()
{
    // Secondary at rest, primary while hovered or pressed. Most icon roles of this style share it,
    // checked or not.
    const Entry brightening{kFg2, kFg1, kFg1, kFgDisabled};
    // Smaller than the general table: BgImageGhostSubEx, BgImageGhostWhite, BgImageCustom, their
    // checked forms where they exist, and BgImageOnColor have no entry here.
    return {
        {BgImageMain, Steady(kOnColor)},      {BgImageSub, brightening},
        {BgImageGhost, brightening},          {BgImageGhostSub, {kFg3, kFg2, kFg2, kFgDisabled}},
        {BgImageFloat, brightening},          {BgImageSubChecked, brightening},
        {BgImageGhostChecked, brightening},   {BgImageGhostSubChecked, brightening},
        {BgImageDropMainChecked, {kOnColor}}, {BgImageDropSubChecked, {kOnColor}},
        {BgImageDropGhostChecked, {kFg2}},    {BgImageDropGhostSubChecked, {kFg2}},
        {BgImageFloatChecked, {kFg2}},
    };
}

ColorTable BuildImageTable(const YvStyleConfigMgr& theme)
{
    if (theme.IsKpStyleType())
        return BuildKpImageTable();

    const bool ru = theme.IsRuStyleType();
    // Used by the main, main drop-down and on-colour roles. The two float roles take kOnColorRu
    // whatever the style, so they must not be switched over to this variable.
    const char* const onColor = ru ? kOnColorRu : kOnColor;
    return {
        {BgImageMain, Steady(onColor)},
        {BgImageSub, {kFg2, "brand-fg-1-hover", "brand-fg-1-active", kFgDisabled}},
        {BgImageGhost, Steady(kBrand)},
        {BgImageGhostSub, Steady(kFg2)},
        {BgImageGhostSubEx, Steady(kFg3)},
        {BgImageFloat, Steady(kOnColorRu)},
        {BgImageGhostWhite, Steady("neutral-fg-inverted")},
        {BgImageCustom, Steady(kNoColor)},
        {BgImageSubChecked, {ru ? kOnColorRu : kBrand, "brand-fg-1-hover", "brand-fg-1-active", kFgDisabled}},
        {BgImageGhostChecked, Steady(kBrand)},
        {BgImageGhostSubChecked, Steady(kFg2)},
        {BgImageGhostWhiteChecked, Steady(kFg2)},
        {BgImageDropMainChecked, {onColor}},
        {BgImageDropSubChecked, {kFg2}},
        {BgImageDropGhostChecked, {kBrand}},
        {BgImageDropGhostSubChecked, {kFg2}},
        {BgImageFloatChecked, {kOnColorRu}},
        {BgImageOnColor, {onColor}},
        {BgImageCustomChecked, Steady(kNoColor)},
    };
}

} // namespace

ColorTable GetBackgroundBorderColorMap()
{
    // Built once, at the first call, so the style type must be settled before then; a later change
    // does not reach the table. The copy returned is cheap because QMap shares its data, and a
    // caller that alters its copy leaves this one alone.
    static const ColorTable table = BuildBorderTable(YvStyleConfigMgr::Instance());
    return table;
}

ColorTable GetBackgroundImageColorMap()
{
    // Kept like the border table, but filled at its own first call; the two may therefore be built
    // at different moments.
    static const ColorTable table = BuildImageTable(YvStyleConfigMgr::Instance());
    return table;
}

} // namespace YVGUI
