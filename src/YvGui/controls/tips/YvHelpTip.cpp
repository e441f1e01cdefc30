/*
 * Paints a wrapped help text, cut to two lines until the user expands it. Each paint takes the
 * measured text from Layout(), draws it, and then fits the widget's height and the button to the
 * result. Layout() keeps its last measurement while font and width stay the same. SetExpanded()
 * discards it, because text, state and button caption enter the measurement too, and requests the
 * next paint.
 */
#include <YvGui/controls/tips/YvHelpTip.h>

#include <YvGui/common/Fonts_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/controls/buttons/YvTextPushButton.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QPainter>

#include <optional>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(400, 16);
constexpr int kTextFlags = int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextWordWrap;
constexpr int kTallestText = 3000;
constexpr int kCollapsedLines = 2;
/// Left free on each collapsed line that is elided, for the button and for ragged wrapping.
constexpr int kLineReserve = 100;

// One measurement; font and width double as the key under which Layout() reuses it.
struct TextLayout
{
    QFont font;
    int width = 0;
    int height = 0;
    QString shownText;
    bool needsButton = false;
};

// Expects a text that is too high for the collapsed state. A text without line breaks is elided to
// both lines together: at a width of 400 that is 2 * (400 - 100) = 600 pixels, which wrap when
// drawn. Otherwise only the first two lines are used, and the second gets its dots before eliding,
// so that they show even if it is short.
QString Collapsed(const QString& text, const QFontMetrics& metrics, int width)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() == 1)
        return metrics.elidedText(text, Qt::ElideRight, kCollapsedLines * (width - kLineReserve));
    return lines[0] + QLatin1Char('\n')
           + metrics.elidedText(lines[1] + QLatin1String("..."), Qt::ElideRight, width - kLineReserve);
}

} // namespace

class YvHelpTipPrivate
{
public:
    const TextLayout& Layout(const QFont& font, int width);

    QString m_text;
    bool m_expanded = false;
    YvTextPushButton* m_button = nullptr;
    std::optional<TextLayout> m_layout;
};

// The reference points into the cache, so a later call or SetExpanded() can change what it refers
// to.
const TextLayout& YvHelpTipPrivate::Layout(const QFont& font, int width)
{
    if (m_layout && m_layout->width == width && m_layout->font == font)
        return *m_layout;

    const QFontMetrics metrics(font);
    const auto heightOf = [&](const QString& text) {
        return metrics.boundingRect(0, 0, width, kTallestText, kTextFlags, text).height();
    };
    // A line's height is rounded up and the spacing is not, so two lines can exceed twice the spacing.
    const int collapsedHeight = qMax(kCollapsedLines * metrics.lineSpacing(), heightOf(QStringLiteral("x\nx")));

    // A text that fits is shown whole and without a button, even while m_expanded is set.
    if (const int height = heightOf(m_text); height <= collapsedHeight)
        m_layout = {font, width, height, m_text, false};
    else if (m_expanded)
        m_layout = {font, width, heightOf(m_text + m_button->text()), m_text, true};
    else
        m_layout = {font, width, collapsedHeight, Collapsed(m_text, metrics, width), true};
    return *m_layout;
}

YvHelpTip::YvHelpTip(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvHelpTipPrivate>())
{
    SetUpForm(this, QStringLiteral("HelpTip"), kDesignSize, tr("HelpTip"));
    const int lineHeight = YvStyleConfigMgr::Instance().GetFontBodyLineHeightS();
    SetLimitHeight(lineHeight);

    m_d->m_button = new YvTextPushButton(this);
    m_d->m_button->SetFontSizeSmall();
    m_d->m_button->setFixedHeight(lineHeight);
    m_d->m_button->hide();
    connect(m_d->m_button, &QAbstractButton::clicked, this, &YvHelpTip::OnClickShowMoreBtn);
    SetExpanded(false);
}

YvHelpTip::~YvHelpTip() = default;

void YvHelpTip::SetTip(const QString& text)
{
    m_d->m_text = text;
    SetExpanded(false);
}

void YvHelpTip::SetLimitHeight(int height)
{
    if (minimumHeight() != height || maximumHeight() != height)
        setFixedHeight(height);
}

QString YvHelpTip::GetShowMoreText() const
{
    return m_d->m_expanded ? tr("Show Less") : tr("Show More");
}

void YvHelpTip::OnClickShowMoreBtn()
{
    SetExpanded(!m_d->m_expanded);
}

void YvHelpTip::paintEvent(QPaintEvent*)
{
    const auto& theme = YvStyleConfigMgr::Instance();
    // The theme's font size is read at each paint, so a change of it misses the cache and leads to
    // a new measurement.
    const TextLayout layout = m_d->Layout(WithPixelSize(font(), theme.GetFontBodySizeS()), width());

    QPainter painter(this);
    painter.setFont(layout.font);
    painter.setPen(theme.GetNeutralFg4NormalColor());
    painter.drawText(0, 0, layout.width, layout.height, kTextFlags, layout.shownText);
    // Painting ends before the calls below change the widget's geometry.
    painter.end();

    // Each of these does nothing once it is so, and the painting comes to rest.
    YvTextPushButton* button = m_d->m_button;
    SetLimitHeight(layout.height);
    button->setVisible(layout.needsButton);
    // Uses the height set just above: a button of 60 by 16 in a tip of 400 by 32 goes to (340,
    // 16).
    if (const QPoint corner(width() - button->width(), height() - button->height()); button->pos() != corner)
        button->move(corner);
}

void YvHelpTip::SetExpanded(bool expanded)
{
    m_d->m_expanded = expanded;
    // Must happen before the next paint, which would otherwise reuse the layout of the old text or
    // state.
    m_d->m_layout.reset();
    m_d->m_button->setText(GetShowMoreText());
    m_d->m_button->adjustSize();
    update();
}

} // namespace YVGUI

#include "moc_YvHelpTip.cpp"
