#pragma once

#include <QString>
#include <QVector>

#include <algorithm>

namespace YVGUI {

/// Child widgets in the order of their arrival, which the host names by key. The key is read from
/// the row's Key() at each search, because a row can be given another record at any time.
///
/// Rows are deleted at once. That is safe from within a row's own signal as long as the row does
/// nothing after it has emitted.
template<typename Row>
class KeyedRows
{
public:
    const QVector<Row*>& All() const { return m_rows; }
    int Count() const { return m_rows.size(); }

    /// The first row with \a key, or null.
    Row* Find(const QString& key) const
    {
        const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&key](Row* row) { return row->Key() == key; });
        return found != m_rows.end() ? *found : nullptr;
    }

    void Append(Row* row) { m_rows << row; }

    /// Deletes the first row with \a key, unless that is empty.
    void Delete(const QString& key)
    {
        if (Row* row = key.isEmpty() ? nullptr : Find(key)) {
            m_rows.removeOne(row);
            delete row;
        }
    }

    void DeleteAll()
    {
        while (!m_rows.isEmpty())
            delete m_rows.takeLast();
    }

private:
    QVector<Row*> m_rows;
};

} // namespace YVGUI
