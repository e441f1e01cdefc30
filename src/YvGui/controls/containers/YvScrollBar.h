#pragma once

#include <YvGui/Export.h>

#include <QScrollBar>

namespace YVGUI {

/// A scroll bar that a skin can select by class name. It behaves exactly like QScrollBar.
class YVGUI_EXPORT YvScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    /// A vertical bar.
    explicit YvScrollBar(QWidget* parent = nullptr);
    explicit YvScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
};

/// The bar to give to QAbstractScrollArea::setHorizontalScrollBar().
class YVGUI_EXPORT YvHorScrollBar : public YvScrollBar
{
    Q_OBJECT

public:
    explicit YvHorScrollBar(QWidget* parent = nullptr);
};

/// The bar to give to QAbstractScrollArea::setVerticalScrollBar().
class YVGUI_EXPORT YvVerScrollBar : public YvScrollBar
{
    Q_OBJECT

public:
    explicit YvVerScrollBar(QWidget* parent = nullptr);
};

} // namespace YVGUI
