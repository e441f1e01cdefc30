/*
 * Draws a field's title itself, after an optional star and before an optional button. The private
 * class computes every width on demand from font, title and the two flags, so that painting,
 * button position, size hint and tool tip agree on the room for the title. Setters store their
 * value and then call Refresh(), which brings button, tool tip, layout and painting up to date.
 */
#include <YvGui/controls/tips/YvTitleLabel.h>

#include <YvGui/common/Fonts_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QEvent>
#include <QPainter>
#include <QPushButton>

namespace YVGUI {

namespace {

constexpr int kStarRoom = 12;
constexpr int kInfoSize = 20;
constexpr int kInfoGap = 4;

} // namespace

class YvTitleLabelPrivate
{
public:
    explicit YvTitleLabelPrivate(QLabel* owner)
        : m_owner(owner)
    {
    }

    QFont Font() const { return WithPixelSize(m_owner->font(), YvStyleConfigMgr::Instance().GetFontBodySizeM()); }
    int TextLeft() const { return m_required ? kStarRoom : 0; }
    int TextWidth() const { return QFontMetrics(Font()).horizontalAdvance(m_title); }
    int WidthBesideText() const { return TextLeft() + (m_infoVisible ? kInfoGap + kInfoSize : 0); }
    // With star and button, 12 + 4 + 20 = 36 pixels are taken, so a label 200 wide leaves 164 for
    // the title. A label narrower than that leaves 0, not a negative width.
    int TextRoom() const { return qMax(m_owner->width() - WidthBesideText(), 0); }
    bool Elided() const { return TextWidth() > TextRoom(); }
    void ShowWholeTitleInToolTip();

    QLabel* const m_owner;
    QString m_title;
    bool m_required = true;
    bool m_infoVisible = false;
    QPushButton* m_infoButton = nullptr;
    /// The tool tip that the label set itself, to show the whole of an elided title.
    QString m_titleTip;
};

// The label knows its own tool tip by comparing it with m_titleTip. Once the host clears a tool
// tip of its own, the next call may set the title's again.
void YvTitleLabelPrivate::ShowWholeTitleInToolTip()
{
    const QString current = m_owner->toolTip();
    // A tool tip of the host's own stays.
    if (!current.isEmpty() && current != m_titleTip)
        return;
    // An empty string takes the tool tip away once the title fits.
    m_titleTip = Elided() ? PlainToolTip(m_title) : QString();
    if (current != m_titleTip)
        m_owner->setToolTip(m_titleTip);
}

YvTitleLabel::YvTitleLabel(QWidget* parent)
    : QLabel(parent)
    , m_d(std::make_unique<YvTitleLabelPrivate>(this))
{
}

YvTitleLabel::~YvTitleLabel() = default;

void YvTitleLabel::setText(const QString& text)
{
    m_d->m_title = text;
    Refresh();
}

QString YvTitleLabel::text() const
{
    return m_d->m_title;
}

void YvTitleLabel::SetRequiredVisible(bool visible)
{
    m_d->m_required = visible;
    Refresh();
}

void YvTitleLabel::SetInfoIconVisible(bool visible)
{
    // Hiding needs no button, so none is made for it.
    if (visible)
        CreateInfoButton();
    m_d->m_infoVisible = visible;
    if (m_d->m_infoButton)
        m_d->m_infoButton->setVisible(visible);
    Refresh();
}

void YvTitleLabel::SetInfoTip(const QString& tip)
{
    // The tip may be set before the icon is ever shown; the button is then made hidden.
    CreateInfoButton();
    m_d->m_infoButton->setToolTip(tip);
}

void YvTitleLabel::CreateInfoButton()
{
    if (m_d->m_infoButton)
        return;
    m_d->m_infoButton = MakeNamed<QPushButton>("m_pInfoBtn", this);
    m_d->m_infoButton->setFixedSize(kInfoSize, kInfoSize);
    m_d->m_infoButton->setFocusPolicy(Qt::NoFocus);
    // Without an explicit hide(), the button would appear together with the label.
    m_d->m_infoButton->hide();
}

void YvTitleLabel::UpdateInfoButton()
{
    // m_infoVisible is only set once the button exists, so the pointer below is not null.
    if (!m_d->m_infoVisible)
        return;
    const int textWidth = m_d->TextWidth();
    const int room = m_d->TextRoom();
    // With star and a label 200 wide, a title of 100 puts the button at 12 + 100 + 4 = 116. An
    // elided title fills its room of 164, so the button follows directly at 176, and the gap is
    // left over at the right edge.
    m_d->m_infoButton->move(m_d->TextLeft() + (textWidth <= room ? textWidth + kInfoGap : room),
                            (height() - kInfoSize) / 2);
}

QSize YvTitleLabel::sizeHint() const
{
    // Asks for the width at which nothing is elided, and for the button's height even if no button
    // shows.
    return QLabel::sizeHint().expandedTo({m_d->WidthBesideText() + m_d->TextWidth(), kInfoSize});
}

void YvTitleLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_d->m_required) {
        const QPixmap star = SkinPixmap(QStringLiteral(":/Style/public/Required.svg"), RatioOf(painter));
        // Painter coordinates are logical, so the star is centred by its logical height.
        painter.drawPixmap(0, (height() - LogicalSize(star).height()) / 2, star);
    }

    const auto& theme = YvStyleConfigMgr::Instance();
    painter.setFont(m_d->Font());
    painter.setPen(theme.GetStyleType() == GuiStyleWhiteBlue ? theme.GetNeutralFg3NormalColor()
                                                             : theme.GetNeutralFg6WXColor());
    // Qt elides by the fractional width, and would cut a title that is given just its rounded one.
    const int room = m_d->TextRoom();
    const QString shown =
        m_d->TextWidth() <= room ? m_d->m_title : painter.fontMetrics().elidedText(m_d->m_title, Qt::ElideRight, room);
    painter.drawText(m_d->TextLeft(), 0, room, height(), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

// Only the button and the need for a tool tip depend on the label's size; the size hint does not,
// so no new layout is requested.
void YvTitleLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    UpdateInfoButton();
    m_d->ShowWholeTitleInToolTip();
}

void YvTitleLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    UpdateInfoButton();
}

void YvTitleLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // Another font changes the title's width, and with it everything that Refresh() updates.
    if (event->type() == QEvent::FontChange)
        Refresh();
}

void YvTitleLabel::Refresh()
{
    UpdateInfoButton();
    m_d->ShowWholeTitleInToolTip();
    updateGeometry();
    update();
}

} // namespace YVGUI

#include "moc_YvTitleLabel.cpp"
