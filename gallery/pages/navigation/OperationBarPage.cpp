/*
 * Shows operation bars at full width, at a width set by a slider, and with an animated button.
 * Each button is described by a parameter object whose object name equals its text, and that name
 * is the key for everything later: disabling a button, fetching it, and telling which one was
 * clicked. Buttons must therefore be added before they are addressed by name.
 */
#include "Page.h"

#include <YvGui/controls/buttons/YvGifButton.h>
#include <YvGui/navigation/containers/YvOperBarWidget.h>
#include <YvGui/theme/ItemPixmapValue.h>

#include <QSlider>

using namespace Gallery;
using namespace YVGUI;

namespace {

// Sets a picture for the Normal state alone and wraps it in a QVariant, the form in which the
// button parameters take their images.
QVariant Image(const char* drawing)
{
    return QVariant::fromValue(ItemPixmapValue{{ItemPixmapValue::Normal, Icon(drawing)}});
}

// The text doubles as the object name, so changing a label means changing each place that looks
// the button up, and two buttons in one bar should not share a text.
PushButtonParam Action(const QString& text, const char* drawing)
{
    PushButtonParam action;
    action.objectName = text;
    action.text = text;
    action.hasImage = true;
    action.image = Image(drawing);
    return action;
}

YvOperBarWidget* MakeBar(Page& page)
{
    auto* bar = new YvOperBarWidget(&page);
    PushButtonParam add = Action("Add camera", "plus");
    add.buttonType = 1;
    bar->AddButton(add);

    PushButtonParam favourite = Action("Favourite", "star");
    favourite.checkable = true;
    favourite.checkedImage = Image("star-filled");
    bar->AddButton(favourite);

    for (const PushButtonParam& action :
         {Action("Import", "upload"), Action("Export", "download"), Action("Delete", "trash"),
          Action("Set time", "clock"), Action("Change password", "lock")})
        bar->AddButton(action);
    // Finds the button by the name Action gave it, so it has to follow the loop that adds it.
    bar->SetButtonEnable("Delete", false);

    QObject::connect(bar, &YvOperBarWidget::SignalBtnClicked, &page,
                     [&page](const QString& name) { page.Report("Chosen: " + name); });
    return bar;
}

void AddResizableBar(Page& page)
{
    Section* section = page.AddSection("Overflow", "Buttons that do not fit move into the menu. Try another width.");
    YvOperBarWidget* bar = MakeBar(page);
    auto* width = new QSlider(Qt::Horizontal, &page);
    // Must come before setValue: a slider's range is 0 to 99 by default, which would cut 640 down
    // to 99.
    width->setRange(140, 1000);
    width->setFixedWidth(320);
    // Connected before the value is set, so that the step from 140, where the new range puts the
    // slider, to 640 already limits the bar. In the other order the bar would stay unlimited until
    // the slider is moved.
    QObject::connect(width, &QSlider::valueChanged, bar, &QWidget::setMaximumWidth);
    width->setValue(640);

    section->AddRow("Width", {width});
    section->AddWidget(bar);
    // Searches the bar at each call, so the button is looked up when the screenshot needs it and
    // not while the page is built.
    const auto more = [bar] { return bar->findChild<YvDropButton*>(); };
    page.AddShot(
        "more", bar, [more] { return GlobalMiddle(more()); }, [more] { more()->click(); });
}

void AddBusyBar(Page& page)
{
    auto* bar = new YvOperBarWidget(&page);
    bar->AddButton(Action("Refresh", "refresh"));
    bar->AddButton(Action("Search the network", "search"), true);

    // The name must be exactly the one given to Action above, and the button must be a
    // YvGifButton, as the pointer is used straight away.
    auto* search = qobject_cast<YvGifButton*>(bar->GetBtnFromObjectName("Search the network"));
    search->SetGifImage(":/Style/public/blue-loading-small", ":/Style/public/gery-loading-small");
    search->SetGifStatus(true);
    page.MarkAnimated(bar);
    // Compares the clicked name with the search button's own: "Refresh" differs and turns the
    // animation on, while "Search the network" is equal and turns it off.
    QObject::connect(bar, &YvOperBarWidget::SignalBtnClicked, search,
                     [search](const QString& name) { search->SetGifStatus(name != search->objectName()); });
    page.AddSection("Animated button", "A click on it ends the search; Refresh starts another.")->AddWidget(bar);
}

void Build(Page& page)
{
    page.AddSection("Full width")->AddWidget(MakeBar(page));
    AddResizableBar(page);
    AddBusyBar(page);
}

const PageRegistration registration("navigation/operation-bar", "Operation bar",
                                    "The actions above a list, within reach at any width.", Build);

} // namespace
