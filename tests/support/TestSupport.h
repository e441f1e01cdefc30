#pragma once

#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QApplication>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

/// The main function of a test that runs under the skin that YVGUI_STYLE names.
#define YVGUI_TEST_MAIN(TestClass) YVGUI_TEST_MAIN_WITH(TestClass, Test::LoadSkin)

/// The main function of a test that configures the library with \a setUp, a function of the style type.
#define YVGUI_TEST_MAIN_WITH(TestClass, setUp)                                                                         \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        Test::Application application(argc, argv);                                                                     \
        setUp(Test::StyleType());                                                                                      \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

namespace Test {

/// Pins what a test must not take from the machine: UTC, the C locale, and empty folders of its own.
class Environment
{
protected:
    Environment();

private:
    QTemporaryDir m_home;
};

class Application : private Environment, public QApplication
{
public:
    Application(int& argc, char* argv[]);
    ~Application() override;
};

/// The style type that this run was asked for.
YVGUI::GuiStyleType StyleType();

/// Configures the library as a host does, with the focus look on.
void LoadSkin(YVGUI::GuiStyleType type);

/// Makes \a zone, such as "Europe/Berlin", the local time zone.
void SetTimeZone(const char* zone);

/// \a time, in milliseconds since the epoch, as the local clock reads it, with the offset of that reading:
/// such as "2024-03-01T00:00:00+05:00". Unlike offsetFromUtc(), it tells the two readings of a repeated hour
/// apart where both have the same daylight-saving flag.
QString LocalText(qint64 time);

/// The colour of a design token.
QColor Token(const char* name);

/// The contrast ratio of two opaque colours, from 1 to 21, as the guidelines for accessible text define it.
double Contrast(const QColor& one, const QColor& other);

/// Shows the window of \a widget and waits until it is active; ends the test program if it does not
/// become so. On an X server, active means that the server's input focus is in the window and that
/// Qt has handled every event that came before: a window that Qt counts active may still await the
/// window manager's focus, and Qt's own timer may in the meantime make the application inactive
/// and close the pop-ups that a test opens.
void Show(QWidget& widget);

/// The same, but says whether the window became active instead of ending the test program.
bool ShowActive(QWidget& widget);

/// On an X server, waits until Qt has handled every event that the server sent before the call, by a
/// message to the window of \a widget that comes after them; false if it does not come in time.
bool CatchUpWithServer(const QWidget& widget);

/// Moves the pointer to \a position of \a widget, by default its centre, with enter and leave events.
void Hover(QWidget* widget, const QPoint& position = {});

/// Moves the pointer off the window of \a widget.
void Unhover(QWidget* widget);

/// Presses at \a from, moves to \a to in a few steps, and releases.
void Drag(QWidget* widget, const QPoint& from, const QPoint& to, Qt::MouseButton button = Qt::LeftButton);

/// Turns the wheel over \a position; positive \a notches are away from the user.
void Wheel(QWidget* widget, const QPoint& position, int notches, Qt::KeyboardModifiers modifiers = {});

/// Runs pending deleteLater() calls.
void FlushDeletes();

/// How many pixels of \a image are within \a tolerance of \a color in each channel.
int CountPixels(const QImage& image, const QColor& color, int tolerance = 8);

/// The same for what \a widget paints.
int CountPixels(QWidget& widget, const QColor& color, int tolerance = 8);

/// How many pixels of \a image differ from those of \a other by more than \a tolerance in a colour
/// channel or in alpha; all of them if the sizes differ.
int CountDifferingPixels(const QImage& image, const QImage& other, int tolerance = 8);

/// A run of text that was painted, in the coordinates of the widget that painted it.
struct PaintedText
{
    QString text;
    /// Where its glyphs stand, from the ascent to the descent.
    QRectF rect;
    /// What the painter let through of it.
    QRectF clip;
};

/// The texts that \a widget and its visible children paint, as render() draws them.
QVector<PaintedText> PaintedTexts(QWidget& widget);

/// The bytes of a file; none if it does not open.
QByteArray ReadFile(const QString& path);

/// Replaces the file at \a path. Ends the test program if it cannot.
void WriteFile(const QString& path, const QByteArray& bytes);

/// \a bytes with a few random changes: bytes replaced, digits inserted, runs cut out or repeated.
QByteArray Mutated(QByteArray bytes, QRandomGenerator& random);

/// The descendant of \a parent named \a name. Ends the test program if there is none.
template<typename Object = QWidget>
Object* Child(const QObject& parent, const char* name)
{
    auto* child = parent.findChild<Object*>(QLatin1String(name));
    if (!child)
        qFatal("%s has no child \"%s\" of that type", parent.metaObject()->className(), name);
    return child;
}

/// Collects Qt's warnings, and the library's reports of missing resources, while it lives.
class Warnings
{
public:
    Warnings();
    ~Warnings();
    Q_DISABLE_COPY_MOVE(Warnings)

    /// Those collected since the last call, one to a line.
    QString Take();
};

} // namespace Test
