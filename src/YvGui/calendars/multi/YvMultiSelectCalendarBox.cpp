/*
 * Keeps three views of one set of days in step: the chips in the field, the rows of the drop-down
 * table, and the calendar, which holds the selection itself. Days from the host go to the calendar
 * and then to ShowDays(), which adds chips and rows together; a pick in the box's own calendar
 * reaches it by signal. A deletion by chip, row or host goes through DropDays(), which tells the
 * calendar and then calls HideDays(). Table and calendar may be deleted while the box lives, so
 * their pointers can turn null.
 */
#include <YvGui/calendars/multi/YvMultiSelectCalendarBox.h>

#include <YvGui/calendars/multi/YvAddItemTableWidget.h>
#include <YvGui/calendars/panels/YvTimeCalendar.h>
#include <YvGui/controls/edits/YvComboBoxLineEdit.h>
#include <YvGui/controls/tags/ChipRow_p.h>
#include <YvGui/controls/tags/YvCloseableTag.h>
#include <YvGui/theme/services/DateTime.h>
#include <YvGui/views/pickers/PickerField_p.h>
#include <YvGui/views/pickers/PickerPanel_p.h>

#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(379, 32);
constexpr int kMinimumWidth = 310;
constexpr char kButtonName[] = "btnCalendar";
constexpr char kButtonIcon[] = "16_input_calendar_gs_n.svg";
constexpr int kButtonHoverInset = 3;
constexpr char kDayFormat[] = "yyyy/MM/dd";

PickerField::Traits FieldTraits()
{
    PickerField::Traits traits{DropDownRules::kDayTable, PickerPopup::Look::Shadowed,
                               PickerButtonSheet(kButtonName, kButtonIcon, kButtonIcon, kButtonIcon)};
    traits.buttonName = kButtonName;
    traits.buttonShowsOpen = false;
    traits.hoverInset = kButtonHoverInset;
    return traits;
}

} // namespace

class YvMultiSelectCalendarBoxPrivate
{
public:
    explicit YvMultiSelectCalendarBoxPrivate(YvMultiSelectCalendarBox* owner);

    void CreateTable();
    void CreateCalendar();

    /// \name Chips and rows, which change together
    ///@{
    void ShowDays(QSet<QDate> days);
    void HideDays(const QSet<QDate>& days);
    ///@}
    /// Takes \a days from the calendar as well.
    void DropDays(const QSet<QDate>& days);
    QDate DayOf(const QString& text) const;

    void OpenCalendar();
    void FilterCalendar(QEvent* event);

    YvMultiSelectCalendarBox* const m_owner;
    // Must stay above m_chips, whose initializer asks it for the line edit: members are built in
    // the order of declaration.
    PickerField m_field;
    /// The data of each chip is its day.
    ChipRow m_chips;
    // Turns null by itself when the table is deleted. The chips then go on without rows.
    QPointer<YvAddItemTableWidget> m_table;
    QPointer<YvTimeCalendar> m_calendar;
};

YvMultiSelectCalendarBoxPrivate::YvMultiSelectCalendarBoxPrivate(YvMultiSelectCalendarBox* owner)
    : m_owner(owner)
    , m_field(owner, FieldTraits())
    , m_chips(m_field.Edit(), [owner](YvCloseableTag* chip) {
        // Each change of a chip's check state counts as a click on it, whichever way it goes.
        QObject::connect(chip, &QCheckBox::stateChanged, owner, &YvMultiSelectCalendarBox::OnTagClicked);
    })
{
    m_field.SetHoldsChips();
}

void YvMultiSelectCalendarBoxPrivate::CreateTable()
{
    using Box = YvMultiSelectCalendarBox;
    m_table = new YvAddItemTableWidget(m_owner);
    QObject::connect(m_table, &YvAddItemTableWidget::sgnRemoveItem, m_owner, &Box::OnRemoveItemClicked);
    QObject::connect(m_table, &YvAddItemTableWidget::sgnHideWidget, m_owner, &Box::OnHideWidget);
    m_field.Popup().SetPanel(m_table.data());
}

// The signals are connected here and not in SetPopupCalendar(), so only the box's own calendar
// drives the chips.
void YvMultiSelectCalendarBoxPrivate::CreateCalendar()
{
    using Box = YvMultiSelectCalendarBox;
    auto* calendar = new YvTimeCalendar(m_owner);
    QObject::connect(calendar, &YvTimeCalendar::SgnUpdateSelectItem, m_owner, &Box::OnUpdateSelectedDays);
    QObject::connect(calendar, &YvTimeCalendar::SgnExceedMaxDays, m_owner, &Box::SgnExceedMaxDays);
    QObject::connect(calendar, &YvTimeCalendar::SgnCalendarHide, calendar, &QWidget::hide);
    // A Qt::Popup window receives a press outside it, which FilterCalendar() relies on. The flag
    // is set before SetPopupCalendar(), which carries the window flags over.
    calendar->setWindowFlag(Qt::Popup);
    calendar->SetMultiSelectionMode();
    calendar->SetTimeEditVisible(false);
    calendar->SetLastCurBtnVisible(false);
    m_owner->SetPopupCalendar(calendar);
}

// Days that have a chip already are struck from the working copy, so a second call for the same
// day makes no second chip or row. With a chip for the 10th, the days {12th, 3rd, 10th} leave the
// 3rd and 12th to add, and the chips then read 10th, 3rd, 12th.
void YvMultiSelectCalendarBoxPrivate::ShowDays(QSet<QDate> days)
{
    QVector<ChipRow::Chip> chips = m_chips.Chips();
    for (const ChipRow::Chip& chip : qAsConst(chips))
        days.remove(chip.data.toDate());

    QList<QDate> added = days.values();
    // A QSet has no dependable order. Only the new days are sorted; they still follow the older
    // chips.
    std::sort(added.begin(), added.end());
    for (const QDate day : qAsConst(added)) {
        // The row gets the chip's own text, because RemoveItem() and DayOf() later find the day by
        // exactly this text.
        chips.append({DateLocaleConvert(day, QLatin1String(kDayFormat)), day});
        if (m_table)
            m_table->AppendItem(chips.last().text);
    }
    m_chips.SetChips(std::move(chips));
    m_chips.UpdateEditText();
}

// Days without a chip are passed over, so a repeated call changes nothing. The calendar is left
// alone, which lets its own signal end here.
void YvMultiSelectCalendarBoxPrivate::HideDays(const QSet<QDate>& days)
{
    // In the order of the rows, so that emptying a long table finds each one at the top.
    QVector<ChipRow::Chip> kept;
    for (const ChipRow::Chip& chip : m_chips.Chips()) {
        if (!days.contains(chip.data.toDate()))
            kept.append(chip);
        else if (m_table)
            m_table->RemoveItem(chip.text);
    }
    m_chips.SetChips(std::move(kept));
    m_chips.UpdateEditText();
}

void YvMultiSelectCalendarBoxPrivate::DropDays(const QSet<QDate>& days)
{
    if (m_calendar) {
        for (const QDate day : days)
            m_calendar->RemoveSelectDay(day);
    }
    // Not left to the calendar's signal: a host's calendar is not connected, and there may be
    // none.
    HideDays(days);
}

/// The chips are asked first, because a text in the locale's own digits cannot be parsed.
QDate YvMultiSelectCalendarBoxPrivate::DayOf(const QString& text) const
{
    for (const ChipRow::Chip& chip : m_chips.Chips()) {
        if (chip.text == text)
            return chip.data.toDate();
    }
    // A text that fits neither a chip nor the format gives an invalid date.
    return QDate::fromString(text, QLatin1String(kDayFormat));
}

// The caller makes sure that there is a calendar. Its place is worked out at each opening, as the
// box may have moved since the last.
void YvMultiSelectCalendarBoxPrivate::OpenCalendar()
{
    m_calendar->setGeometry(
        PlaceDropDown(DropDownRules::kCalendar, m_owner, m_calendar, m_calendar->height()).geometry);
    m_calendar->show();
}

void YvMultiSelectCalendarBoxPrivate::FilterCalendar(QEvent* event)
{
    QToolButton* button = m_field.Button();
    // Hide arrives however the calendar was closed, so the button is released here for all those
    // ways at once.
    if (event->type() == QEvent::Hide) {
        button->setChecked(false);
    } else if (event->type() == QEvent::MouseButtonPress) {
        // Replayed to the button, the press that closes the calendar would open it again.
        const QPoint position = button->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPos());
        // Decided anew at each press: on over the button, off elsewhere, so that a press on
        // another widget can still be replayed to it.
        m_calendar->setAttribute(Qt::WA_NoMouseReplay, button->rect().contains(position));
    }
}

YvMultiSelectCalendarBox::YvMultiSelectCalendarBox(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvMultiSelectCalendarBoxPrivate>(this))
{
    SetUpPickerForm(this, "YvMultiSelectCalendarBox", kDesignSize);
    setMinimumWidth(kMinimumWidth);
    SetReadOnly(false);
    SetBackgroundText(tr("Select..."));
    m_d->CreateTable();
    // Calls SetPopupCalendar() on the box, which reads m_d. It therefore has to wait until m_d is
    // set and cannot move into the constructor of the private part.
    m_d->CreateCalendar();

    PickerField& field = m_d->m_field;
    connect(field.Edit(), &QLineEdit::textChanged, this, &YvMultiSelectCalendarBox::OnTextChanged);
    connect(field.Edit(), &YvComboBoxLineEdit::clicked, this, &YvMultiSelectCalendarBox::OnLineEditPress);
    connect(&field, &PickerField::SignalButtonClicked, this, &YvMultiSelectCalendarBox::OnBtnClearClicked);
    connect(&field.Popup(), &PickerPopup::SignalHidePopup, this, &YvMultiSelectCalendarBox::OnHidePopup);
    connect(&field.Popup(), &PickerPopup::SignalMouseRelease, this, &YvMultiSelectCalendarBox::OnArrowMouseRelease);
}

// Members are destroyed before the QWidget part deletes the child widgets, so the table outlives
// m_d, which OnHideWidget() would read.
YvMultiSelectCalendarBox::~YvMultiSelectCalendarBox()
{
    // An open table reports its hiding when the private part is gone.
    if (m_d->m_table)
        m_d->m_table->disconnect(this);
}

// The calendar alone is asked; the chips are not consulted. Without a calendar the set is empty.
QSet<QDate> YvMultiSelectCalendarBox::GetSelectedDays() const
{
    return m_d->m_calendar ? m_d->m_calendar->GetSelectedDays() : QSet<QDate>();
}

void YvMultiSelectCalendarBox::SetSelectDays(const QSet<QDate>& days)
{
    if (!m_d->m_calendar)
        return;

    // The null date is taken out before it can reach the calendar or become a chip. A set of
    // nothing else adds nothing.
    const QSet<QDate> valid = days - QSet<QDate>{QDate()};
    for (const QDate day : valid)
        m_d->m_calendar->AddSelectedDay(day);
    m_d->ShowDays(valid);
}

void YvMultiSelectCalendarBox::ClearSelectDays()
{
    // The set passed on is a value of its own, so it stays whole while DropDays() takes the same
    // days out of the calendar.
    m_d->DropDays(GetSelectedDays());
}

void YvMultiSelectCalendarBox::SetMaxSelectDays(int days)
{
    // The box keeps no copy of the limit, so a calendar set later does not inherit it.
    if (m_d->m_calendar)
        m_d->m_calendar->SetMaxSelectDays(days);
}

void YvMultiSelectCalendarBox::showPopup()
{
    m_d->m_field.Popup().Open();
}

void YvMultiSelectCalendarBox::hidePopup()
{
    m_d->m_field.Popup().Close();
}

void YvMultiSelectCalendarBox::SetKeyPressShowPopWnd(bool close)
{
    m_d->m_field.Popup().SetKeysClose(close);
}

void YvMultiSelectCalendarBox::SetPopWidget(QWidget* widget)
{
    if (m_d->m_table)
        m_d->m_table->SetPopWidget(widget);
}

void YvMultiSelectCalendarBox::SetBackgroundText(const QString& text)
{
    m_d->m_field.Edit()->setPlaceholderText(text);
}

void YvMultiSelectCalendarBox::SetReadOnly(bool readOnly)
{
    m_d->m_field.Edit()->setReadOnly(readOnly);
}

bool YvMultiSelectCalendarBox::IsReadOnly() const
{
    return m_d->m_field.Edit()->isReadOnly();
}

void YvMultiSelectCalendarBox::SetMaxLength(int length)
{
    m_d->m_field.Edit()->setMaxLength(length);
}

int YvMultiSelectCalendarBox::MaxLength() const
{
    return m_d->m_field.Edit()->maxLength();
}

void YvMultiSelectCalendarBox::SetFixedHeight(int height)
{
    m_d->m_field.SetFixedHeight(height);
}

void YvMultiSelectCalendarBox::SetPopupContainer(YvComboBoxPopupContainer* container)
{
    m_d->m_field.Popup().SetContainer(container);
}

YvComboBoxPopupContainer* YvMultiSelectCalendarBox::GetPopupContainer() const
{
    return m_d->m_field.Popup().Container();
}

void YvMultiSelectCalendarBox::SetPopupCalendar(YvTimeCalendar* calendar)
{
    if (!calendar || calendar == m_d->m_calendar)
        return;

    // The calendar takes no focus by click or Tab, and a focus request made to it ends at the line
    // edit.
    calendar->setFocusPolicy(Qt::NoFocus);
    calendar->setFocusProxy(m_d->m_field.Edit());
    // The flags are passed along because setParent() with a parent alone resets them, which would
    // turn a pop-up into a child drawn inside the box.
    calendar->setParent(this, calendar->windowFlags());
    calendar->hide();
    calendar->installEventFilter(this);
    // The new calendar is stored before the old one is deleted, so that events the old one sends
    // on its way out no longer match in eventFilter().
    delete std::exchange(m_d->m_calendar, calendar);
    // For the same reason, the hiding of an old calendar that was open does not release the
    // button, so it is done here.
    m_d->m_field.Button()->setChecked(false);
}

YvTimeCalendar* YvMultiSelectCalendarBox::GetPopupCalendar() const
{
    return m_d->m_calendar;
}

// Null and events other than mouse events are dropped by the cast. The qualified call runs
// QWidget's own handler, not an override.
void YvMultiSelectCalendarBox::OnArrowMouseRelease(QEvent* event)
{
    if (auto* release = dynamic_cast<QMouseEvent*>(event))
        QWidget::mouseReleaseEvent(release);
}

void YvMultiSelectCalendarBox::OnHidePopup()
{
    m_d->m_field.HandleClosingPress();
}

void YvMultiSelectCalendarBox::OnHideWidget()
{
    m_d->m_field.NoteClosed();
}

// The calendar has made its change already, so only chips and rows follow. DropDays() would send
// the removal back to it.
void YvMultiSelectCalendarBox::OnUpdateSelectedDays(QDate date, bool bAdd)
{
    if (bAdd)
        m_d->ShowDays({date});
    else
        m_d->HideDays({date});
}

void YvMultiSelectCalendarBox::OnRemoveItemClicked(QString strText)
{
    m_d->m_field.Edit()->setFocus();
    m_d->DropDays({m_d->DayOf(strText)});
}

bool YvMultiSelectCalendarBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_d->m_calendar)
        m_d->FilterCalendar(event);
    // The calendar's events are only watched, not consumed, so it still handles them itself.
    return QWidget::eventFilter(watched, event);
}

void YvMultiSelectCalendarBox::OnTextChanged(QString) {}

// Opens the calendar, or closes it together with the list if it is showing; no day is cleared. The
// decision is stored first, because show() and hide() change what isVisible() says. Without a
// calendar, the click leaves the button unchecked.
void YvMultiSelectCalendarBox::OnBtnClearClicked()
{
    YvTimeCalendar* calendar = m_d->m_calendar;
    const bool opens = calendar && !calendar->isVisible();
    if (opens) {
        m_d->OpenCalendar();
    } else if (calendar) {
        calendar->hide();
        hidePopup();
    }
    m_d->m_field.Button()->setChecked(opens);
    m_d->m_field.ResetButton();
    m_d->m_chips.UpdateEditText();
}

void YvMultiSelectCalendarBox::OnLineEditPress()
{
    m_d->m_field.Toggle();
}

// Works only when called by a chip's signal, as sender() is null otherwise.
void YvMultiSelectCalendarBox::OnTagClicked(int)
{
    const std::optional<ChipRow::Chip> chip = m_d->m_chips.Take(sender());
    if (!chip)
        return;

    // The chip has left m_chips by now, so HideDays(), reached through DropDays(), no longer meets
    // it and would leave its row behind.
    if (m_d->m_table)
        m_d->m_table->RemoveItem(chip->text);
    m_d->DropDays({chip->data.toDate()});
}

} // namespace YVGUI

#include "moc_YvMultiSelectCalendarBox.cpp"
