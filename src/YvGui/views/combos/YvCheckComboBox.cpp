/*
 * Keeps the line of a combo box in step with a list of check boxes. CheckRows tracks the boxes,
 * and the line's text, the signals and the queries are derived from it. A click on a row lands in
 * OnItemPress(), which adjusts the other rows and then rewrites the line; calls that check or
 * rename rows end in the same refresh functions. Those emit, so the box may be gone after each,
 * and m_d must not be used again before that is known. Opening and closing wrap those of
 * YvComboBox and uncheck the rows at a press on the arrow.
 */
#include <YvGui/views/combos/YvCheckComboBox.h>

#include <YvGui/controls/edits/YvComboBoxLineEdit.h>
#include <YvGui/views/combos/CheckRows_p.h>
#include <YvGui/views/combos/ComboInput_p.h>
#include <YvGui/views/combos/IdSet_p.h>
#include <YvGui/views/combos/PickerList_p.h>
#include <YvGui/views/combos/PickerText_p.h>
#include <YvGui/views/lists/YvListView.h>
#include <YvGui/views/model/YvStandardItemModel.h>

#include <QEvent>

namespace YVGUI {

namespace {

constexpr int kLineFontPixels = 14;
/// What the frame and the arrow take of the box's width.
constexpr int kRoomBesideLine = 40;
/// What QLineEdit keeps free on either side of its text.
constexpr int kLineOwnMargin = 2;
// GetCheckedData() goes by the id and not by the kind of row, so an item row with the id -1 is
// left out too.
constexpr int kSelectAllId = -1;

/// QComboBox closes its list at a release outside it, unless the box itself saw the press. A press
/// on the line it does not see, so the list would close as soon as it had opened. Any later press
/// outside has closed the list before its release comes.
class ReleaseBlocker : public QObject
{
public:
    explicit ReleaseBlocker(QWidget* listWindow)
        : QObject(listWindow)
    {
        // The window owns the filter, which therefore lives as long as what it watches.
        listWindow->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MouseButtonRelease; }
};

} // namespace

/// The functions that emit return whether the box has survived the host's slots.
class YvCheckComboBoxPrivate
{
public:
    explicit YvCheckComboBoxPrivate(YvCheckComboBox* box);

    bool ShowText();
    bool ShowAndReport();
    bool UpdateShowText();

    std::vector<CheckRow*> RowsWithId(const QVariant& id);
    std::vector<CheckRow*> CheckedRows();
    void SetEveryRowChecked(bool checked);
    bool UncheckIfPointedAt();
    bool IsPointerOverList() const;

    YvCheckComboBox* const m_box;
    // QComboBox deletes its view, line or model when the host sets another one, so each of these
    // may turn null.
    const QPointer<YvListView> m_pListView;
    const QPointer<YvComboBoxLineEdit> m_pLineEdit;
    const QPointer<YvStandardItemModel> m_pModel;
    // Must be declared after the list and the model, from which it is built. Being made before
    // setModel(), it also hears of removed rows before QComboBox does.
    CheckRows m_rows;
    bool m_bSingleSelect = false;
};

YvCheckComboBoxPrivate::YvCheckComboBoxPrivate(YvCheckComboBox* box)
    : m_box(box)
    , m_pListView(new YvListView(box))
    , m_pLineEdit(new YvComboBoxLineEdit(box))
    , m_pModel(new YvStandardItemModel(box))
    , m_rows(m_pListView, m_pModel)
{
}

// Without a line there is nothing to show or report, and the box counts as alive.
bool YvCheckComboBoxPrivate::ShowText()
{
    if (!m_pLineEdit)
        return true;

    QFont font;
    font.setPixelSize(kLineFontPixels);
    // Setting the text and emitting both run slots that may delete the box and this object, so
    // after them only locals are used.
    const QPointer<YvCheckComboBox> box = m_box;
    const QString text = m_rows.JoinChecked(&CheckRow::shownText);
    const QString shown = ShowInField(m_pLineEdit, text, QFontMetrics(font), m_pLineEdit->width());
    if (box)
        emit box->SignalItemClicked(shown);
    return box;
}

bool YvCheckComboBoxPrivate::ShowAndReport()
{
    const QPointer<YvCheckComboBox> box = m_box;
    // The order of the test matters: if ShowText() returns false, m_rows has gone with the box.
    if (ShowText() && m_rows.IsEverythingSelected())
        emit box->SgnHadSelectAllItem();
    return box;
}

bool YvCheckComboBoxPrivate::UpdateShowText()
{
    // Comes before anything is emitted, so that slots find the select-all box in agreement with
    // the rows.
    m_rows.SyncSelectAll();
    return ShowAndReport();
}

std::vector<CheckRow*> YvCheckComboBoxPrivate::RowsWithId(const QVariant& id)
{
    // Compares texts, so the number 7 finds "7" as well, and an id without a text finds every row
    // whose id has none.
    return m_rows.Rows([text = id.toString()](const CheckRow& row) { return row.Id().toString() == text; });
}

// Unlike CheckRows::CheckedItems(), this includes select-all rows.
std::vector<CheckRow*> YvCheckComboBoxPrivate::CheckedRows()
{
    return m_rows.Rows([](const CheckRow& row) { return row.box->isChecked(); });
}

void YvCheckComboBoxPrivate::SetEveryRowChecked(bool checked)
{
    // setChecked() does not emit clicked(), so OnItemPress() does not run and the caller has to
    // refresh the line.
    for (const CheckRow* row : m_rows.Rows())
        row->box->setChecked(checked);
}

/// Leaves the line as it is, by whose text YvComboBox decides whether its own clear button was hit.
bool YvCheckComboBoxPrivate::UncheckIfPointedAt()
{
    const bool pointedAt = IsPointerOnClearButton(m_box);
    if (pointedAt)
        SetEveryRowChecked(false);
    return pointedAt;
}

bool YvCheckComboBoxPrivate::IsPointerOverList() const
{
    return m_box->view()->window()->geometry().contains(QCursor::pos());
}

YvCheckComboBox::YvCheckComboBox(QWidget* parent)
    : YvComboBox(parent)
    , m_d(std::make_unique<YvCheckComboBoxPrivate>(this))
{
    InitView();
}

YvCheckComboBox::~YvCheckComboBox() = default;

void YvCheckComboBox::InitView()
{
    SetUpPickerList(m_d->m_pListView);
    // The line only shows what is checked, so it takes neither typing nor the focus.
    m_d->m_pLineEdit->setReadOnly(true);
    m_d->m_pLineEdit->setFocusPolicy(Qt::NoFocus);
    // The box pads the line, and the text is elided to the line's whole width.
    m_d->m_pLineEdit->setTextMargins(-kLineOwnMargin, 0, -kLineOwnMargin, 0);
    setLineEdit(m_d->m_pLineEdit);
    // The line makes the box editable, and Return would append its text as a row.
    setInsertPolicy(NoInsert);
    setView(m_d->m_pListView);
    setModel(m_d->m_pModel);
    // Needs the view to be in the box already, or window() would not be the pop-up.
    new ReleaseBlocker(m_d->m_pListView->window());

    // The box does not see presses on its line, so the line's clicked() stands in for them.
    connect(m_d->m_pLineEdit, &YvComboBoxLineEdit::clicked, this, &YvCheckComboBox::OnComboBoxPress);
    // Both signals are needed, because choosing the current row again emits activated() alone.
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &YvCheckComboBox::OnListViewItemClicked);
    connect(this, qOverload<int>(&QComboBox::activated), this, &YvCheckComboBox::OnListViewItemClicked);
}

void YvCheckComboBox::AppendItem(const QString& text, const QVariant& id, ItemType_e type, Qt::CheckState state,
                                 bool elide)
{
    // A partly checked state counts as unchecked.
    const Qt::CheckState twoState = state == Qt::Checked ? Qt::Checked : Qt::Unchecked;
    const YvCheckBox* checkBox = m_d->m_rows.Append(text, elide ? ElideRowText(text) : text, id, type, twoState);
    if (!checkBox)
        return;
    connect(checkBox, &QCheckBox::clicked, this, &YvCheckComboBox::OnItemPress);

    // A select-all row passes its state on to the item rows, while an item row may change whether
    // all are checked: with A and B checked, adding an unchecked C unchecks the select-all box.
    if (type == SelectAllItem)
        m_d->m_rows.SetItemsState(twoState);
    else
        m_d->m_rows.SyncSelectAll();
    // Each call may end the box's life, so the chain stops at the first false. With everything
    // checked the signal comes from UpdateShowText() and again from here.
    if (m_d->ShowText() && m_d->UpdateShowText() && m_d->m_rows.IsSelectAllChecked())
        emit SgnHadSelectAllItem();
}

void YvCheckComboBox::DeleteItem(const QVariant& id)
{
    // Persistent indexes follow their rows: with rows 1 and 3 doomed, removing row 1 turns row 3
    // into row 2. The CheckRow pointers would not outlast the first removal.
    QList<QPersistentModelIndex> doomed;
    for (const CheckRow* row : m_d->RowsWithId(id))
        doomed.append(row->index);

    const QPointer<YvCheckComboBox> alive = this;
    for (const QPersistentModelIndex& index : doomed) {
        // Removing a row may run the host's slots. If they delete the box, its model goes too and
        // the remaining indexes turn invalid, so m_d is not touched again.
        if (index.isValid())
            m_d->m_pModel->removeRow(index.row());
    }
    if (alive)
        m_d->UpdateShowText();
}

void YvCheckComboBox::ModifyItem(const QString& text, const QVariant& id)
{
    for (CheckRow* row : m_d->RowsWithId(id))
        row->SetTexts(text, text);
    m_d->UpdateShowText();
}

void YvCheckComboBox::RemoveAllItem()
{
    if (m_d->m_pLineEdit)
        m_d->m_pLineEdit->setToolTip({});
    if (m_d->m_pModel)
        m_d->m_pModel->clear();
}

void YvCheckComboBox::SetSelectIndex(const QVector<QVariant>& ids)
{
    const IdSet wanted(ids);
    for (const CheckRow* row : m_d->m_rows.Rows()) {
        if (wanted.Contains(row->Id()))
            row->box->setChecked(true);
    }
    // Not UpdateShowText(), which would also change the select-all row.
    m_d->ShowAndReport();
}

void YvCheckComboBox::SetAllCheckState(bool checked)
{
    m_d->SetEveryRowChecked(checked);
    m_d->ShowAndReport();
}

void YvCheckComboBox::SetSingleSelectFlag(bool single)
{
    m_d->m_bSingleSelect = single;
}

void YvCheckComboBox::SetComboBoxText(QString& text)
{
    if (m_d->m_pLineEdit)
        m_d->m_pLineEdit->setText(text);
}

bool YvCheckComboBox::IsCheckAllItem() const
{
    return m_d->m_rows.IsSelectAllChecked();
}

int YvCheckComboBox::FindStrText(const QString& text) const
{
    const auto found = m_d->m_rows.Rows([&text](const CheckRow& row) { return row.shownText == text; });
    return found.empty() ? -1 : found.front()->index.row();
}

void YvCheckComboBox::GetAllCheckedData(std::vector<QVariant>& ids) const
{
    for (const CheckRow* row : m_d->CheckedRows())
        ids.push_back(row->Id());
}

void YvCheckComboBox::GetCheckedData(std::vector<QVariant>& ids) const
{
    for (const CheckRow* row : m_d->CheckedRows()) {
        if (row->Id() != kSelectAllId)
            ids.push_back(row->Id());
    }
}

void YvCheckComboBox::GetAllCheckedDetail(std::vector<RolesInfo>& rows) const
{
    for (const CheckRow* row : m_d->CheckedRows())
        rows.push_back({row->Id().toString().toStdString(), row->fullText.toLocal8Bit().toStdString(), {}, 0});
}

void YvCheckComboBox::resizeEvent(QResizeEvent* event)
{
    YvComboBox::resizeEvent(event);
    if (m_d->m_pListView)
        m_d->m_pListView->setFixedWidth(width());
    // A box 200 pixels wide leaves 160 for the line; from 40 down the line gets 0.
    if (m_d->m_pLineEdit)
        m_d->m_pLineEdit->setFixedWidth(std::max(0, width() - kRoomBesideLine));
    // What fits depends on the line's new width, so every resize rewrites the line and emits
    // SignalItemClicked().
    m_d->UpdateShowText();
}

void YvCheckComboBox::showPopup()
{
    const QPointer<YvCheckComboBox> alive = this;
    // Unchecks before the signal, so that slots of showingPopup() already find the rows unchecked.
    const bool unchecked = m_d->UncheckIfPointedAt();
    emit showingPopup();
    if (alive)
        YvComboBox::showPopup();
    if (alive && unchecked)
        m_d->UpdateShowText();
}

void YvCheckComboBox::hidePopup()
{
    // A list that is closed or sliding shut has nothing to uncheck or announce, but the base class
    // still has to get the call.
    if (!IsListOpen()) {
        YvComboBox::hidePopup();
        return;
    }
    // A box that is hidden or disabled takes its list with it, wherever the pointer is.
    if (isVisible() && isEnabled() && m_d->IsPointerOverList())
        return;

    const QPointer<YvCheckComboBox> alive = this;
    const bool unchecked = m_d->UncheckIfPointedAt();
    emit hidingPopup();
    if (alive)
        YvComboBox::hidePopup();
    if (alive && unchecked)
        m_d->UpdateShowText();
}

void YvCheckComboBox::OnComboBoxPress()
{
    // A list that is sliding shut counts as closed, so a press during the slide opens it again.
    if (IsListOpen())
        hidePopup();
    else
        showPopup();
}

void YvCheckComboBox::OnItemPress()
{
    // Called other than by a signal there is no sender, and nothing happens.
    auto* clicked = qobject_cast<YvCheckBox*>(sender());
    if (!clicked)
        return;

    CheckRows& rows = m_d->m_rows;
    if (clicked == rows.SelectAllBox()) {
        // The clicked box has already changed its state, which the item rows now take over.
        rows.SetItemsState(clicked->checkState());
        if (m_d->ShowText() && rows.IsSelectAllChecked())
            emit SgnHadSelectAllItem();
        return;
    }
    // A click on the one checked row has just unchecked it; CheckOnly() checks it again, so a
    // click always leaves its row chosen.
    if (m_d->m_bSingleSelect)
        rows.CheckOnly(clicked);
    m_d->UpdateShowText();
}

void YvCheckComboBox::OnListViewItemClicked(int)
{
    // QComboBox has just put the row's own text, which is empty, into the line.
    m_d->UpdateShowText();
}

} // namespace YVGUI

#include "moc_YvCheckComboBox.cpp"
