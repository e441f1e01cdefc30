/*
 * Shows one button class in several kinds, painted in two ways. The kKinds table drives both
 * sections: AddSvgButtons uses its drawings, AddStateImageButtons its images, and both take their
 * first three buttons from MakeStates. The images are set last, in one loop over the finished row,
 * so the buttons of a row share the same picture and type.
 */
#include "Page.h"

#include <YvGui/controls/buttons/YvIconPushButton.h>
#include <YvGui/theme/ItemPixmapValue.h>

using namespace Gallery;
using namespace YVGUI;

namespace {

// One row of the page. The text serves as label or tool tip; drawing and image name the pictures
// for the first and the second section.
struct Kind
{
    const char* caption;
    YvIconPushButton::ButtonType_e type;
    const char* text;
    // May be null, and then AddSvgButtons leaves the kind out.
    const char* drawing;
    const char* image;
};

constexpr int kButtonWidth = 116;

constexpr Kind kKinds[] = {
    {"Main", YvIconPushButton::Main, "Record", "record", "button/record"},
    {"Secondary", YvIconPushButton::Sub, "Snapshot", "camera", "button/camera"},
    {"Ghost", YvIconPushButton::Ghost, "Listen", "volume", "button/volume"},
    {"Error", YvIconPushButton::Error, "Alarm", "bell", "button/bell"},
    {"Transparent", YvIconPushButton::Transparent, "Favourite", nullptr, "button/star"},
};

// Wraps a map that holds only the normal image; pictures for other states are simply absent from
// it.
QVariant Images(const char* normal)
{
    return QVariant::fromValue(ItemPixmapValue{{ItemPixmapValue::Normal, Icon(normal)}});
}

/// Three buttons of a kind, without their icon: at rest, checked and disabled.
QList<YvIconPushButton*> MakeStates(Page& page, const Kind& kind)
{
    QList<YvIconPushButton*> buttons;
    // Three are needed, because the lines after the loop reach for the second and the third by
    // index.
    for (int i = 0; i < 3; ++i) {
        auto* button = new YvIconPushButton(kind.text, &page);
        button->setFixedWidth(kButtonWidth);
        QObject::connect(button, &QPushButton::clicked, &page,
                         [&page, button] { page.Report("Clicked: " + button->text()); });
        buttons << button;
    }
    buttons[1]->setCheckable(true);
    buttons[1]->setChecked(true);
    buttons[2]->setEnabled(false);
    return buttons;
}

void AddSvgButtons(Page& page)
{
    Section* section = page.AddSection("From one SVG", "At rest, checked, disabled, and the two squares.");
    for (const Kind& kind : kKinds) {
        if (!kind.drawing)
            continue;
        // Not const, because the two squares are appended to it below.
        QList<YvIconPushButton*> buttons = MakeStates(page, kind);
        for (const bool small : {false, true}) {
            // The squares carry no text, so the tool tip names them. They are not connected to a
            // report, unlike the three from MakeStates.
            buttons << new YvIconPushButton(&page);
            buttons.last()->SetSquareSize(small);
            buttons.last()->setToolTip(kind.text);
        }
        for (YvIconPushButton* button : buttons)
            button->SetBackgroundImage(Icon(kind.drawing), kind.type);
        section->AddRow(kind.caption, {buttons.begin(), buttons.end()});
    }
}

void AddStateImageButtons(Page& page)
{
    Section* section = page.AddSection("From an image for each state",
                                       "At rest, checked, disabled and loading. Missing images are tinted.");
    for (const Kind& kind : kKinds) {
        auto* loading = new YvIconPushButton(kind.text, &page);
        loading->setFixedWidth(kButtonWidth);
        loading->SetLoadStaus(true);
        page.MarkAnimated(loading);
        // A click turns the loading state off or on again; unlike the other three, this button
        // does not report to the page.
        QObject::connect(loading, &QPushButton::clicked, loading,
                         [=] { loading->SetLoadStaus(!loading->GetLoadStaus()); });

        const QList<YvIconPushButton*> buttons = MakeStates(page, kind) << loading;
        // Only the transparent kind gets a picture of its own for the checked state. The others
        // pass an invalid QVariant, which stands for no picture.
        const QVariant checked = kind.type == YvIconPushButton::Transparent ? Images("button/star-filled") : QVariant();
        for (YvIconPushButton* button : buttons)
            button->SetBackgroundImage(Images(kind.image), kind.type, checked);
        section->AddRow(kind.caption, {buttons.begin(), buttons.end()});
    }
}

void Build(Page& page)
{
    // The first section has four rows, as one kind has no drawing; the second has five.
    AddSvgButtons(page);
    AddStateImageButtons(page);
}

const PageRegistration registration("controls/icon-buttons", "Icon buttons",
                                    "One button class, painted from an SVG or from a set of images.", Build);

} // namespace
