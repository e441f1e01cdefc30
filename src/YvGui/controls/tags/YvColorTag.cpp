/*
 * Paints a checkable button as a colour swatch, with a ring while it is checked, hovered or shows
 * the Tab key's focus, and with a mark while it is checked. An event filter on the button itself
 * keeps the hover flag, the setters keep the colour and the white flag, and paintEvent() combines
 * them with the button's own state.
 */
#include <YvGui/controls/tags/YvColorTag.h>

#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/tags/TagParts_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QEvent>
#include <QPainter>
#include <QVariant>

namespace YVGUI {

namespace {

constexpr qreal kRadius = 2;
constexpr QMargins kSwatchInset(2, 2, 2, 2);
/// A pen draws one pixel beyond a rectangle's right and bottom.
constexpr QMargins kPenInset(0, 0, 1, 1);

} // namespace

class YvColorTagPrivate
{
public:
    QColor m_color = Qt::white;
    bool m_hovered = false;
    bool m_white = false;
};

YvColorTag::YvColorTag(QWidget* parent)
    : QPushButton(parent)
    , m_d(std::make_unique<YvColorTagPrivate>())
{
    setCheckable(true);
    installEventFilter(this);
    TrackTabFocus(this);
}

YvColorTag::YvColorTag(const QString& color, const QString& text, QWidget* parent)
    : YvColorTag(parent)
{
    SetTagColor(color, text);
}

YvColorTag::~YvColorTag() = default;

void YvColorTag::SetTagColor(const QString& color, const QString& text)
{
    m_d->m_color = YvStyleConfigMgr::StringChangeToColor(color);
    SetIsWhite(m_d->m_white);
    setToolTip(PlainToolTip(text));
    setText(DoubleAmpersands(text));
    update();
}

void YvColorTag::SetIsWhite(bool white)
{
    // The flag is not derived from the colour: a white swatch has a grey outline only if the host
    // sets it.
    m_d->m_white = white;
    setProperty("IsWhite", white ? "true" : "false");
}

bool YvColorTag::eventFilter(QObject* watched, QEvent* event)
{
    if (IsPointerOver(*this, *event))
        m_d->m_hovered = true;
    else if (event->type() == QEvent::Leave)
        m_d->m_hovered = false;
    return QPushButton::eventFilter(watched, event);
}

void YvColorTag::mouseReleaseEvent(QMouseEvent*)
{
    // The base class is not called, so a release of the mouse emits toggled() but not clicked(),
    // and the pressed state has to be cleared here.
    setDown(false);
    setChecked(!isChecked());
}

void YvColorTag::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);

    QPainter painter(this);
    // In a tag of 24 by 24 the swatch measures 20 by 20, which leaves one free pixel between it
    // and the ring along the edge.
    const QRect swatch = rect() - kSwatchInset;
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_d->m_color);
    painter.drawRoundedRect(swatch, kRadius, kRadius);

    // The ring further down uses this pen too, unless the focus colour replaces it, so the outline
    // has to be drawn before that change.
    painter.setPen(m_d->m_white ? QColor(Qt::gray) : m_d->m_color);
    painter.setBrush(Qt::NoBrush);
    if (m_d->m_white)
        painter.drawRoundedRect(swatch - kPenInset, kRadius, kRadius);
    // The swatch paints over the skin's own focus look, so the ring shows the focus instead.
    const bool focusLook = ShowsTabFocusLook(*this);
    if (focusLook)
        painter.setPen(YvStyleConfigMgr::Instance().GetNeutralFocus1Color());
    if (isChecked() || m_d->m_hovered || focusLook)
        painter.drawRoundedRect(rect() - kPenInset, kRadius, kRadius);

    if (isChecked()) {
        const QPixmap mark = SkinPixmap(m_d->m_white ? QStringLiteral(":/Style/public/ColorSelectBlack.svg")
                                                     : QStringLiteral(":/Style/public/ColorSelectWhite.svg"),
                                        RatioOf(painter));
        // Centred in the width less the spacing, the mark sits half the spacing left of the
        // middle: with a width of 100, a spacing of 8 and a mark of 16, x is 38 instead of 42.
        const int x = (width() - YvStyleConfigMgr::Instance().GetSpacing02() - LogicalSize(mark).width()) / 2;
        painter.drawPixmap(x, (height() - LogicalSize(mark).height()) / 2, mark);
    }
}

} // namespace YVGUI

#include "moc_YvColorTag.cpp"
