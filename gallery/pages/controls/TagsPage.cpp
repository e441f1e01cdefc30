/*
 * Fills the gallery page on tags, first the ones that label and then the ones that act as filters.
 * Control enters through Build, which the registration object at the end passes on, and small
 * factories return the widgets of one row at a time. What the user does ends in Page::Report.
 * Starting states are set before the reporting connections are made, so building the page reports
 * nothing by itself.
 */
#include "Page.h"

#include <YvGui/controls/buttons/YvTextPushButton.h>
#include <YvGui/controls/tags/YvCloseableTag.h>
#include <YvGui/controls/tags/YvColorTag.h>
#include <YvGui/controls/tags/YvIconTag.h>
#include <YvGui/controls/tags/YvSelectableImageTag.h>
#include <YvGui/controls/tags/YvSelectableTag.h>
#include <YvGui/controls/tags/YvTag.h>

#include <QButtonGroup>

using namespace Gallery;
using namespace YVGUI;

namespace {

// The tool tip is read at each toggle, not when connecting, so it may be set or changed later. It
// is the only name the report gives the tag, and both directions are reported.
void ReportToggles(Page& page, QAbstractButton* tag)
{
    QObject::connect(tag, &QAbstractButton::toggled, &page,
                     [&page, tag](bool on) { page.Report(tag->toolTip() + (on ? " selected" : " deselected")); });
}

QList<QWidget*> MakeIconTags(Page& page)
{
    QList<QWidget*> tags;
    // The text and icon are used at once, while the click handler keeps only the page and the tag
    // pointer, so nothing refers to this lambda's locals after it returns.
    const auto add = [&](const char* text, const char* icon, YvIconTag::TagType_e type) {
        auto* tag = new YvIconTag(QIcon(Icon(icon)), text, &page);
        tag->SetLabelType(type);
        QObject::connect(tag, &QPushButton::clicked, &page, [&page, tag] { page.Report("Clicked: " + tag->text()); });
        tags << tag;
    };
    add("Archive", "folder", YvIconTag::Normal);
    add("Bookmark", "tag", YvIconTag::Blue);
    add("Low storage", "warning", YvIconTag::Orange);
    add("Alarm", "bell", YvIconTag::Red);
    add("Armed", "shield", YvIconTag::Green);

    auto* checkable = new YvIconTag("Unread only", &page);
    checkable->setChecked(true);
    ReportToggles(page, checkable);
    return tags << checkable;
}

QList<QWidget*> MakeCloseableTags(Page& page)
{
    auto* restore = new YvTextPushButton("Restore", &page);
    QList<QWidget*> tags;
    for (const char* camera : {"Main gate", "Lobby", "Loading dock"}) {
        auto* tag = new YvCloseableTag(camera, &page);
        // Any change of the check state counts as closing. Restore shows the tag again without
        // resetting that state, so the first close may go from unchecked to checked and the next
        // one back. Both emit stateChanged, which is why the handler ignores the new value.
        QObject::connect(tag, &QCheckBox::stateChanged, &page, [&page, tag] {
            tag->hide();
            page.Report("Removed: " + tag->text());
        });
        QObject::connect(restore, &QPushButton::clicked, tag, &QWidget::show);
        tags << tag;
    }
    // This tag is disabled and has no connections, so Restore has nothing to bring back for it.
    auto* locked = new YvCloseableTag("Server room", &page);
    locked->setEnabled(false);
    return tags << locked << restore;
}

void AddLabels(Page& page)
{
    Section* section = page.AddSection("Labels");
    const QList<QWidget*> states{new YvTag("Offline", YvTag::Normal), new YvTag("Playback", YvTag::Blue),
                                 new YvTag("Motion", YvTag::Yellow),  new YvTag("Weak signal", YvTag::Orange),
                                 new YvTag("Video loss", YvTag::Red), new YvTag("Recording", YvTag::Green)};
    for (QWidget* state : states)
        state->setFixedHeight(24);
    section->AddRow("Status", states);
    section->AddRow("With an icon", MakeIconTags(page));
    section->AddRow("Closeable", MakeCloseableTags(page));
}

QList<QWidget*> MakeSwatches(Page& page)
{
    const std::pair<const char*, const char*> colors[] = {{"#ffffff", "White"}, {"#8a94a6", "Grey"},
                                                          {"#d13438", "Red"},   {"#e08a00", "Orange"},
                                                          {"#17854a", "Green"}, {"#1f63e0", "Blue"}};
    // A QButtonGroup is exclusive by default, so choosing one swatch clears the previous one.
    // Going from Red to Blue therefore toggles two tags and gives two reports.
    auto* group = new QButtonGroup(&page);
    QList<QWidget*> tags;
    for (const auto& [color, name] : colors) {
        auto* tag = new YvColorTag(color, name, &page);
        // The list holds the swatches made so far. It is empty only for the first, #ffffff, and
        // its size is 2 only for the third, so Red starts out checked.
        tag->SetIsWhite(tags.isEmpty());
        tag->setFixedSize(28, 28);
        tag->setChecked(tags.size() == 2);
        group->addButton(tag);
        ReportToggles(page, tag);
        tags << tag;
    }
    return tags;
}

/// Shows three selectable tags: the first checked, the last disabled.
QList<QWidget*> InThreeStates(Page& page, const QList<QPushButton*>& tags)
{
    // The click comes before ReportToggles, so this first selection is not reported. The list must
    // not be empty, because first() and last() need an element.
    tags.first()->click();
    tags.last()->setEnabled(false);
    for (QPushButton* tag : tags)
        ReportToggles(page, tag);
    return {tags.begin(), tags.end()};
}

void AddChoices(Page& page)
{
    Section* section = page.AddSection("Choices", "The filters of a search by appearance.");
    section->AddRow("Colour", MakeSwatches(page));
    section->AddRow("Text",
                    InThreeStates(page, {new YvSelectableTag("Backpack", &page), new YvSelectableTag("Helmet", &page),
                                         new YvSelectableTag("Glasses", &page)}));

    const std::pair<const char*, const char*> targets[] = {{"user", "Person"}, {"car", "Vehicle"}, {"door", "Door"}};
    QList<QPushButton*> pictures;
    QList<QPushButton*> captioned;
    for (const auto& [drawing, name] : targets) {
        auto* picture = new YvSelectableTag(&page);
        picture->setFixedSize(56, 40);
        // ReportToggles names a tag by its tool tip, and a picture has no caption to show instead.
        picture->setToolTip(name);
        picture->SetBackgroundImage(Icon(drawing));
        picture->SetSelectType(YvSelectableTag::WithCornerMark);
        pictures << picture;

        auto* tag = new YvSelectableImageTag(&page);
        tag->setFixedSize(112, 40);
        // The QByteArray makes the plus a concatenation, as two C strings cannot be added: "car"
        // becomes "tag/car".
        tag->SetImageAndText(Icon(QByteArray("tag/") + drawing), name);
        tag->SetSelectType(YvSelectableImageTag::WithCornerMark);
        captioned << tag;
    }
    section->AddRow("Picture", InThreeStates(page, pictures));
    section->AddRow("Both", InThreeStates(page, captioned));
}

void Build(Page& page)
{
    AddLabels(page);
    AddChoices(page);
}

const PageRegistration registration("controls/tags", "Tags", "Chips that label, filter and select.", Build);

} // namespace
