/*
 * Decides for each source row whether a search text keeps it. filterAcceptsRow() collects the
 * texts of the key cells, tests each against the text, and lets the filter mode turn the results
 * into one answer. The match mode plays no part in the keyword filter, which has a test of its
 * own.
 */
#include <YvGui/views/model/YvSortFilterProxyModel.h>

#include <algorithm>

namespace YVGUI {

namespace {

using Proxy = YvSortFilterProxyModel;

constexpr int kEveryColumn = -1;

bool Matches(const QString& text, const QRegExp& filter, Proxy::MatchMode mode)
{
    switch (mode) {
    case Proxy::MatchContains:
        return text.contains(filter);
    case Proxy::MatchExact:
        return text == filter.pattern();
    case Proxy::MatchIgnoreCase:
        qDebug("[YVGUI Match()] rgFilter: %s", qPrintable(filter.pattern()));
        // The pattern is no expression here: "a.c" is found in "xA.Cx" but not in "abc".
        return text.contains(filter.pattern(), Qt::CaseInsensitive);
    }
    return false;
}

bool HasKeywords(const QString& text, const QString& pattern)
{
    const QStringList keywords = pattern.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A pattern of spaces alone has no keywords and matches nothing; all_of() by itself would be
    // true for it. The pattern "red  big" gives two words, and "big red box" has both.
    return !keywords.isEmpty()
           && std::all_of(keywords.begin(), keywords.end(), [&](const QString& word) { return text.contains(word); });
}

/// The texts of those key cells of a source row that have a value.
QStringList KeyTexts(const Proxy& proxy, int row, const QModelIndex& parent)
{
    const QAbstractItemModel* source = proxy.sourceModel();
    const int key = proxy.filterKeyColumn();
    const int first = key == kEveryColumn ? 0 : key;
    const int last = key == kEveryColumn ? source->columnCount(parent) - 1 : key;

    QStringList texts;
    for (int column = first; column <= last; ++column) {
        const QVariant value = source->index(row, column, parent).data(proxy.filterRole());
        // An empty string is a value too and is kept, so it still takes part in the matching.
        if (value.isValid())
            texts.append(value.toString());
    }
    return texts;
}

} // namespace

class YvSortFilterProxyModelPrivate
{
public:
    Proxy::FilterMode m_filterMode = Proxy::FilterInclude;
    Proxy::MatchMode m_matchMode = Proxy::MatchContains;
};

YvSortFilterProxyModel::YvSortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_d(std::make_unique<YvSortFilterProxyModelPrivate>())
{
}

YvSortFilterProxyModel::~YvSortFilterProxyModel() = default;

void YvSortFilterProxyModel::SetFilterMode(FilterMode mode)
{
    m_d->m_filterMode = mode;
}

void YvSortFilterProxyModel::SetMatchMode(MatchMode mode)
{
    m_d->m_matchMode = mode;
}

void YvSortFilterProxyModel::SetSortOrder(SortOrder) {}

bool YvSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QRegExp filter = filterRegExp();
    // Must come before the modes: an empty expression is found in every text, so FilterExclude
    // would drop all rows that have one.
    if (filter.isEmpty())
        return true;

    const QStringList texts = KeyTexts(*this, sourceRow, sourceParent);
    // Without any value, a single key column keeps the row in each mode. With every column as the
    // key, FilterInclude drops it and the other modes keep it.
    if (texts.isEmpty())
        return filterKeyColumn() != kEveryColumn || m_d->m_filterMode != FilterInclude;

    const auto matches = [&](const QString& text) { return Matches(text, filter, m_d->m_matchMode); };
    const auto hasKeywords = [&](const QString& text) { return HasKeywords(text, filter.pattern()); };
    switch (m_d->m_filterMode) {
    case FilterInclude:
        return std::any_of(texts.begin(), texts.end(), matches);
    case FilterExclude:
        return std::none_of(texts.begin(), texts.end(), matches);
    case FilterKeywords:
        // One cell must hold all the words; they are not gathered from several cells.
        return std::any_of(texts.begin(), texts.end(), hasKeywords);
    }
    return true;
}

} // namespace YVGUI

#include "moc_YvSortFilterProxyModel.cpp"
