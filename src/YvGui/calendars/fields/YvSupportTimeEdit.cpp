/*
 * Joins three one-part fields into a single time of day. A change in a field reaches
 * OnTimeEditChanged(), which puts the parts together, emits SgnTimeChanged() if the whole differs
 * from m_lastTime, and moves the focus on once a part is fully typed. The event filter runs ahead
 * of the fields and sets m_typing, by which that slot tells typing from other changes. Silent
 * writes raise m_silent so that the slot ignores them, and then update m_lastTime themselves.
 */
#include <YvGui/calendars/fields/YvSupportTimeEdit.h>

#include <YvGui/calendars/fields/YvTimeEdit.h>
#include <YvGui/calendars/month/CalendarLook_p.h>
#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/Polish_p.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScopedValueRollback>

#include <utility>

namespace YVGUI {

namespace {

// The values are also indexes into m_fields; PartAt() gives -1, which is below Hour, for anything
// else.
enum Part { Hour, Minute, Second };

constexpr int kBoxHeight = 32;
constexpr int kColonWidth = 20;
constexpr int kDigitsPerPart = 2;

/// \a time with all parts but \a part at zero, as the field of that part holds it.
QTime PartOf(QTime time, Part part)
{
    // 14:25:36 gives 00:25:00 for Minute. A null time has parts of -1, so the result is invalid
    // too.
    return {part == Hour ? time.hour() : 0, part == Minute ? time.minute() : 0, part == Second ? time.second() : 0};
}

void AddColon(QLayout* row, const char* objectName)
{
    auto* colon = AddNamed<QLabel>(row, objectName);
    colon->setText(QCoreApplication::translate("YvSupportTimeEdit", ":"));
    colon->setFixedWidth(kColonWidth);
    colon->setAlignment(Qt::AlignCenter);
}

YvTimeEdit* AddField(QLayout* row, const char* objectName, const char* format)
{
    auto* field = AddNamed<YvTimeEdit>(row, objectName);
    field->setDisplayFormat(QLatin1String(format));
    field->setMaximumWidth(BySkin(70, 78));
    field->setFixedHeight(BySkin(28, kBoxHeight));
    field->setProperty("State", "Arrow-Hide");
    return field;
}

} // namespace

class YvSupportTimeEditPrivate
{
public:
    explicit YvSupportTimeEditPrivate(QWidget* owner);

    void WritePart(QTime time, Part part);
    void WriteSilently(QTime time);
    /// The Part that \a object is the field of, or -1.
    int PartAt(QObject* object) const { return m_fields.indexOf(qobject_cast<YvTimeEdit*>(object)); }
    void LeavePart(int part);
    /// Whether \a key is used up.
    bool PressKey(int part, int key);

    QWidget* m_box = nullptr;
    QVector<YvTimeEdit*> m_fields;
    // True after a digit key, false after another key or a mouse button, so stepping a value with
    // the arrows does not move the focus on.
    bool m_typing = false;
    bool m_silent = false;
    // The whole time last set or reported. It starts null, so a first SetEditTime() with once set
    // emits even for 00:00:00.
    QTime m_lastTime;
};

YvSupportTimeEditPrivate::YvSupportTimeEditPrivate(QWidget* owner)
{
    SetUpForm(owner, QStringLiteral("YvSupportTimeEdit"), BySkin(QSize(198, 49), QSize(198, kBoxHeight)),
              QCoreApplication::translate("YvSupportTimeEdit", "CSupportTimeEdit"));
    owner->setMinimumSize(100, BySkin(0, kBoxHeight));
    owner->setMaximumSize(BySkin(QSize(264, QWIDGETSIZE_MAX), QSize(274, kBoxHeight)));

    QVBoxLayout* column = MakeColumn("verticalLayout", owner);
    column->addItem(VerticalSpacer(20, 40));
    m_box = AddStrip(column, "widgetTime", kBoxHeight);
    column->addItem(VerticalSpacer(20, 40));

    QHBoxLayout* row = MakeRow("horizontalLayout");
    MakeRow("horizontalLayout_2", m_box)->addLayout(row);
    m_fields << AddField(row, "timeEditHour", "HH");
    AddColon(row, "label");
    m_fields << AddField(row, "timeEditMiniute", "mm");
    AddColon(row, "label_2");
    m_fields << AddField(row, "timeEditSecond", "ss");
}

void YvSupportTimeEditPrivate::WritePart(QTime time, Part part)
{
    // Writing the same value again would wipe out a first digit that the user has typed.
    const QTime value = PartOf(time, part);
    if (m_fields[part]->time() != value)
        m_fields[part]->setTime(value);
}

void YvSupportTimeEditPrivate::WriteSilently(QTime time)
{
    const QScopedValueRollback silence(m_silent, true);
    for (const Part part : {Hour, Minute, Second})
        WritePart(time, part);
}

// Second has no successor and just drops the focus. A part of -1 is not allowed here, so the
// callers test for it.
void YvSupportTimeEditPrivate::LeavePart(int part)
{
    if (part == Second) {
        m_fields[part]->clearFocus();
        return;
    }
    m_fields[part + 1]->setFocus(Qt::OtherFocusReason);
    // Unless its two digits are selected, the field has no room for another.
    m_fields[part + 1]->selectAll();
}

bool YvSupportTimeEditPrivate::PressKey(int part, int key)
{
    m_typing = key >= Qt::Key_0 && key <= Qt::Key_9;
    // The filter runs before the field, so the Backspace that deletes the last digit still finds
    // text and stays; the next one goes back a part.
    if (key == Qt::Key_Backspace && part > Hour && m_fields[part]->text().isEmpty())
        m_fields[part - 1]->setFocus(Qt::OtherFocusReason);
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;

    if (part >= Hour)
        LeavePart(part);
    // Used up even on the box, so that Enter does not travel on to a parent, such as a dialog with
    // a default button.
    return true;
}

YvSupportTimeEdit::YvSupportTimeEdit(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvSupportTimeEditPrivate>(this))
{
    m_d->m_box->installEventFilter(this);
    for (YvTimeEdit* field : qAsConst(m_d->m_fields)) {
        field->installEventFilter(this);
        connect(field, &QTimeEdit::timeChanged, this, &YvSupportTimeEdit::OnTimeEditChanged);
    }
}

YvSupportTimeEdit::~YvSupportTimeEdit()
{
    // A field that loses the focus as it dies may still settle its value.
    for (YvTimeEdit* field : qAsConst(m_d->m_fields))
        field->disconnect(this);
}

QTime YvSupportTimeEdit::GetEditTime() const
{
    const QVector<YvTimeEdit*>& fields = m_d->m_fields;
    return {fields[Hour]->time().hour(), fields[Minute]->time().minute(), fields[Second]->time().second()};
}

void YvSupportTimeEdit::SetEditTime(const QTime& time, bool once)
{
    if (once) {
        // Kept because the silent write replaces m_lastTime; at most one signal follows, for the
        // complete time.
        const QTime before = m_d->m_lastTime;
        SetEditTimeSilence(time);
        if (m_d->m_lastTime != before)
            emit SgnTimeChanged(m_d->m_lastTime);
        return;
    }

    // Copied because the argument is a reference, and a slot may change its source between the
    // writes.
    const QTime wanted = time;
    const QPointer alive(this);
    // Each changed part emits on its own: going from 10:20:30 to 11:21:31 reports 11:20:30,
    // 11:21:30 and 11:21:31.
    for (const Part part : {Hour, Minute, Second}) {
        m_d->WritePart(wanted, part);
        if (!alive)
            return;
    }
    m_d->m_lastTime = GetEditTime();
}

void YvSupportTimeEdit::SetEditTimeSilence(const QTime& time)
{
    m_d->WriteSilently(time);
    m_d->m_lastTime = GetEditTime();
}

bool YvSupportTimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    const int part = m_d->PartAt(watched);
    if (part < Hour && watched != m_d->m_box)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        m_d->m_typing = false;
        break;
    case QEvent::KeyPress:
        return m_d->PressKey(part, static_cast<QKeyEvent*>(event)->key());
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        if (part > Hour)
            SetStyleProperty(m_d->m_fields[Hour], "State", "Arrow-Hide");
        if (part >= Hour)
            SetStyleProperty(m_d->m_fields[part], "State",
                             event->type() == QEvent::HoverEnter ? "Arrow-Show" : "Arrow-Hide");
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // When the focus moves between fields, Qt sends FocusOut before FocusIn, so the box ends
        // up as FocusIn.
        SetStyleProperty(m_d->m_box, "Status", event->type() == QEvent::FocusIn ? "FocusIn" : "FocusOut");
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void YvSupportTimeEdit::OnTimeEditChanged(QTime)
{
    if (m_d->m_silent)
        return;

    // Found before the signal, because a slot may delete this widget, after which sender() cannot
    // be called.
    const int part = m_d->PartAt(sender());
    const QPointer alive(this);
    // The new time is stored before the signal, so a slot that sets the same time again causes no
    // second one.
    if (const QTime time = GetEditTime(); std::exchange(m_d->m_lastTime, time) != time)
        emit SgnTimeChanged(time);
    if (!alive || !m_d->m_typing || (part != Hour && part != Minute))
        return;

    // Typing 14 over the hour: after the 1 the text has one digit and the focus stays; after the 4
    // it has two, and Minute is next.
    if (m_d->m_fields[part]->text().trimmed().size() == kDigitsPerPart)
        m_d->LeavePart(part);
}

} // namespace YVGUI

#include "moc_YvSupportTimeEdit.cpp"
