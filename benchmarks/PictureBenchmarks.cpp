/*
 * Times adding 5,000 plain rectangles to a grid browser against 500, and hovering over image cards
 * whose file is 1920 x 1080 against 96 x 54. The cards have the same size in both hover runs, so a
 * ratio near 1 means that the resolution of the file hardly adds to a frame.
 */
#include "Benchmark.h"
#include "TestSupport.h"

#include <YvGui/tabs/browser/YvGraphicsGridLayout.h>
#include <YvGui/tabs/browser/YvPictureBrowser.h>
#include <YvGui/tabs/items/YvImageCard.h>

using namespace Benchmark;
using namespace YVGUI;

namespace {

double TimeAdding(int count)
{
    return Time([count] {
        YvPictureBrowser browser;
        auto* layout = new YvGraphicsGridLayout(&browser);
        browser.SetGraphicsLayout(layout);
        for (int i = 0; i < count; ++i)
            layout->AddItem(new QGraphicsRectItem(0, 0, 120, 68));
    });
}

double TimeHoverFrames(const QSize& pictureSize)
{
    constexpr int kCards = 50;
    const QTemporaryDir folder;
    const QString path = folder.filePath("picture.bmp");
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(path);

    YvPictureBrowser browser;
    browser.resize(780, 580);
    auto* layout = new YvGraphicsGridLayout(&browser);
    browser.SetGraphicsLayout(layout);
    for (int i = 0; i < kCards; ++i) {
        auto* card = new YvImageCard;
        card->resize(100, 58);
        card->SetImage(path);
        layout->AddItem(card);
    }
    Test::Show(browser);

    // Loading the cards and showing the browser stay outside the timing, which covers only the
    // frames.
    return Time([&] {
        for (int i = 0; i < 20; ++i) {
            Test::Hover(browser.viewport(), browser.mapFromScene(layout->ItemAt(i)->sceneBoundingRect().center()));
            // Paints before it returns, so each of the 20 moves gets a frame of its own; update()
            // could merge them into fewer.
            browser.viewport()->repaint();
        }
    });
}

const Registration adding("tabs", "Add 5,000 items to a grid browser, against 500", AtMost(15),
                          [] { return TimeAdding(5000) / TimeAdding(500); });
const Registration hovering("tabs", "A hover frame over 50 image cards of 1080p, against thumbnails", AtMost(1.5), [] {
    return TimeHoverFrames({1920, 1080}) / TimeHoverFrames({96, 54});
});

} // namespace
