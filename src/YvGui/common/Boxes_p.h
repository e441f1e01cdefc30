#pragma once

#include <QBoxLayout>

class QLabel;

namespace YVGUI {

/// \name Box layouts in one call
/// Each becomes the layout of \a owner or, without one, waits to be added to another layout.
///@{
QHBoxLayout* MakeRow(const char* objectName, QWidget* owner = nullptr, int spacing = 0, const QMargins& margins = {});
QVBoxLayout* MakeColumn(const char* objectName, QWidget* owner = nullptr, int spacing = 0,
                        const QMargins& margins = {});
///@}

/// A spacer that takes spare width, as a designer form's horizontal spacer does.
QSpacerItem* HorizontalSpacer(int width, int height, QSizePolicy::Policy policy = QSizePolicy::Expanding);
/// The same for spare height.
QSpacerItem* VerticalSpacer(int width, int height, QSizePolicy::Policy policy = QSizePolicy::Expanding);

/// Appends \a widget to \a box and shows it. The layout follows once, when control returns to the
/// event loop; after addWidget() alone it would be worked out again for each new widget.
void AppendShown(QBoxLayout* box, QWidget* widget);

/// A label that never takes its text for markup.
QLabel* MakePlainLabel(const char* objectName, QWidget* parent);

} // namespace YVGUI
