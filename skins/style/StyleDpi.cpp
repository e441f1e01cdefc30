#include "StyleDpi.h"

#include <QApplication>
#include <QPaintDevice>
#include <QScreen>
#include <QVarLengthArray>

#include <optional>

namespace YVGUI {

namespace {

constexpr int kBaseDpi = 96;

/// Whether Qt sets the screens' factors from their pixel density. It then leaves each screen's
/// logical DPI as the platform reports it, also where QT_SCREEN_SCALE_FACTORS gives the factor.
bool ScalesByPixelDensity()
{
    if (QCoreApplication::testAttribute(Qt::AA_DisableHighDpiScaling))
        return false;
    bool set = false;
    const int automatic = qEnvironmentVariableIntValue("QT_AUTO_SCREEN_SCALE_FACTOR", &set);
    return set ? automatic > 0 : QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling);
}

/// The factor that Qt gives every screen (QT_SCALE_FACTOR), which leaves the logical DPI as it is.
qreal GlobalScaleFactor()
{
    bool valid = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&valid);
    return valid && factor > 0 ? factor : 1;
}

/// A device of nothing but a DPI, to measure a font at.
class DpiDevice : public QPaintDevice
{
public:
    explicit DpiDevice(int dpi)
        : m_dpi(dpi)
    {
    }

    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    const int m_dpi;
};

/// Whether \a font measures text as \a metrics do: it is their font, or one made alike.
bool MeasuresAs(const QFont& font, const QFontMetrics& metrics)
{
    if (QFontMetrics(font) == metrics)
        return true;
    const QString sample = QStringLiteral("Camera 07 Wg");
    const DpiDevice device(qRound(metrics.fontDpi()));
    const QFontMetrics made(font, &device);
    return made.height() == metrics.height() && made.ascent() == metrics.ascent()
           && made.averageCharWidth() == metrics.averageCharWidth() && made.maxWidth() == metrics.maxWidth()
           && made.horizontalAdvance(sample) == metrics.horizontalAdvance(sample);
}

/// The font whose metrics \a option holds, where it is the font of the item, the widget or the
/// application.
std::optional<QFont> MeasuringFont(const QStyleOption& option, const QWidget* widget)
{
    QVarLengthArray<QFont, 5> fonts;
    if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(&option))
        fonts.append(item->font);
    else if (const auto* menu = qstyleoption_cast<const QStyleOptionMenuItem*>(&option))
        fonts.append(menu->font);
    // A widget may draw for another, as a button for its list.
    if (const auto* drawn = qobject_cast<const QWidget*>(option.styleObject))
        fonts.append(drawn->font());
    if (widget)
        fonts.append(widget->font());
    fonts.append(QApplication::font());
    // A header measures its sections in the bold of its font.
    if (widget && qstyleoption_cast<const QStyleOptionHeader*>(&option)) {
        QFont bold = widget->font();
        bold.setBold(true);
        fonts.append(bold);
    }
    for (const QFont& font : fonts) {
        if (MeasuresAs(font, option.fontMetrics))
            return font;
    }
    return std::nullopt;
}

/// Copies \a option into \a copy as the kind of option that its type and version say, as
/// qstyleoption_cast() reads them; null for a kind not in the list.
template<typename... Options>
QStyleOption* CopyOf(const QStyleOption& option, std::variant<std::monostate, Options...>& copy)
{
    QStyleOption* made = nullptr;
    const auto copyAs = [&](auto* kind) {
        using Option = std::remove_pointer_t<decltype(kind)>;
        // Any option is a whole QStyleOption, whatever its version.
        if (option.type != Option::Type || (!std::is_same_v<Option, QStyleOption> && option.version < Option::Version))
            return false;
        made = &copy.template emplace<Option>(static_cast<const Option&>(option));
        return true;
    };
    (copyAs(static_cast<Options*>(nullptr)) || ...);
    return made;
}

} // namespace

int StyleDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return kBaseDpi;
    // Qt reads both once, when it starts.
    static const qreal globalFactor = GlobalScaleFactor();
    static const bool byDensity = ScalesByPixelDensity();
    const qreal screenFactor = byDensity ? 1 : screen->devicePixelRatio() / globalFactor;
    return qRound(screen->logicalDotsPerInchY() * screenFactor);
}

OptionAtStyleDpi::OptionAtStyleDpi(const QStyleOption* option, const QWidget* widget)
    : m_option(option)
{
    const int dpi = StyleDpi();
    if (option) {
        if (option->fontMetrics.fontDpi() == dpi)
            return;
        if (QStyleOption* copy = CopyOf(*option, m_copy))
            m_option = AtDpi(*copy, widget, dpi);
        return;
    }
    // Without an option, Fusion takes the primary screen's DPI.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || qRound(screen->logicalDotsPerInchX()) == dpi)
        return;
    QStyleOption& made = m_copy.emplace<QStyleOption>();
    if (widget)
        made.initFrom(widget);
    m_option = AtDpi(made, widget, dpi);
}

const QStyleOption* OptionAtStyleDpi::AtDpi(QStyleOption& copy, const QWidget* widget, int dpi) const
{
    std::optional<QFont> font = MeasuringFont(copy, widget);
    if (!font)
        return m_option;
    // A font in points keeps the pixel size that it has at the caller's DPI.
    if (font->pixelSize() <= 0)
        font->setPointSizeF(font->pointSizeF() * copy.fontMetrics.fontDpi() / dpi);
    const DpiDevice device(dpi);
    copy.fontMetrics = QFontMetrics(*font, &device);
    return &copy;
}

} // namespace YVGUI
