/*
 * Fills a check combo box and then checks every row by its id, at 2,000 rows against 200. A limit
 * of 15 leaves room for linear work, at about 10, but not for work that grows with the square, at
 * about 100.
 */
#include "Benchmark.h"

#include <YvGui/views/combos/YvCheckComboBox.h>

using namespace YVGUI;

namespace {

double TimeFillAndCheck(int rows)
{
    return Benchmark::Time(
        [rows] {
            YvCheckComboBox box;
            QVector<QVariant> ids;
            box.AppendItem("All", -1, YvCheckComboBox::SelectAllItem);
            for (int id = 0; id < rows; ++id) {
                box.AppendItem(QString("Camera %1").arg(id), id);
                ids.append(id);
            }
            box.SetSelectIndex(ids);
        },
        3);
}

const Benchmark::Registration fill("views", "Filling a check combo box and checking by id: 2,000 rows against 200",
                                   Benchmark::AtMost(15),
                                   [] { return TimeFillAndCheck(2000) / TimeFillAndCheck(200); });

} // namespace
