#include <YvGui/views/pickers/YvMultiSelectComboBox.h>

#include <YvGui/common/Text_p.h>
#include <YvGui/controls/edits/YvComboBoxLineEdit.h>
#include <YvGui/controls/tags/ChipRow_p.h>
#include <YvGui/controls/tags/YvCloseableTag.h>
#include <YvGui/views/pickers/PickerField_p.h>
#include <YvGui/views/pickers/PickerPanel_p.h>

#include <QMouseEvent>

#include <utility>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(379, 32);

} // namespace

class YvMultiSelectComboBoxPrivate
{
public:
    YvMultiSelectComboBoxPrivate(QWidget* box, YvMultiSelectListWidget::ComboBoxType_e type,
                                 std::function<void(YvCloseableTag*)> onChipMade);

    QString JoinedTexts() const;

    PickerField m_field;
    /// The data of each chip is its row in the panel.
    ChipRow m_chips;
    const QPointer<YvMultiSelectListWidget> m_panel;
    bool m_arrowClears = true;
    bool m_firstShow = true;
};

YvMultiSelectComboBoxPrivate::YvMultiSelectComboBoxPrivate(QWidget* box, YvMultiSelectListWidget::ComboBoxType_e type,
                                                           std::function<void(YvCloseableTag*)> onChipMade)
    : m_field(box, {DropDownRules::kMultiSelect, PickerPopup::Look::Shadowed, PickerArrowSheet()})
    , m_chips(m_field.Edit(), std::move(onChipMade))
    , m_panel(new YvMultiSelectListWidget(box, type))
{
    m_field.SetHoldsChips();
    m_field.Popup().SetPanel(m_panel.data());
}

QString YvMultiSelectComboBoxPrivate::JoinedTexts() const
{
    QStringList texts;
    for (const ChipRow::Chip& chip : m_chips.Chips())
        texts.append(chip.text);
    return texts.join(QLatin1Char(','));
}

YvMultiSelectComboBox::YvMultiSelectComboBox(QWidget* parent, YvMultiSelectListWidget::ComboBoxType_e type)
    : QWidget(parent)
    , m_d(std::make_unique<YvMultiSelectComboBoxPrivate>(this, type, [this](YvCloseableTag* chip) {
        connect(chip, &QCheckBox::stateChanged, this, &YvMultiSelectComboBox::OnTagClicked);
    }))
{
    SetUpPickerForm(this, "YvMultiSelectComboBox", kDesignSize);

    PickerField& field = m_d->m_field;
    connect(field.Edit(), &YvLineEdit::clicked, this, &YvMultiSelectComboBox::OnLineEditPress);
    connect(&field, &PickerField::SignalButtonClicked, this, &YvMultiSelectComboBox::OnBtnClearClicked);
    connect(&field.Popup(), &PickerPopup::SignalMouseRelease, this, &YvMultiSelectComboBox::OnArrowMouseRelease);
    connect(&field.Popup(), &PickerPopup::SignalHidePopup, this, &YvMultiSelectComboBox::OnHidePopup);
    connect(&field.Popup(), &PickerPopup::SignalClosed, this, &YvMultiSelectComboBox::OnHideWidget);
    connect(field.Edit(), &QLineEdit::textChanged, this, &YvMultiSelectComboBox::SgnTextChange);
    connect(m_d->m_panel, &YvMultiSelectListWidget::sgnViewItemClicked, this,
            &YvMultiSelectComboBox::OnViewItemClicked);
}

YvMultiSelectComboBox::~YvMultiSelectComboBox() = default;

void YvMultiSelectComboBox::appendItem(const QString& text, const QVariant& data, Qt::CheckState state)
{
    if (m_d->m_panel)
        m_d->m_panel->AppendItem(text, data, state);
}

void YvMultiSelectComboBox::GetCheckItem(QVector<QVariant>& values)
{
    if (m_d->m_panel)
        m_d->m_panel->GetCheckItem(values);
}

void YvMultiSelectComboBox::SetItemsCheckState(const QVector<QVariant>& values)
{
    if (m_d->m_panel)
        m_d->m_panel->SetItemsCheckState(values);
}

void YvMultiSelectComboBox::SetPopWidgetType(YvMultiSelectListWidget::ComboBoxType_e type)
{
    if (m_d->m_panel)
        m_d->m_panel->SetWndType(type);
}

void YvMultiSelectComboBox::SetShowClearBtn(bool clears)
{
    m_d->m_arrowClears = clears;
    m_d->m_field.SetResetsOnEnter(clears);
}

void YvMultiSelectComboBox::SetBackgroundText(const QString& text)
{
    m_d->m_field.Edit()->setPlaceholderText(text);
}

void YvMultiSelectComboBox::SetReadOnly(bool readOnly)
{
    m_d->m_field.Edit()->setReadOnly(readOnly);
}

bool YvMultiSelectComboBox::IsReadOnly()
{
    return m_d->m_field.Edit()->isReadOnly();
}

void YvMultiSelectComboBox::SetMaxLength(int length)
{
    m_d->m_field.Edit()->setMaxLength(length);
}

int YvMultiSelectComboBox::MaxLength() const
{
    return m_d->m_field.Edit()->maxLength();
}

void YvMultiSelectComboBox::SetFixedHeight(int height)
{
    m_d->m_field.SetFixedHeight(height);
}

void YvMultiSelectComboBox::SetPopupContainer(YvComboBoxPopupContainer* container)
{
    m_d->m_field.Popup().SetContainer(container);
}

YvComboBoxPopupContainer* YvMultiSelectComboBox::GetPopupContainer() const
{
    return m_d->m_field.Popup().Container();
}

void YvMultiSelectComboBox::SetPopWidget(QWidget* widget)
{
    if (m_d->m_panel)
        m_d->m_panel->SetPopWidget(widget);
}

void YvMultiSelectComboBox::SetKeyPressShowPopWnd(bool close)
{
    m_d->m_field.Popup().SetKeysClose(close);
}

void YvMultiSelectComboBox::showPopup()
{
    m_d->m_field.Popup().Open();
}

void YvMultiSelectComboBox::hidePopup()
{
    m_d->m_field.Popup().Close();
}

void YvMultiSelectComboBox::OnArrowMouseRelease(QEvent* pEvent)
{
    if (auto* release = dynamic_cast<QMouseEvent*>(pEvent))
        QWidget::mouseReleaseEvent(release);
}

void YvMultiSelectComboBox::OnHidePopup()
{
    m_d->m_field.HandleClosingPress();
}

void YvMultiSelectComboBox::OnLineEditPress()
{
    m_d->m_field.Toggle();
}

void YvMultiSelectComboBox::OnHideWidget()
{
    m_d->m_field.NoteClosed();
}

void YvMultiSelectComboBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!std::exchange(m_d->m_firstShow, false))
        return;

    QVariantList rows;
    for (const ChipRow::Chip& chip : m_d->m_chips.Chips())
        rows.append(chip.data);
    OnViewItemClicked(m_d->JoinedTexts(), rows);
}

void YvMultiSelectComboBox::OnBtnClearClicked()
{
    const QPointer<QWidget> alive = this;
    if (m_d->m_arrowClears) {
        if (m_d->m_panel)
            m_d->m_panel->ResetCheckBoxState();
        m_d->m_field.ResetButton();
        m_d->m_field.Edit()->setToolTip({});
        m_d->m_chips.SetChips({});
        m_d->m_chips.UpdateEditText();
    }
    if (alive)
        m_d->m_field.Toggle();
}

void YvMultiSelectComboBox::OnViewItemClicked(QString text, QVariantList rows)
{
    if (m_d->m_panel) {
        QVector<ChipRow::Chip> chips;
        chips.reserve(rows.size());
        for (const QVariant& row : qAsConst(rows))
            chips.append({m_d->m_panel->RowText(row.toInt()), row});
        m_d->m_chips.SetChips(std::move(chips));
    }
    m_d->m_field.Edit()->setToolTip(PlainToolTip(text));

    const QPointer<QWidget> alive = this;
    m_d->m_chips.UpdateEditText();
    if (alive)
        m_d->m_field.Edit()->setFocus(Qt::OtherFocusReason);
    if (alive)
        emit SgnTextChange(text);
}

void YvMultiSelectComboBox::OnTagClicked(int)
{
    const std::optional<ChipRow::Chip> closed = m_d->m_chips.Take(sender());
    if (!closed)
        return;

    if (m_d->m_panel)
        m_d->m_panel->SetRowChecked(closed->data.toInt(), false);
    m_d->m_field.Edit()->setToolTip(PlainToolTip(m_d->JoinedTexts()));

    const QPointer<QWidget> alive = this;
    m_d->m_chips.UpdateEditText();
    if (alive)
        emit SgnTextChange(closed->text);
}

} // namespace YVGUI

#include "moc_YvMultiSelectComboBox.cpp"
