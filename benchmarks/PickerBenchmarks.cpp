/*
 * Fills a multi-select box row by row and then clicks its "All" check box once, at 2,000 rows
 * against 200. The box lives inside the timed work, so building and destroying it count as well.
 */
#include "Benchmark.h"
#include "TestSupport.h"

#include <YvGui/views/pickers/YvMultiSelectComboBox.h>

#include <QCheckBox>

using namespace YVGUI;

namespace {

double TimeFillAndCheckAll(int rows)
{
    return Benchmark::Time(
        [rows] {
            YvMultiSelectComboBox box(nullptr, YvMultiSelectListWidget::WithSelectAll);
            for (int id = 0; id < rows; ++id)
                box.appendItem(QString("Camera %1").arg(id), id);
            Test::Child<QCheckBox>(box, "checkBoxAll")->click();
        },
        3);
}

const Benchmark::Registration fill("views", "Filling a multi-select box, then \"All\": 2,000 rows against 200",
                                   Benchmark::AtMost(15),
                                   [] { return TimeFillAndCheckAll(2000) / TimeFillAndCheckAll(200); });

} // namespace
