#pragma once

#include <QSet>
#include <QVariant>
#include <QVector>

#include <map>

namespace YVGUI {

/// The host's ids of picker rows, for asking whether one is among them by QVariant's equality, by
/// which 7 equals "7". That takes constant time for integers or texts of one type.
class IdSet
{
public:
    explicit IdSet(const QVector<QVariant>& ids);

    bool Contains(const QVariant& id) const;

private:
    struct OfOneType
    {
        QVector<QVariant> ids;
        QSet<QString> texts;
    };

    std::map<int, OfOneType> m_byType;
};

} // namespace YVGUI
