/*
 * Fills one gallery page with three sections of buttons. Build receives the page and runs the
 * three Add functions in the order their sections stand; they ask the page for a Section, make
 * buttons through the Make templates and hand them over in rows. Buttons that come from MakeButton
 * report their clicks to the page, which is also their parent and so deletes them. The
 * registration object at the end hands Build over together with the path, title and description of
 * the page.
 */
#include "Page.h"

#include <YvGui/controls/buttons/YvErrorButton.h>
#include <YvGui/controls/buttons/YvFloatButton.h>
#include <YvGui/controls/buttons/YvFormatPushButton.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/controls/buttons/YvGhostButtonEx.h>
#include <YvGui/controls/buttons/YvGifButton.h>
#include <YvGui/controls/buttons/YvHyperlinkButton.h>
#include <YvGui/controls/buttons/YvPageNumButton.h>
#include <YvGui/controls/buttons/YvTextPushButton.h>
#include <YvGui/controls/buttons/YvUnderLineButton.h>

#include <QButtonGroup>

using namespace Gallery;
using namespace YVGUI;

namespace {

// Works for button types that take a text and a parent and derive from QPushButton, whose clicked
// signal is connected here.
template<typename Button>
Button* MakeButton(Page& page, const QString& text)
{
    auto* button = new Button(text, &page);
    // The text and tool tip are read at the click, not now, so an icon button reports the tool tip
    // that MakeIconButton sets only after this call. With the page as context, the connection ends
    // when either the page or the button is destroyed.
    QObject::connect(button, &QPushButton::clicked, &page, [&page, button] {
        page.Report("Clicked: " + (button->text().isEmpty() ? button->toolTip() : button->text()));
    });
    return button;
}

// Passes an empty text to MakeButton, which makes the tool tip the only name the button has in a
// click report.
template<typename Button>
Button* MakeIconButton(Page& page, const QString& toolTip, const char* icon)
{
    auto* button = MakeButton<Button>(page, {});
    button->setToolTip(toolTip);
    button->SetBackgroundImage(Icon(icon));
    return button;
}

// Returns five buttons in a fixed order: plain, with an icon, checked, disabled, loading. The
// section's description in AddPushButtons names them in that order, so change both together.
template<typename Button>
QList<QWidget*> MakeStates(Page& page, const QString& text, const char* icon)
{
    const auto withIcon = [&] {
        auto* button = MakeButton<Button>(page, text);
        button->SetBackgroundImage(Icon(icon));
        return button;
    };

    // Made in the order they stand, which Tab follows.
    auto* plain = MakeButton<Button>(page, text);
    auto* iconed = withIcon();
    auto* checked = withIcon();
    // Must come before setChecked, which Qt ignores on a button that is not checkable.
    checked->setCheckable(true);
    checked->setChecked(true);

    auto* disabled = withIcon();
    disabled->setEnabled(false);

    auto* loading = withIcon();
    loading->SetLoadStaus(true);
    page.MarkAnimated(loading);
    // Runs besides the report that MakeButton connected, so one click both reports and flips the
    // loading state. The pointer is captured by value because the lambda outlives this function.
    QObject::connect(loading, &QPushButton::clicked, loading, [=] { loading->SetLoadStaus(!loading->GetLoadStaus()); });

    // A fixed width makes the five equally wide, although only four of them carry an icon.
    const QList<QWidget*> buttons{plain, iconed, checked, disabled, loading};
    for (QWidget* button : buttons)
        button->setFixedWidth(112);
    return buttons;
}

void AddPushButtons(Page& page)
{
    Section* section = page.AddSection("Push buttons", "Each kind plain, with an icon, checked, disabled and loading.");
    section->AddRow("Main", MakeStates<YvPushButton>(page, "Export", "download"));
    section->AddRow("Secondary", MakeStates<YvSubPushButton>(page, "Refresh", "refresh"));
    section->AddRow("Ghost", MakeStates<YvGhostButton>(page, "Rename", "edit"));
    section->AddRow("Error", MakeStates<YvErrorButton>(page, "Delete", "trash"));
    section->AddRow("Format", MakeStates<YvFormatPushButton>(page, "Format", "server"));

    // Held by their common base type, so that one loop can size both kinds.
    const QList<YvPushButton*> small{MakeButton<YvPushButton>(page, "Apply"),
                                     MakeButton<YvSubPushButton>(page, "Reset")};
    for (YvPushButton* button : small) {
        button->SetDefalutMimMaxHeight(true);
        button->SetDefaultMinWidth(true);
    }
    // Spelled out element by element, because a QList of YvPushButton pointers does not convert to
    // a QList of QWidget pointers.
    section->AddRow("Small", {small[0], small[1]});
}

void AddIconButtons(Page& page)
{
    Section* section = page.AddSection("Icon buttons", "One SVG serves every state and every skin.");

    QList<QWidget*> squares;
    // Two passes give four squares: Snapshot and Settings with false, then the same pair with
    // true.
    for (const bool small : {false, true}) {
        auto* snapshot = MakeIconButton<YvGhostButton>(page, "Snapshot", "camera");
        auto* settings = MakeIconButton<YvGhostButton>(page, "Settings", "settings");
        settings->SetSubStyle();
        snapshot->SetSquareSize(small);
        settings->SetSquareSize(small);
        squares << snapshot << settings;
    }
    auto* favourite = MakeIconButton<YvGhostButtonEx>(page, "Favourite", "star");
    // The checked state has an image of its own here, while the squares above are given just one.
    favourite->SetBackgroundCheckedImage(Icon("star-filled"));
    favourite->SetCheckedImageType(1);
    favourite->setCheckable(true);
    favourite->setChecked(true);
    favourite->setFixedSize(32, 32);
    section->AddRow("Ghost", squares << favourite);

    auto* play = MakeIconButton<YvFloatButton>(page, "Play", "play");
    play->SetCircleStyle();
    section->AddRow("Floating", {MakeIconButton<YvFloatButton>(page, "Full screen", "fullscreen"), play});

    // Made directly rather than through MakeButton, so its clicks are not reported.
    auto* animated = new YvGifButton(&page);
    animated->setText("Synchronising");
    animated->SetGifImage(":/Style/public/blue-loading-small", ":/Style/public/gery-loading-small");
    animated->SetGifStatus(true);
    page.MarkAnimated(animated);
    section->AddRow("Animated", {animated});
}

// Makes one button for each text and lets just one be checked at a time, since a QButtonGroup is
// exclusive by default. The texts must not be empty, because the first button is checked without a
// test. The button type has to make itself checkable, as setCheckable is not called here.
template<typename Button>
QList<Button*> MakeChoice(Page& page, const QStringList& texts)
{
    // The group only links the buttons; the page owns both it and them.
    auto* group = new QButtonGroup(&page);
    QList<Button*> buttons;
    for (const QString& text : texts) {
        buttons << MakeButton<Button>(page, text);
        group->addButton(buttons.last());
    }
    buttons.first()->setChecked(true);
    return buttons;
}

void AddTextButtons(Page& page)
{
    Section* section = page.AddSection("Text buttons");

    auto* small = MakeButton<YvTextPushButton>(page, "Clear filters");
    small->SetFontSizeSmall();
    auto* disabled = MakeButton<YvTextPushButton>(page, "Undo");
    disabled->setEnabled(false);
    section->AddRow("Text", {MakeButton<YvTextPushButton>(page, "Show details"), small, disabled});

    auto* link = MakeButton<YvHyperlinkButton>(page, "Open the camera's web page");
    link->SetHyperlinkAddr("https://camera.example/");
    section->AddRow("Hyperlink", {link});

    const auto modes = MakeChoice<YvUnderLineButton>(page, {"Live", "Playback", "Events"});
    // The iterator pair builds a new list, in which each pointer is converted to QWidget*.
    section->AddRow("Underlined", {modes.begin(), modes.end()});

    // The numbers run from two digits to three, which shows the adaptive text at both lengths.
    const auto numbers = MakeChoice<YvPageNumButton>(page, {"98", "99", "100", "101"});
    for (YvPageNumButton* number : numbers) {
        // A minimum rather than a fixed size leaves the button free to grow for a wider number.
        number->setMinimumSize(32, 32);
        number->resize(32, 32);
        number->SetAdaptiveText(number->text());
    }
    section->AddRow("Page numbers", {numbers.begin(), numbers.end()});
}

void Build(Page& page)
{
    AddPushButtons(page);
    AddIconButtons(page);
    AddTextButtons(page);
}

// Build is only handed over here, not called. The unnamed namespace lets the other pages use the
// names Build and registration too.
const PageRegistration registration("controls/buttons", "Buttons",
                                    "The push-button family, from the main action of a screen to a link.", Build);

} // namespace
