#pragma once

#include "ViewTestSupport.h"

#include <QLineEdit>
#include <QToolButton>

namespace Test {

inline void ClickOn(QWidget* widget)
{
    ClickAt(widget, widget->rect().center());
}

/// Presses \a key wherever Qt would send it: to a grabber, an open pop-up or the focus.
inline void PressKey(QWidget& window, Qt::Key key)
{
    QTest::keyClick(window.windowHandle(), key);
}

inline void Type(QWidget& window, const QByteArray& text)
{
    for (const char character : text)
        QTest::keyClick(window.windowHandle(), character);
}

inline QRect OnScreen(const QWidget* widget)
{
    return {widget->mapToGlobal({0, 0}), widget->size()};
}

/// A shown window with a picker near its top.
template<typename Box>
struct PickerWindow : ComboWindow<Box>
{
    using ComboWindow<Box>::box;

    QLineEdit* Line() const { return Child<QLineEdit>(*box, "lineEdit"); }
    QToolButton* ArrowButton() const { return Child<QToolButton>(*box, "btnArrowDrop"); }
    QWidget* Panel() const { return box->GetPopupContainer(); }
    QListView* List() const { return Child<QListView>(*Panel(), "listView"); }

    bool IsClosed() const { return !Panel()->isVisible() && !QApplication::activePopupWidget(); }
    /// Whether the panel is shown and has ended its slide.
    bool IsOpen() const { return Panel()->isVisible() && Panel()->mapTo(Panel()->window(), QPoint()).y() == 0; }

    /// A click that closes the pop-up is over only once the event loop has run.
    static void Pause() { QTest::qWait(10); }
    void ClickLine()
    {
        Pause();
        ClickAt(Line(), {box->width() - 28, 16});
    }
    void ClickElsewhere() { ClickAt(&this->window, this->Elsewhere()); }
    void ClickRow(int row)
    {
        ClickAt(List()->viewport(), {20, List()->visualRect(List()->model()->index(row, 0)).center().y()});
    }
};

} // namespace Test
