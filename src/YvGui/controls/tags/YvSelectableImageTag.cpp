/*
 * Paints the icon and text of a checkable chip itself and leaves the plate to the style sheet.
 * Each paint fills a style option, picks one colour from its state and uses it for both parts,
 * taking the icon from a cache of recoloured pixmaps. The event filter and initStyleOption()
 * report pointer, focus and state to the corner mark.
 */
#include <YvGui/controls/tags/YvSelectableImageTag.h>

#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/tags/TagParts_p.h>
#include <YvGui/theme/SvgRecolor.h>
#include <YvGui/theme/YvPainterHelper.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QHash>

#include <QPainter>
#include <QStyleOptionButton>
#include <utility>

namespace YVGUI {

namespace {

constexpr int kTextOverlap = 4;

} // namespace

class YvSelectableImageTagPrivate
{
public:
    explicit YvSelectableImageTagPrivate(QWidget* owner)
        : m_mark(owner)
    {
    }

    // Recolours the SVG the first time a colour is asked for and serves it from the cache after
    // that. Without an image path nothing is inserted and a null pixmap comes back.
    QPixmap Icon(const QColor& color, qreal ratio)
    {
        // The exchange stores the new ratio while the old one is compared, so going from 1.0 to
        // 1.5 drops the cached pixmaps. The initial 0 matches no real ratio.
        if (!qFuzzyCompare(std::exchange(m_iconRatio, ratio), ratio))
            m_icons.clear();
        if (!m_imagePath.isEmpty() && !m_icons.contains(color.rgba()))
            m_icons.insert(color.rgba(), PixmapColorChange(color, m_imagePath, YvPainterHelper::m_vecString, ratio));
        return m_icons.value(color.rgba());
    }

    CornerMark m_mark;
    QString m_imagePath;
    QString m_text;
    /// By colour, for one device pixel ratio.
    QHash<QRgb, QPixmap> m_icons;
    qreal m_iconRatio = 0;
};

YvSelectableImageTag::YvSelectableImageTag(QWidget* parent)
    : QPushButton(parent)
    , m_d(std::make_unique<YvSelectableImageTagPrivate>(this))
{
    setCheckable(true);
    // paintEvent() does not call the base class, so this attribute is what lets the style sheet
    // draw a background.
    setAttribute(Qt::WA_StyledBackground);
    TrackTabFocus(this);
    installEventFilter(this);
}

YvSelectableImageTag::~YvSelectableImageTag() = default;

void YvSelectableImageTag::SetImageAndText(const QString& image, const QString& text)
{
    m_d->m_imagePath = image;
    m_d->m_text = text;
    // The cache key is the colour alone, so pixmaps of the former image would otherwise be served
    // for the new one.
    m_d->m_icons.clear();
    setText({});
    setToolTip(PlainToolTip(text));
    repaint();
}

void YvSelectableImageTag::SetSelectType(ImageTagSelectType_e type)
{
    m_d->m_mark.SetInUse(type == WithCornerMark);
    if (type == WithCornerMark)
        SetSelectIcon(kWhiteCornerMark);
}

void YvSelectableImageTag::SetSelectIcon(const QString& svg)
{
    // This test makes the white mark of SetSelectType() a mere default: a mark that is already
    // there keeps its picture.
    if (!m_d->m_mark.Exists())
        m_d->m_mark.SetPixmap([svg](qreal ratio) { return SkinPixmap(svg, ratio); });
}

// The colours of text on a surface, so that the plate beneath can be as dark as the skin.
QColor YvSelectableImageTag::GetColor(QStyle::State state) const
{
    // The order decides when flags combine: checked wins over disabled, and pressed over hovered.
    const auto& theme = YvStyleConfigMgr::Instance();
    if (state & QStyle::State_On)
        return theme.GetColor(QStringLiteral("brand-fg-1-normal"));
    if (!(state & QStyle::State_Enabled))
        return theme.GetColor(QStringLiteral("neutral-fg-disabled"));
    if (state & QStyle::State_Sunken)
        return theme.GetColor(QStringLiteral("brand-fg-1-active"));
    if (state & QStyle::State_MouseOver)
        return theme.GetColor(QStringLiteral("brand-fg-1-hover"));
    return theme.GetColor(QStringLiteral("neutral-fg-2-normal"));
}

bool YvSelectableImageTag::eventFilter(QObject* watched, QEvent* event)
{
    m_d->m_mark.FollowPointer(*event);
    m_d->m_mark.FollowFocus(*event);
    return QPushButton::eventFilter(watched, event);
}

void YvSelectableImageTag::initStyleOption(QStyleOptionButton* option) const
{
    if (!option)
        return;
    QPushButton::initStyleOption(option);
    m_d->m_mark.FollowState(option->state);
}

void YvSelectableImageTag::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    const QColor color = GetColor(option.state);
    const QPixmap icon = m_d->Icon(color, RatioOf(painter));
    const QSize iconSize = LogicalSize(icon);
    const int textWidth = option.fontMetrics.horizontalAdvance(m_d->m_text);
    // With a width of 120, a spacing of 8, a text of 50 and an icon of 24, x is (120 - 8 - 50 -
    // 24) / 2 = 19, and the text starts at 19 + 24 - 4 = 39.
    const int x = (width() - YvStyleConfigMgr::Instance().GetSpacing02() - textWidth - iconSize.width()) / 2;

    painter.drawPixmap(x, (height() - iconSize.height()) / 2, icon);
    painter.setPen(color);
    painter.drawText(QRect(x + iconSize.width() - kTextOverlap, 0, textWidth, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, m_d->m_text);
}

} // namespace YVGUI

#include "moc_YvSelectableImageTag.cpp"
