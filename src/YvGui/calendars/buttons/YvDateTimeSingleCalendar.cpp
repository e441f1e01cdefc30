/*
 * Joins a checkable button, a line edit laid over its text and a calendar in a tool window into
 * one field for a date and time. A pick in the pop-up arrives at OnDateTimeChanged(), typed text
 * at OnLineEditChanged(), and both store the result in m_value. Whatever closes the pop-up, its
 * Hide event ends up in eventFilter(), which puts the pop-up back on m_value, hides the edit and
 * unchecks the button. Text and value are kept apart: m_empty says whether the text is the
 * placeholder, while m_value and the pop-up still hold a date.
 */
#include <YvGui/calendars/buttons/YvDateTimeSingleCalendar.h>

#include <YvGui/calendars/fields/FieldLook_p.h>
#include <YvGui/calendars/panels/TimeCalendarValue_p.h>
#include <YvGui/calendars/panels/YvTimeCalendar.h>
#include <YvGui/common/DropDownPlacement_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/ScreenRatio_p.h>
#include <YvGui/theme/services/Screens_p.h>

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionButton>

namespace YVGUI {

namespace {

constexpr char kClearIcon[] = ":/Style/public/Close-Secondary-n.svg";
constexpr char kRestIcon[] = ":/Style/DateTimeCalendar/Calendar-n.svg";
// Taken off the button's rectangle: a button of 200 x 32 gets an edit of 156 x 20 at (7, 6). The
// wide right margin keeps the icon uncovered, so that a click there still reaches the button.
constexpr QMargins kEditMargins(7, 6, 37, 6);

/// The calendar icon for \a state; null for a button at rest.
const char* StateIcon(QStyle::State state)
{
    // The order decides: disabled comes before checked, and checked before hovered, so an open
    // button keeps its icon under the mouse.
    if (!state.testFlag(QStyle::State_Enabled))
        return ":/Style/DateTimeCalendar/Calendar-d.svg";
    if (state.testFlag(QStyle::State_On))
        return ":/Style/DateTimeCalendar/Calendar-c.svg";
    return state.testFlag(QStyle::State_MouseOver) ? ":/Style/DateTimeCalendar/Calendar-h.svg" : nullptr;
}

/// Where a pop-up of \a size goes: right of \a button if \a screen has room there, else over or under
/// it, and never beyond the screen's edges.
QPoint PlaceBeside(const QRect& button, const QSize& size, const QRect& screen)
{
    // QRect::bottomRight() is the last pixel inside, so one more each way gives the point just
    // outside. A button of 200 x 32 at (100, 500) has its corner at (300, 532); a pop-up 250 high
    // then starts at y = 282 and its bottom is level with the button's.
    const QPoint corner = button.bottomRight() + QPoint(1, 1);
    const int raisedTop = corner.y() - size.height();
    const bool rises = raisedTop >= screen.top();
    if (corner.x() + size.width() <= screen.x() + screen.width())
        return {corner.x(), rises ? raisedTop : button.top()};
    // With no room to the right, the pop-up lines up with the button's left edge. In the example
    // above it would start at y = 250 and end right above the button.
    return MovedWithin({QPoint(button.left(), rises ? raisedTop - button.height() : corner.y()), size}, screen);
}

// A child's geometry() is relative to its parent, so the corner is mapped to compare it with the
// cursor and the screen.
QRect GlobalRect(const QWidget* widget)
{
    return {widget->mapToGlobal({}), widget->size()};
}

} // namespace

class YvDateTimeSingleCalendarPrivate
{
public:
    explicit YvDateTimeSingleCalendarPrivate(QWidget* owner)
        : m_popup(new YvTimeCalendar(owner))
        , m_edit(MakeNamed<QLineEdit>("pYvLineEdit", owner))
        , m_value(ReadValue(*m_popup))
    {
        // Unlike a Qt::Popup, a tool window does not grab mouse and keyboard, so the edit can be
        // typed in while it is open.
        m_popup->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        m_popup->SetTimeEditVisible(true);
        // The keys belong to the edit.
        m_popup->setFocusPolicy(Qt::NoFocus);
        // Showing a window normally activates it, which would take the focus from the edit.
        m_popup->setAttribute(Qt::WA_ShowWithoutActivating);
        m_popup->hide();
        m_edit->hide();
    }

    // Must be declared before m_value, whose initialiser reads the pop-up.
    YvTimeCalendar* const m_popup;
    QLineEdit* const m_edit;
    QDateTime m_value; ///< The last one set or picked, to which the pop-up returns as it closes.
    bool m_empty = true;
    QString m_placeholder;
    // Serves both to write the text and to parse what is typed. The theme is asked once, at
    // construction.
    QString m_format = YvStyleConfigMgr::Instance().GetTimeFormat();
};

YvDateTimeSingleCalendar::YvDateTimeSingleCalendar(QWidget* parent)
    : QPushButton(parent)
    , m_d(std::make_unique<YvDateTimeSingleCalendarPrivate>(this))
{
    setCheckable(true);
    TrackTabFocus(this);
    UpdatePlaceholderText(true);

    connect(this, &QPushButton::clicked, this, &YvDateTimeSingleCalendar::OnClicked);
    connect(m_d->m_edit, &QLineEdit::textChanged, this, &YvDateTimeSingleCalendar::OnLineEditChanged);
    connect(m_d->m_popup, &YvTimeCalendar::SgnDateTimeChanged, this, &YvDateTimeSingleCalendar::OnDateTimeChanged);
    connect(m_d->m_popup, &YvTimeCalendar::SgnCalendarHide, this, &YvDateTimeSingleCalendar::OnCalendarHide);
    m_d->m_popup->installEventFilter(this);
    YvMouseButtonPressFilter::Instance().Register(this);
}

YvDateTimeSingleCalendar::~YvDateTimeSingleCalendar()
{
    YvMouseButtonPressFilter::Instance().UnRegister(this);
    // The pop-up is a child and dies in the base class destructor, when m_d is already gone. Its
    // signals must not reach slots that use m_d.
    m_d->m_popup->disconnect(this);
}

QDateTime YvDateTimeSingleCalendar::GetDateTime() const
{
    return ReadValue(*m_d->m_popup);
}

void YvDateTimeSingleCalendar::SetDateTime(const QDateTime& dateTime)
{
    FillQuietly(*m_d->m_popup, dateTime);
    // Read back instead of copied from the argument, so that eventFilter() compares like with like
    // when the pop-up closes.
    m_d->m_value = GetDateTime();
    UpdatePlaceholderText(false);
}

void YvDateTimeSingleCalendar::InitDate(const QDateTime& dateTime)
{
    SetDateTime(dateTime);
    OnDateTimeChanged();
}

void YvDateTimeSingleCalendar::SetFormat(const QString& format)
{
    m_d->m_format = format;
    OnDateTimeChanged();
}

void YvDateTimeSingleCalendar::SetPlaceholderText(const QString& text)
{
    m_d->m_placeholder = text;
    // On a button with a value this leaves the text alone; the new placeholder then shows once the
    // button is cleared.
    UpdatePlaceholderText(m_d->m_empty);
}

void YvDateTimeSingleCalendar::SetDateBeforeAfterUnsel(const QDate& limit, bool after)
{
    m_d->m_popup->SetDateBeforeAfterUnsel(limit, after);
}

void YvDateTimeSingleCalendar::ClearDate() {}

void YvDateTimeSingleCalendar::MouseButtonPressEvent(QObject*)
{
    const QPoint cursor = QCursor::pos();
    // A press on the button itself is left to OnClicked(). Hiding the pop-up here would make the
    // click that follows open it again.
    if (m_d->m_popup->isVisible() && !GlobalRect(this).contains(cursor) && !GlobalRect(m_d->m_popup).contains(cursor))
        m_d->m_popup->hide();
}

bool YvDateTimeSingleCalendar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched == m_d->m_popup) {
        if (GetDateTime() != m_d->m_value)
            FillQuietly(*m_d->m_popup, m_d->m_value);
        ShowHideEdit(false);
        setChecked(false);
    }
    return QPushButton::eventFilter(watched, event);
}

void YvDateTimeSingleCalendar::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (const char* icon = StateIcon(option.state)) {
        // Outside the rest state, a button with a value shows the clear icon in place of the
        // calendar.
        PaintTrailingIcon(this, SkinPixmap(m_d->m_empty ? icon : kClearIcon, ScreenRatioOf(*this)));
        return;
    }
    PaintTrailingIcon(this, SkinPixmap(kRestIcon, ScreenRatioOf(*this)));

    const YvStyleConfigMgr& theme = YvStyleConfigMgr::Instance();
    QPainter painter(this);
    painter.setPen(theme.GetNeutralStrokeAccessible2WexColor());
    painter.drawLine(theme.GetRadiusM(), height() - 1, width() - theme.GetRadiusM() - 1, height() - 1);
}

void YvDateTimeSingleCalendar::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    UpdateLineEditPos();
}

void YvDateTimeSingleCalendar::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    UpdateLineEditPos();
}

void YvDateTimeSingleCalendar::hideEvent(QHideEvent* event)
{
    // The pop-up is a window of its own, so it does not disappear along with the button.
    m_d->m_popup->hide();
    QPushButton::hideEvent(event);
}

void YvDateTimeSingleCalendar::OnDateTimeChanged()
{
    // Stored before the pop-up is hidden below, because eventFilter() would otherwise put it back
    // on the old value.
    m_d->m_value = GetDateTime();
    setText(m_d->m_value.toString(m_d->m_format));
    UpdatePlaceholderText(false);
    m_d->m_popup->hide();
    emit SgnDateTimeChanged();
}

void YvDateTimeSingleCalendar::OnCalendarHide()
{
    m_d->m_popup->hide();
}

void YvDateTimeSingleCalendar::OnLineEditChanged(QString text)
{
    // Half-typed text is passed over. With the format yyyy-MM-dd HH:mm nothing is parsed until
    // there are 16 characters; the empty text left by clear() is skipped in the same way.
    if (text.size() != m_d->m_format.size())
        return;
    if (const QDateTime typed = QDateTime::fromString(text, m_d->m_format); typed.isValid()) {
        SetDateTime(typed);
        setText(text);
    }
}

void YvDateTimeSingleCalendar::OnClicked()
{
    // clicked() carries no position, so the cursor is asked. A click on the icon empties the text
    // but not m_value, and goes on to open the pop-up.
    if (TrailingIconRect(this, SkinPixmap(kClearIcon, ScreenRatioOf(*this))).contains(mapFromGlobal(QCursor::pos()))) {
        m_d->m_edit->clear();
        UpdatePlaceholderText(true);
    }
    // The click has already toggled the button, which would uncheck it while the pop-up is open.
    setChecked(true);

    YvTimeCalendar* popup = m_d->m_popup;
    if (popup->isVisible())
        return;
    popup->setGeometry(
        {PlaceBeside(GlobalRect(this), popup->size(), ScreenAreaAt(mapToGlobal(rect().bottomRight()))), popup->size()});
    popup->show();

    if (!m_d->m_empty) {
        // Read back, a text without seconds or a year would lose that part of the value.
        const QSignalBlocker notTyped(m_d->m_edit);
        m_d->m_edit->setText(text());
    }
    ShowHideEdit(true);
    m_d->m_edit->setFocus(Qt::OtherFocusReason);
}

void YvDateTimeSingleCalendar::UpdateLineEditPos()
{
    m_d->m_edit->setGeometry(rect() - kEditMargins);
}

void YvDateTimeSingleCalendar::UpdatePlaceholderText(bool on)
{
    // Turning the placeholder off leaves the text to the caller.
    m_d->m_empty = on;
    if (on)
        setText(m_d->m_placeholder);
    SetStyleProperty(this, "PlaceholderText", on ? "True" : "");
}

void YvDateTimeSingleCalendar::ShowHideEdit(bool show)
{
    SetStyleProperty(this, "HideText", show ? "True" : "");
    if (!show)
        m_d->m_edit->clear();
    m_d->m_edit->setVisible(show);
}

} // namespace YVGUI

#include "moc_YvDateTimeSingleCalendar.cpp"
