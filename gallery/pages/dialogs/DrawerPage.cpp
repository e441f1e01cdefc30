/*
 * Fills the gallery page on a drawer that slides over the page from one of its four edges. Build
 * creates one drawer for each direction in advance, hidden, and its button only sets the mask,
 * raises the drawer and starts the animation. Answering and closing both start the reverse
 * animation, and the drawer is hidden when that has ended.
 */
#include "Openers.h"

#include <YvGui/controls/toggles/YvCheckBox.h>
#include <YvGui/dialogs/dialog/YvFloatWidget.h>

#include <QFormLayout>
#include <QLabel>

using namespace Gallery;
using namespace YVGUI;

namespace {

// The numeric value, 0 for FromRight to 3 for FromTop, is what SetAnimatioDirection() receives, so
// the order matters.
enum Direction { FromRight, FromLeft, FromBottom, FromTop };

class AlarmDrawer : public YvFloatWidget
{
public:
    AlarmDrawer(Page& page, Direction direction)
        : YvFloatWidget(&page)
    {
        SetAnimatioDirection(direction);
        // Drawers from the sides are sized by width, the other two by a fixed height.
        if (direction == FromRight || direction == FromLeft)
            SetSuggestedFloatWidth(direction == FromRight ? FloatWidthMedium : FloatWidthNarrow);
        else
            SetFixFloatHeight(320);
        SetTitle("Line crossed at North gate");
        SetSubTitle("A person walked towards the loading dock.");

        auto* form = new QFormLayout(GetCentralWidget());
        form->setContentsMargins({});
        form->setHorizontalSpacing(32);
        form->setVerticalSpacing(12);
        form->addRow("Time", new QLabel("Today, 02:14:37"));
        form->addRow("Camera", new QLabel("North gate (10.20.4.11)"));
        form->addRow("Rule", new QLabel("Perimeter, night"));
        form->addRow("Priority", new QLabel("High"));

        AddAnswer(page, new YvSubPushButton("False alarm"));
        AddAnswer(page, new YvPushButton("Acknowledge"));
        hide();
    }

private:
    void AddAnswer(Page& page, QPushButton* button)
    {
        AddOperateButton(button);
        connect(button, &QPushButton::clicked, this, [this, &page, button] {
            page.Report("Clicked: " + button->text());
            ShowFloatAnimation(false);
        });
    }

    void DoCloseClicked() override { ShowFloatAnimation(false); }
    // Visibility is settled after the animation, so the drawer stays visible while it slides out.
    void DoAnimationFinished() override { setVisible(IsShow()); }
};

void Build(Page& page)
{
    auto* dim = new YvCheckBox(&page);
    dim->setText("Dim the page behind it");
    dim->setChecked(true);

    const auto opener = [&page, dim](const QString& text, const char* shot, Direction direction) {
        auto* drawer = new AlarmDrawer(page, direction);
        return MakeOpener(page, text, shot, [drawer, dim] {
            // The check box is read at each click, so a change applies to the next opening.
            drawer->ShowFloatMask(dim->isChecked());
            // Widgets added to the page later would otherwise lie above the drawer.
            drawer->raise();
            drawer->ShowFloatAnimation(true);
        });
    };

    Section* section = page.AddSection("Alarm details", "The drawer covers its parent, which here is this page.");
    section->AddRow("Slide in from", {opener("Right", "right", FromRight), opener("Left", "left", FromLeft),
                                      opener("Bottom", "bottom", FromBottom), opener("Top", nullptr, FromTop)});
    section->AddRow("Mask", {dim});
}

const PageRegistration registration("dialogs/drawer", "Drawer", "A panel that slides in from any edge.", Build);

} // namespace
