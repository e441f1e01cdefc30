#include "../tests/dialogs/WholeLattice.h"
#include "Benchmark.h"
#include "ServerWindows.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QWindow>
#include <QX11Info>

#include <YvGui/platform/Xcb_p.h>

#include <xcb/xcb.h>

using namespace Benchmark;
using namespace YVGUI;

namespace {

/// A full-HD window under a watermark.
class Scene
{
public:
    Scene()
    {
        m_mark.bEnable = true;
        m_mark.strText = QStringLiteral("operator.kim");
        m_image.fill(Qt::transparent);
        m_window.resize(m_image.size());
        auto* manager = new YvWaterMarkManager(&m_window);
        manager->SetWaterMark(m_mark);
        manager->CreateWaterMarkWidget(&m_window);
        m_window.show();
    }

    double TimeOverlay(const QRect& dirty = {})
    {
        auto* overlay = m_window.findChild<QWidget*>();
        return Time([&] { overlay->render(&m_image, dirty.topLeft(), dirty, {}); }, kRuns);
    }

    double TimeWholeLattice()
    {
        return Time([this] { Test::PaintWholeLattice(m_image, m_mark); }, kRuns);
    }

private:
    static constexpr int kRuns = 30;

    YvWaterMarkManager::WaterMarkData m_mark;
    QImage m_image{1920, 1080, QImage::Format_ARGB32_Premultiplied};
    QWidget m_window;
};

const Registration whole("dialogs", "Watermark at 1920 x 1080: the whole lattice against one paint", AtLeast(4), [] {
    Scene scene;
    return scene.TimeWholeLattice() / scene.TimeOverlay();
});

const Registration dirty("dialogs", "Watermark: the whole window against 100 x 100 pixels", AtLeast(10), [] {
    Scene scene;
    return scene.TimeOverlay() / scene.TimeOverlay({900, 500, 100, 100});
});

/// Runs the application's events until the X server has done all that it was asked.
void Settle()
{
    xcb_connection_t* connection = QX11Info::connection();
    QCoreApplication::processEvents();
    Xcb::TakeReply(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    QCoreApplication::processEvents();
}

/// Runs the application's events until the window manager has given the windows of \a widgets
/// their size, and they have painted.
void SettleSizes(const QWidgetList& widgets)
{
    for (QWidget* widget : widgets) {
        const QSize size = widget->size() * widget->devicePixelRatioF();
        while (!widget->windowHandle()->isExposed() || Test::ServerSize(*widget->windowHandle()) != size)
            Settle();
    }
    Settle();
}

/// A watermark of big letters close together.
YvWaterMarkManager::WaterMarkData DenseMark()
{
    YvWaterMarkManager::WaterMarkData mark;
    mark.bEnable = true;
    mark.strText = QStringLiteral("operator.kim");
    mark.nFontSize = 40;
    mark.nHSpace = 4;
    mark.nVSpace = 4;
    return mark;
}

/// A window that a button fills, with or without a watermark of big letters close together.
class Window
{
public:
    static constexpr QSize kSize{1200, 700};

    explicit Window(bool watermarked)
    {
        m_window.setGeometry(QRect(QPoint(40, 40), kSize));
        auto* layout = new QVBoxLayout(&m_window);
        layout->addWidget(new QPushButton(QStringLiteral("Record"), &m_window));
        if (watermarked) {
            auto* manager = new YvWaterMarkManager(&m_window);
            manager->SetWaterMark(DenseMark());
            manager->CreateWaterMarkWidget(&m_window);
        }
    }

    void Open()
    {
        m_window.show();
        SettleSizes(Windows());
    }

    void Resize(const QSize& size)
    {
        m_window.resize(size);
        SettleSizes(Windows());
    }

private:
    QWidgetList Windows()
    {
        QWidgetList windows{&m_window};
        const auto children = m_window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            if (child->isWindow() && child->isVisible())
                windows << child;
        }
        return windows;
    }

    QWidget m_window;
};

/// The seconds that \a steps steps of growth from the size of \a window, and one back, take.
template<typename Resizable>
double TimeGrowing(Resizable& window, int steps)
{
    constexpr int kRuns = 5;
    constexpr QSize kGrowth(17, 9);
    window.Open();
    return Time(
        [&] {
            for (int step = 1; step <= steps; ++step)
                window.Resize(Resizable::kSize + kGrowth * step);
            window.Resize(Resizable::kSize);
        },
        kRuns);
}

double TimeResizing(bool watermarked)
{
    Window window(watermarked);
    return TimeGrowing(window, 40);
}

double TimeOpening(bool watermarked)
{
    return Time([=] { Window(watermarked).Open(); }, 20);
}

/// A camera wall: a window of cells in a grid, each a native widget whose window a decoder would
/// fill, each under a watermark of its own, of the same text.
class Wall
{
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;
    static constexpr QSize kSize{1200, 700};

    /// Cells of one size, or of sizes that differ by column and by row.
    explicit Wall(bool equalCells)
    {
        m_window.setGeometry(QRect(QPoint(40, 40), kSize));
        auto* grid = new QGridLayout(&m_window);
        grid->setSpacing(2);
        auto* manager = new YvWaterMarkManager(&m_window);
        manager->SetWaterMark(DenseMark());
        for (int row = 0; row < kRows; ++row) {
            grid->setRowStretch(row, equalCells ? 1 : row + 1);
            for (int column = 0; column < kColumns; ++column) {
                auto* cell = new QWidget(&m_window);
                cell->winId();
                grid->addWidget(cell, row, column);
                manager->CreateWaterMarkWidget(cell);
            }
        }
        for (int column = 0; column < kColumns; ++column)
            grid->setColumnStretch(column, equalCells ? 1 : column + 1);
    }

    void Open()
    {
        m_window.show();
        SettleSizes({&m_window});
    }

    void Resize(const QSize& size)
    {
        m_window.resize(size);
        SettleSizes({&m_window});
    }

private:
    QWidget m_window;
};

double TimeWallResizing(bool equalCells)
{
    Wall wall(equalCells);
    return TimeGrowing(wall, 20);
}

constexpr char kWall[] =
    "Watermark without a compositor: a resize step of a wall of 4 x 3 native cells, cells of different sizes / equal";
const Registration wall("dialogs", kWall, AtMost(1.3), [] {
    return OnDisplay(kWall, [] { return TimeWallResizing(false) / TimeWallResizing(true); });
});

constexpr char kResizing[] = "Watermark without a compositor: a resize step of a 1200 x 700 window, marked / plain";
const Registration resizing("dialogs", kResizing, AtMost(3), [] {
    return OnDisplay(kResizing, [] { return TimeResizing(true) / TimeResizing(false); });
});

constexpr char kOpening[] = "Watermark without a compositor: opening a 1200 x 700 window, marked / plain";
const Registration opening("dialogs", kOpening, AtMost(2),
                           [] { return OnDisplay(kOpening, [] { return TimeOpening(true) / TimeOpening(false); }); });

} // namespace
