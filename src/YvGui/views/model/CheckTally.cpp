/*
 * Keeps running counts of the check states under large parents, so that a parent's summary need
 * not read every row again. Summarize() answers from a followed family if it can, and otherwise
 * through Recount(), which also starts the following. The model's signals then keep each family's
 * list of states and its counts in step, or drop the family when its rows can no longer be matched
 * by number.
 */
#include <YvGui/views/model/CheckTally_p.h>

#include <algorithm>

namespace YVGUI {

namespace {

/// Fewer rows are counted afresh each time.
constexpr int kFollowedFromRows = 64;
/// Each followed parent is a persistent index, which slows every insertion into the model.
constexpr size_t kMostFollowed = 32;

} // namespace

bool WriteCheckStates(QAbstractItemModel* model, const QModelIndex& parent, Qt::CheckState state)
{
    // A write may move or remove rows, if a proxy model or a host's slot goes by the check state.
    std::vector<QPersistentModelIndex> rows;
    // All rows are noted before the first write, so that each is written once even if the writes
    // reorder them.
    for (int row = 0, count = model->rowCount(parent); row < count; ++row)
        rows.emplace_back(model->index(row, 0, parent));

    bool accepted = true;
    // A refusal does not stop the loop, and a row that has been removed meanwhile does not count
    // as one.
    for (const QPersistentModelIndex& row : rows) {
        if (row.isValid() && !model->setData(row, int(state), Qt::CheckStateRole))
            accepted = false;
    }
    return accepted;
}

void CheckTally::Family::Count(uint state, int step)
{
    // The order follows the values of Qt::CheckState, 0 to 2. Anything higher is clamped to the
    // last counter: state 7 gives index 3, which is other.
    int* const counters[] = {&counts.unchecked, &counts.partly, &counts.checked, &counts.other};
    *counters[std::min<size_t>(state, std::size(counters) - 1)] += step;
}

void CheckTally::SetModel(const QAbstractItemModel* model)
{
    if (m_model)
        m_model->disconnect(&m_receiver);
    m_model = model;
    // The states belong to the old model's rows and say nothing about the new one.
    m_families.clear();
    if (!model)
        return;

    using Model = QAbstractItemModel;
    QObject::connect(model, &Model::rowsInserted, &m_receiver,
                     [this](const QModelIndex& parent, int first, int last) { OnRowsInserted(parent, first, last); });
    QObject::connect(model, &Model::rowsRemoved, &m_receiver,
                     [this](const QModelIndex& parent, int first, int last) { OnRowsRemoved(parent, first, last); });
    QObject::connect(model, &Model::dataChanged, &m_receiver,
                     [this](const QModelIndex& from, const QModelIndex& to) { OnDataChanged(from, to); });

    // After these changes a row number may stand for another row, or column 0 for another column.
    // The families are dropped, and the next Summarize() counts afresh.
    const auto forget = [this] { m_families.clear(); };
    QObject::connect(model, &Model::modelReset, &m_receiver, forget);
    QObject::connect(model, &Model::layoutChanged, &m_receiver, forget);
    QObject::connect(model, &Model::rowsMoved, &m_receiver, forget);
    QObject::connect(model, &Model::columnsMoved, &m_receiver, forget);
    QObject::connect(model, &Model::columnsInserted, &m_receiver, forget);
    QObject::connect(model, &Model::columnsRemoved, &m_receiver, forget);
}

Qt::CheckState CheckTally::Summarize(const QModelIndex& parent, uint shown, const Rule& rule)
{
    if (!m_model)
        return rule({});
    // Only a result that differs from the shown state costs a walk over the rows. A change that
    // leaves the summary as it was is answered from the counts.
    if (const Family* family = InStep(parent, 0); family && uint(rule(family->counts)) == shown)
        return Qt::CheckState(shown);
    return rule(Recount(parent));
}

CheckTally::Families::iterator CheckTally::Find(const QModelIndex& parent)
{
    // The index of a removed parent turns invalid, and must not pass for the root.
    return std::find_if(m_families.begin(), m_families.end(), [&parent](const Family& family) {
        return parent.isValid() ? family.parent == parent : family.isRoot;
    });
}

/// The followed rows of \a parent, provided that the model has exactly \a rowsGained more of them.
CheckTally::Family* CheckTally::InStep(const QModelIndex& parent, int rowsGained)
{
    const auto family = Find(parent);
    if (family == m_families.end())
        return nullptr;
    // A mismatch means that some change was never signalled, so the states cannot be assigned to
    // rows any more. With 100 known states and 3 rows just inserted, the model must report 103.
    if (int(family->states.size()) + rowsGained == m_model->rowCount(parent))
        return &*family;
    m_families.erase(family);
    return nullptr;
}

CheckCounts CheckTally::Recount(const QModelIndex& parent)
{
    // Removing the old entry first keeps at most one family per parent.
    if (const auto stale = Find(parent); stale != m_families.end())
        m_families.erase(stale);

    Family family{!parent.isValid(), parent, {}, {}};
    const int rows = m_model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        family.states.push_back(CheckStateOf(m_model->index(row, 0, parent)));
        family.Count(family.states.back(), 1);
    }

    const CheckCounts counts = family.counts;
    // A parent with 63 rows is walked each time, one with 64 is followed from now on.
    if (rows >= kFollowedFromRows)
        m_families.push_front(std::move(family));
    // The family at the back is the one whose last full count is the oldest. Answers from its
    // counts do not move it forward.
    if (m_families.size() > kMostFollowed)
        m_families.pop_back();
    return counts;
}

void CheckTally::OnRowsInserted(const QModelIndex& parent, int first, int last)
{
    const int count = last - first + 1;
    Family* family = InStep(parent, count);
    if (!family)
        return;

    // The new rows enter as unchecked in both the list and the counts, because OnDataChanged()
    // takes the old state off before it adds the real one. Of two new rows with one checked,
    // unchecked rises by 2 and falls by 1, and checked rises by 1.
    family->states.insert(family->states.begin() + first, count, Qt::Unchecked);
    family->Count(Qt::Unchecked, count);
    OnDataChanged(m_model->index(first, 0, parent), m_model->index(last, 0, parent));
}

void CheckTally::OnRowsRemoved(const QModelIndex& parent, int first, int last)
{
    // The gain is negative: removing rows 5 to 7 gives 5 - 7 - 1 = -3.
    Family* family = InStep(parent, first - last - 1);
    if (!family)
        return;

    // The counts must be lowered while the removed states can still be read.
    for (int row = first; row <= last; ++row)
        family->Count(family->states[row], -1);
    family->states.erase(family->states.begin() + first, family->states.begin() + last + 1);
}

void CheckTally::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // A range that starts to the right of column 0 holds no check state that is counted here.
    if (m_families.empty() || topLeft.column() != 0)
        return;
    const QModelIndex parent = topLeft.parent();
    Family* family = InStep(parent, 0);
    if (!family)
        return;

    const int last = std::min(bottomRight.row(), int(family->states.size()) - 1);
    for (int row = topLeft.row(); row <= last; ++row) {
        uint& state = family->states[row];
        family->Count(state, -1);
        state = CheckStateOf(m_model->index(row, 0, parent));
        family->Count(state, 1);
    }
}

} // namespace YVGUI
