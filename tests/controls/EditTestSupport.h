#pragma once

#include "TestSupport.h"

#include <QClipboard>
#include <QTextEdit>

namespace Test {

/// A shown window with one field in it, and another that has the focus.
template<typename Field>
struct Form
{
    Form()
    {
        window.resize(640, 400);
        elsewhere.setGeometry(0, 0, 20, 20);
        elsewhere.setFocusPolicy(Qt::StrongFocus);
        field.setGeometry(40, 80, 300, std::is_base_of_v<QTextEdit, Field> ? 100 : 32);
        Show(window);
        Unhover(&window);
        elsewhere.setFocus();
    }

    QWidget window;
    QWidget elsewhere{&window};
    Field field{&window};
};

/// Types into whichever widget has the focus at each key.
inline void Type(const QString& keys)
{
    for (const QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

inline void Paste(const QString& text)
{
    QApplication::clipboard()->setText(text);
    Press(Qt::Key_V, Qt::ControlModifier);
}

/// What the error bubble says, or nothing while it is hidden.
inline QString BubbleText()
{
    for (const QWidget* widget : QApplication::allWidgets()) {
        if (widget->inherits("YVGUI::YvTipLabel") && widget->isVisible())
            return Child<QTextEdit>(*widget, "m_tipLabel")->toPlainText();
    }
    return {};
}

/// Whether the skin draws the frame of \a field in the error colour.
inline bool LooksWrong(QWidget& field)
{
    const QImage topEdge = field.grab(QRect(0, 0, field.width(), 1)).toImage();
    return CountPixels(topEdge, Token("status-error-fg-1-normal")) > field.width() / 2;
}

} // namespace Test
