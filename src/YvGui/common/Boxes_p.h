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

/// A label that never takes its text for markup.
QLabel* MakePlainLabel(const char* objectName, QWidget* parent);

} // namespace YVGUI
