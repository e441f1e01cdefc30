/*
 * Draws one tile in the layout of its style. The constructor settles the tile's size and the
 * icon's logical size, and Paint picks the layout. Each layout lays down the background first,
 * then the icon or the folder grid, then the text. They share the painter's font and pen, so a
 * font has to be in place before a box is measured from its metrics.
 */
#include <YvGui/tabs/panel/TilePainter_p.h>

#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/tabs/panel/YvTabPanel.h>
#include <YvGui/tabs/panel/YvTabPanelItem_p.h>
#include <YvGui/theme/services/HostSettings.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QPainter>
#include <QStyleOption>

namespace YVGUI {

namespace {

constexpr int kLargeFont = 14;
constexpr int kSmallFont = 12;
constexpr int kLeftAligned = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kShortTitleWidth = 100;

namespace Launcher {
constexpr int kTitleSideMargin = 4;
constexpr int kTitleBottomMargin = 6;
constexpr int kGridSide = 3;
constexpr int kGridGap = 2;
constexpr QPoint kGridShift(1, -9);
} // namespace Launcher

namespace Row {
constexpr QRect kIcon(0, 0, 40, 40);
constexpr QPoint kTitle(50, 10);
} // namespace Row

namespace Detailed {
constexpr QRect kIcon(10, 10, 70, 70);
constexpr QPoint kTitle(95, 20);
constexpr QPoint kDetail(95, 45);
constexpr int kDetailHeight = 65;
} // namespace Detailed

namespace Centred {
constexpr int kIconTop = 10;
constexpr int kTitleBottomMargin = 12;
} // namespace Centred

namespace SmallIcon {
constexpr int kMargin = 10;
constexpr int kTitleDrop = 20;
} // namespace SmallIcon

// Centres by halving the spare room, or takes the fallback once none is left: 30 gives 15, while 0
// or -8 gives the fallback.
int HalfOr(int room, int fallback)
{
    return room > 0 ? room / 2 : fallback;
}

} // namespace

TilePainter::TilePainter(YvTabPanelItem& tile, QPainter& painter, const QStyleOptionGraphicsItem& option,
                         QWidget* panel)
    : m_tile(tile)
    , m_look(tile.m_look)
    , m_painter(painter)
    , m_option(option)
    , m_panel(panel)
    , m_entry(tile.Entry())
    , m_size(tile.boundingRect().toRect().size())
{
    const QStyle* style = panel ? panel->style() : tile.style();
    const int extent = style->pixelMetric(QStyle::PM_SmallIconSize, &option, panel);
    const QPixmap icon = IconPixmap(m_entry.icon, panel, {extent, extent});
    // Converts device pixels to logical ones: a pixmap of 64 at a ratio of 2 counts as 32. Without
    // a pixmap m_iconSize stays empty, which turns off the background as well as the icon.
    if (!icon.isNull())
        m_iconSize = icon.size() / icon.devicePixelRatioF();
}

void TilePainter::Paint()
{
    switch (m_tile.m_style) {
    case YvTabPanel::LauncherStyle:
        return PaintLauncher();
    case YvTabPanel::RowStyle:
        return PaintRow();
    case YvTabPanel::DetailStyle:
        return PaintDetailed();
    case YvTabPanel::CenteredStyle:
    case YvTabPanel::CenteredStyleEx:
        return PaintCentred();
    case YvTabPanel::SmallIconStyle:
        return PaintSmallIcon();
    default:
        return;
    }
}

void TilePainter::PaintLauncher()
{
    PaintBackground();
    // Both calls can be unconditional because each bows out by itself: PaintSingleIcon for a
    // folder, PaintFolderGrid for a single tile.
    PaintSingleIcon({m_look.iconPosition, m_look.largeIcon});
    PaintFolderGrid();
    if (m_tile.m_hovered && m_tile.GetFavourite() != YvTabPanel::NoFavourite) {
        const bool favourite = m_tile.GetFavourite() == YvTabPanel::Favourite;
        m_painter.drawPixmap(m_tile.FavouriteBox().topLeft(),
                             SkinPixmap(favourite ? m_look.checked : m_look.unchecked, RatioOf(m_painter)));
    }

    UseFont(kLargeFont);
    UseTitleColor();
    // The font must be set by now, because the box is two of its lines high and hangs from the
    // bottom edge: in a tile 100 high with lines of 18, it starts at 100 - 6 - 36 = 58.
    const int height = 2 * m_painter.fontMetrics().height();
    const QRect box(Launcher::kTitleSideMargin, m_size.height() - Launcher::kTitleBottomMargin - height,
                    m_size.width() - 2 * Launcher::kTitleSideMargin, height);
    const QString text = m_tile.IsCombine() ? m_tile.GetGroupName() : m_entry.strText;
    const TileText::Fitted& title = m_tile.m_fittedText.Get(TileText::TwoLines, m_painter.font(), text, box.size());
    PaintPieces(title.pieces, box, TileText::kWrapFlags | Qt::AlignHCenter);
    if (title.shortened)
        OfferAsToolTip(text);
}

void TilePainter::PaintRow()
{
    PaintBackground();
    PaintSingleIcon(Row::kIcon);
    UseFont(kSmallFont);
    UseTitleColor();
    PaintTitleLine(Row::kTitle, kShortTitleWidth, kLeftAligned);
}

void TilePainter::PaintDetailed()
{
    PaintBackground();
    PaintSingleIcon(Detailed::kIcon);

    const int width = m_size.width() - Detailed::kTitle.x();
    UseFont(kLargeFont, QFont::Bold);
    UseTitleColor();
    PaintTitleLine(Detailed::kTitle, width, kLeftAligned);

    // The weight must be named here, since UseFont without one would carry on the title's bold.
    UseFont(kSmallFont, QFont::Normal);
    m_painter.setPen(m_look.detail);
    const bool english = GetLanguage().contains(QLatin1String("en"));
    const QRect box(Detailed::kDetail, QSize(width, Detailed::kDetailHeight));
    // Hyphenated yields pieces of one line each, drawn unwrapped, while ThreeLines yields a single
    // piece that has to wrap as it is drawn. The flags passed to PaintPieces must follow this
    // choice.
    const TileText::Fitted& detail = m_tile.m_fittedText.Get(english ? TileText::Hyphenated : TileText::ThreeLines,
                                                             m_painter.font(), m_entry.strDetail, box.size());
    PaintPieces(detail.pieces, box, english ? Qt::AlignTop | Qt::TextSingleLine : TileText::kWrapFlags);
}

void TilePainter::PaintCentred()
{
    PaintBackground();
    PaintIcon({QPoint((m_size.width() - m_iconSize.width()) / 2, Centred::kIconTop), m_iconSize});

    // The title keeps the view's pen, so the skin's text colour for the panel applies.
    UseFont(kSmallFont);
    const int top = m_size.height() - Centred::kTitleBottomMargin - m_painter.fontMetrics().height();
    if (PaintTitleLine({0, top}, m_size.width(), Qt::AlignCenter))
        OfferAsToolTip(m_entry.strText);
}

void TilePainter::PaintSmallIcon()
{
    using namespace SmallIcon;

    // Takes the view's hover state as it is, without asking the tile's m_hovered.
    PaintBackground(false);
    // Negative when the tile is smaller than the icon, and HalfOr then falls back. A tile of 200 x
    // 40 with an icon of 20 x 20 leaves 180 x 20, which puts the icon at (90, 5).
    const QSize room = m_size - m_look.smallIcon;
    PaintSingleIcon(
        {QPoint(HalfOr(room.width(), kMargin), HalfOr(room.height() - kMargin, kMargin)), m_look.smallIcon});

    const int titleRoom = m_size.width() - m_painter.fontMetrics().horizontalAdvance(m_entry.strText);
    UseFont(kSmallFont);
    m_painter.setPen(m_look.title);
    PaintTitleLine({HalfOr(titleRoom, kMargin), HalfOr(room.height(), 0) + kTitleDrop}, kShortTitleWidth, kLeftAligned);
}

void TilePainter::PaintBackground(bool needsOwnHover)
{
    if (m_iconSize.isEmpty())
        return;

    QStyleOptionToolBox background;
    m_tile.initStyleOption(&background);
    background.rect = {{}, m_size};
    background.state |= m_option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    if (needsOwnHover && !m_tile.m_hovered)
        background.state &= ~QStyle::State_MouseOver;

    // The style may change the pen, and PaintCentred still needs the one that the view set.
    m_painter.save();
    m_tile.style()->drawControl(QStyle::CE_ToolBoxTab, &background, &m_painter, m_panel);
    m_painter.restore();
}

void TilePainter::PaintIcon(const QRect& box)
{
    if (!m_iconSize.isEmpty())
        m_entry.icon.paint(&m_painter, box, Qt::AlignCenter,
                           m_option.state & QStyle::State_MouseOver ? QIcon::Active : QIcon::Normal);
}

void TilePainter::PaintSingleIcon(const QRect& box)
{
    if (!m_tile.IsCombine())
        PaintIcon(box);
}

void TilePainter::PaintFolderGrid()
{
    using namespace Launcher;
    // An empty icon size must not get past here, since its width is a divisor below.
    if (!m_tile.IsCombine() || m_iconSize.isEmpty())
        return;

    // A side of 64 gives (64 - 6) / 3 = 19, so three cells and the two gaps between them take 61
    // of it.
    const auto cellSide = [](int iconSide) { return (iconSide - kGridSide * kGridGap) / kGridSide; };
    const QSize cell(cellSide(m_iconSize.width()), cellSide(m_iconSize.height()));
    // The height comes from the tile's width in the icon's proportions, not from the tile's
    // height. A tile 120 wide with a 64 x 64 icon leaves 56 x 56, so the grid starts at (28 + 1,
    // 28 - 9) = (29, 19).
    const QSize room = QSize(m_size.width(), m_size.width() * m_iconSize.height() / m_iconSize.width()) - m_iconSize;
    const QPoint origin = QPoint(room.width() / 2, room.height() / 2) + kGridShift;

    // Entries past the ninth are not drawn.
    const int count = qMin(m_tile.Entries().size(), kGridSide * kGridSide);
    for (int index = 0; index < count; ++index) {
        // Fills row by row: with cells of 19, index 4 is column 1 of row 1 and is shifted by (21,
        // 21).
        const QPoint step(index % kGridSide * (cell.width() + kGridGap),
                          index / kGridSide * (cell.height() + kGridGap));
        m_painter.drawPixmap(QRect(origin + step, cell), IconPixmap(m_tile.Entry(index).icon, m_panel, cell));
    }
}

void TilePainter::PaintPieces(const QStringList& pieces, QRect box, int flags)
{
    for (const QString& piece : pieces) {
        m_painter.drawText(box, flags, piece);
        // setTop leaves the bottom edge in place, so the box loses a line of height per piece.
        box.setTop(box.top() + m_painter.fontMetrics().height());
    }
}

bool TilePainter::PaintTitleLine(const QPoint& corner, int width, int alignment)
{
    const QFontMetrics metrics = m_painter.fontMetrics();
    const QString shown =
        metrics.elidedText(m_entry.strText, Qt::ElideRight, width, Qt::TextSingleLine | Qt::TextShowMnemonic);
    m_painter.drawText(QRect(corner, QSize(width, metrics.height())), alignment, shown);
    return shown != m_entry.strText;
}

void TilePainter::UseFont(int pixelSize, int weight)
{
    QFont font = m_painter.font();
    font.setPixelSize(pixelSize);
    if (weight >= 0)
        font.setWeight(weight);
    m_painter.setFont(font);
}

void TilePainter::UseTitleColor()
{
    m_painter.setPen(m_look.gray ? m_look.grayTitle : m_look.title);
}

void TilePainter::OfferAsToolTip(const QString& text)
{
    m_tile.setToolTip(PlainToolTip(text));
}

} // namespace YVGUI
