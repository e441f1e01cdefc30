#pragma once

#include <QList>

class QBoxLayout;
class QWidget;

namespace YVGUI {

/// Appends the \a accepting buttons and the \a rejecting one to \a row, with the accepting ones on
/// the side that the host has chosen for OK, and Tab taking them in that order. Null buttons are left out.
void AddInOkCancelOrder(QBoxLayout* row, QList<QWidget*> accepting, QWidget* rejecting);

} // namespace YVGUI
