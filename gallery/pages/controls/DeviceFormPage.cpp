/*
 * Builds a form for adding a camera, in two cards, and validates it when asked. The DeviceForm
 * constructor adds the fields through the Fields helper, in the order they are shown and tabbed,
 * and keeps pointers to them. The add button runs Check, which stops at the first field that fails
 * and lets Refuse focus it and report why; if none fails, the device is reported as added. The
 * sample button fills the form in and runs the same check.
 */
#include "Page.h"
#include "PasswordPolicy.h"

#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/controls/edits/YvFileSelectEdit.h>
#include <YvGui/controls/edits/YvIpLineEdit.h>
#include <YvGui/controls/edits/YvMacLineEdit.h>
#include <YvGui/controls/edits/YvPasswordEdit.h>
#include <YvGui/controls/edits/YvPasswordSetEdit.h>
#include <YvGui/controls/edits/YvTextAreaEdit.h>
#include <YvGui/controls/edits/YvTimeLineEdit.h>
#include <YvGui/controls/numbers/YvNumberLineEdit.h>

#include <QFormLayout>
#include <QLabel>
#include <QScrollArea>

using namespace Gallery;
using namespace YVGUI;

namespace {

// The width goes to the fields, the height only to the captions beside them.
constexpr QSize kFieldSize(300, 32);
constexpr int kCaptionWidth = 148;
constexpr int kNotesHeight = 52;
constexpr int kLongestNote = 200;

// Climbs to the top instead of stopping at the first scroll area, so a widget inside nested areas
// is brought into view in each of them, from the innermost outwards.
void ScrollIntoView(QWidget* widget)
{
    for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* scroller = qobject_cast<QScrollArea*>(ancestor))
            scroller->ensureWidgetVisible(widget);
    }
}

/// The captioned fields of one card. Their order is also the tab order.
class Fields
{
public:
    // The form layout goes into the section while still empty; Add fills it row by row afterwards.
    Fields(Page& page, const QString& title)
        : m_section(page.AddSection(title))
        , m_form(new QFormLayout)
    {
        m_form->setSpacing(12);
        m_section->AddLayout(m_form);
    }

    /// The letter after "&" in \a caption jumps to the field.
    template<typename Field>
    Field* Add(const QString& caption)
    {
        auto* field = new Field(m_section);
        field->setFixedWidth(kFieldSize.width());
        auto* label = new QLabel(caption, m_section);
        // The same caption size in both cards lines their fields up in one column.
        label->setFixedSize(kCaptionWidth, kFieldSize.height());
        // A QLabel treats "&" as a shortcut only when it has a buddy; without one the character
        // would be shown as it is.
        label->setBuddy(field);
        m_form->addRow(label, field);
        return field;
    }

    /// Beneath the fields, and in line with them.
    void AddButtons(const QList<QWidget*>& buttons) { m_section->AddRow(" ", buttons); }

private:
    Section* const m_section;
    QFormLayout* const m_form;
};

/// Builds the form, and checks it as a host would.
class DeviceForm : public QObject
{
public:
    explicit DeviceForm(Page& page);

private:
    void AddDevice(Fields& fields);
    void AddAccount(Fields& fields);
    void AddRecording(Fields& fields);
    void AddButtons(Fields& fields);

    bool Check();
    bool Refuse(QWidget* field, const QString& reason);
    void FillInSample();

    // Stays valid because the page is the QObject parent of this form and deletes it.
    Page& m_page;
    // This pointer and those below are null until the Add functions set them, which the
    // constructor does before a button or shot can use them.
    YvLineEdit* m_name = nullptr;
    YvIpLineEdit* m_address = nullptr;
    YvNumberLineEdit* m_port = nullptr;
    YvMacLineEdit* m_mac = nullptr;
    YvPasswordSetEdit* m_password = nullptr;
    YvPasswordEdit* m_repeated = nullptr;
    YvNumberLineEdit* m_retention = nullptr;
    YvTimeLineEdit* m_backupTime = nullptr;
    YvFileSelectEdit* m_backupFolder = nullptr;
    YvTextAreaEdit* m_notes = nullptr;
};

// The two Fields objects are locals that hold only pointers, so they may go when the constructor
// ends; the widgets stay with their sections.
DeviceForm::DeviceForm(Page& page)
    : QObject(&page)
    , m_page(page)
{
    Fields camera(page, "Camera");
    AddDevice(camera);
    AddAccount(camera);
    Fields recording(page, "Recording");
    AddRecording(recording);
    AddButtons(recording);

    // Finds line edits nested inside other fields as well, and only those that exist by now, so it
    // has to follow the Add calls.
    for (YvLineEdit* edit : page.findChildren<YvLineEdit*>())
        edit->setShowErrorHintPosition(YvLineEdit::HintPositionRight);
    // Filled in by keyboard alone.
    page.AddShot("refused", m_name, {}, [this] {
        FillInSample();
        m_repeated->clear();
        Check();
    });
}

void DeviceForm::AddDevice(Fields& fields)
{
    m_name = fields.Add<YvLineEdit>("&Name");
    m_name->setPlaceholderText("As operators will see it");
    m_name->setLimitText(&m_page, 32, "Use at most 32 characters.", true);
    // Inside the raw string the two backslashes are the regular expression's escape for one. The
    // plus asks for at least one character, so an empty name does not match.
    m_name->setRegExpValidator(&m_page, QString(R"([^/\\<>]+)").utf16(), R"(Enter a name without / \ < or >.)");

    m_address = fields.Add<YvIpLineEdit>("&IP address");
    // Check sets the error state; the next change to the address takes it away, so the mark does
    // not outlast the correction.
    connect(m_address, &YvIpLineEdit::SgnTextChanged, this, [this] { m_address->SetErrorState(false); });

    m_port = fields.Add<YvNumberLineEdit>("&Port");
    // Port 0 is left out; 65535 is the largest number that 16 bits can hold.
    m_port->setRange(1, 65535, 554);
    m_port->SetUserUpDownKey(true);

    m_mac = fields.Add<YvMacLineEdit>("&MAC address");
    connect(m_mac, &YvMacLineEdit::SgnTextChanged, this, [this] { m_mac->SetErrorState(false); });
}

void DeviceForm::AddAccount(Fields& fields)
{
    // The shortcut is W because P already belongs to the port. The letters of this page are N, I,
    // P, M, W, R, K, B, F, O, A and S; a new field or button needs one not among them, or Alt
    // becomes ambiguous.
    m_password = fields.Add<YvPasswordSetEdit>("New pass&word");
    ApplyPasswordPolicy(*m_password);
    m_repeated = fields.Add<YvPasswordEdit>("&Repeat it");
    // Meant to be typed again rather than pasted; FillInSample is not affected, as it sets the
    // text directly.
    m_repeated->SetPasteEnable(false);
}

void DeviceForm::AddRecording(Fields& fields)
{
    m_retention = fields.Add<YvNumberLineEdit>("&Keep for");
    m_retention->setRange(1, 365, 30);
    m_retention->setUnits({"days"});
    m_retention->SetUserUpDownKey(true);

    m_backupTime = fields.Add<YvTimeLineEdit>("&Back up daily at");

    m_backupFolder = fields.Add<YvFileSelectEdit>("Backup &folder");
    m_backupFolder->setPlaceholderText("No backup");
    m_backupFolder->SetFileFilter({}, false);
    m_backupFolder->SetMaxInputParam(80, "Choose a folder with a shorter path.");
    m_backupFolder->SetTipParentWidget(&m_page);

    m_notes = fields.Add<YvTextAreaEdit>("N&otes");
    m_notes->setPlaceholderText("Mounting, cabling, contact");
    m_notes->setMaxTextLength(kLongestNote);
    m_notes->GetTextEdit()->setFixedHeight(kNotesHeight);
    // Without this, Tab would put a tab character into the notes and a keyboard user could not
    // move on to the buttons.
    m_notes->GetTextEdit()->setTabChangesFocus(true);
}

void DeviceForm::AddButtons(Fields& fields)
{
    auto* add = new YvPushButton("&Add device", &m_page);
    connect(add, &QPushButton::clicked, this, [this] {
        // The three values go into one arg call, which replaces the markers in a single pass, so a
        // name such as "%2" is printed as typed.
        if (Check())
            m_page.Report(QString("Added %1 at %2:%3").arg(m_name->text(), m_address->GetIpAddress(), m_port->text()));
    });
    auto* sample = new YvSubPushButton("Fill in a &sample", &m_page);
    connect(sample, &QPushButton::clicked, this, &DeviceForm::FillInSample);

    fields.AddButtons({add, sample});
}

// Marks the address and the MAC address first, so both can show an error in one run, then tests
// the fields in tab order and returns at the first failure. Returns true only if no test failed.
bool DeviceForm::Check()
{
    // An empty part means an incomplete address: "10.20..64" splits into 10, 20, an empty string
    // and 64. An empty address splits into one empty string and fails as well.
    m_address->SetErrorState(m_address->GetIpAddress().split('.').contains(QString()));
    // Compares lengths only: a full address has 17 characters, so "02:4D" with 5 is marked.
    m_mac->SetErrorState(m_mac->GetMacAddress().size() != QLatin1String("00:00:00:00:00:00").size());

    // This returns true for a good name, the opposite sense of the ErrorState calls below.
    if (!m_name->JudgeErrorState())
        return Refuse(m_name, "The name is not valid");
    if (m_address->ErrorState())
        return Refuse(m_address, "The IP address is incomplete");
    if (m_mac->ErrorState())
        return Refuse(m_mac, "The MAC address is incomplete");
    if (!m_password->IsPasswordAcceptable())
        return Refuse(m_password, "The password does not keep the rules");

    // Reached only with an acceptable password. The hint call is made in both cases, so a match
    // passes false after an earlier mismatch.
    const bool differs = m_repeated->text() != m_password->GetPassword();
    m_repeated->showErrorHint(&m_page, differs, "The two passwords differ.");
    if (differs)
        return Refuse(m_repeated, "The two passwords differ");
    if (m_notes->GetTextEdit()->errorState())
        return Refuse(m_notes, "The notes are too long");
    return true;
}

// Returns false in every case, so that Check can refuse and return in one statement.
bool DeviceForm::Refuse(QWidget* field, const QString& reason)
{
    field->setFocus();
    ScrollIntoView(field);
    m_page.Report(reason);
    return false;
}

// Leaves the port and the retention as they are, so an added sample reports whatever port the
// field holds. The closing Check renews the error marks, and may move the focus if it refuses
// something.
void DeviceForm::FillInSample()
{
    m_name->setText("North gate, entry lane");
    m_address->SetIpAddress("10.20.4.64");
    m_mac->SetMacAddress("02:4D:A0:1C:DD:7E");
    // Writes to the first line edit found inside the password field, which therefore has to
    // contain one.
    m_password->findChild<QLineEdit*>()->setText("Just-a-sample-1");
    // Read back from the first field instead of repeating the literal, so the two agree whatever
    // that field made of the text.
    m_repeated->setText(m_password->GetPassword());
    m_backupTime->SetTime({2, 30});
    m_backupFolder->setText("/srv/backup/north-gate/");
    m_notes->GetTextEdit()->setPlainText("On the left pillar, 3 m up. Switch 2, port 14.");
    Check();
}

void Build(Page& page)
{
    // Not stored, because the constructor makes the page its parent, and the page deletes it.
    new DeviceForm(page);
}

const PageRegistration registration("controls/device-form", "Device form",
                                    "Adding a camera by keyboard alone: Tab moves on, Alt and a letter jumps.", Build);

} // namespace
