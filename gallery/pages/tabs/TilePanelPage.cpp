/*
 * Builds a gallery page that shows YvTabPanel as a launcher with a second panel of shortcuts, then
 * as a set of samples in other tile styles. Two constant tables supply the tiles, and ModuleIcon
 * turns their entries into icons. MakePanel sets up a panel and sends its signals to the page's
 * report, while a ColumnFitting on the viewport refits the grid when the width changes. The
 * launcher's panels also get a folder card, which floats over the page outside its layout.
 */
#include "Page.h"

#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/tabs/browser/YvGraphicsLayout.h>
#include <YvGui/tabs/panel/YvTabPanel.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QApplication>
#include <QBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>

using namespace Gallery;
using namespace YVGUI;

namespace {

// Serves as both the spacing and the outer margin in MakePanel. The height, width and column sums
// below count on the two being equal, so a panel with another spacing would need other sums.
constexpr int kGap = 12;
constexpr QSize kTile(130, 140);

// The title doubles as the caption and the id of a tab. The colour has no alpha part: QColor(QRgb)
// ignores it and gives an opaque colour.
struct Module
{
    const char* title;
    const char* drawing;
    QRgb color;
    const char* detail = "";
};

// The order matters, because AddLauncher picks favourites, shortcuts and one flagged entry by
// index, and AddStyles takes its tiles from the front. The first three entries have a detail text,
// which is as many as the "With detail" sample shows.
constexpr Module kModules[] = {
    {"Live view", "monitor", 0x2f6fe4, "Watch up to 64 cameras at once"},
    {"Playback", "play", 0x7352d9, "Search and export recordings"},
    {"Alarms", "bell", 0xd9484d, "Review and hand over alarms"},
    {"Site map", "map-pin", 0x199a62},
    {"Access control", "door", 0xd67c14},
    {"Number plate recognition", "car", 0x1592ad},
    {"Reports", "chart", 0x4d62d8},
    {"Visitors", "user", 0xc2479a},
    {"Patrol tours", "shield", 0x2d8f83},
    {"Intercom", "microphone", 0x8f5bc7},
    {"Video wall", "grid", 0x3a7fc2},
    {"Evidence locker", "lock", 0xa8701f},
    {"Schedules", "calendar", 0x5a9432},
    {"Bookmarks", "tag", 0xcf5f34},
    {"Downloads", "download", 0x2f6fe4},
    {"Audit log", "list", 0x64748b},
    {"Help", "help", 0x1592ad},
};

constexpr Module kAdministration[] = {
    {"Cameras", "dome", 0x2f6fe4}, {"Recorders", "server", 0x199a62},  {"Users", "user", 0xd67c14},
    {"Backup", "save", 0x7352d9},  {"Settings", "settings", 0x64748b},
};

// Draws the glyph first and the plate behind it afterwards, so that the glyph can be turned white
// while it is still alone on a transparent image. Plate and glyph share the centre (80, 80): 16 +
// 128 / 2 and 44 + 72 / 2.
QIcon ModuleIcon(const Module& module)
{
    constexpr QRect kCanvas(0, 0, 160, 160);
    constexpr QRect kPlate(16, 16, 128, 128);
    constexpr QRect kGlyph(44, 44, 72, 72);

    QImage image(kCanvas.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QIcon(Icon(module.drawing)).paint(&painter, kGlyph);
    // SourceIn keeps the alpha that is already there and replaces the colour, so filling the whole
    // canvas whitens the glyph alone, soft edges included. With the plate already painted, it
    // would turn white too.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(kCanvas, Qt::white);

    QLinearGradient plate(kPlate.topLeft(), kPlate.bottomRight());
    plate.setStops({{0, QColor(module.color).lighter(122)}, {1, QColor(module.color)}});
    // DestinationOver paints beneath what is there, which leaves the white glyph on top.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(plate);
    painter.drawRoundedRect(kPlate, 30, 30);
    painter.end();
    return QPixmap::fromImage(image);
}

YvTabPanel* MakePanel(Page& page, const QSize& tile, int rows, int columns)
{
    auto* panel = new YvTabPanel(&page);
    panel->SetGridSize(tile);
    panel->SetRowCol(rows, columns);
    panel->SetHSpacing(kGap);
    panel->SetVSpacing(kGap);
    panel->SetMargins(kGap, kGap, kGap, kGap);
    // One gap above each row and one below the last: two rows of 140 take 2 * (140 + 12) + 12 =
    // 316.
    panel->setFixedHeight(rows * (tile.height() + kGap) + kGap);
    const int iconSide = YvStyleConfigMgr::Instance().IsRuStyleType() ? 70 : 80;
    // Keeps the icon's centre in the middle of the tile and 56 down, whichever side the skin
    // gives. On a tile 130 wide, a side of 80 starts at (25, 16) and one of 70 at (30, 21).
    panel->SetIconPosition({(tile.width() - iconSide) / 2, 56 - iconSide / 2});

    QObject::connect(panel, &YvTabPanel::SignalClickedTab, &page,
                     [&page](const QString& id) { page.Report("Open: " + id); });
    QObject::connect(
        panel, &YvTabPanel::SignalFavoutiteChanged, &page, [&page](const QString& id, const QString&, int state) {
            // NoFavourite is a third state, which is neither set nor cleared, so it is not
            // reported.
            if (state != YvTabPanel::NoFavourite)
                page.Report(id + (state == YvTabPanel::Favourite ? " is a favourite" : " is no longer a favourite"));
        });
    QObject::connect(panel, &YvTabPanel::SignalLayoutChange, &page, [&page, panel] {
        QStringList order;
        for (const TabPanel& tab : panel->GetAllTabPluginID())
            order << tab.strPluginID;
        page.Report("New order: " + order.join(", "));
    });
    return panel;
}

/// Gives a panel as many columns as whole tiles fit between its sides whenever its viewport is
/// resized, and centres them. The host chooses the grid, so a narrow window shows fewer columns
/// rather than cutting the last one, or laying it under a page arrow.
class ColumnFitting : public QObject
{
public:
    /// Sides of at least \a side. With \a count, the rows grow so that one page holds all \a count
    /// tiles; else the panel keeps its rows and turns its pages.
    ColumnFitting(YvTabPanel* panel, QSize tile, int side, int count = 0)
        : QObject(panel)
        , m_panel(panel)
        , m_tile(tile)
        , m_side(side)
        , m_count(count)
    {
        // The filter sits on the viewport because that is the area the tiles are laid out in. As a
        // child of the panel, this object goes when the panel does and needs no other owner.
        panel->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            Fit(static_cast<QResizeEvent*>(event)->size().width());
        // The event is passed on, so the viewport still handles its own resize after the new grid
        // is set.
        return false;
    }

private:
    // The result depends on the width and the fixed members alone. The new height may cause
    // another resize, but at the same width that gives the same grid, so the calls settle.
    void Fit(int width)
    {
        const int pitch = m_tile.width() + kGap;
        // One gap is added because the last column has none after it. With sides of 64 and a width
        // of 1000, (1000 - 128 + 12) / 142 gives 6 columns. At least one column remains, even when
        // no whole tile fits.
        const int columns = qMax(1, (width - 2 * m_side + kGap) / pitch);
        // Shares what is left between both sides: 6 columns in a width of 1000 leave (1000 - 852 +
        // 12) / 2 = 80 each. The larger value wins, so the sides never fall below m_side.
        const int side = qMax(m_side, (width - columns * pitch + kGap) / 2);
        m_panel->SetMargins(side, kGap, side, kGap);
        if (m_count > 0) {
            // Rounds up, so that a last row that is partly filled still counts: 5 tiles in 3
            // columns need (5 + 2) / 3 = 2 rows.
            const int rows = (m_count + columns - 1) / columns;
            m_panel->SetRowCol(rows, columns);
            m_panel->setFixedHeight(rows * (m_tile.height() + kGap) + kGap);
        } else {
            m_panel->SetRowCol(0, columns);
        }
    }

    YvTabPanel* const m_panel;
    const QSize m_tile;
    const int m_side;
    // Zero means that the panel turns pages instead of growing.
    const int m_count;
};

/// The card that shows a folder's entries over \a owner.
void AddFolderCard(Page& page, YvTabPanel* owner)
{
    constexpr int kColumns = int(std::size(kAdministration));
    YvTabPanel* entries = MakePanel(page, kTile, 1, kColumns);
    entries->setFixedWidth(kColumns * (kTile.width() + kGap) + kGap);
    // Entries can be reordered or dragged out, but not dropped in: DropIn is left out of the modes
    // and the widget refuses drops as well.
    entries->SetDragDropModes(YvTabPanel::InternalMove | YvTabPanel::DragOut);
    entries->setAcceptDrops(false);
    // Ties the entries to the owner's folder. The card around them is made here and is shown and
    // hidden by the connections below.
    owner->SetFloatPanel(entries);

    // The card is a child of the page but in none of its layouts, so it can lie over the tiles at
    // a place of its own.
    auto* card = new QFrame(&page);
    card->setObjectName("galleryPanel");
    card->hide();
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setColor(YvStyleConfigMgr::Instance().GetColor("shadow-3-down"));
    shadow->setBlurRadius(40);
    shadow->setOffset(0, 8);
    card->setGraphicsEffect(shadow);
    auto* title = new QLabel(card);
    title->setObjectName("sectionTitle");
    title->setTextFormat(Qt::PlainText);
    auto* close = new YvGhostButton(card);
    close->SetBackgroundImage(Icon("close"));
    close->SetSubStyle();
    close->SetSquareSize(true);

    auto* grid = new QGridLayout(card);
    grid->addWidget(title, 0, 0);
    grid->addWidget(close, 0, 1);
    grid->addWidget(entries, 1, 0, 1, 2);

    QObject::connect(close, &QPushButton::clicked, card, &QWidget::hide);
    // Hides the card once a drag leaves it, so that it does not cover the panels on which the tile
    // may be dropped.
    QObject::connect(entries, &YvTabPanel::SignalDragLeave, card, &QWidget::hide);
    QObject::connect(owner, &YvTabPanel::SignalPressTab, card, &QWidget::hide);
    QObject::connect(owner, &YvTabPanel::SignalTabPanelGroup, card, [=, &page] {
        title->setText(entries->GetGroupTabText());
        // The new title can change the card's size, and the move below centres the card by that
        // size, so the resize has to come first.
        card->adjustSize();
        // mapTo() needs the page to be an ancestor of the owner, so the owner must stay somewhere
        // within the page.
        card->move(owner->mapTo(&page, owner->rect().center()) - card->rect().center());
        card->raise();
        card->show();
    });
}

/// The middle of the tile at \a index, in the panel's viewport.
QPoint TileMiddle(YvTabPanel* panel, int index)
{
    // The index must be that of an existing item, as the result of ItemAt() is used without a
    // check.
    return panel->mapFromScene(panel->GetGraphicsLayout()->ItemAt(index)->sceneBoundingRect().center());
}

QPoint GlobalTileMiddle(YvTabPanel* panel, int index)
{
    return panel->viewport()->mapToGlobal(TileMiddle(panel, index));
}

// Sends the events straight to the viewport, one after another and at one point, without moving
// the real pointer.
void SendMouse(YvTabPanel* panel, int index, std::initializer_list<QEvent::Type> types)
{
    const QPoint point = TileMiddle(panel, index);
    for (const QEvent::Type type : types) {
        // Follows Qt's convention: a move has no causing button, and the buttons held are those
        // after the event, so the left one is down for a press and already up for a release.
        QMouseEvent event(type, point, panel->viewport()->mapToGlobal(point),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QApplication::sendEvent(panel->viewport(), &event);
    }
}

void AddLauncher(Page& page)
{
    constexpr int kFolderIndex = 3;
    constexpr int kUnlicensed = 9;
    const auto everyDrag = YvTabPanel::InternalMove | YvTabPanel::DragOut | YvTabPanel::DropIn;

    YvTabPanel* launcher = MakePanel(page, kTile, 2, 7);
    YvTabPanel* shortcuts = MakePanel(page, kTile, 1, 7);
    for (YvTabPanel* panel : {launcher, shortcuts}) {
        // Room for the page arrows beside the tiles.
        new ColumnFitting(panel, kTile, 64);
        panel->SetDragDropModes(everyDrag);
        AddFolderCard(page, panel);
    }

    // The index runs on across both panels: 13 and 14 go to the shortcuts, and the other 15
    // entries to the launcher. The first two start as favourites.
    for (int index = 0; index < int(std::size(kModules)); ++index) {
        const Module& module = kModules[index];
        YvTabPanel* panel = index == 13 || index == 14 ? shortcuts : launcher;
        panel->AddTab(ModuleIcon(module), module.title, module.title, index,
                      index < 2 ? YvTabPanel::Favourite : YvTabPanel::NotFavourite, index == kUnlicensed);
    }
    QList<TabGroup> administration;
    for (const Module& module : kAdministration)
        administration.append({ModuleIcon(module), module.title, module.title, {}});
    // The folder goes in after the tabs, so that position 3 already lies among them, behind the
    // first three modules.
    launcher->InsertTabGroup(kFolderIndex, administration, "Administration");

    Section* section = page.AddSection("Launcher", "Drag a tile to reorder it, over an arrow to turn the page, or into "
                                                   "the other panel. Point at one for its star.");
    section->AddWidget(launcher);
    section->AddWidget(shortcuts);
    // Both shots work out the tile's place when they are called, not now, since the panels have
    // not been laid out yet.
    page.AddShot(
        "hover", launcher, [=] { return GlobalTileMiddle(launcher, 1); },
        [=] { SendMouse(launcher, 1, {QEvent::MouseMove}); });
    page.AddShot(
        "folder", launcher, [=] { return GlobalTileMiddle(launcher, kFolderIndex); },
        [=] {
            SendMouse(launcher, kFolderIndex, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
        });
}

void AddStyles(Page& page)
{
    struct Sample
    {
        const char* caption;
        YvTabPanel::PanelStyle_e style;
        QSize tile;
        int count;
    };
    // The count of a sample is also its starting number of columns and must not exceed the entries
    // in kModules.
    constexpr Sample kSamples[] = {{"Row", YvTabPanel::RowStyle, {170, 40}, 5},
                                   {"With detail", YvTabPanel::DetailStyle, {292, 100}, 3},
                                   {"Centred", YvTabPanel::CenteredStyle, {170, 116}, 5},
                                   {"Small icon", YvTabPanel::SmallIconStyle, {170, 72}, 5}};

    Section* section = page.AddSection("Other tile styles");
    for (const Sample& sample : kSamples) {
        YvTabPanel* panel = MakePanel(page, sample.tile, 1, sample.count);
        panel->SetPanelStyle(sample.style);
        panel->SetIconSize({24, 24});
        panel->SetDragDropModes(YvTabPanel::InternalMove);
        // Passing the count makes the panel grow instead of turning pages. In a viewport 500 wide,
        // the "Row" sample gets (500 - 24 + 12) / 182 = 2 columns and 3 rows, and a height of 3 *
        // 52 + 12 = 168.
        new ColumnFitting(panel, sample.tile, kGap, sample.count);
        for (int index = 0; index < sample.count; ++index) {
            const Module& module = kModules[index];
            panel->AddTab(TabItemInfo{ModuleIcon(module), module.title, module.title, module.detail, {}});
        }
        section->AddWidget(panel, sample.caption);
    }
}

void Build(Page& page)
{
    AddLauncher(page);
    AddStyles(page);
}

// Constructed during static initialisation, before main() builds any widget, so it passes on the
// function Build instead of a finished page.
const PageRegistration registration("tabs/tiles", "Tile panel",
                                    "The modules of the client as tiles, with folders, favourites and drag and drop.",
                                    Build);

} // namespace
