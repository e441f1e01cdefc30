#include "TestSupport.h"
#include "VideoSurface.h"
#include "WaterMarkOverlay.h"
#include "WindowStacking.h"

#include <YvGui/dialogs/dialog/YvDialog.h>
#include <YvGui/dialogs/status/YvWaterMarkManager.h>
#include <YvGui/platform/Compositing_p.h>
#include <YvGui/platform/LetterWindow_p.h>
#include <YvGui/platform/WindowShape_p.h>

#include <QBoxLayout>
#include <QFrame>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QX11Info>

using namespace Test;
using namespace YVGUI;

Q_DECLARE_METATYPE(Test::DecoderWindow::Form)

namespace {

const QColor kWindowColor(0x20, 0xb0, 0xa0);
const QColor kVideoColor(0x1a, 0x2b, 0x6e);

/// A window of one plain colour, which the watermark covers with an overlay window of its own.
class Covered : public QWidget
{
public:
    Covered()
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setGeometry(200, 150, 480, 320);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kWindowColor); }
};

/// Shares of the pixels of \a image: the window's own colour, black, and anything else.
struct Shares
{
    double window = 0;
    double black = 0;
    double other = 0;
};

Shares Measure(const QImage& image)
{
    const double all = double(image.width()) * image.height();
    const double window = CountPixels(image, kWindowColor, 8) / all;
    const double black = CountPixels(image, Qt::black, 8) / all;
    return {window, black, 1 - window - black};
}

/// Letters large and close together, so that much of what lies beneath is under a letter.
YvWaterMarkManager::WaterMarkData DenseMark()
{
    YvWaterMarkManager::WaterMarkData mark;
    mark.bEnable = true;
    mark.strText = "operator.kim";
    mark.nFontSize = 40;
    mark.nHSpace = 4;
    mark.nVSpace = 4;
    return mark;
}

/// A button that fills \a parent.
QPushButton* FillWithButton(QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins({});
    auto* button = new QPushButton("Record", parent);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(button);
    return button;
}

/// Whether the watermark of \a overlay lies above \a covered: its overlay window above it, its
/// letters above all else in a covered window, or just above the native window of a covered child.
bool Covers(const QWidget& overlay, const QWidget& covered)
{
    if (overlay.isWindow())
        return StaysAbove(overlay, covered);
    const QWindow* letters = LettersOver(covered);
    if (!letters || !letters->isExposed())
        return false;
    return covered.isWindow() ? TopmostChild(*letters) : JustAbove(*letters, covered.windowHandle()->winId());
}

/// What the X server shows in \a area, in Qt's coordinates.
QImage Grab(const QRect& area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

/// What \a area of the screen shows, in Qt's coordinates.
Shares Shown(const QRect& area)
{
    return Measure(Grab(area));
}

QString Describe(const Shares& shares)
{
    return QString("window %1, black %2, other %3").arg(shares.window).arg(shares.black).arg(shares.other);
}

/// A video surface in the window's colour, shown over \a geometry of \a parent.
QWidget* AddVideo(QWidget* parent, const QRect& geometry)
{
    auto* video = new VideoSurface(parent, kWindowColor);
    video->setGeometry(geometry);
    video->show();
    return video;
}

/// How many of the pixels that the X server shows in \a area, in Qt's coordinates, have the colour of \a mark.
int MarkPixels(const YvWaterMarkManager::WaterMarkData& mark, const QRect& area)
{
    return CountPixels(Grab(area), QColor(mark.nRed, mark.nGreen, mark.nBlue), 8);
}

/// A child widget that fills \a window.
QWidget* FillWithChild(QWidget* window)
{
    auto* child = new QWidget(window);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins({});
    layout->addWidget(child);
    return child;
}

/// Lets Qt make the siblings of a native child native, as it does by default, or not, as video
/// clients often ask, until the guard goes.
auto MakeNativeSiblings(bool make)
{
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, !make);
    return qScopeGuard([] { QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, false); });
}

/// Whether the letters of \a mark cover a twentieth of \a area of the screen at least; the count
/// goes to \a message.
bool MarkCovers(const YvWaterMarkManager::WaterMarkData& mark, const QRect& area, QByteArray& message)
{
    const int pixels = MarkPixels(mark, area);
    message = QByteArray::number(pixels) + " of the mark's pixels";
    return pixels > area.width() * area.height() / 20;
}

/// The points of a grid of \a columns by \a rows over \a widget, clear of its edges, on the screen.
QVector<QPoint> GridOver(const QWidget& widget, int columns, int rows)
{
    QVector<QPoint> points;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row)
            points << widget.mapToGlobal(QPoint(widget.width() * (2 * column + 1) / (2 * columns),
                                                widget.height() * (2 * row + 1) / (2 * rows)));
    }
    return points;
}

/// The mark of a video host over an operator's console: large and opaque, in red, unlike any video.
YvWaterMarkManager::WaterMarkData ConsoleMark()
{
    YvWaterMarkManager::WaterMarkData mark;
    mark.bEnable = true;
    mark.strText = "Operator 7\nConsole 2";
    mark.nFontSize = 40;
    mark.nOpacity = 100;
    mark.nRed = 255;
    mark.nGreen = 0;
    mark.nBlue = 0;
    return mark;
}

/// A video host's view: a window that holds a video widget, over which it lays the mark, on the
/// widget or on the window, once the window shows.
struct VideoView
{
    static constexpr QSize kVideoSize{640, 450};

    /// With \a native, the widget is made native as a host does for its decoder, \a by the attribute
    /// or through winId(), before the window shows; with \a moved, the host then moves it into
    /// another window, which it shows, and marks too.
    VideoView(bool native, const QString& by, bool onTheWindow, bool moved)
    {
        window.setGeometry(120, 100, 700, 520);
        video = new QWidget(&window);
        video->setGeometry(30, 30, kVideoSize.width(), kVideoSize.height());
        if (native && by == "the attribute")
            video->setAttribute(Qt::WA_NativeWindow);
        else if (native)
            video->winId();
        Show(window);
        auto* manager = new YvWaterMarkManager(&window);
        manager->SetWaterMark(ConsoleMark());
        manager->CreateWaterMarkWidget(onTheWindow ? &window : video);
        if (moved) {
            other.setGeometry(200, 160, 700, 520);
            Show(other);
            if (onTheWindow)
                manager->CreateWaterMarkWidget(&other);
            video->setParent(&other);
            video->move(30, 30);
            video->show();
        }
        // The decoder starts at once, before the application has spoken to the X server again.
    }

    /// \a area of the video widget on the screen.
    QRect OnScreen(const QRect& area) const { return {video->mapToGlobal(area.topLeft()), area.size()}; }

    QWidget window;
    QWidget other;
    QWidget* video = nullptr;
};

/// Collects the X errors that Qt prints for the program's own resources, such as the letters'
/// windows, while it lives: a request on a window that is gone. An error for another client's
/// window, such as a frame that the window manager has just destroyed, comes of a question that Qt
/// asks itself.
class PrintedXErrors
{
public:
    PrintedXErrors()
    {
        const xcb_setup_t* setup = xcb_get_setup(QX11Info::connection());
        Own() = {setup->resource_id_base, setup->resource_id_mask};
        Previous() = qInstallMessageHandler(&PrintedXErrors::Collect);
    }

    ~PrintedXErrors() { qInstallMessageHandler(Previous()); }

    PrintedXErrors(const PrintedXErrors&) = delete;
    PrintedXErrors& operator=(const PrintedXErrors&) = delete;

    /// Those printed since the last call, once the X server has answered all that the program
    /// asked of it before, and Qt has read what it sent up to then.
    QStringList Take()
    {
        QWidget probe;
        probe.winId();
        CatchUpWithServer(probe);
        return std::exchange(Lines(), {});
    }

private:
    static void Collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        static const QRegularExpression error("XCB error: .*resource id: (\\d+)");
        const QRegularExpressionMatch match = error.match(text);
        if (match.hasMatch()) {
            const uint32_t resource = match.captured(1).toUInt();
            if ((resource & ~Own().second) == Own().first)
                Lines() << text;
        }
        Previous()(type, context, text);
    }

    static QtMessageHandler& Previous()
    {
        static QtMessageHandler previous = nullptr;
        return previous;
    }

    /// The base and the mask of the ids of the program's resources.
    static std::pair<uint32_t, uint32_t>& Own()
    {
        static std::pair<uint32_t, uint32_t> own;
        return own;
    }

    static QStringList& Lines()
    {
        static QStringList lines;
        return lines;
    }
};

} // namespace

class tst_WaterMarkWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_errors = std::make_unique<PrintedXErrors>(); }

    /// An error comes a while after the request, which may be one of the test before.
    void cleanup()
    {
        const QStringList errors = m_errors->Take();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }

    void cleanupTestCase()
    {
        cleanup();
        m_errors.reset();
    }

    /// Without a compositor a translucent overlay would be black all over, and hide the window.
    void letsItsWindowShowBetweenTheLetters()
    {
        Covered covered;
        auto* manager = new YvWaterMarkManager(&covered);
        YvWaterMarkManager::WaterMarkData mark;
        mark.bEnable = true;
        mark.strText = "operator.kim\nControl room 2";
        manager->SetWaterMark(mark);
        manager->CreateWaterMarkWidget(&covered);
        Show(covered);

        QWidget* overlay = OverlayOf(covered);
        QVERIFY(overlay);
        QTRY_VERIFY(ShowsWaterMark(covered));
        if (overlay->isWindow())
            overlay->raise();

        // Once the window has grown, what it has gained shows the same.
        for (const QSize& size : {QSize(480, 320), QSize(960, 640)}) {
            covered.resize(size);
            if (overlay->isWindow())
                QTRY_COMPARE(overlay->size(), size);
            const auto shown = [&] {
                return Shown({covered.geometry().bottomRight() - QPoint(239, 159), QSize(240, 160)});
            };
            QTRY_VERIFY2(
                shown().window > 0.6 && shown().other > 0.01 && shown().black < 0.01,
                qPrintable(QString("%1 x %2: %3").arg(size.width()).arg(size.height()).arg(Describe(shown()))));
        }
    }

    /// A compositor that starts or stops while the window shows changes what a translucent overlay
    /// would show there.
    void followsACompositorThatStartsAndStops()
    {
        if (ShowsTranslucentWindows())
            QSKIP("A compositor runs already");
        Covered covered;
        auto* manager = new YvWaterMarkManager(&covered);
        manager->SetWaterMark(DenseMark());
        manager->CreateWaterMarkWidget(&covered);
        Show(covered);
        QWidget* overlay = OverlayOf(covered);
        const QRect area(covered.mapToGlobal(QPoint(40, 40)), QSize(240, 160));
        const auto letters = [&] { return LettersOver(covered) && LettersOver(covered)->isVisible(); };
        const auto shows = [&] {
            return Shown(area).window > 0.2 && Shown(area).other > 0.05 && Shown(area).black < 0.01;
        };
        QTRY_VERIFY(letters() && !overlay->isVisible());

        QProcess compositor;
        compositor.start("xcompmgr", QStringList());
        QVERIFY(compositor.waitForStarted());
        const auto stop = qScopeGuard([&] {
            compositor.kill();
            compositor.waitForFinished();
        });
        QTRY_VERIFY(ShowsTranslucentWindows());
        QTRY_VERIFY(overlay->isWindow() && overlay->isVisible() && !letters());
        QTRY_VERIFY2(shows(), qPrintable(Describe(Shown(area))));

        compositor.kill();
        QVERIFY(compositor.waitForFinished());
        QTRY_VERIFY(!ShowsTranslucentWindows());
        QTRY_VERIFY(letters() && !overlay->isVisible());
        QTRY_VERIFY2(shows(), qPrintable(Describe(Shown(area))));
    }

    /// Without a compositor the letters are cut once for room to grow, and cut again only when the
    /// window outgrows that: a cut of a large window takes the X server long.
    void cutsOnlyWhenTheWindowOutgrowsTheLetters()
    {
        Covered covered;
        auto* manager = new YvWaterMarkManager(&covered);
        manager->SetWaterMark(DenseMark());
        manager->CreateWaterMarkWidget(&covered);
        Show(covered);
        if (ShowsTranslucentWindows())
            QSKIP("A translucent overlay needs no cut");

        QTRY_VERIFY(LettersOver(covered) && LettersOver(covered)->isExposed());
        auto* letters = dynamic_cast<LetterWindow*>(LettersOver(covered));
        QVERIFY(letters);
        const QRect cut = letters->geometry();
        QVERIFY(cut.width() > covered.width() && cut.height() > covered.height());
        QCOMPARE(letters->Cuts(), 1);
        const std::optional<QRegion> shape = NativeShape(letters);
        QVERIFY(shape && shape->rectCount() > 1000);

        // Each step once the X server has the window at its size, and the application has heard so.
        const auto resize = [&](const QSize& size) {
            covered.resize(size);
            QTRY_COMPARE(ServerSize(*covered.windowHandle()), size * covered.devicePixelRatioF());
            QCoreApplication::processEvents();
        };
        for (int step = 1; step <= 5; ++step)
            resize(covered.size() + QSize(17, 9));
        QCOMPARE(LettersOver(covered), letters);
        QCOMPARE(letters->geometry(), cut);
        QCOMPARE(letters->Cuts(), 1);

        resize(cut.size() + QSize(40, 40));
        QCOMPARE(letters->Cuts(), 2);
        QVERIFY(letters->geometry().width() > covered.width());
        QVERIFY(letters->geometry().height() > covered.height());
        QVERIFY(NativeShape(letters)->boundingRect().width() > shape->boundingRect().width());
    }

    /// A video surface is a native child window, which lies above what Qt paints of its window.
    void coversNativeChildren_data()
    {
        QTest::addColumn<bool>("dialog");

        QTest::newRow("window") << false;
        QTest::newRow("follow widget of a dialog") << true;
    }

    void coversNativeChildren()
    {
        QFETCH(bool, dialog);

        YvWaterMarkManager::Instance().SetWaterMark(DenseMark());
        std::unique_ptr<QWidget> window;
        QWidget* holder = nullptr;
        if (dialog) {
            auto* themed = new YvDialog;
            window.reset(themed);
            holder = themed->GetCentralWidgetEx();
            themed->resize(560, 420);
            themed->Show(nullptr);
        } else {
            window = std::make_unique<Covered>();
            holder = window.get();
            YvWaterMarkManager::Instance().CreateWaterMarkWidget(window.get());
            Show(*window);
        }
        QTRY_VERIFY(ShowsWaterMark(*window));
        QTRY_VERIFY(holder->isVisible() && holder->windowHandle()->isExposed());

        // Made after the watermark, as a host adds a video once its stream starts.
        QWidget* video = AddVideo(holder, QRect(QPoint(20, 20), holder->size() - QSize(40, 40)));
        QTRY_VERIFY(video->windowHandle()->isExposed());
        const QRect area(video->mapToGlobal(QPoint()), video->size());
        QTRY_VERIFY2(Shown(area).window > 0.4 && Shown(area).other > 0.05 && Shown(area).black < 0.01,
                     qPrintable(Describe(Shown(area))));
        YvWaterMarkManager::Instance().SetWaterMark({});
        QTRY_VERIFY2(Shown(area).window > 0.99, qPrintable(Describe(Shown(area))));
    }

    /// Beside a native sibling, which Qt would make the overlay as well, the letters show over the
    /// child widget and over that sibling.
    void paintsBesideANativeWindow()
    {
        Covered window;
        QWidget* registered = FillWithChild(&window);
        QWidget* video = AddVideo(registered, QRect(0, 0, 240, 160));
        auto* manager = new YvWaterMarkManager(&window);
        manager->SetWaterMark(DenseMark());
        manager->CreateWaterMarkWidget(registered);
        Show(window);

        QTRY_VERIFY(ShowsWaterMark(*registered));
        for (const QRect& area : {QRect(video->mapToGlobal(QPoint()), video->size()),
                                  QRect(registered->mapToGlobal(QPoint(260, 160)), QSize(200, 140))}) {
            QTRY_VERIFY2(Shown(area).window > 0.4 && Shown(area).other > 0.05 && Shown(area).black < 0.01,
                         qPrintable(Describe(Shown(area))));
        }

        // A native sibling that comes later does the same.
        Covered later;
        auto* child = new QWidget(&later);
        (new QVBoxLayout(&later))->addWidget(child);
        manager->CreateWaterMarkWidget(child);
        Show(later);
        QTRY_VERIFY(ShowsWaterMark(*child));
        video = AddVideo(child, QRect(0, 0, 240, 160));
        const QRect area(video->mapToGlobal(QPoint()), video->size());
        QTRY_VERIFY2(Shown(area).window > 0.4 && Shown(area).other > 0.05 && Shown(area).black < 0.01,
                     qPrintable(Describe(Shown(area))));
    }

    void coversVideoBelowAChildWidget_data()
    {
        QTest::addColumn<bool>("nativeSiblings");
        QTest::addColumn<bool>("grandchild");
        QTest::addColumn<QString>("when");

        for (const bool nativeSiblings : {true, false}) {
            for (const bool grandchild : {false, true}) {
                for (const char* when : {"with the window", "once the mark shows", "native once the mark shows"}) {
                    QTest::addRow("%s, %s %s", nativeSiblings ? "Qt's default" : "no native siblings",
                                  grandchild ? "grandchild" : "child", when)
                        << nativeSiblings << grandchild << QString(when);
                }
            }
        }
    }

    /// Video clients often keep Qt from making the siblings of a native child native, and so the
    /// overlay; a video below the covered widget lies above all that Qt paints there all the same.
    void coversVideoBelowAChildWidget()
    {
        QFETCH(bool, nativeSiblings);
        QFETCH(bool, grandchild);
        QFETCH(QString, when);
        const auto restore = MakeNativeSiblings(nativeSiblings);

        Covered window;
        QWidget* registered = FillWithChild(&window);
        QWidget* holder = registered;
        if (grandchild) {
            holder = new QWidget(registered);
            holder->setGeometry(20, 20, 400, 260);
        }
        const QRect place(20, 20, 240, 160);
        VideoSurface* video = nullptr;
        const auto addVideo = [&](bool native) {
            video = new VideoSurface(holder, kVideoColor, native);
            video->setGeometry(place);
            video->show();
        };
        if (when == "with the window")
            addVideo(true);
        else if (when == "native once the mark shows")
            addVideo(false);
        const YvWaterMarkManager::WaterMarkData mark = DenseMark();
        auto* manager = new YvWaterMarkManager(&window);
        manager->SetWaterMark(mark);
        manager->CreateWaterMarkWidget(registered);
        Show(window);
        QTRY_VERIFY(ShowsWaterMark(*registered));

        if (when == "once the mark shows")
            addVideo(true);
        else if (when == "native once the mark shows")
            video->winId();
        QTRY_VERIFY(video->windowHandle() && video->windowHandle()->isExposed());
        const QRect area(video->mapToGlobal(QPoint()), video->size());
        QByteArray message;
        QTRY_VERIFY2(MarkCovers(mark, area, message), message.constData());
    }

    void coversADecodersWindow_data()
    {
        QTest::addColumn<bool>("nativeSiblings");
        QTest::addColumn<QString>("in");
        QTest::addColumn<bool>("beforeTheMark");

        for (const bool nativeSiblings : {true, false}) {
            for (const char* in : {"the covered widget", "a child", "the covered window"}) {
                for (const bool beforeTheMark : {true, false}) {
                    QTest::addRow("%s, in %s, made %s the mark", nativeSiblings ? "Qt's default" : "no native siblings",
                                  in, beforeTheMark ? "before" : "after")
                        << nativeSiblings << QString(in) << beforeTheMark;
                }
            }
        }
    }

    /// A host hands a widget's winId() to its decoder, which makes a window of its own inside it,
    /// one that Qt does not know, and fills it.
    void coversADecodersWindow()
    {
        QFETCH(bool, nativeSiblings);
        QFETCH(QString, in);
        QFETCH(bool, beforeTheMark);
        const auto restore = MakeNativeSiblings(nativeSiblings);

        Covered window;
        QWidget* registered = in == "the covered window" ? &window : FillWithChild(&window);
        QWidget* host = registered;
        if (in == "a child") {
            host = new QWidget(registered);
            host->setGeometry(20, 20, 400, 260);
        }
        const QRect place(20, 20, 240, 160);
        std::unique_ptr<DecoderWindow> decoder;
        const auto startDecoder = [&] { decoder = std::make_unique<DecoderWindow>(host, place, kVideoColor); };
        if (beforeTheMark)
            startDecoder();
        // Opaque, so that a translucent overlay window's letters keep their colour too.
        YvWaterMarkManager::WaterMarkData mark = DenseMark();
        mark.nOpacity = 100;
        auto* manager = new YvWaterMarkManager(&window);
        manager->SetWaterMark(mark);
        manager->CreateWaterMarkWidget(registered);
        Show(window);
        QTRY_VERIFY(ShowsWaterMark(*registered));
        if (!beforeTheMark)
            startDecoder();

        const QRect area(host->mapToGlobal(place.topLeft()), place.size());
        QTRY_VERIFY2(CountPixels(Grab(area), kVideoColor, 8) > area.width() * area.height() / 4,
                     "The decoder's window does not show");
        QByteArray message;
        QTRY_VERIFY2(MarkCovers(mark, area, message), message.constData());

        // The X server's notices of the decoder's window tell of it, not of the widget that holds it.
        const QRect hostGeometry = host->geometry();
        const QRect windowGeometry = window.geometry();
        decoder->Move(place.translated(30, 20));
        const QRect moved(host->mapToGlobal(place.topLeft() + QPoint(30, 20)), place.size());
        QTRY_VERIFY(CountPixels(Grab(moved), kVideoColor, 8) > moved.width() * moved.height() / 4);
        QTRY_VERIFY2(MarkCovers(mark, moved, message), message.constData());
        QCOMPARE(host->geometry(), hostGeometry);
        QCOMPARE(window.geometry(), windowGeometry);
    }

    void coversADecoderStartedAfterTheMark_data()
    {
        QTest::addColumn<QString>("nativeBy");
        QTest::addColumn<bool>("onTheWindow");
        QTest::addColumn<DecoderWindow::Form>("form");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("inTheWindow");

        const struct
        {
            const char* name;
            DecoderWindow::Form form;
            bool moved;
        } forms[] = {
            {"a window", DecoderWindow::Form::Window, false},
            {"a window with its picture in a child", DecoderWindow::Form::Tree, false},
            {"a window moved in from the desktop", DecoderWindow::Form::Reparented, false},
            {"a window, once the widget moved to another window", DecoderWindow::Form::Window, true},
        };
        for (const char* by : {"the attribute", "winId()"}) {
            for (const auto& form : forms) {
                if (QString(by) != "the attribute" && form.form != DecoderWindow::Form::Window)
                    continue;
                for (const bool onTheWindow : {false, true}) {
                    for (const bool busy : {false, true}) {
                        QTest::addRow("native by %s, marked on the %s, %s, %s", by, onTheWindow ? "window" : "widget",
                                      form.name, busy ? "while the application is busy" : "at once")
                            << QString(by) << onTheWindow << form.form << form.moved << busy << false;
                    }
                }
            }
        }
        // Handed the window's own, the decoder makes its window beside the letters, which then have to
        // come above it.
        QTest::newRow("native by the attribute, marked on the window, a window in the window itself, at once")
            << QString("the attribute") << true << DecoderWindow::Form::Window << false << false << true;
    }

    /// A video host makes its video widget native as it builds the view, shows it and lays the mark,
    /// and only then starts its decoder, which makes its windows the size of the whole widget on an X
    /// connection of its own: at once, or once the mark shows, while the application is busy with
    /// other work and reads no event. The mark shows over them as over a plain widget, also while
    /// the decoder resizes them and draws.
    void coversADecoderStartedAfterTheMark()
    {
        QFETCH(QString, nativeBy);
        QFETCH(bool, onTheWindow);
        QFETCH(DecoderWindow::Form, form);
        QFETCH(bool, moved);
        QFETCH(bool, busy);
        QFETCH(bool, inTheWindow);
        const YvWaterMarkManager::WaterMarkData mark = ConsoleMark();
        const QRect whole(QPoint(), VideoView::kVideoSize);
        // What a decoder that shrinks its window leaves of the widget.
        const QSize shrink(120, 90);
        const QRect least(QPoint(), whole.size() - shrink);
        const auto marked = [&](const VideoView& view) -> QWidget& {
            return onTheWindow ? *view.video->window() : *view.video;
        };

        int plainWhole = 0;
        int plainLeast = 0;
        {
            const VideoView plain(false, nativeBy, onTheWindow, moved);
            QTRY_VERIFY(ShowsWaterMark(marked(plain)));
            QTRY_VERIFY((plainWhole = MarkPixels(mark, plain.OnScreen(whole))) > 0);
            plainLeast = MarkPixels(mark, plain.OnScreen(least));
        }
        const auto describe = [&](int pixels, int plain) {
            return QString("%1 of the mark's pixels, %2 over a plain widget").arg(pixels).arg(plain);
        };

        const VideoView view(true, nativeBy, onTheWindow, moved);
        const QRect area = view.OnScreen(whole);
        if (busy)
            QTRY_VERIFY(MarkPixels(mark, area) > plainWhole * 9 / 10);
        QWidget* host = inTheWindow ? view.video->window() : view.video;
        const QRect place = inTheWindow ? view.video->geometry() : whole;
        DecoderWindow decoder(host, place, kVideoColor, 0, form);
        if (busy) {
            decoder.Draw();
            // A compositor shows the decoder's frame once it has composed the screen anew.
            if (!ShowsTranslucentWindows())
                QVERIFY(CountPixels(Grab(area), kVideoColor, 8) > area.width() * area.height() / 4);
            const int pixels = MarkPixels(mark, area);
            QVERIFY2(pixels > plainWhole * 9 / 10, qPrintable(describe(pixels, plainWhole)));
        }
        QTRY_VERIFY(ShowsWaterMark(marked(view)));
        QTRY_VERIFY2(CountPixels(Grab(area), kVideoColor, 8) > area.width() * area.height() / 4,
                     "The decoder's window does not show");
        QTRY_VERIFY2(MarkPixels(mark, area) > plainWhole * 9 / 10,
                     qPrintable(describe(MarkPixels(mark, area), plainWhole)));

        decoder.ResizeEachFrame(place, shrink);
        constexpr int kLooks = 25;
        for (int look = 0; look < kLooks; ++look) {
            QTest::qWait(VideoSurface::kFrameMs);
            const int pixels = MarkPixels(mark, view.OnScreen(least));
            QVERIFY2(pixels > plainLeast * 9 / 10,
                     qPrintable(QString("look %1: ").arg(look) + describe(pixels, plainLeast)));
        }
    }

    void keepsWatchingThroughANewSetOfFlags_data()
    {
        QTest::addColumn<bool>("throughTheWidget");
        QTest::newRow("QWindow::setFlags()") << false;
        QTest::newRow("QWidget::setWindowFlags()") << true;
    }

    /// The host keeps a watermarked window above the others once it shows, and a decoder then makes
    /// its window in it. Qt sets the window's events anew, and through the widget, makes a new X
    /// window for it without telling the widget, whose winId() still names the old one. The window
    /// manager now stacks the window in a layer above the others, where an overlay window must follow.
    void keepsWatchingThroughANewSetOfFlags()
    {
        QFETCH(bool, throughTheWidget);
        Covered window;
        YvWaterMarkManager::WaterMarkData mark = DenseMark();
        mark.nOpacity = 100;
        auto* manager = new YvWaterMarkManager(&window);
        manager->SetWaterMark(mark);
        manager->CreateWaterMarkWidget(&window);
        Show(window);
        QTRY_VERIFY(ShowsWaterMark(window));

        if (throughTheWidget) {
            window.setWindowFlags(window.windowFlags() | Qt::WindowStaysOnTopHint);
            Show(window);
        } else {
            window.windowHandle()->setFlags(window.windowHandle()->flags() | Qt::WindowStaysOnTopHint);
        }
        QVERIFY(CatchUpWithServer(window));
        const QRect place(20, 20, 240, 160);
        DecoderWindow decoder(&window, place, kVideoColor, window.windowHandle()->winId());
        const QRect area(window.mapToGlobal(place.topLeft()), place.size());
        QTRY_VERIFY2(CountPixels(Grab(area), kVideoColor, 8) > area.width() * area.height() / 4,
                     "The decoder's window does not show");
        QByteArray message;
        QTRY_VERIFY2(MarkCovers(mark, area, message), message.constData());

        // Back among the others, the mark goes with it, and a window opened over it hides both.
        if (throughTheWidget) {
            window.setWindowFlags(window.windowFlags() & ~Qt::WindowStaysOnTopHint);
            Show(window);
        } else {
            window.windowHandle()->setFlags(window.windowHandle()->flags() & ~Qt::WindowStaysOnTopHint);
        }
        Covered above;
        above.setGeometry(window.geometry());
        Show(above);
        const QRect hidden(above.mapToGlobal(place.topLeft()), place.size());
        QTRY_COMPARE(MarkPixels(mark, hidden), 0);
        QTRY_VERIFY(CountPixels(Grab(hidden), kWindowColor, 8) > hidden.width() * hidden.height() * 9 / 10);
    }

    /// A child that the host adds to the covered widget once it shows lies above what it has.
    void staysAboveAChildAddedLater()
    {
        Covered window;
        QWidget* registered = FillWithChild(&window);
        // Opaque, so that the letters keep their colour over any background.
        YvWaterMarkManager::WaterMarkData mark = DenseMark();
        mark.nOpacity = 100;
        auto* manager = new YvWaterMarkManager(&window);
        manager->SetWaterMark(mark);
        manager->CreateWaterMarkWidget(registered);
        Show(window);
        QTRY_VERIFY(ShowsWaterMark(*registered));

        auto* panel = new QFrame(registered);
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, kVideoColor);
        panel->setPalette(palette);
        panel->setGeometry(20, 20, 240, 160);
        panel->show();
        const QRect area(panel->mapToGlobal(QPoint()), panel->size());
        QTRY_VERIFY(CountPixels(Grab(area), kVideoColor, 8) > area.width() * area.height() / 4);
        QByteArray message;
        QTRY_VERIFY2(MarkCovers(mark, area, message), message.constData());
    }

    void clicksReachWhatLiesBeneath_data()
    {
        QTest::addColumn<QString>("covered");

        QTest::newRow("window") << "window";
        QTest::newRow("dialog") << "dialog";
        // Qt would give the overlay, a sibling of a native window, a native window too.
        QTest::newRow("widget beside a native window") << "native";
    }

    /// The window manager and the X server, not Qt, decide which window a click lands on.
    void clicksReachWhatLiesBeneath()
    {
        QFETCH(QString, covered);

        YvWaterMarkManager::Instance().SetWaterMark(DenseMark());
        std::unique_ptr<QWidget> window;
        QWidget* registered = nullptr;
        QPushButton* button = nullptr;
        if (covered == "dialog") {
            auto* dialog = new YvDialog;
            window.reset(dialog);
            button = FillWithButton(dialog->GetCentralWidget());
        } else {
            window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
            registered = window.get();
            if (covered == "native") {
                registered = new QWidget(window.get());
                (new QVBoxLayout(window.get()))->addWidget(registered);
            }
            button = FillWithButton(registered);
            if (covered == "native") {
                auto* video = new QWidget(registered);
                video->setAttribute(Qt::WA_NativeWindow);
                video->setGeometry(0, 0, 1, 1);
            }
            YvWaterMarkManager::Instance().CreateWaterMarkWidget(registered);
        }
        window->setGeometry(200, 150, 560, 400);
        QWidget* overlay = OverlayOf(registered ? *registered : *window);
        QVERIFY(overlay);
        QVector<QWindow*> focused;
        // The application's focus may leave for none of its windows for a while, which counts for none.
        connect(qApp, &QGuiApplication::focusWindowChanged, window.get(), [&](QWindow* now) {
            if (now)
                focused << now;
        });

        Show(*window);
        QTRY_VERIFY(ShowsWaterMark(registered ? *registered : *window));
        QTRY_VERIFY(Covers(*overlay, registered ? *registered : *window));

        const QSignalSpy clicks(button, &QPushButton::clicked);
        const QVector<QPoint> points = GridOver(*button, 6, 5);
        for (const QPoint& point : points)
            ClickAt(point);
        QTRY_COMPARE(clicks.count(), points.size());
        QCOMPARE(QApplication::focusWidget(), button);
        QVERIFY(!focused.contains(overlay->windowHandle()));
        QVERIFY(!focused.contains(LettersOver(registered ? *registered : *window)));
        YvWaterMarkManager::Instance().SetWaterMark({});
    }

    void staysAboveItsDialog_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("follower");

        QTest::newRow("modeless") << false << false;
        QTest::newRow("modal") << true << false;
        QTest::newRow("modal, over its follow widget") << true << true;
    }

    /// The window manager alone stacks the windows; openbox puts a modal dialog above the rest of its family.
    void staysAboveItsDialog()
    {
        QFETCH(bool, modal);
        QFETCH(bool, follower);

        QWidget host;
        host.setGeometry(100, 100, 900, 700);
        Show(host);
        YvWaterMarkManager::WaterMarkData mark;
        mark.bEnable = true;
        mark.strText = "operator.kim";
        YvWaterMarkManager::Instance().SetWaterMark(mark);

        auto* dialog = new YvDialog(&host);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setModal(modal);
        dialog->resize(520, 400);
        if (follower)
            dialog->GetCentralWidgetEx()->setAutoFillBackground(true);
        QWidget* overlay = OverlayOf(*dialog);
        QVERIFY(overlay);

        dialog->Show(&host);
        QTRY_VERIFY(ShowsWaterMark(*dialog));
        QTRY_VERIFY(dialog->windowHandle()->isExposed());
        QTRY_VERIFY(Covers(*overlay, *dialog));
        QWidget* ex = follower ? dialog->GetCentralWidgetEx() : nullptr;
        if (follower) {
            QTRY_VERIFY(ex->isVisible());
            QTRY_VERIFY(Covers(*overlay, *ex));
        }

        // Each way of raising the dialog again brings the watermark along.
        ClickAt(dialog->mapToGlobal(QPoint(dialog->width() / 2, 20)));
        QTRY_VERIFY(Covers(*overlay, *dialog));
        ClickAt(host.mapToGlobal(QPoint(20, 20)));
        QTRY_VERIFY(Covers(*overlay, *dialog));
        dialog->raise();
        QTRY_VERIFY(Covers(*overlay, *dialog));
        if (follower)
            QTRY_VERIFY(Covers(*overlay, *ex));

        dialog->hide();
        QTRY_VERIFY(!ShowsWaterMark(*dialog));
        dialog->Show(&host);
        QTRY_VERIFY(ShowsWaterMark(*dialog));
        QTRY_VERIFY(Covers(*overlay, *dialog));
        dialog->close();
        YvWaterMarkManager::Instance().SetWaterMark({});
    }

private:
    std::unique_ptr<PrintedXErrors> m_errors;
};

YVGUI_TEST_MAIN(tst_WaterMarkWindow)

#include "tst_WaterMarkWindow.moc"
