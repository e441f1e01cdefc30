/*
 * Counts tags instead of measuring time. Each of 200 tags is grabbed while its SVG is on disk and
 * again once the file is gone; a tag whose two pictures differ needed the file again, and the
 * target allows none.
 */
#include "Benchmark.h"

#include <YvGui/controls/tags/YvSelectableImageTag.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Benchmark;
using namespace YVGUI;

namespace {

constexpr int kTags = 200;

/// Takes the icon's file away between two paints: a tag that reads it again loses its icon.
double TagsThatReadTheirFileAgain()
{
    const QTemporaryDir folder;
    const QString icon = folder.filePath("car.svg");
    // A built-in resource cannot be deleted, so the tags get a copy on disk.
    QFile::copy(":/Style/icons/car.svg", icon);

    QWidget window;
    QList<std::pair<QWidget*, QImage>> painted;
    for (int i = 0; i < kTags; ++i) {
        auto* tag = new YvSelectableImageTag(&window);
        tag->setFixedSize(112, 40);
        tag->SetImageAndText(icon, "Vehicle");
        painted.append({tag, tag->grab().toImage()});
    }
    QFile::remove(icon);
    return std::count_if(painted.begin(), painted.end(),
                         [](const auto& entry) { return entry.first->grab().toImage() != entry.second; });
}

const Registration tags("controls", "Repaint 200 image tags: those that read their SVG again", AtMost(0, " tags"),
                        TagsThatReadTheirFileAgain);

} // namespace
