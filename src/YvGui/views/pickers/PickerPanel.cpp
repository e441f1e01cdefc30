/*
 * Holds the parts that picker panels are put together from: the window set-up, the frame with its
 * body, the list, and the bars with their search field. A panel is set up first, then given a
 * PanelFrame, whose column takes the bars and whose body can hold the list. PickerListHeight()
 * gives the height that the rows need.
 */
#include <YvGui/views/pickers/PickerPanel_p.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/views/combos/PickerList_p.h>
#include <YvGui/views/lists/YvListView.h>
#include <YvGui/views/pickers/YvSearchEdit.h>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr int kListMargins = 6;
constexpr int kSearchHeight = 32;

} // namespace

int PickerListHeight(int rows, int visibleRows)
{
    // Three rows with eight visible give 3 * 36 + 6 = 114, and twenty rows give 8 * 36 + 6 = 294.
    // Without rows only the 6 pixels of margins remain.
    return std::min(rows, visibleRows) * kPickerRowHeight + kListMargins;
}

void SetUpPickerForm(QWidget* form, const char* objectName, const QSize& size)
{
    SetUpForm(form, QLatin1String(objectName), size, QStringLiteral("YvSearchComboBox"));
}

void SetUpPickerPanel(QWidget* panel, const char* objectName, const QSize& size)
{
    SetUpPickerForm(panel, objectName, size);
    // Changing the flags hides a widget that is on screen, so this belongs before the first show.
    // A plain PickerPopup carries the flags over when it reparents its container, while a shadowed
    // one drops them.
    panel->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    SetUpRoundedWindow(panel, YvStyleConfigMgr::Instance().GetRadiusM());
}

PanelFrame::PanelFrame(QWidget* panel)
    : frame(MakeNamed<QWidget>("widget", panel))
    , column(MakeColumn("verticalLayout", frame, 0, {1, 1, 1, 1}))
    , body(MakeNamed<QWidget>("wgtBg", frame))
{
    MakeRow("horizontalLayout_2", panel)->addWidget(frame);
    body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column->addWidget(body);
}

YvListView* AddPickerList(QWidget* parent, const char* layoutName, QAbstractItemModel* model)
{
    auto* list = MakeNamed<YvListView>("listView", parent);
    MakeRow(layoutName, parent)->addWidget(list);
    SetUpPickerList(list);
    // The panels' heights leave no room for this bar, and a row's tool tip has its whole text.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With a single row, the least height that a list asks for would squeeze the bars.
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // A Qt view does not own its model, so the model needs an owner elsewhere.
    list->setModel(model);
    return list;
}

QWidget* AddPanelBar(QBoxLayout* column, const char* objectName, int height, int position)
{
    // The column must already be set on a widget, or the bar gets no parent here. In a PanelFrame,
    // position 0 puts the bar above the body and -1 puts it below.
    auto* bar = MakeNamed<QWidget>(objectName, column->parentWidget());
    bar->setFixedHeight(height);
    column->insertWidget(position, bar);
    return bar;
}

YvSearchEdit* AddPanelSearch(QBoxLayout* layout)
{
    auto* search = MakeNamed<YvSearchEdit>("wgtSearch", layout->parentWidget());
    search->setFixedHeight(kSearchHeight);
    layout->addWidget(search);
    return search;
}

} // namespace YVGUI
