/*
 * Compares a window full of skinned icon buttons with the same window of plain QPushButtons, and a
 * first pass of recolouring an icon with later passes. Both benchmarks return the ratio of two
 * results of Time.
 */
#include "Benchmark.h"

#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/theme/SvgRecolor.h>

#include <QCoreApplication>
#include <QGridLayout>

using namespace Benchmark;
using namespace YVGUI;

namespace {

constexpr int kButtons = 500;
constexpr int kColumns = 20;
constexpr char kIcon[] = ":/Style/icons/settings.svg";

double TimeButtons(QWidget* (*makeButton)(QWidget* parent))
{
    // The window is local to the timed work, so each run also pays for destroying the buttons.
    return Time([makeButton] {
        QWidget window;
        auto* grid = new QGridLayout(&window);
        for (int i = 0; i < kButtons; ++i)
            grid->addWidget(makeButton(&window), i / kColumns, i % kColumns);
        window.show();
        QCoreApplication::processEvents();
        window.repaint();
    });
}

double SkinnedAgainstPlainButtons()
{
    const double skinned = TimeButtons([](QWidget* parent) -> QWidget* {
        auto* button = new YvSubPushButton("Settings", parent);
        button->SetBackgroundImage(kIcon);
        return button;
    });
    return skinned
           / TimeButtons([](QWidget* parent) -> QWidget* { return new QPushButton(QIcon(kIcon), "Settings", parent); });
}

double CachedRecolouring()
{
    const auto recolor = [] {
        // 200 different colours, so that no call in the first pass repeats an earlier one.
        for (int blue = 0; blue < 200; ++blue)
            PixmapColorChange(QColor(1, 2, blue), kIcon, "path");
    };
    // One run only, since a second would repeat colours already made. This has to come before the
    // best of five below, which asks for the same 200 colours again.
    const double first = Time(recolor, 1);
    return first / Time(recolor);
}

const Registration buttons("controls", "Build, show and repaint 500 icon buttons, against QPushButton", AtMost(2),
                           SkinnedAgainstPlainButtons);
const Registration recolouring("theme", "Recolour an icon again, speed-up over the first time", AtLeast(20),
                               CachedRecolouring);

} // namespace
