#pragma once

#include <YvGui/views/lists/YvListWidget.h>

namespace YVGUI {

/// A list whose rows the user can put in order by dragging them.
class YVGUI_EXPORT YvDragListWidget : public YvListWidget
{
    Q_OBJECT

public:
    explicit YvDragListWidget(QWidget* parent = nullptr);

    /// Switches dragging on; it is off at first.
    void SetDragSortEnable();

    /// Deletes the current row, if there is one.
    void performDrag();

protected:
    void dropEvent(QDropEvent* event) override;
    /// May start a drag of the selected rows, but not while another drag of the library's may run.
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Drags a picture of the selected rows, each with an outline.
    void startDrag(Qt::DropActions supportedActions) override;
};

} // namespace YVGUI
