/*
 * Lets a line edit show one name picked from a searchable panel, and reports the name with its
 * role. The panel is itself the container of the pop-up, and one PickerField holds the line and
 * the pop-up, to which most calls here are passed on. A pick travels from the panel to
 * OnViewItemClicked(), which updates the line first and then emits sgnItemClicked(). A new
 * container deletes the panel, so its QPointer is tested before rows are added.
 */
#include <YvGui/views/pickers/YvSingleSelectSearchComboBox.h>

#include <YvGui/controls/edits/Placeholder_p.h>
#include <YvGui/controls/edits/YvComboBoxLineEdit.h>
#include <YvGui/views/pickers/PickerField_p.h>
#include <YvGui/views/pickers/PickerPanel_p.h>
#include <YvGui/views/pickers/SearchField_p.h>
#include <YvGui/views/pickers/YvSearchSelectListWidget.h>

#include <QMouseEvent>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(201, 32);
/// What the chosen name leaves free besides the arrow.
constexpr int kTextMargin = 4;

} // namespace

class YvSingleSelectSearchComboBoxPrivate
{
public:
    explicit YvSingleSelectSearchComboBoxPrivate(QWidget* box)
        : m_field(box, {DropDownRules::kSearchSelect, PickerPopup::Look::Plain,
                        PickerArrowSheet("combobox_arrow_down_h.svg")})
        , m_panel(new YvSearchSelectListWidget(box))
    {
        // The panel is a YvComboBoxPopupContainer, so it goes in by the same call that
        // SetPopupContainer() uses to replace it. After such a replacement m_panel is null and the
        // calls to the built-in panel do nothing.
        m_field.Popup().SetContainer(m_panel);
        m_field.SetResetsOnEnter(false);
        ApplyPlaceholderColor(m_field.Edit(), kSearchPlaceholderColor);
    }

    PickerField m_field;
    const QPointer<YvSearchSelectListWidget> m_panel;
};

YvSingleSelectSearchComboBox::YvSingleSelectSearchComboBox(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvSingleSelectSearchComboBoxPrivate>(this))
{
    using Box = YvSingleSelectSearchComboBox;
    SetUpPickerForm(this, "YvSingleSelectSearchComboBox", kDesignSize);

    PickerField& field = m_d->m_field;
    connect(field.Edit(), &YvLineEdit::clicked, this, &Box::OnLineEditPress);
    connect(&field, &PickerField::SignalButtonClicked, this, &Box::OnBtnClearClicked);
    connect(&field.Popup(), &PickerPopup::SignalMouseRelease, this, &Box::OnArrowMouseRelease);
    connect(&field.Popup(), &PickerPopup::SignalHidePopup, this, &Box::OnHidePopup);
    connect(m_d->m_panel, &YvSearchSelectListWidget::sgnViewItemClicked, this, &Box::OnViewItemClicked);
    connect(m_d->m_panel, &YvSearchSelectListWidget::sgnAddItemClicked, this, &Box::OnAddItemClicked);
}

// Has to stand below the private class, which the unique_ptr can delete only where its definition
// is known.
YvSingleSelectSearchComboBox::~YvSingleSelectSearchComboBox() = default;

void YvSingleSelectSearchComboBox::appendItem(const QString& name, const QString& role)
{
    if (m_d->m_panel)
        m_d->m_panel->AppendItem(name, role);
}

void YvSingleSelectSearchComboBox::appendItem(const QString& name)
{
    if (m_d->m_panel)
        m_d->m_panel->AppendItem(name);
}

// The name is not looked up among the rows. With rows A and B, a call with B and its role shows B
// in the line and reports it, while row A becomes the current one.
void YvSingleSelectSearchComboBox::setComoboxText(const QString& name, const QString& role)
{
    // Copied before the signal goes out, since a slot may delete the box and m_d with it. The
    // local pointer can still be tested then, and it is null if the panel has gone too.
    const QPointer<YvSearchSelectListWidget> panel = m_d->m_panel;
    OnViewItemClicked(name, role);
    if (panel)
        panel->SelectedFirstRow();
}

void YvSingleSelectSearchComboBox::SetBackgroundText(const QString& text)
{
    m_d->m_field.Edit()->setPlaceholderText(text);
}

void YvSingleSelectSearchComboBox::SetReadOnly(bool readOnly)
{
    m_d->m_field.Edit()->setReadOnly(readOnly);
}

bool YvSingleSelectSearchComboBox::IsReadOnly()
{
    return m_d->m_field.Edit()->isReadOnly();
}

void YvSingleSelectSearchComboBox::SetMaxLength(int length)
{
    m_d->m_field.Edit()->setMaxLength(length);
}

int YvSingleSelectSearchComboBox::MaxLength() const
{
    return m_d->m_field.Edit()->maxLength();
}

void YvSingleSelectSearchComboBox::SetFixedHeight(int height)
{
    m_d->m_field.SetFixedHeight(height);
}

void YvSingleSelectSearchComboBox::SetPopupContainer(YvComboBoxPopupContainer* container)
{
    m_d->m_field.Popup().SetContainer(container);
}

YvComboBoxPopupContainer* YvSingleSelectSearchComboBox::GetPopupContainer() const
{
    return m_d->m_field.Popup().Container();
}

void YvSingleSelectSearchComboBox::SetPopWidget(QWidget* widget)
{
    if (m_d->m_panel)
        m_d->m_panel->SetPopWidget(widget);
}

void YvSingleSelectSearchComboBox::SetKeyPressShowPopWnd(bool close)
{
    m_d->m_field.Popup().SetKeysClose(close);
}

void YvSingleSelectSearchComboBox::showPopup()
{
    m_d->m_field.Popup().Open();
}

void YvSingleSelectSearchComboBox::hidePopup()
{
    m_d->m_field.Popup().Close();
}

// Events that are not mouse events make the cast null and are ignored. The others reach QWidget's
// handler directly.
void YvSingleSelectSearchComboBox::OnArrowMouseRelease(QEvent* pEvent)
{
    if (auto* release = dynamic_cast<QMouseEvent*>(pEvent))
        QWidget::mouseReleaseEvent(release);
}

void YvSingleSelectSearchComboBox::OnHidePopup()
{
    m_d->m_field.HandleClosingPress();
}

void YvSingleSelectSearchComboBox::OnLineEditPress()
{
    m_d->m_field.Toggle();
}

// The arrow leaves the text and its tooltip alone, so the last choice stays in the line while the
// user searches for another. Only the button is reset before the pop-up toggles.
void YvSingleSelectSearchComboBox::OnBtnClearClicked()
{
    m_d->m_field.ResetButton();
    m_d->m_field.Toggle();
}

// Both texts are taken by value, so they stay as they were picked even if code that runs in
// between changes the rows they came from.
void YvSingleSelectSearchComboBox::OnViewItemClicked(QString name, QString role)
{
    const QPointer<QWidget> alive = this;
    m_d->m_field.ShowChoice(name, kTextMargin);
    // Showing the choice changes the line, and whoever listens to that may delete the box. Without
    // the test the signal would be emitted from a deleted object.
    if (alive)
        emit sgnItemClicked(name, role);
}

void YvSingleSelectSearchComboBox::OnAddItemClicked()
{
    const QPointer<QWidget> alive = this;
    // The closing press is dealt with before the signal, so the host reacts to a box whose pop-up
    // is already out of the way.
    OnHidePopup();
    if (alive)
        emit sgnAddItemClicked();
}

} // namespace YVGUI

#include "moc_YvSingleSelectSearchComboBox.cpp"
