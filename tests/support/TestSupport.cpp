#include "TestSupport.h"

#include <YvGui/theme/services/YvDir.h>
#include <YvGui/theme/services/YvMouseButtonPressFilter.h>

#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>
#include <ctime>

using namespace YVGUI;

namespace Test {

namespace {

constexpr char kResourceCategory[] = "yvgui.resources";

struct WarningLog
{
    QMutex mutex;
    QStringList lines;
    QtMessageHandler previousHandler = nullptr;
};

WarningLog& Log()
{
    static WarningLog log;
    return log;
}

void CollectWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        return Log().previousHandler(type, context, text);

    const bool offscreenLimit = text.startsWith("This plugin does not support");
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg;
    if ((warning && !offscreenLimit) || qstrcmp(context.category, kResourceCategory) == 0) {
        const QMutexLocker lock(&Log().mutex);
        Log().lines << text;
    }
}

QPoint InWindow(const QWidget* widget, const QPoint& position)
{
    return widget->mapTo(widget->window(), position);
}

} // namespace

Environment::Environment()
{
    SetTimeZone("UTC");
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(variable, QFile::encodeName(m_home.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    YvDir::SetLocalDataDirPath(m_home.path());
}

Application::Application(int& argc, char* argv[])
    : QApplication(argc, argv)
{
}

Application::~Application()
{
    FlushDeletes();
}

GuiStyleType StyleType()
{
    return static_cast<GuiStyleType>(qEnvironmentVariable("YVGUI_STYLE", "1").toInt());
}

void LoadSkin(GuiStyleType type)
{
    YvStyleConfigInfo behaviour;
    behaviour.supportTabFocus = true;
    YvStyleConfigMgr::Instance().SetStyleType(type, "skins/");
    YvStyleConfigMgr::Instance().Init(behaviour);
    qApp->installEventFilter(&YvMouseButtonPressFilter::Instance());

    if (type != GuiStyleNoSkin && qApp->styleSheet().isEmpty())
        qFatal("The skin of style type %d did not load", type);
}

void SetTimeZone(const char* zone)
{
    qputenv("TZ", zone);
    tzset();
}

QString LocalText(qint64 time)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(time);
    const qint64 offset = QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch() - time;
    return QDateTime::fromMSecsSinceEpoch(time, Qt::OffsetFromUTC, static_cast<int>(offset / 1000))
        .toString(Qt::ISODate);
}

QColor Token(const char* name)
{
    return YvStyleConfigMgr::Instance().GetColor(name);
}

double Contrast(const QColor& one, const QColor& other)
{
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const auto luminance = [&linear](const QColor& color) {
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    };
    const double a = luminance(one) + 0.05;
    const double b = luminance(other) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

void Show(QWidget& widget)
{
    QWidget* window = widget.window();
    window->show();
    window->activateWindow();
    constexpr int kBusyMachineMs = 30000;
    if (!QTest::qWaitForWindowActive(window, kBusyMachineMs))
        qFatal("The window did not become active");
}

void Hover(QWidget* widget, const QPoint& position)
{
    const QPoint target = position.isNull() ? widget->rect().center() : position;
    QCursor::setPos(widget->mapToGlobal(target));
    QCoreApplication::processEvents();
    QTest::mouseMove(widget->window()->windowHandle(), InWindow(widget, target));
}

void Unhover(QWidget* widget)
{
    QCursor::setPos(widget->window()->frameGeometry().bottomRight() + QPoint(20, 20));
    QCoreApplication::processEvents();
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget->window()->windowHandle(), &leave);
}

void Drag(QWidget* widget, const QPoint& from, const QPoint& to, Qt::MouseButton button)
{
    constexpr int kSteps = 4;

    // In screen coordinates, because a drag may move the widget or its window.
    QWindow* window = widget->window()->windowHandle();
    const QPoint start = widget->mapToGlobal(from);
    const QPoint distance = to - from;
    QTest::mousePress(window, button, {}, window->mapFromGlobal(start));
    for (int step = 1; step <= kSteps; ++step)
        QTest::mouseMove(window, window->mapFromGlobal(start + distance * step / kSteps));
    QTest::mouseRelease(window, button, {}, window->mapFromGlobal(start + distance));
}

void Wheel(QWidget* widget, const QPoint& position, int notches, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(position, widget->mapToGlobal(position), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(widget, &event);
}

void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int CountPixels(const QImage& image, const QColor& color, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += std::max({qAbs(pixel.red() - color.red()), qAbs(pixel.green() - color.green()),
                               qAbs(pixel.blue() - color.blue()), qAbs(pixel.alpha() - color.alpha())})
                     <= tolerance;
        }
    }
    return count;
}

int CountPixels(QWidget& widget, const QColor& color, int tolerance)
{
    return CountPixels(widget.grab().toImage(), color, tolerance);
}

int CountDifferingPixels(const QImage& image, const QImage& other, int tolerance)
{
    if (image.size() != other.size())
        return image.width() * image.height();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb one = image.pixel(x, y);
            const QRgb two = other.pixel(x, y);
            count += std::max({qAbs(qRed(one) - qRed(two)), qAbs(qGreen(one) - qGreen(two)),
                               qAbs(qBlue(one) - qBlue(two)), qAbs(qAlpha(one) - qAlpha(two))})
                     > tolerance;
        }
    }
    return count;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path));
}

QByteArray Mutated(QByteArray bytes, QRandomGenerator& random)
{
    for (int changes = random.bounded(1, 4); changes > 0 && !bytes.isEmpty(); --changes) {
        const int at = random.bounded(bytes.size());
        switch (random.bounded(4)) {
        case 0:
            bytes[at] = static_cast<char>(random.bounded(256));
            break;
        case 1:
            bytes.insert(at, QByteArray::number(random.generate() >> random.bounded(32)));
            break;
        case 2:
            bytes.remove(at, random.bounded(1, 16));
            break;
        default:
            bytes.insert(at, bytes.mid(at, random.bounded(1, 64)));
        }
    }
    return bytes;
}

Warnings::Warnings()
{
    QLoggingCategory::setFilterRules(QString(kResourceCategory) + ".debug=true");
    Log().previousHandler = qInstallMessageHandler(CollectWarning);
}

Warnings::~Warnings()
{
    qInstallMessageHandler(Log().previousHandler);
    QLoggingCategory::setFilterRules({});
    Log().lines.clear();
}

QString Warnings::Take()
{
    const QMutexLocker lock(&Log().mutex);
    Log().lines.removeDuplicates();
    return std::exchange(Log().lines, {}).join('\n');
}

} // namespace Test
