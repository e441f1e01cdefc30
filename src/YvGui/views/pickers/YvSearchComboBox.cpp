/*
 * Joins a search line to a pop-up and turns clicks, keys and text changes into search requests for
 * the host. SearchField supplies the line and its buttons, PickerPopup opens and closes the
 * container and passes on presses and keys, and the slots further down connect the two. The search
 * button opens the pop-up first and asks for the search second. Slots of the host run inside the
 * signals and may delete the box, so code that goes on after one tests a QPointer first.
 */
#include <YvGui/views/pickers/YvSearchComboBox.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/views/pickers/FieldButton_p.h>
#include <YvGui/views/pickers/PickerPanel_p.h>
#include <YvGui/views/pickers/PickerPopup_p.h>
#include <YvGui/views/pickers/SearchField_p.h>
#include <YvGui/views/pickers/YvSearchComboBoxWidget.h>

#include <QLineEdit>
#include <QMouseEvent>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(240, 32);
constexpr int kEditHeight = 28;
/// Where, from the corner of the search button, a press counts as one on it.
constexpr QRect kSearchButtonZone(-kPressSlack, -kPressSlack, 30, 30);

} // namespace

class YvSearchComboBoxPrivate
{
public:
    explicit YvSearchComboBoxPrivate(YvSearchComboBox* box);

    void ShowButtonAsOpen(bool open);
    /// Returns whether the box has survived the host's slots.
    bool ReportSearch(QString text);

    YvSearchComboBox* const m_box;
    // Must stay declared before m_popup, whose constructor takes this field's line edit.
    SearchField m_field;
    PickerPopup m_popup;
    const QPointer<YvSearchComboBoxWidget> m_panel;
    QMap<int, QVariant> m_chosen;
    bool m_immediate = false;
};

YvSearchComboBoxPrivate::YvSearchComboBoxPrivate(YvSearchComboBox* box)
    : m_box(box)
    , m_field(MakeRow("horizontalLayout", MakeNamed<QWidget>("wgtSearch", box), 0, {0, 0, 4, 0}),
              YvSearchComboBox::tr("Search..."))
    , m_popup(box, m_field.Edit(), DropDownRules::kSearchComboBox, PickerPopup::Look::Plain)
    , m_panel(new YvSearchComboBoxWidget(box))
{
    MakeRow("horizontalLayout_2", box)->addWidget(m_field.Frame());
    m_field.SetFixedHeight(box, kDesignSize.height());
    m_field.Edit()->setFixedHeight(kEditHeight);
    m_field.SearchButton()->SetBackgroundImage(QLatin1String(kSearchImage), true);
    m_field.SearchButton()->SetMainStyle();
    m_popup.SetContainer(m_panel);
}

void YvSearchComboBoxPrivate::ShowButtonAsOpen(bool open)
{
    m_field.SearchButton()->SetCanDrawBorder(!open);
    SetStyleProperty(m_field.SearchButton(), "Popup", open ? "Show" : "");
}

// Works on its own copy of the text, because the signal hands out a reference that a slot may
// write to. A slot that deletes the box also deletes this object, hence the local QPointer: after
// the signal no member may be read.
bool YvSearchComboBoxPrivate::ReportSearch(QString text)
{
    const QPointer<YvSearchComboBox> box = m_box;
    emit box->SignalSearchBtnClicked(text);
    return box;
}

YvSearchComboBox::YvSearchComboBox(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvSearchComboBoxPrivate>(this))
{
    SetUpPickerForm(this, "YvSearchComboBox", kDesignSize);

    connect(Field().Edit(), &QLineEdit::textChanged, this, &YvSearchComboBox::OnTextChanged);
    connect(Field().ClearButton(), &QPushButton::clicked, this, &YvSearchComboBox::OnBtnClearClicked);
    connect(Field().SearchButton(), &QPushButton::clicked, this, &YvSearchComboBox::OnBtnSearchClicked);

    const PickerPopup* popup = &m_d->m_popup;
    connect(popup, &PickerPopup::SignalMouseRelease, this, &YvSearchComboBox::OnArrowMouseRelease);
    connect(popup, &PickerPopup::SignalHidePopup, this, &YvSearchComboBox::OnHidePopup);
    connect(popup, &PickerPopup::SignalKeyOnBox, this, &YvSearchComboBox::OnBtnSearchClicked);
    connect(popup, &PickerPopup::SignalKeyInEdit, this, &YvSearchComboBox::OnBtnSearchClicked);
    connect(popup, &PickerPopup::SignalClosed, this, [this] { m_d->ShowButtonAsOpen(false); });
}

YvSearchComboBox::~YvSearchComboBox() = default;

QString YvSearchComboBox::GetFilterText()
{
    return Field().Edit()->text();
}

void YvSearchComboBox::SetFilterText(QString text)
{
    Field().Edit()->setText(text);
}

void YvSearchComboBox::SearchLineText(QString& text)
{
    SetFilterText(text);
}

void YvSearchComboBox::ClearTextContent()
{
    OnBtnClearClicked();
}

// Drops the values first, so a slot that runs on the text change already finds none. It reports no
// search itself; in immediate mode the text change does.
void YvSearchComboBox::ClearAll()
{
    m_d->m_chosen.clear();
    Field().Edit()->clear();
}

void YvSearchComboBox::SetBackgroundText(const QString& text)
{
    Field().Edit()->setPlaceholderText(text);
}

void YvSearchComboBox::SetMaxLength(int length)
{
    Field().Edit()->setMaxLength(length);
}

int YvSearchComboBox::MaxLength() const
{
    return Field().Edit()->maxLength();
}

void YvSearchComboBox::SetReadOnly(bool readOnly)
{
    m_d->m_field.SetReadOnly(readOnly);
}

bool YvSearchComboBox::IsReadOnly()
{
    return Field().Edit()->isReadOnly();
}

void YvSearchComboBox::SetFixedHeight(int height)
{
    m_d->m_field.SetFixedHeight(this, height);
}

void YvSearchComboBox::SetImmediatelySearch(bool immediately)
{
    m_d->m_immediate = immediately;
}

void YvSearchComboBox::SetKeyPressShowPopWnd(bool close)
{
    m_d->m_popup.SetKeysClose(close);
}

// Keeps one value per key. Setting key 3 twice leaves one entry, which the clear button drops;
// keys 3 and 5 make two, which it keeps.
void YvSearchComboBox::SetChosenData(const QVariant& value, int key)
{
    m_d->m_chosen.insert(key, value);
}

QVariant YvSearchComboBox::GetChosenData(int key) const
{
    return m_d->m_chosen.value(key);
}

int YvSearchComboBox::GetMapDataCount()
{
    return m_d->m_chosen.size();
}

void YvSearchComboBox::SetPopWidget(QWidget* widget)
{
    if (m_d->m_panel)
        m_d->m_panel->SetPopWidget(widget);
}

void YvSearchComboBox::SetPopupContainer(YvComboBoxPopupContainer* container)
{
    m_d->m_popup.SetContainer(container);
}

YvComboBoxPopupContainer* YvSearchComboBox::GetPopupContainer() const
{
    return m_d->m_popup.Container();
}

void YvSearchComboBox::showPopup()
{
    // With no container nothing would open, and no SignalClosed would come to undo the open look
    // of the button.
    if (!GetPopupContainer())
        return;
    m_d->ShowButtonAsOpen(true);
    Field().SearchButton()->setCheckable(false);
    m_d->m_popup.Open();
}

void YvSearchComboBox::hidePopup()
{
    m_d->m_popup.Close();
}

// Hides the slot of QWidget, which is not virtual, so a call through a QWidget pointer leaves the
// buttons as they are. There is no loop with setEnabled() below, as QWidget::setDisabled() calls
// QWidget's own setEnabled().
void YvSearchComboBox::setDisabled(bool disabled)
{
    QWidget::setDisabled(disabled);
    m_d->m_field.SetButtonsShown(!disabled);
}

void YvSearchComboBox::setEnabled(bool enabled)
{
    setDisabled(!enabled);
}

void YvSearchComboBox::OnArrowMouseRelease(QEvent* event)
{
    if (auto* release = dynamic_cast<QMouseEvent*>(event))
        QWidget::mouseReleaseEvent(release);
}

// Goes by where the pointer is now, since no event is passed in. Near the search button it
// searches, which also opens the pop-up again; near the clear button it empties the text and then
// reopens, provided the box still exists.
void YvSearchComboBox::OnHidePopup()
{
    if (m_d->m_popup.KeysClose())
        return;

    if (kSearchButtonZone.contains(Field().SearchButton()->mapFromGlobal(QCursor::pos()))) {
        OnBtnSearchClicked();
    } else if (IsPointerNear(Field().ClearButton())) {
        const QPointer<QWidget> alive = this;
        OnBtnClearClicked();
        if (alive)
            showPopup();
    }
}

void YvSearchComboBox::keyPressEvent(QKeyEvent* event)
{
    if (Field().IsSearchKey(*event))
        m_d->ReportSearch(GetFilterText());
    else
        QWidget::keyPressEvent(event);
}

void YvSearchComboBox::OnTextChanged(QString)
{
    m_d->m_field.UpdateClearButton();
    if (m_d->m_immediate)
        OnBtnSearchClicked();
}

// In immediate mode, emptying a text has already searched through OnTextChanged(), so only the
// other mode reports here. A single chosen value is dropped after that search, whose slots can
// still read it, and before SignalClearBtnClicked, whose slots cannot.
void YvSearchComboBox::OnBtnClearClicked()
{
    const QPointer<QWidget> alive = this;
    Field().Edit()->clear();
    if (!alive || (!m_d->m_immediate && !m_d->ReportSearch(GetFilterText())))
        return;
    if (m_d->m_chosen.size() == 1)
        ClearAll();
    if (alive)
        emit SignalClearBtnClicked();
}

// Reads the text before opening the pop-up, so the request carries what the field held at the
// click.
void YvSearchComboBox::OnBtnSearchClicked()
{
    const QPointer<QWidget> alive = this;
    const QString text = GetFilterText();
    showPopup();
    if (alive)
        m_d->ReportSearch(text);
}

void YvSearchComboBox::OnLineEditPress()
{
    showPopup();
}

const SearchField& YvSearchComboBox::Field() const
{
    return m_d->m_field;
}

} // namespace YVGUI

#include "moc_YvSearchComboBox.cpp"
