#pragma once

#include <QList>

class QBoxLayout;
class QWidget;

namespace YVGUI {

/// Appends the \a accepting buttons and the \a rejecting one to \a row, with the accepting ones on
/// the side that the host has chosen for OK, and Tab taking them in that order. Null buttons are left out.
///
/// Tab is ordered only once \a row is on its window: set on a widget, or held by a layout that is.
/// Only then does the row make the buttons children of that widget; before, each keeps the parent
/// it had, and one without a parent is a window of its own; QWidget::setTabOrder() orders no two
/// widgets of different windows, and warns. So add the row to its widget first. The order holds
/// when that widget later moves into another window.
void AddInOkCancelOrder(QBoxLayout* row, QList<QWidget*> accepting, QWidget* rejecting);

} // namespace YVGUI
