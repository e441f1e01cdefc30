#pragma once

#include <QSize>

class QAbstractItemModel;
class QBoxLayout;
class QWidget;

namespace YVGUI {

class YvListView;
class YvSearchEdit;

/// A row of a picker's list, with the spacing around it.
constexpr int kPickerRowHeight = 36;

/// The height of up to \a visibleRows of \a rows, with the list's padding and the panel's frame.
int PickerListHeight(int rows, int visibleRows);

/// Names \a form, a picker or its panel, and gives it its design size and the pickers' window title.
void SetUpPickerForm(QWidget* form, const char* objectName, const QSize& size);

/// The same for \a panel, which also becomes a frameless pop-up whose corners the skin can round.
void SetUpPickerPanel(QWidget* panel, const char* objectName, const QSize& size);

/// The inside of a panel with one view: "widget", which the skin frames, and in it "wgtBg".
struct PanelFrame
{
    explicit PanelFrame(QWidget* panel);

    QWidget* const frame;
    /// The layout of the frame. Bars go before or after the body.
    QBoxLayout* const column;
    /// Takes all spare room, for the view.
    QWidget* const body;
};

/// Fills \a parent with a list of \a model that is only picked from.
YvListView* AddPickerList(QWidget* parent, const char* layoutName, QAbstractItemModel* model);

/// Adds to \a column, at \a position or its end, a bar of the fixed \a height.
QWidget* AddPanelBar(QBoxLayout* column, const char* objectName, int height, int position = -1);

/// Adds the search field "wgtSearch" to \a layout, that of a bar.
YvSearchEdit* AddPanelSearch(QBoxLayout* layout);

} // namespace YVGUI
