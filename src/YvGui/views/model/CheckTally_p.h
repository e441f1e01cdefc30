#pragma once

#include <QAbstractItemModel>
#include <QPointer>

#include <functional>
#include <list>
#include <vector>

namespace YVGUI {

/// The check state of \a index as a number; 0 if it has none.
inline uint CheckStateOf(const QModelIndex& index)
{
    return index.data(Qt::CheckStateRole).toUInt();
}

inline bool HasCheckState(const QModelIndex& index)
{
    return index.data(Qt::CheckStateRole).isValid();
}

/// Writes \a state to column 0 of every row under \a parent. Returns false if the model refused any.
bool WriteCheckStates(QAbstractItemModel* model, const QModelIndex& parent, Qt::CheckState state);

/// How many rows under one parent are in each state. A row without a state is unchecked.
struct CheckCounts
{
    int unchecked = 0;
    int partly = 0;
    int checked = 0;
    int other = 0; ///< With a number that is no Qt::CheckState.
};

/// Counts the check states in column 0 of a model. It follows the changes under the large parents
/// that were asked about last, so that a change of one row does not cost a walk over all of them.
class CheckTally
{
public:
    using Rule = std::function<Qt::CheckState(const CheckCounts&)>;

    CheckTally() = default;
    Q_DISABLE_COPY_MOVE(CheckTally)

    /// Call this before connecting to \a model any slot that uses Summarize().
    void SetModel(const QAbstractItemModel* model);

    /// What \a rule makes of the rows under \a parent. An answer other than \a shown is confirmed by
    /// a fresh count, since hosts also change rows with the model's signals blocked.
    Qt::CheckState Summarize(const QModelIndex& parent, uint shown, const Rule& rule);

private:
    struct Family
    {
        void Count(uint state, int step);

        bool isRoot;
        QPersistentModelIndex parent;
        std::vector<uint> states;
        CheckCounts counts;
    };
    using Families = std::list<Family>;

    Families::iterator Find(const QModelIndex& parent);
    Family* InStep(const QModelIndex& parent, int rowsGained);
    CheckCounts Recount(const QModelIndex& parent);

    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    QPointer<const QAbstractItemModel> m_model;
    Families m_families; ///< The one counted last comes first.
    QObject m_receiver;
};

} // namespace YVGUI
