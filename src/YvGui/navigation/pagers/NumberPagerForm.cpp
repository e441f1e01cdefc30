/*
 * Builds the row of widgets of the numbered pager and later fills its page buttons from a
 * PageWindow. The constructor lays out the total on the left and, after a spacer, a box with the
 * buttons, the page size list and the go-to edit, and the member functions it calls store these
 * widgets in the form's fields. Show() then writes numbers and visibility, relying on the order in
 * which AddButtons() filled the pages list. No signal is connected here; that is left to the
 * holder of the form.
 */
#include <YvGui/navigation/pagers/NumberPagerForm_p.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/controls/buttons/YvPageNumButton.h>
#include <YvGui/controls/edits/YvLineEdit.h>
#include <YvGui/navigation/pagers/PagerParts_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/views/combos/YvComboBox.h>

#include <QLabel>

namespace YVGUI {

namespace {

constexpr QSize kFormSize(797, kPagerHeight);
constexpr int kTextHeight = 20;
constexpr int kControlSpacing = 2;
constexpr int kPageSizeMinimumWidth = 75;
constexpr int kPageSizeMaximumWidth = 120;
constexpr int kGoToLabelWidth = 30;
constexpr int kGoToWidth = 48;
constexpr int kPageLabelWidth = 24;

QLabel* AddLabel(QHBoxLayout* row, const char* objectName, const QString& text, QWidget* parent)
{
    QLabel* label = MakePlainLabel(objectName, parent);
    label->setText(text);
    row->addWidget(label);
    return label;
}

// Returns its argument, so that a label can be made, sized and put into a list in one expression,
// as AddGoTo() does.
QLabel* Centered(QLabel* label, int width)
{
    label->setFixedSize(width, kPagerControlSize);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A template because the arrows, the jumps and the page numbers are of different classes; the
// caller gets the concrete type back for its list or field.
template<typename Button>
Button* AddButton(QHBoxLayout* row, const char* objectName, QWidget* parent)
{
    auto* button = MakePagerButton<Button>(objectName, parent);
    row->addWidget(button);
    return button;
}

void ShowPage(YvPageNumButton* button, const PageWindow::Button& page)
{
    // The number 0 means no page. The text is emptied then, so that no old number stays behind on
    // the hidden button.
    button->SetAdaptiveText(page.number > 0 ? QString::number(page.number) : QString());
    button->setVisible(page.shown);
}

} // namespace

NumberPagerForm::NumberPagerForm(QWidget* pager)
{
    SetUpForm(pager, "YvNumberPageCtrl", kFormSize, tr("YvNumberPageCtrl"));
    pager->setFixedHeight(kPagerHeight);

    QHBoxLayout* row = MakeRow("horizontalLayout_4", pager, YvStyleConfigMgr::Instance().GetSpacing02());
    AddTotal(row, pager);
    row->addItem(HorizontalSpacer(40, 20));

    auto* controls = MakeNamed<QWidget>("horizontalLayoutW", pager);
    // Keeps "previous" on the left and "next" on the right even where the application runs from
    // right to left.
    controls->setLayoutDirection(Qt::LeftToRight);
    row->addWidget(controls);

    // Made without a parent, since addLayout() gives it one.
    QHBoxLayout* controlRow = MakeRow("horizontalLayout_2", nullptr, kControlSpacing);
    MakeRow("horizontalLayout_3", controls)->addLayout(controlRow);
    controlRow->addItem(HorizontalSpacer(40, 20));
    AddButtons(controlRow, controls);
    AddPageSize(controlRow, controls);
    AddGoTo(controlRow, controls);
}

void NumberPagerForm::Show(const PageWindow& window) const
{
    jumpBack->setVisible(window.jumpBack);
    // Index 0 is the button for page 1, so middle button i is at i + 1: the five take 1 to 5, and
    // the last page is at 6.
    for (int i = 0; i < PageWindow::kMiddleButtons; ++i)
        ShowPage(pages.at(i + 1), window.middle[i]);
    jumpOn->setVisible(window.jumpOn);
    ShowPage(pages.last(), window.last);
}

void NumberPagerForm::AddTotal(QHBoxLayout* row, QWidget* parent)
{
    QLabel* before = AddLabel(row, "lbTotalFirst", tr("Total"), parent);
    number = AddLabel(row, "lebelNumber", {}, parent);
    QLabel* after = AddLabel(row, "lbTotalLast", tr("Record(s)"), parent);
    number->setFixedHeight(kTextHeight);
    after->setFixedHeight(kTextHeight);
    // Listed together so that the words are hidden and shown along with the number.
    totalTexts = {before, number, after};
}

void NumberPagerForm::AddButtons(QHBoxLayout* row, QWidget* parent)
{
    // The order of these calls is the order on the screen and also that of the pages list, which
    // Show() reads by position.
    previous = AddButton<YvSubPushButton>(row, "btnPrePage", parent);
    pages << AddButton<YvPageNumButton>(row, "btnPageFirst", parent);
    jumpBack = AddButton<YvGhostButton>(row, "btnPrePages", parent);
    for (const char* name : {"btnPage_1", "btnPage_2", "btnPage_3", "btnPage_4", "btnPage_5"})
        pages << AddButton<YvPageNumButton>(row, name, parent);
    jumpOn = AddButton<YvGhostButton>(row, "btnNextPages", parent);
    pages << AddButton<YvPageNumButton>(row, "btnPageLast", parent);
    next = AddButton<YvSubPushButton>(row, "btnNextPage", parent);

    // Page 1 exists whatever the total is, so its text is set once and Show() leaves this button
    // alone.
    pages.first()->SetAdaptiveText(QStringLiteral("1"));
    // Translation keys: "forwards" means towards the front of the list.
    jumpBack->setToolTip(tr("Jump 5 pages forwards"));
    jumpOn->setToolTip(tr("Jump 5 pages backwards"));
    SetArrowIcons(previous, next);
}

void NumberPagerForm::AddPageSize(QHBoxLayout* row, QWidget* parent)
{
    pageSize = MakeNamed<YvComboBox>("cmbPageSize", parent);
    pageSize->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    pageSize->setMinimumSize(kPageSizeMinimumWidth, kPagerControlSize);
    pageSize->setMaximumSize(kPageSizeMaximumWidth, kPagerControlSize);
    // The box grows with its longest entry, within the minimum and maximum set above.
    pageSize->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    pageSize->SetClearButtonVisible(false);
    row->addWidget(pageSize);
}

void NumberPagerForm::AddGoTo(QHBoxLayout* row, QWidget* parent)
{
    goToParts << Centered(AddLabel(row, "lbGoto", tr("Go to"), parent), kGoToLabelWidth);
    goTo = MakePageEdit("leGoto", kGoToWidth, parent);
    row->addWidget(goTo);
    goToParts << goTo << Centered(AddLabel(row, "lbPage", tr("page"), parent), kPageLabelWidth);
}

} // namespace YVGUI
