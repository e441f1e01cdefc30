#pragma once

#include <YvGui/Export.h>

#include <QSortFilterProxyModel>

#include <memory>

namespace YVGUI {

/// A proxy that keeps the rows that match a search text, drops them, or looks for keywords.
///
/// The text, key column, role and case sensitivity are set as on any QSortFilterProxyModel, the
/// text with setFilterRegExp(), setFilterFixedString() or setFilterWildcard(). An empty text keeps
/// every row, and so does a key cell without a value. With the key column -1, a row matches when
/// any of its cells does.
class YVGUI_EXPORT YvSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    /// Which rows are kept. Any other value keeps them all.
    enum FilterMode : int {
        FilterInclude = 1,  ///< Those that match. The default.
        FilterExclude = 2,  ///< Those that do not.
        FilterKeywords = 3, ///< Those that contain every word of the text, in the same letter case.
    };

    /// When a cell matches. With any other value none does.
    enum MatchMode : int {
        MatchContains = 0,   ///< The filter expression is found in it. The default.
        MatchExact = 1,      ///< It equals the text, letter case included.
        MatchIgnoreCase = 2, ///< It contains the text, taken literally, in any letter case.
    };

    enum SortOrder : int { SortAscending = 0, SortDescending = 1 };

    explicit YvSortFilterProxyModel(QObject* parent = nullptr);
    ~YvSortFilterProxyModel() override;

    /// \name Modes
    /// They count from the next time the filter runs, so set them before the text.
    ///@{
    void SetFilterMode(FilterMode mode);
    void SetMatchMode(MatchMode mode);
    ///@}

    /// Has no effect; use sort().
    void SetSortOrder(SortOrder order);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const std::unique_ptr<class YvSortFilterProxyModelPrivate> m_d;
};

} // namespace YVGUI
