/*
 * Shows ways to lay out titled data: two forms, a grid of read-only descriptions and two group
 * boxes. The Make functions build widgets without a parent and return them; Build puts them into
 * layouts or rows of the page's sections, and Qt gives widgets a parent once their layout is
 * installed. AddField is the shared step behind both forms.
 */
#include "Page.h"

#include <YvGui/controls/containers/YvDescriptionList.h>
#include <YvGui/controls/containers/YvForm.h>
#include <YvGui/controls/containers/YvFormItem.h>
#include <YvGui/controls/edits/YvLineEdit.h>
#include <YvGui/controls/tips/YvTitleLabel.h>
#include <YvGui/controls/toggles/YvCheckBox.h>

#include <QGridLayout>
#include <QGroupBox>

using namespace Gallery;
using namespace YVGUI;

namespace {

// The edit is made without a parent and handed to the item, which in turn gets the form. The item
// is returned so that a caller can still add a prompt or set a width.
YvFormItem* AddField(YvForm* form, const QString& title, const QString& text, bool required)
{
    auto* edit = new YvLineEdit;
    edit->setText(text);
    auto* item = new YvFormItem(title, edit, form, required);
    form->AddItem(item, false);
    return item;
}

YvForm* MakeStackedForm()
{
    auto* form = new YvForm;
    // Four fields in two columns fill two rows.
    form->SetColumn(2);
    form->SetHSpacing(24);
    form->SetVSpacing(12);
    form->SetItemWidth(200);
    AddField(form, "Device name", "Main gate", true);
    AddField(form, "Model", "Dome, 4 MP", false);
    AddField(form, "Address", "192.168.1.64", true);
    AddField(form, "Port", "8000", false)->ShowPrompt("The port of the device's control service");
    return form;
}

YvForm* MakeSideBySideForm()
{
    auto* form = new YvForm;
    form->SetVSpacing(12);
    // Puts the titles beside the inputs; the common label width then lets the inputs start at the
    // same place.
    form->SetItemDirectiom(QBoxLayout::LeftToRight);
    form->SetLabelWidth(96);
    AddField(form, "User name", "operator", true);
    AddField(form, "Full name", "Night shift", false);
    YvFormItem* site = AddField(form, "Site", "North campus", false);
    site->ShowPrompt("Operators see only the cameras of their own site");
    site->SetWidgetWidth(260);
    return form;
}

QLayout* MakeDescriptions()
{
    // One entry for each of six list types. The info text is optional, and an empty one also
    // switches off the flag passed along with it.
    const struct
    {
        YvDescriptionList::DescriptionListType_e type;
        const char* title;
        const char* content;
        QString info;
    } entries[] = {{YvDescriptionList::VerText, "Firmware", "5.7.12", {}},
                   {YvDescriptionList::VerTag, "Recording", "Continuous", "Set by the schedule"},
                   {YvDescriptionList::VerTip, "Storage", "28 days left", {}},
                   {YvDescriptionList::HorText, "Codec", "H.265", {}},
                   {YvDescriptionList::HorTag, "Stream", "Main", {}},
                   {YvDescriptionList::HorTip, "Clock", "2 s slow", "Against the time server"}};

    auto* grid = new QGridLayout;
    for (const auto& entry : entries) {
        auto* list = new YvDescriptionList;
        list->SetDescriptionListType(entry.type);
        // The second argument is true only where there is an info text, here for "Recording" and
        // "Clock".
        list->SetTitleAndContent(entry.title, !entry.info.isEmpty(), entry.info, entry.content);
        // The title labels are searched for inside the list, so this follows the call that sets
        // its title and content.
        for (YvTitleLabel* title : list->findChildren<YvTitleLabel*>())
            title->SetRequiredVisible(false);
        list->setFixedHeight(52);
        // Ignoring the width hint keeps a long content from widening its column at the cost of the
        // others.
        list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // The cell comes from the enumerator's value: 4 gives row 1, column 1. The six entries
        // fill two rows of three only as long as their values run from 0 to 5.
        grid->addWidget(list, entry.type / 3, entry.type % 3);
    }
    return grid;
}

// A checkable QGroupBox starts out checked, and unchecking it disables the boxes inside.
QGroupBox* MakeGroup(const QString& title, bool checkable, const QStringList& options)
{
    auto* group = new QGroupBox(title);
    group->setCheckable(checkable);
    auto* layout = new QHBoxLayout(group);
    layout->setSpacing(16);
    for (const QString& option : options)
        layout->addWidget(new YvCheckBox(option, group));
    return group;
}

void Build(Page& page)
{
    auto* forms = new QHBoxLayout;
    // Equal stretch shares the width between the two forms, and the top alignment keeps the
    // shorter one from being stretched to the height of the other.
    forms->addWidget(MakeStackedForm(), 1, Qt::AlignTop);
    forms->addWidget(MakeSideBySideForm(), 1, Qt::AlignTop);
    page.AddSection("Forms", "Titles above their inputs, and beside them.")->AddLayout(forms);
    page.AddSection("Descriptions")->AddLayout(MakeDescriptions());
    page.AddSection("Group boxes")
        ->AddRow({}, {MakeGroup("Overlay", false, {"Camera name", "Date and time"}),
                      MakeGroup("Alarm actions", true, {"Siren", "E-mail", "Snapshot"})});
}

const PageRegistration registration("controls/forms", "Forms",
                                    "Fields in a grid, read-only descriptions and group boxes.", Build);

} // namespace
