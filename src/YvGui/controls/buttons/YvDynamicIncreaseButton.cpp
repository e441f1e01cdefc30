/*
 * Paints a dashed button whose icon follows its state, the skin and whether it is loading.
 * SetLoadStaus() starts or stops the spinner and switches a style property; the spinner's frames
 * come back through OnIconChanged(), which asks for a repaint. paintEvent() then has
 * initStyleOption() pick the icon, lets the style draw the control and strokes the outline over
 * it.
 */
#include <YvGui/controls/buttons/YvDynamicIncreaseButton.h>

#include <YvGui/common/LoadingMovie_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/buttons/ButtonLook_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace YVGUI {

namespace {

/// The skin's icon for \a state; empty where the button's own icon shows.
QString AddIconPath(QStyle::State state)
{
    // The pointer is normally over a button while it is pressed, so press has to be tested before
    // hover or its icon would hardly show.
    if (state & QStyle::State_Sunken)
        return QStringLiteral(":/Style/public/Add-Primary-p.svg");
    if (state & QStyle::State_MouseOver)
        return QStringLiteral(":/Style/public/Add-Primary-h.svg");
    if (!(state & QStyle::State_Enabled))
        return QStringLiteral(":/Style/public/Add-Primary-d.svg");
    if (YvStyleConfigMgr::Instance().GetStyleType() == GuiStyleWhiteBlue)
        return QStringLiteral(":/Style/public/Add-Primary-p.svg");
    return {};
}

QPen DashedPen(const QColor& color, qreal dash)
{
    // Dash lengths count in pen widths and this pen is 1 wide, so a dash of 3 means 3 pixels drawn
    // and 3 left out.
    QPen pen(color);
    pen.setDashPattern({dash, dash});
    return pen;
}

/// Two skins have their outline built in; the others leave it to the sheet.
QPen OutlinePen(QStyle::State state, bool loading)
{
    const auto& theme = YvStyleConfigMgr::Instance();
    const bool enabled = state & QStyle::State_Enabled;
    // Hover and press count only while enabled, so a disabled button keeps its resting outline
    // under the pointer.
    const bool hovered = enabled && (state & QStyle::State_MouseOver);
    const bool pressed = enabled && (state & QStyle::State_Sunken);

    if (theme.GetStyleType() == GuiStyleWhiteBlue)
        return DashedPen(hovered && !pressed ? theme.GetBrandFg1HoverColor() : theme.GetNeutralFgDisabledColor(), 3);
    if (theme.IsKpStyleType() && !loading && !hovered && !pressed)
        return DashedPen(theme.GetNeutralStroke3NormalColor(), 6);
    return Qt::NoPen;
}

/// The rule that takes a host's background picture away from under the spinner.
QString LoadingRule(const QString& objectName)
{
    static const QRegularExpression identifier(QStringLiteral("\\A-?[_\\p{L}][-_\\p{L}0-9]*\\z"));
    // An object name such as addRow narrows the rule to #addRow. One such as "1st row" is no valid
    // selector and could spoil the whole sheet, so the rule then names the class alone.
    const QString id = identifier.match(objectName).hasMatch() ? QLatin1Char('#') + objectName : QString();
    return QStringLiteral("\nYVGUI--YvDynamicIncreaseButton%1[AnimType=Load] { background-image: url(); }").arg(id);
}

} // namespace

class YvDynamicIncreaseButtonPrivate
{
public:
    YvDynamicIncreaseButtonPrivate(QWidget* owner, std::function<void(int)> onFrame)
        : m_spinner(owner, std::move(onFrame))
    {
    }

    LoadingMovie m_spinner;
    bool m_loading = false;
    bool m_smallSpinner = false;
    // Set once and never cleared, so the rule is appended one time however often loading starts.
    bool m_hasLoadingRule = false;
};

YvDynamicIncreaseButton::YvDynamicIncreaseButton(QWidget* parent)
    : QPushButton(tr("Add"), parent)
    , m_d(std::make_unique<YvDynamicIncreaseButtonPrivate>(this, [this](int frame) { OnIconChanged(frame); }))
{
    setFixedHeight(kButtonHeight);
    TrackTabFocus(this);
}

YvDynamicIncreaseButton::~YvDynamicIncreaseButton() = default;

void YvDynamicIncreaseButton::SetLoadStaus(bool loading)
{
    if (loading == m_d->m_loading)
        return;

    m_d->m_loading = loading;
    // Added to the host's sheet, not put in its place. The first call to get here is one that
    // starts loading, so a button that never loads keeps its sheet untouched.
    if (!std::exchange(m_d->m_hasLoadingRule, true))
        setStyleSheet(styleSheet() + LoadingRule(objectName()));
    if (loading)
        m_d->m_spinner.Start(LoadingMovie::ButtonSpinner(m_d->m_smallSpinner));
    else
        m_d->m_spinner.Stop();
    SetStyleProperty(this, "AnimType", loading ? "Load" : "");
}

bool YvDynamicIncreaseButton::GetLoadStaus() const
{
    return m_d->m_loading;
}

void YvDynamicIncreaseButton::UseSmallLoadIcon()
{
    m_d->m_smallSpinner = true;
}

void YvDynamicIncreaseButton::initStyleOption(QStyleOptionButton* option) const
{
    QPushButton::initStyleOption(option);
    if (!option || !parentWidget())
        return;

    // The spinner comes before the skin's icon, and that before the button's own.
    if (m_d->m_loading)
        option->icon = m_d->m_spinner.CurrentFrame();
    else if (const QString path = AddIconPath(option->state); !path.isEmpty())
        option->icon = SkinPixmap(path, ScreenRatioOf(*this));
    else
        option->icon = IconPixmap(icon(), this, option->iconSize);
}

void YvDynamicIncreaseButton::OnIconChanged(int)
{
    update();
}

void YvDynamicIncreaseButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);

    const int radius = YvStyleConfigMgr::Instance().GetRadiusM();
    // The sheet's focus border stands in for the built-in outline, which would dash it.
    painter.setPen(ShowsTabFocusLook(*this) ? QPen(Qt::NoPen) : OutlinePen(option.state, m_d->m_loading));
    painter.setBrush(Qt::NoBrush);
    // The pen draws on the edge of the rectangle, so at a width of 100 the line runs from 0 to 99;
    // without the adjustment its right and bottom sides would be cut off.
    painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), radius, radius);
}

} // namespace YVGUI

#include "moc_YvDynamicIncreaseButton.cpp"
