#include "Benchmark.h"

#include <YvGui/common/BodyShadow_p.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

using namespace Benchmark;
using namespace YVGUI;

namespace {

constexpr QSize kBody(1900, 1000);
constexpr int kMargin = 5;
constexpr qreal kRatio = 2;
constexpr int kRadius = 8;
constexpr int kRuns = 20;

/// A paint of the shadow around a large dialog's body at scale 2, against clearing the backing store
/// of its translucent window, which every paint of the whole window does first.
double ShadowAgainstClearing()
{
    QWidget window;
    auto* body = new QWidget(&window);
    body->setGeometry({QPoint(kMargin, kMargin), kBody});
    BodyShadow shadow(&window, body, {QColor(0, 0, 0, 40), kRadius});

    const QSize logical = kBody.grownBy(QMargins() + kMargin);
    QImage store(logical * kRatio, QImage::Format_ARGB32_Premultiplied);
    store.setDevicePixelRatio(kRatio);
    const double clearing = Time([&store] { store.fill(Qt::transparent); }, kRuns);
    const double painting = Time(
        [&] {
            QPainter painter(&store);
            shadow.Paint(painter, body->geometry());
        },
        kRuns);
    return painting / clearing;
}

const Registration shadow("dialogs", "A dialog's shadow around 1900 x 1000 at scale 2, against clearing its window",
                          AtMost(1.5), ShadowAgainstClearing);

} // namespace
