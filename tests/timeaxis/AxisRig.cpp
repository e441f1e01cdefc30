/*
 * Drives a time axis as a user would and records the signals that it emits as short texts. The rig
 * puts the axis in a shown window, moves the real cursor and sends mouse buttons to that window;
 * the log turns each signal into a line that a test takes and compares. The pointer position is
 * shared state: a press or release happens wherever the last move went.
 */
#include "AxisRig.h"

#include <QMetaMethod>
#include <QRegularExpression>
#include <QWindow>

using namespace YVGUI;

namespace Test {

namespace {

QString TimeText(qint64 time)
{
    // Counts hours from kMidnight, so one and a half kHour after it reads "1.5". Zero stands for
    // no time, not for an hour.
    return time == 0 ? "none" : QString::number(static_cast<double>(time - kMidnight) / kHour, 'g', 7);
}

template<typename T>
QString RangeText(const void* argument)
{
    const T& range = *static_cast<const T*>(argument);
    return TimeText(range.start) + ".." + TimeText(range.end);
}

QString ArgumentText(const QByteArray& type, const void* argument)
{
    if (type == "qlonglong")
        return TimeText(*static_cast<const qint64*>(argument));
    if (type == "int")
        return QString::number(*static_cast<const int*>(argument));
    // The prefix also admits a reference to bool, whose argument points at the value in the same
    // way.
    if (type.startsWith("bool"))
        return *static_cast<const bool*>(argument) ? "true" : "false";
    if (type == "IntervalEx")
        return RangeText<IntervalEx>(argument);
    if (type == "IntervalKp")
        return RangeText<IntervalKp>(argument);
    return type == "Interval" ? RangeText<Interval>(argument) : QString(type);
}

} // namespace

SignalLog::SignalLog(QObject* sender)
    : m_meta(sender->metaObject())
{
    for (int index = m_meta->methodOffset(); index < m_meta->methodCount(); ++index) {
        // No slot is declared for these connections. Each signal gets a number past QObject's own
        // methods, which qt_metacall turns back: with 5 such methods, signal 40 is connected as
        // 45. Starting at the method offset leaves out signals of base classes.
        if (m_meta->method(index).methodType() == QMetaMethod::Signal)
            QMetaObject::connect(sender, index, this, QObject::staticMetaObject.methodCount() + index);
    }
}

QString SignalLog::Take(const QString& pattern)
{
    // Empties the whole log, so lines that do not fit the pattern are lost to the next call as
    // well.
    return std::exchange(m_lines, {}).filter(QRegularExpression(pattern)).join(' ');
}

int SignalLog::qt_metacall(QMetaObject::Call call, int id, void** arguments)
{
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;

    const QMetaMethod signal = m_meta->method(id);
    QStringList texts;
    for (const QByteArray& type : signal.parameterTypes())
        texts << ArgumentText(type, *++arguments);
    // The first entry of the array is for the return value, hence the increment before reading.
    m_lines << signal.name() + '(' + texts.join(',') + ')';
    return -1;
}

Rig::Rig(TimeAxisWidget* axis)
    : log(axis)
    , m_axis(axis)
{
    // Keeps the cursor off the window while it is first shown, so that the axis does not start out
    // hovered.
    QCursor::setPos(0, 0);
    window.setGeometry(10, 400, 1000, 190);
    axis->setParent(&window);
    axis->setGeometry(0, 0, 1000, 10);
    Show(window);
    Picture();
}

int Rig::BarY() const
{
    const bool utilIsAbove = m_axis->inherits("YVGUI::YvTimeAxisKp");
    const int band = m_axis->CurrentMode() == TimeAxisWidget::ModeBubble ? 28 : 0;
    // In bubble mode the point is 28 + 14 = 42 pixels down; the Kp axis adds the region that it
    // has above the bar.
    return (utilIsAbove ? m_axis->GetUtilRegionHeight() : 0) + band + 14;
}

void Rig::MoveTo(int x, int y)
{
    m_pointer = {x, y < 0 ? BarY() : y};
    QCursor::setPos(window.mapToGlobal(m_pointer));
    // Lets the axis handle the move before the next step of a gesture.
    QCoreApplication::processEvents();
}

void Rig::Press(Qt::MouseButton button)
{
    QTest::mousePress(window.windowHandle(), button, {}, m_pointer);
}

void Rig::Release(Qt::MouseButton button)
{
    QTest::mouseRelease(window.windowHandle(), button, {}, m_pointer);
}

void Rig::ClickAt(int x, int y, Qt::MouseButton button)
{
    MoveTo(x, y);
    Press(button);
    Release(button);
}

void Rig::DoubleClickAt(int x, int y)
{
    MoveTo(x, y);
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, m_pointer);
}

void Rig::Hold(int from, int to)
{
    constexpr int kMoves = 10;
    MoveTo(from);
    Press();
    // Multiplying before dividing makes the last step land exactly on the target.
    for (int move = 1; move <= kMoves; ++move)
        MoveTo(from + (to - from) * move / kMoves);
    // The speed is that of the last move, which this makes straight down.
    QTest::qSleep(2);
    MoveTo(to, BarY() + 1);
}

void Rig::Drag(int from, int to)
{
    Hold(from, to);
    Release();
}

void Rig::Fling()
{
    MoveTo(100);
    Press();
    MoveTo(101);
    QTest::qSleep(50);
    // Jumps 599 pixels after the pause and releases at once, without the closing move of Hold, so
    // the speed of the jump still stands.
    MoveTo(700);
    Release();
}

void Rig::Leave()
{
    MoveTo(m_pointer.x(), window.height() - 1);
}

} // namespace Test
