#include "../tests/dialogs/WholeLattice.h"
#include "Benchmark.h"

#include <QWidget>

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

} // namespace
