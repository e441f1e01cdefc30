/*
 * Builds the widgets of a panel with two calendars side by side, one for each end of a range,
 * above a row of buttons. The constructor makes frame, halves and buttons in that order and hides
 * what the skin does not use. It connects no signals: the owner reaches the widgets through the
 * public pointers. ShowTimeRows() may follow later and changes the fixed height along with the
 * time fields.
 */
#include <YvGui/calendars/panels/RangeCalendarForm_p.h>

#include <YvGui/calendars/panels/PanelLook_p.h>
#include <YvGui/calendars/panels/YvCalendarEx.h>
#include <YvGui/calendars/panels/YvSectionCalendar.h>
#include <YvGui/common/Boxes_p.h>
#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/controls/buttons/YvTextPushButton.h>

#include <QLabel>

namespace YVGUI {

namespace {

constexpr int kTitleHeight = 36;

struct HalfNames
{
    const char* column;
    const char* title;
    const char* titleLayout;
    const char* label;
    const char* half;
};

// Skins know the two titles by these crossed names.
constexpr HalfNames kStartNames{"verticalLayout_2", "wgtEndTitle", "horizontalLayout_2", "labEnd", "m_pCalendarStart"};
constexpr HalfNames kEndNames{"verticalLayout_3", "wgtStartTitle", "horizontalLayout_3", "labStart", "m_pCalendarEnd"};

// Stacks a title strip on one calendar and returns the calendar. The title is created in each
// skin, but hidden outside the white-blue one.
YvSectionCalendar* AddHalf(QBoxLayout* halves, const HalfNames& names, const QString& text)
{
    QVBoxLayout* column = MakeColumn(names.column);
    halves->addLayout(column);

    QWidget* title = AddStrip(column, names.title, kTitleHeight);
    title->setMinimumWidth(300);
    title->setHidden(!IsWhiteBlueSkin());
    auto* label = AddNamed<QLabel>(MakeRow(names.titleLayout, title, 0, {12, 0, 0, 0}), names.label);
    label->setFixedHeight(kTitleHeight);
    label->setText(text);

    auto* half = AddNamed<YvSectionCalendar>(column, names.half);
    half->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Takes up spare height, so that title and calendar stay together at the top.
    column->addStretch();
    return half;
}

// For the skins other than the white-blue one. Without time fields, the height of one time row
// comes off, as the halves stand side by side: 342 - 44 = 298, or 424 - 56 = 368.
int PlainPanelHeight(bool withTime)
{
    return BySkin(342, 424) - (withTime ? 0 : TimeRowHeight());
}

} // namespace

RangeCalendarForm::RangeCalendarForm(QWidget* panel)
    : m_panel(panel)
{
    SetUpForm(panel, QStringLiteral("YvCalendarEx"), BySkin(QSize(528, 340), QSize(616, 476)));
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    panel->setMinimumWidth(BySkin(528, 610));
    panel->setMaximumWidth(BySkin(606, 616));
    panel->setFixedHeight(IsWhiteBlueSkin() ? 469 : PlainPanelHeight(true));

    frame = AddPanelFrame(panel, "verticalLayout");
    QVBoxLayout* column = MakeColumn("verticalLayout_4", frame);
    QWidget* centre = AddNamed(column, "centerWidget");
    centre->setSizePolicy(panel->sizePolicy());
    column->setAlignment(centre, Qt::AlignHCenter);

    QHBoxLayout* halves = MakeRow("horizontalLayout_4", centre);
    startHalf = AddHalf(halves, kStartNames, YvCalendarEx::tr("Start Time"));
    endHalf = AddHalf(halves, kEndNames, YvCalendarEx::tr("End Time"));
    AddButtonRow(column);
}

void RangeCalendarForm::ShowTimeRows(bool visible)
{
    startHalf->SetTimeEditVisible(visible);
    endHalf->SetTimeEditVisible(visible);
    // Here the buttons stay as they are, and only the height follows the time fields.
    if (!IsWhiteBlueSkin()) {
        m_panel->setFixedHeight(PlainPanelHeight(visible));
        return;
    }

    // In this skin, a panel whose time rows the host has set either way has no buttons.
    m_buttonRow->hide();
    m_buttonRow->setFixedHeight(48);
    m_buttonRow->layout()->setContentsMargins(12, 0, 12, 0);
    m_panel->setFixedHeight(visible ? 412 : 356);
}

// The form is no QObject, so its texts are looked up through YvCalendarEx::tr().
void RangeCalendarForm::AddButtonRow(QLayout* column)
{
    m_buttonRow = AddStrip(column, "wgOperate", 40);
    QHBoxLayout* row = MakeRow("horizontalLayout_5", m_buttonRow, 12, {8, 0, 8, 0});

    shortcuts = AddNamed(row, "wgtShortcut");
    QHBoxLayout* quick = MakeRow("horizontalLayout", shortcuts, 10);
    halfHour = AddPanelButton<YvTextPushButton>(quick, "btnHarfHour", YvCalendarEx::tr("Nearly half an hour"));
    oneHour = AddPanelButton<YvTextPushButton>(quick, "btnOneHour", YvCalendarEx::tr("Nearly an hour"));
    twoHours = AddPanelButton<YvTextPushButton>(quick, "btnTwoHour", YvCalendarEx::tr("Nearly two hours"));
    today = AddPanelButton<YvTextPushButton>(quick, "btnToday", YvCalendarEx::tr("Today"));
    row->addItem(HorizontalSpacer(5, 20));

    reset = AddPanelButton<YvSubPushButton>(row, "btnResseting", YvCalendarEx::tr("Resetting"));
    reset->setMinimumWidth(kPanelButtonWidth);
    ok = AddPanelButton<YvPushButton>(row, "btnOk", YvCalendarEx::tr("OK"));
    ok->setFixedWidth(kPanelButtonWidth);
    // The width is fixed, so a longer translation may not fit; the tool tip has it whole.
    ok->setToolTip(ok->text());

    // Hidden rather than left out, so that the pointers to these widgets are set in each skin.
    shortcuts->setHidden(!IsWhiteBlueSkin());
    reset->setHidden(!IsWhiteBlueSkin());
}

} // namespace YVGUI
