/*
 * Turns clicks on a line edit and its arrow into the opening and closing of a pop-up, and a pick
 * in the panel inside into the text of the line. One PickerField holds the line and the pop-up;
 * the box passes its calls on to them or to the panel, and their signals come back to the slots
 * here. Replacing the container deletes the panel, so methods that use it test its QPointer first.
 * Slots that may run host code halfway test in the same way whether the box still exists.
 */
#include <YvGui/views/pickers/YvSingleSelectComboBox.h>

#include <YvGui/controls/edits/YvComboBoxLineEdit.h>
#include <YvGui/views/pickers/PickerField_p.h>
#include <YvGui/views/pickers/PickerPanel_p.h>
#include <YvGui/views/pickers/YvAddItemListWidget.h>

#include <QMouseEvent>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(201, 32);
/// What the chosen text leaves free besides the arrow.
constexpr int kTextMargin = 12;

} // namespace

class YvSingleSelectComboBoxPrivate
{
public:
    explicit YvSingleSelectComboBoxPrivate(QWidget* box)
        : m_field(box, {DropDownRules::kSingleSelect, PickerPopup::Look::Shadowed, PickerArrowSheet()})
        , m_panel(new YvAddItemListWidget(box))
    {
        m_field.Popup().SetPanel(m_panel.data());
    }

    PickerField m_field;
    const QPointer<YvAddItemListWidget> m_panel;
};

YvSingleSelectComboBox::YvSingleSelectComboBox(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvSingleSelectComboBoxPrivate>(this))
{
    SetUpPickerForm(this, "YvSingleSelectComboBox", kDesignSize);

    PickerField& field = m_d->m_field;
    connect(field.Edit(), &YvLineEdit::clicked, this, &YvSingleSelectComboBox::OnLineEditPress);
    connect(&field, &PickerField::SignalButtonClicked, this, &YvSingleSelectComboBox::OnBtnClearClicked);
    connect(&field.Popup(), &PickerPopup::SignalMouseRelease, this, &YvSingleSelectComboBox::OnArrowMouseRelease);
    connect(&field.Popup(), &PickerPopup::SignalHidePopup, this, &YvSingleSelectComboBox::OnHidePopup);
    connect(&field.Popup(), &PickerPopup::SignalClosed, this, &YvSingleSelectComboBox::OnPopupClosed);
    // The panel was made a moment ago and cannot have been replaced yet, so it needs no test here.
    // If it is deleted later, Qt drops these two connections with it.
    connect(m_d->m_panel, &YvAddItemListWidget::sgnViewItemClicked, this, &YvSingleSelectComboBox::OnViewItemClicked);
    connect(m_d->m_panel, &YvAddItemListWidget::sgnAddItemClicked, this, &YvSingleSelectComboBox::OnAddItemClicked);
}

// Defined here, where the private class is complete, because the unique_ptr has to be able to
// delete it.
YvSingleSelectComboBox::~YvSingleSelectComboBox() = default;

void YvSingleSelectComboBox::appendItem(const QString& text)
{
    if (m_d->m_panel)
        m_d->m_panel->AppendItem(text);
}

void YvSingleSelectComboBox::SetBackgroundText(const QString& text)
{
    m_d->m_field.Edit()->setPlaceholderText(text);
}

void YvSingleSelectComboBox::SetReadOnly(bool readOnly)
{
    m_d->m_field.Edit()->setReadOnly(readOnly);
}

bool YvSingleSelectComboBox::IsReadOnly()
{
    return m_d->m_field.Edit()->isReadOnly();
}

void YvSingleSelectComboBox::SetMaxLength(int length)
{
    m_d->m_field.Edit()->setMaxLength(length);
}

int YvSingleSelectComboBox::MaxLength() const
{
    return m_d->m_field.Edit()->maxLength();
}

void YvSingleSelectComboBox::SetFixedHeight(int height)
{
    m_d->m_field.SetFixedHeight(height);
}

void YvSingleSelectComboBox::SetPopupContainer(YvComboBoxPopupContainer* container)
{
    m_d->m_field.Popup().SetContainer(container);
}

YvComboBoxPopupContainer* YvSingleSelectComboBox::GetPopupContainer() const
{
    return m_d->m_field.Popup().Container();
}

void YvSingleSelectComboBox::SetPopWidget(QWidget* widget)
{
    if (m_d->m_panel)
        m_d->m_panel->SetPopWidget(widget);
}

void YvSingleSelectComboBox::SetKeyPressShowPopWnd(bool close)
{
    m_d->m_field.Popup().SetKeysClose(close);
}

void YvSingleSelectComboBox::showPopup()
{
    m_d->m_field.Popup().Open();
}

void YvSingleSelectComboBox::hidePopup()
{
    m_d->m_field.Popup().Close();
}

// The signal carries a plain QEvent. The cast gives null for anything but a mouse event, which is
// then dropped, and QWidget's own handler gets the rest.
void YvSingleSelectComboBox::OnArrowMouseRelease(QEvent* pEvent)
{
    if (auto* release = dynamic_cast<QMouseEvent*>(pEvent))
        QWidget::mouseReleaseEvent(release);
}

void YvSingleSelectComboBox::OnHidePopup()
{
    m_d->m_field.HandleClosingPress();
}

void YvSingleSelectComboBox::OnLineEditPress()
{
    m_d->m_field.Toggle();
}

void YvSingleSelectComboBox::OnPopupClosed()
{
    m_d->m_field.NoteClosed();
}

void YvSingleSelectComboBox::OnBtnClearClicked()
{
    PickerField& field = m_d->m_field;
    field.ResetButton();
    // The tooltip goes along with the text that is about to be cleared, so that it cannot describe
    // a choice that is gone.
    field.Edit()->setToolTip({});

    const QPointer<QWidget> alive = this;
    // Clearing makes the line report a changed text, and a slot of the host may delete the box in
    // answer. The reference to the field would then dangle, hence the test before Toggle().
    field.Edit()->clear();
    if (alive)
        field.Toggle();
}

void YvSingleSelectComboBox::OnViewItemClicked(QString text)
{
    m_d->m_field.ShowChoice(text, kTextMargin);
}

// Add is handled like a press that closes the pop-up, and only then reported, so a dialog that the
// host opens does not compete with the pop-up. Closing may run host code, so the box is tested
// before it emits.
void YvSingleSelectComboBox::OnAddItemClicked()
{
    const QPointer<QWidget> alive = this;
    OnHidePopup();
    if (alive)
        emit sgnAddItemClicked();
}

} // namespace YVGUI

#include "moc_YvSingleSelectComboBox.cpp"
