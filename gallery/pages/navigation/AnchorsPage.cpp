/*
 * Builds a camera's settings form out of pages that each work out their own status from their text
 * fields. Typing in a field makes its page emit a fresh status, and the navigation widget can also
 * ask for status and level through the overridden methods. The Add functions configure a page
 * fully before handing it over, and a page must exist before its sub-pages, which name it as their
 * parent. The whole widget then becomes the page's screen.
 */
#include "Page.h"

#include <YvGui/controls/edits/YvLineEdit.h>
#include <YvGui/navigation/pages/YvPageNavigation.h>

#include <QFormLayout>
#include <QPushButton>

using namespace Gallery;
using namespace YVGUI;

namespace {

// One row of a form. An empty value is a field that is still to be filled, and it counts against
// the page's status from the start.
struct Field
{
    QString label;
    QString value;
};

/// A page of text fields, which is configured once all of them are filled.
class SettingsPage : public YvBaseNavigationPage
{
public:
    // The level sets the layout as well as the rank: pages below level 1 get wider margins here
    // and narrower labels in AddField. The title also becomes the object name.
    SettingsPage(const QString& title, int level, const QList<Field>& fields)
        : m_level(level)
    {
        setObjectName(title);
        SetTitle(title);
        if (level > 1)
            SetBottomWidgetMargins({52, 12, 32, 24});

        auto* form = new QFormLayout(GetCenterWidget());
        form->setContentsMargins({});
        form->setSpacing(12);
        for (const Field& field : fields)
            AddField(form, field);
    }

    // Counts the fields that hold text; a single space is enough. With the values set here, Ports
    // (2 of 2) is Configured, Network (1 of 2) Configuring, Multicast (0 of 1) UnConfigure, and
    // Recording & storage (1 of 2, required) ConfigureErr.
    PageStatue_e GetPageStatue() override
    {
        const auto filled = std::count_if(m_edits.begin(), m_edits.end(),
                                          [](const QLineEdit* edit) { return !edit->text().isEmpty(); });
        // Tested first, so a required page stops being an error once it is full. A page without
        // fields gives 0 of 0 and counts as configured.
        if (filled == m_edits.size())
            return Configured;
        // Comes before the partial states, so a required page never reports Configuring or
        // UnConfigure.
        if (m_required)
            return ConfigureErr;
        return filled == 0 ? UnConfigure : Configuring;
    }

    int GetPageLevel() override { return m_level; }

    /// Makes an empty field an error.
    void Require() { m_required = true; }

private:
    void AddField(QFormLayout* form, const Field& field)
    {
        // Needs no parent, since addRow gives the field to the widget that holds the form.
        auto* edit = new YvLineEdit;
        edit->setText(field.value);
        edit->setFixedSize(280, 32);
        form->addRow(field.label, edit);
        // The form creates the label in addRow, so it can be looked up and sized only after that
        // call.
        form->labelForField(edit)->setFixedSize(m_level > 1 ? 120 : 140, 32);
        // textEdited fires for the user's typing and not for setText, so preset values emit
        // nothing. The status is worked out anew over all the fields, not just the edited one.
        connect(edit, &QLineEdit::textEdited, this, [this] { emit SignalNotifyPageStatue(GetPageStatue()); });
        m_edits << edit;
    }

    const int m_level;
    // Setting this emits no signal, so AddRecording does it before the navigation gets the page.
    bool m_required = false;
    // Refers to the fields without owning them; they are deleted as child widgets.
    QList<QLineEdit*> m_edits;
};

void AddDevice(YvPageNavigation* navigation)
{
    auto* device = new SettingsPage("Device", 1, {{"Name", "Loading dock, east"}, {"Location", "Warehouse 2"}});
    device->SetWidgetBorderRadius(true, true);
    device->SetHintLabelTipInfo("Operators see the name in every live view and alarm.");
    device->SetNotifyIconVisible(true);
    navigation->AddWidget(device);
}

void AddNetwork(YvPageNavigation* navigation)
{
    auto* network = new SettingsPage("Network", 1, {{"Address", "192.168.10.64"}, {"Gateway", ""}});
    network->SetSubTitleText("A new address takes effect when the camera restarts.");
    // The two flags are split over the group: Network has the first, Multicast, its last sub-page,
    // has the second, and Ports between them sets neither. Pages that stand alone set both. A
    // sub-page added at the end has to take over the second flag from Multicast.
    network->SetWidgetBorderRadius(true, false);
    navigation->AddWidget(network, true);
    navigation->AddWidget(new SettingsPage("Ports", 2, {{"HTTPS", "443"}, {"RTSP", "554"}}), false, network);

    auto* multicast = new SettingsPage("Multicast", 2, {{"Group", ""}});
    multicast->SetWidgetBorderRadius(false, true);
    navigation->AddWidget(multicast, false, network);
}

void AddRecording(Page& page, YvPageNavigation* navigation)
{
    auto* recording = new SettingsPage("Recording & storage", 1, {{"Storage pool", ""}, {"Days to keep", "30"}});
    recording->Require();
    recording->SetWidgetIcon(Icon("server"));
    recording->SetWidgetBorderRadius(true, true);
    recording->SetCustomBtnProperty("Manage storage pools");
    QObject::connect(recording, &SettingsPage::SignalNotifyCustomBtnClicked, &page,
                     [&page] { page.Report("Manage storage pools"); });
    navigation->AddWidget(recording);
}

void AddMotion(Page& page, YvPageNavigation* navigation)
{
    auto* motion = new SettingsPage(
        "Motion detection", 1,
        {{"Sensitivity", "60"}, {"Smallest object", "2 %"}, {"Record before", "5 s"}, {"Record after", "20 s"}});
    motion->SetWidgetVisible(false, true, true);
    motion->SetWidgetBorderRadius(true, true);
    // Set before the signal is connected, so the starting state is not reported as if the user had
    // switched it.
    motion->SetSwitchButtonState(true);
    QObject::connect(motion, &SettingsPage::SignalNotifySwitchBtnStateChange, &page,
                     [&page](bool on) { page.Report(on ? "Motion detection on" : "Motion detection off"); });
    navigation->AddWidget(motion);
}

void Build(Page& page)
{
    auto* navigation = new YvPageNavigation(&page);
    navigation->SetContentsMargins({});
    navigation->SetLayoutMaegins({0, 0, 4, 0}, 12);
    navigation->SetPageTips("Changes are sent to the camera when you save.");

    AddDevice(navigation);
    AddNetwork(navigation);
    AddRecording(page, navigation);
    AddMotion(page, navigation);

    page.SetScreen(navigation);
    // Looks the button up again at each call, so no pointer is kept from the time of building. The
    // object name must match at least one button inside the navigation, because constLast needs a
    // list that is not empty.
    const auto last = [navigation] {
        return navigation->findChildren<QPushButton*>("btnPageNavigation_1").constLast();
    };
    page.AddShot(
        "scrolled", navigation, [last] { return GlobalMiddle(last()); }, [last] { last()->click(); });
}

const PageRegistration registration("navigation/anchors", "Anchor navigation",
                                    "A long form of collapsible pages, beside anchors that show how far each has come.",
                                    Build);

} // namespace
