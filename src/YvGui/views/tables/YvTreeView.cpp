/*
 * Shows a tree and carries check states through it by way of the model's own change reports. A
 * changed item arrives in dataChanged, which writes the state down to the children and then a
 * summary to the parent; the report of that write brings the parent into dataChanged in turn. The
 * climb ends where a parent needs no new state, so it relies on the model staying silent about
 * writes that change nothing. Inserted and removed rows start the same climb from their parent.
 * Settings, colours and the tally of children live in the private object.
 */
#include <YvGui/views/tables/YvTreeView.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/views/delegates/YvBaseViewItemDelegate.h>
#include <YvGui/views/model/CheckTally_p.h>

namespace YVGUI {

namespace {

// Two checked children and one unchecked give PartiallyChecked, three checked give Checked, and no
// children at all give Unchecked. Children counted as other have no say.
Qt::CheckState ChildrenSummary(const CheckCounts& children)
{
    if (children.partly > 0 || (children.checked > 0 && children.unchecked > 0))
        return Qt::PartiallyChecked;
    return children.checked > 0 ? Qt::Checked : Qt::Unchecked;
}

// Serves the case where a child has just been unchecked. Here children counted as other do matter:
// one of them beside two unchecked ones gives PartiallyChecked, where ChildrenSummary would give
// Unchecked.
Qt::CheckState SummaryAfterUncheck(const CheckCounts& children)
{
    return children.checked + children.partly + children.other > 0 ? Qt::PartiallyChecked : Qt::Unchecked;
}

/// Visits \a index and everything below it, each item before its children.
template<typename Visit>
void VisitSubtree(const QAbstractItemModel& model, const QModelIndex& index, const Visit& visit)
{
    // The visit comes first and rowCount is asked again on each pass, so rows that the visit
    // itself fetches are walked too.
    visit(index);
    for (int row = 0; row < model.rowCount(index); ++row) {
        if (const QModelIndex child = model.index(row, 0, index); child.isValid())
            VisitSubtree(model, child, visit);
    }
}

} // namespace

class YvTreeViewPrivate
{
public:
    explicit YvTreeViewPrivate(YvTreeView* tree)
        : m_tree(tree)
    {
    }

    // Null if the view's delegate is of another class, so callers have to check.
    YvBaseViewItemDelegate* Delegate() const { return qobject_cast<YvBaseViewItemDelegate*>(m_tree->itemDelegate()); }
    bool Propagates(const QModelIndex& index) const;
    bool Write(const QModelIndex& index, uint state);
    void WriteSummary(const QModelIndex& parent, const CheckTally::Rule& rule);
    void UpdateParentOf(const QModelIndex& child);

    YvTreeView* const m_tree;
    bool m_bAutoChangeCheckbox = true;
    QColor m_colorHoverDisabledItem;
    QColor m_colorItemHover;
    QColor m_colorItemSelected;
    YvDrawTreeViewBranchesDelegate* m_pDrawBranchesDelegate = nullptr;
    CheckTally m_tally;
};

bool YvTreeViewPrivate::Propagates(const QModelIndex& index) const
{
    return m_bAutoChangeCheckbox && m_tree->model() && HasCheckState(index);
}

bool YvTreeViewPrivate::Write(const QModelIndex& index, uint state)
{
    return m_tree->model()->setData(index, int(state), Qt::CheckStateRole);
}

void YvTreeViewPrivate::WriteSummary(const QModelIndex& parent, const CheckTally::Rule& rule)
{
    Write(parent, m_tally.Summarize(parent, CheckStateOf(parent), rule));
}

/// The model reports the write, which carries the change one level further up.
void YvTreeViewPrivate::UpdateParentOf(const QModelIndex& child)
{
    const QModelIndex parent = child.parent();
    if (!parent.isValid())
        return;

    // A partly checked child settles the parent without counting. Otherwise the parent is written
    // only if the child's state can alter it: a checked child under a checked parent, or an
    // unchecked one under an unchecked parent, matches no branch. That keeps writes going down to
    // the children from bouncing back up.
    const uint state = CheckStateOf(child);
    const uint parentState = CheckStateOf(parent);
    if (state == Qt::PartiallyChecked)
        Write(parent, Qt::PartiallyChecked);
    else if (state == Qt::Checked && parentState < Qt::Checked)
        WriteSummary(parent, ChildrenSummary);
    else if (state == Qt::Unchecked && (parentState == Qt::PartiallyChecked || parentState == Qt::Checked))
        WriteSummary(parent, SummaryAfterUncheck);
}

YvTreeView::YvTreeView(QWidget* parent)
    : YvBaseView(parent)
    , m_d(std::make_unique<YvTreeViewPrivate>(this))
{
    SetHorizontalGridVisible(false);
    SetVerizontalGridVisible(false);
}

// Defined here because unique_ptr needs the complete YvTreeViewPrivate to delete it.
YvTreeView::~YvTreeView() = default;

void YvTreeView::setModel(QAbstractItemModel* model)
{
    QAbstractItemModel* const old = this->model();
    // Setting the same model again must not connect the slots twice, or one insertion would be
    // summarised twice.
    if (model == old)
        return;
    if (old) {
        disconnect(old, &QAbstractItemModel::rowsInserted, this, &YvTreeView::OnUpdateCheckState);
        disconnect(old, &QAbstractItemModel::rowsRemoved, this, &YvTreeView::OnUpdateCheckState);
    }

    // The tally changes over before the view does, so that work set off by the base class finds it
    // on the new model.
    m_d->m_tally.SetModel(model);
    YvBaseView::setModel(model);
    if (model) {
        // The slot takes just the first argument of these signals, which is the parent of the
        // rows, and so the parent is summarised anew.
        connect(model, &QAbstractItemModel::rowsInserted, this, &YvTreeView::OnUpdateCheckState);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &YvTreeView::OnUpdateCheckState);
    }
}

void YvTreeView::SetAutoChangeCheckbox(bool on)
{
    m_d->m_bAutoChangeCheckbox = on;
}

void YvTreeView::SetDrawBranchesDelegate(YvDrawTreeViewBranchesDelegate* delegate)
{
    m_d->m_pDrawBranchesDelegate = delegate;
}

void YvTreeView::ExpandAll(const QModelIndex& index)
{
    if (!model())
        return;
    // While a layout is pending, expand() only takes a note, and fetches no children either.
    scheduleDelayedItemsLayout();
    // Fetching right after expanding lets VisitSubtree go on into the rows that have just arrived.
    VisitSubtree(*model(), index, [this](const QModelIndex& item) {
        expand(item);
        if (model()->canFetchMore(item))
            model()->fetchMore(item);
    });
}

void YvTreeView::CollapseAll(const QModelIndex& index)
{
    if (!model())
        return;
    scheduleDelayedItemsLayout();
    VisitSubtree(*model(), index, [this](const QModelIndex& item) { collapse(item); });
}

bool YvTreeView::GetExpandState(ExpandState& state, const QModelIndex& index) const
{
    const int rows = model() ? model()->rowCount(index) : 0;
    if (rows <= 0)
        return false;

    // The item's own state is the yardstick, and children without rows of their own do not count.
    // An expanded item over a collapsed child that has rows yields PartlyExpanded, which ends the
    // loop and makes the levels above partly expanded too.
    state = isExpanded(index) ? AllExpanded : AllCollapsed;
    for (int row = 0; row < rows && state != PartlyExpanded; ++row) {
        const QModelIndex child = model()->index(row, 0, index);
        ExpandState below = state;
        if (child.isValid() && GetExpandState(below, child) && below != state)
            state = PartlyExpanded;
    }
    return true;
}

void YvTreeView::EnableHighlightSelectedItem(bool enable)
{
    SetStyleProperty(this, "isHighlightSelectedItem", enable ? "1" : "0");
    viewport()->update();
}

void YvTreeView::OnUpdateCheckState(const QModelIndex& miIndex)
{
    if (m_d->Propagates(miIndex))
        m_d->WriteSummary(miIndex, ChildrenSummary);
}

void YvTreeView::OnSectionPressed(const QModelIndex& miIndex)
{
    // Unchecked and PartiallyChecked both turn into Checked, and Checked turns into Unchecked.
    // This does not ask Propagates, so it also works when automatic changes are off.
    if (model() && HasCheckState(miIndex))
        m_d->Write(miIndex, CheckStateOf(miIndex) < Qt::Checked ? Qt::Checked : Qt::Unchecked);
}

void YvTreeView::dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight, const QVector<int>& roles)
{
    if (!m_d->Propagates(miTopLeft)) {
        YvBaseView::dataChanged(miTopLeft, miBottomRight, roles);
        return;
    }

    // The writes may make a proxy model sort or filter its rows again.
    const QPersistentModelIndex topLeft = miTopLeft;
    const QPersistentModelIndex bottomRight = miBottomRight;
    // The children go first because this step may correct the item's own state, and UpdateParentOf
    // reads that state afresh. The base class comes last and sees the outcome.
    UpdateChildCheckState(topLeft);
    m_d->UpdateParentOf(topLeft);
    YvBaseView::dataChanged(topLeft, bottomRight, roles);
}

void YvTreeView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    // A hook that returns false leaves the branches to the base class.
    const YvDrawTreeViewBranchesDelegate* hook = m_d->m_pDrawBranchesDelegate;
    if (!hook || !hook->draw(painter, rect, index))
        YvBaseView::drawBranches(painter, rect, index);
}

void YvTreeView::UpdateChildCheckState(const QModelIndex& index)
{
    const uint state = CheckStateOf(index);
    // PartiallyChecked is a summary and says nothing about any single child, so it is not passed
    // down.
    if (!m_d->Propagates(index) || (state != Qt::Unchecked && state != Qt::Checked))
        return;

    const QPersistentModelIndex parent = index;
    // If WriteCheckStates returns false, the item takes its state from its children instead of
    // keeping the one it was given.
    if (!WriteCheckStates(model(), parent, Qt::CheckState(state)))
        OnUpdateCheckState(parent);
}

QColor YvTreeView::hoverDisabledItemColor() const
{
    return m_d->m_colorHoverDisabledItem;
}

void YvTreeView::SetHoverDisabledItemColor(QColor color)
{
    // The colour is stored even when no suitable delegate is there to take it, so the property
    // still reads back what the skin set.
    m_d->m_colorHoverDisabledItem = color;
    if (YvBaseViewItemDelegate* delegate = m_d->Delegate())
        delegate->SetHoverItemEnabledColor(color);
}

QColor YvTreeView::getItemHoverColor() const
{
    return m_d->m_colorItemHover;
}

void YvTreeView::setItemHoverColor(QColor color)
{
    m_d->m_colorItemHover = color;
    if (YvBaseViewItemDelegate* delegate = m_d->Delegate())
        delegate->SetItemHoverColor(color);
}

QColor YvTreeView::getItemSelectedColor() const
{
    return m_d->m_colorItemSelected;
}

void YvTreeView::setItemSelectedColor(QColor color)
{
    m_d->m_colorItemSelected = color;
    if (YvBaseViewItemDelegate* delegate = m_d->Delegate())
        delegate->SetItemSelectedColor(color);
}

} // namespace YVGUI

#include "moc_YvTreeView.cpp"
