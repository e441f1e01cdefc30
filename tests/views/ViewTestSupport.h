#pragma once

#include "TestSupport.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QListView>
#include <QToolTip>
#include <QWindow>

namespace Test {

/// Clicks through the window, so that an open pop-up gets the press as it would from a user.
inline void ClickAt(QWidget* widget, const QPoint& position)
{
    QWindow* window = widget->window()->windowHandle();
    const QPoint global = widget->mapToGlobal(position);
    Hover(widget, position);
    QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(global));
}

/// The tool tip that \a widget shows when one is due at \a position.
inline QString ToolTipAt(QWidget* widget, const QPoint& position)
{
    QHelpEvent event(QEvent::ToolTip, position, widget->mapToGlobal(position));
    QCoreApplication::sendEvent(widget, &event);
    return event.isAccepted() ? QToolTip::text() : QString();
}

/// A shown window with a combo box near its top and nothing below that.
template<typename Box>
struct ComboWindow
{
    ComboWindow()
    {
        window.setGeometry(100, 100, 400, 400);
        box->setGeometry(20, 20, 200, 32);
        Show(window);
        Hover(&window, Elsewhere());
    }

    static QPoint Elsewhere() { return {380, 380}; }
    QPoint Arrow() const { return {box->width() - 14, box->height() / 2}; }
    QRect BoxOnScreen() const { return {box->mapToGlobal({0, 0}), box->size()}; }
    QWidget* ListWindow() const { return box->view()->window(); }

    /// The list's scroll bar is held off while it grows or shrinks.
    bool IsListAtRest() const { return box->view()->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff; }
    bool IsListFullyOpen() const { return ListWindow()->isVisible() && IsListAtRest(); }

    /// Some of the boxes hide these two.
    void Open() { static_cast<QComboBox*>(box)->showPopup(); }
    void Close() { static_cast<QComboBox*>(box)->hidePopup(); }

    QWidget window;
    Box* const box = new Box(&window);
};

} // namespace Test
