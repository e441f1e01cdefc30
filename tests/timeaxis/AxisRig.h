#pragma once

#include "TestSupport.h"

#include <YvGui/timeaxis/axes/YvTimeAxis.h>
#include <YvGui/timeaxis/axes/YvTimeAxisEx.h>
#include <YvGui/timeaxis/axes/YvTimeAxisKp.h>

namespace Test {

constexpr qint64 kSecond = 1000;
constexpr qint64 kHour = 3600 * kSecond;
constexpr qint64 kMidnight = 1700006400000;

/// The time \a hours after kMidnight.
constexpr qint64 At(double hours)
{
    return kMidnight + static_cast<qint64>(hours * kHour + (hours < 0 ? -0.5 : 0.5));
}

/// Writes down the signals of an object in order, with times as hours after kMidnight: "sgnCutInterval(6..12)".
class SignalLog : public QObject
{
public:
    explicit SignalLog(QObject* sender);

    /// The signals since the last call whose names match \a pattern, separated by blanks.
    QString Take(const QString& pattern = ".");

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

private:
    const QMetaObject* const m_meta;
    QStringList m_lines;
};

/// A window with an axis 1000 pixels wide that shows the day from kMidnight, and a mouse to work it.
class Rig
{
public:
    explicit Rig(YVGUI::TimeAxisWidget* axis);

    /// A y of -1 is on the bars.
    void MoveTo(int x, int y = -1);
    void Press(Qt::MouseButton button = Qt::LeftButton);
    void Release(Qt::MouseButton button = Qt::LeftButton);
    void ClickAt(int x, int y = -1, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClickAt(int x, int y = -1);
    /// Presses at \a from and moves to \a to, too slowly for a glide.
    void Hold(int from, int to);
    void Drag(int from, int to);
    /// Drags to the right and lets go at speed.
    void Fling();
    void Leave();

    QImage Picture() const { return m_axis->grab().toImage(); }
    /// A y of -1 is on the bars.
    QColor Pixel(int x, int y = -1) const { return Picture().pixelColor(x, y < 0 ? BarY() : y); }
    int BarY() const;

    QWidget window;
    SignalLog log;

private:
    YVGUI::TimeAxisWidget* const m_axis;
    QPoint m_pointer;
};

template<typename Axis>
class RigOf : public Rig
{
public:
    template<typename... Arguments>
    explicit RigOf(Arguments... arguments)
        : RigOf(new Axis(nullptr, arguments...))
    {
    }

    Axis* operator->() const { return axis; }

    Axis* const axis;

private:
    explicit RigOf(Axis* made)
        : Rig(made)
        , axis(made)
    {
        axis->Init(At(0), At(24), true);
    }
};

} // namespace Test
