#pragma once

#include <QStyleOption>

#include <variant>

namespace YVGUI {

/// The DPI by which the skin style has Fusion scale its sizes: the logical DPI that the user set for
/// the desktop (QT_FONT_DPI, or the X server's DPI), as on a desktop of one scale. Qt divides each
/// screen's logical DPI by that screen's factor in QT_SCREEN_SCALE_FACTORS, and Fusion scales by the
/// DPI of the option's font, or by that of the primary screen where it has no option: with a monitor
/// at 2, its icons, indents and rows would shrink to half there, or on every monitor where it is the
/// first, beside the sheets' sizes, which are logical pixels. Where the host sets Qt::AA_Use96Dpi,
/// Fusion keeps to 96, and so does this.
int StyleDpi();

/// The option to hand Fusion in place of a caller's: the same option measuring with the same font,
/// at StyleDpi(), since Fusion reads its DPI from the option's font metrics. It changes what Fusion
/// makes of its own sizes (indicators, icons, margins, arrows) for the widgets that this style
/// draws, and nothing else: text keeps the caller's font and pixel size, and the application's
/// state is untouched, so other threads, and widgets of other styles, keep the DPI that Qt gives
/// them. Fusion gets the caller's own option where it already has that DPI, or where its font cannot
/// be named: Qt gives styles the metrics of a font, not the font.
class OptionAtStyleDpi
{
public:
    OptionAtStyleDpi(const QStyleOption* option, const QWidget* widget);
    Q_DISABLE_COPY_MOVE(OptionAtStyleDpi)

    const QStyleOption* get() const { return m_option; }
    /// The option as the kind that the caller gave, such as QStyleOptionComplex.
    template<typename Option>
    const Option* as(const Option*) const
    {
        return static_cast<const Option*>(m_option);
    }

private:
    const QStyleOption* AtDpi(QStyleOption& copy, const QWidget* widget, int dpi) const;

    /// Qt's own kinds of options, which its styles cast to.
    std::variant<std::monostate, QStyleOption, QStyleOptionFocusRect, QStyleOptionFrame, QStyleOptionTabWidgetFrame,
                 QStyleOptionTabBarBase, QStyleOptionHeader, QStyleOptionButton, QStyleOptionTab, QStyleOptionToolBar,
                 QStyleOptionProgressBar, QStyleOptionMenuItem, QStyleOptionDockWidget, QStyleOptionViewItem,
                 QStyleOptionToolBox, QStyleOptionRubberBand, QStyleOptionGraphicsItem, QStyleOptionComplex,
                 QStyleOptionSlider, QStyleOptionSpinBox, QStyleOptionToolButton, QStyleOptionComboBox,
                 QStyleOptionTitleBar, QStyleOptionGroupBox, QStyleOptionSizeGrip>
        m_copy;
    const QStyleOption* m_option;
};

} // namespace YVGUI
