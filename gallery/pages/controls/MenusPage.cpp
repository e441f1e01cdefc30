/*
 * Shows drop buttons in four kinds, and three menus opened from ordinary buttons. Functions named
 * Make build a menu or button with its actions and connections; the Add functions place them in
 * rows. MakeOpener ties a menu to a button that pops it up, and ReportChoices sends the chosen
 * action's text to the page. Shots open the menus by clicking the button in code, so they take the
 * same path as a user.
 */
#include "Page.h"

#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/controls/dropbuttons/YvDropButton.h>
#include <YvGui/controls/popups/YvShadowMenu.h>

using namespace Gallery;
using namespace YVGUI;

namespace {

/// A button that opens \a menu, a QMenu or a YvShadowMenu, beneath itself.
template<typename Menu>
QWidget* MakeOpener(Page& page, const QString& text, const QString& shot, Menu* menu)
{
    // A template because the menu's type only needs a popup function that takes a global point,
    // besides being a QObject.
    auto* button = new YvSubPushButton(text, &page);
    // The position is worked out at the click, since the button may have moved by then: its lower
    // left corner, 4 pixels further down.
    QObject::connect(button, &QPushButton::clicked, menu,
                     [=] { menu->popup(button->mapToGlobal(QPoint(0, button->height() + 4))); });
    page.AddShot(shot, button, [button] { button->click(); });
    return button;
}

void ReportChoices(Page& page, QMenu* menu)
{
    QObject::connect(menu, &QMenu::triggered, &page,
                     [&page](QAction* action) { page.Report("Chosen: " + action->text()); });
}

// Behaves like a set of radio buttons: exactly one stream is checked, at the start and after each
// choice.
YvMenu* MakeStreamMenu(YvMenu* parent)
{
    auto* menu = new YvMenu("Stream", parent);
    menu->SetMenuLevel(2);
    menu->SetParentMenu(parent);
    QList<YvAction*> streams;
    for (const char* name : {"Main stream", "Sub-stream", "Automatic"}) {
        streams << menu->AddAction(name);
        // The size is read after the append, so it is 1 only for the first stream, which starts
        // out checked.
        streams.last()->SetChecked(streams.size() == 1, false);
    }
    // Sets every stream anew, so choosing the checked one again leaves it checked. The lambda
    // keeps its own copy of the list, which it needs once this function has returned.
    QObject::connect(menu, &QMenu::triggered, menu, [streams](QAction* chosen) {
        for (YvAction* stream : streams)
            stream->SetChecked(stream == chosen, false);
    });
    return menu;
}

YvMenu* MakeCameraMenu(Page& page)
{
    auto* menu = new YvMenu(16, &page);
    menu->addAction(QIcon(Icon("camera")), "Take a snapshot");
    menu->addAction(QIcon(Icon("record")), "Start recording");
    menu->addAction(QIcon(Icon("microphone")), "Talk")->setEnabled(false);
    menu->addSeparator();
    QAction* overlay = menu->addAction("Show the time");
    // An ordinary checkable QAction, which Qt toggles by itself; the actions of MakeFilterMenu are
    // switched by hand instead.
    overlay->setCheckable(true);
    overlay->setChecked(true);
    menu->addMenu(MakeStreamMenu(menu));
    ReportChoices(page, menu);
    return menu;
}

// The check marks are independent of one another, so each action flips only its own.
YvMenu* MakeFilterMenu(Page& page)
{
    auto* menu = new YvMenu(&page);
    menu->SetSelectedItemBlueStyle();
    for (const char* event : {"Motion", "Line crossing", "Tampering"}) {
        YvAction* action = menu->AddAction(event);
        // The count already includes the new action: 1 and 2 are below 3, so the first two start
        // checked and "Tampering" does not.
        action->SetChecked(menu->actions().size() < 3, true);
        QObject::connect(action, &QAction::triggered, action,
                         [action] { action->SetChecked(action->CheckState() != Qt::Checked, true); });
    }
    ReportChoices(page, menu);
    return menu;
}

// Actions and reports belong to the inner menu, while the shadow around it is returned, as that is
// what MakeOpener has to pop up.
YvShadowMenu* MakeLayoutMenu(Page& page)
{
    auto* shadow = new YvShadowMenu(&page);
    for (const char* layout : {"Single view", "Four views", "Nine views"})
        shadow->GetMenu()->AddAction(layout);
    ReportChoices(page, shadow->GetMenu());
    return shadow;
}

void AddMenus(Page& page)
{
    Section* section = page.AddSection("Menus");
    section->AddRow("With a sub-menu", {MakeOpener(page, "Camera", "camera", MakeCameraMenu(page))});
    section->AddRow("With check marks", {MakeOpener(page, "Events", "events", MakeFilterMenu(page))});
    section->AddRow("With a shadow", {MakeOpener(page, "Layout", "shadow", MakeLayoutMenu(page))});
}

// An icon is optional, and null leaves the button with text alone. The four actions are the same
// for every kind.
YvDropButton* MakeDropButton(Page& page, DropButtonType type, const QString& text, const char* icon = nullptr)
{
    auto* button = new YvDropButton(text, &page);
    button->SetDropType(type);
    if (icon)
        button->SetBackgroundImage(Icon(icon));
    button->AddActionItem({1, "Video clip", "clip"});
    button->AddActionItem({2, "Snapshots", "snapshots"});
    button->AddActionItem({3, "Audio only", "audio", false});
    // Much longer than the others, which shows how the menu copes with a wide entry.
    button->AddActionItem({4, "Evidence package with player and signatures", "evidence"});
    // The signal is overloaded, so qOverload has to pick the version that carries a string.
    QObject::connect(button, qOverload<QString>(&YvDropButton::SignalBtnClicked), &page,
                     [&page](const QString& key) { page.Report("Export: " + key); });
    return button;
}

void AddDropButtons(Page& page)
{
    Section* section =
        page.AddSection("Drop buttons", "Each kind plain, with an icon, as an icon alone, and disabled.");
    const std::pair<const char*, DropButtonType> kinds[] = {
        {"Main", Main}, {"Secondary", Sub}, {"Ghost", GhostMain}, {"Quiet ghost", GhostSub}};
    for (const auto& [caption, type] : kinds) {
        YvDropButton* plain = MakeDropButton(page, type, "Export");
        YvDropButton* iconOnly = MakeDropButton(page, type, {}, "download");
        // Goes with the empty text given just above, leaving the icon as the only content.
        iconOnly->SetOnlyIconWidth();
        YvDropButton* disabled = MakeDropButton(page, type, "Export");
        disabled->setEnabled(false);
        section->AddRow(caption, {plain, MakeDropButton(page, type, "Export", "download"), iconOnly, disabled});
        // Limited to one kind, so that the shot name "drop" is registered once and not four times.
        if (type == Sub)
            page.AddShot("drop", plain, [plain] { plain->click(); });
    }
}

void Build(Page& page)
{
    AddDropButtons(page);
    AddMenus(page);
}

const PageRegistration registration("controls/menus", "Menus", "Pop-up menus, and the button that drops one down.",
                                    Build);

} // namespace
