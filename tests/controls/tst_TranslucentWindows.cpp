#include "ServerWindows.h"
#include "TestSupport.h"

#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/controls/popups/PopOverGeometry_p.h>
#include <YvGui/controls/popups/YvPopConfirm.h>
#include <YvGui/controls/popups/YvShadowMenu.h>
#include <YvGui/controls/tips/YvTipLabel_p.h>
#include <YvGui/dialogs/dialog/YvDialog.h>
#include <YvGui/platform/Compositing_p.h>
#include <YvGui/platform/WindowShape_p.h>
#include <YvGui/views/combos/YvComboBox.h>

#include <QAbstractItemView>
#include <QLabel>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <functional>

using namespace YVGUI;
using namespace Test;

namespace {

/// Far from black and from every colour of the skins.
const QColor kBackdrop(0x20, 0xb0, 0xa0);
/// Enough for the faint shadow that a compositor lays over the backdrop.
constexpr int kShadowTolerance = 48;

/// This run has a compositing manager, as scripts/with-display starts one when asked.
bool Composited()
{
    return qEnvironmentVariableIsSet("COMPOSITOR");
}

/// A window of one plain colour over the whole screen, with an unseen target on which pop-ups open.
class Backdrop : public QWidget
{
public:
    Backdrop()
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        target.setGeometry(500, 400, 100, 32);
    }

    QWidget target{this};

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kBackdrop); }
};

/// Where to look at a window once it shows, in global coordinates.
struct Spots
{
    QPoint inside;
    QColor fill; ///< What the window paints at the point inside.
    QVector<QPoint> clear;
};

/// What a case opened: the window, its spots, and the check of the form that it took.
struct Opened
{
    QPointer<QWidget> window;
    std::function<Spots()> spots;
    std::function<void()> checkForm;
};

QColor ScreenPixel(const QPoint& point)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, point.x(), point.y(), 1, 1).toImage().pixelColor(0, 0);
}

bool ScreenShows(const QPoint& point, const QColor& color, int tolerance)
{
    const QColor pixel = ScreenPixel(point);
    return qAbs(pixel.red() - color.red()) <= tolerance && qAbs(pixel.green() - color.green()) <= tolerance
           && qAbs(pixel.blue() - color.blue()) <= tolerance;
}

/// Points two pixels inside the band of \a window along \a edge, a quarter of the way from either end.
QVector<QPoint> Band(const QRect& window, Qt::Edge edge)
{
    const QRect inner = window.adjusted(2, 2, -2, -2);
    const int quarterX = window.width() / 4;
    const int quarterY = window.height() / 4;
    switch (edge) {
    case Qt::LeftEdge:
        return {{inner.left(), window.top() + quarterY}, {inner.left(), window.bottom() - quarterY}};
    case Qt::RightEdge:
        return {{inner.right(), window.top() + quarterY}, {inner.right(), window.bottom() - quarterY}};
    case Qt::TopEdge:
        return {{window.left() + quarterX, inner.top()}, {window.right() - quarterX, inner.top()}};
    default:
        return {{window.left() + quarterX, inner.bottom()}, {window.right() - quarterX, inner.bottom()}};
    }
}

QVector<QPoint> Corners(const QRect& window)
{
    return {window.topLeft(), window.topRight(), window.bottomLeft(), window.bottomRight()};
}

void FillContent(QWidget* center)
{
    auto* layout = new QVBoxLayout(center);
    layout->setContentsMargins({});
    layout->addWidget(new QLabel("Main gate, north", center));
    layout->addWidget(new QLabel("H.265, 2560 x 1440, 25 fps", center));
}

/// What the screen shows wrongly at \a spots; nothing if all is right.
QString Mismatch(const Spots& spots)
{
    const auto describe = [](const QPoint& point, const QString& expected) {
        return QString("%1, %2 shows %3, not %4")
            .arg(point.x())
            .arg(point.y())
            .arg(ScreenPixel(point).name(), expected);
    };
    if (!ScreenShows(spots.inside, spots.fill, 8))
        return describe(spots.inside, "the window's " + spots.fill.name());
    for (const QPoint& point : spots.clear) {
        if (!ScreenShows(point, kBackdrop, kShadowTolerance))
            return describe(point, "the backdrop");
    }
    return {};
}

std::function<void()> CutOnlyWithoutCompositor(QWidget* window)
{
    return [window] { QCOMPARE(!NativeShape(window->windowHandle()) && window->mask().isEmpty(), Composited()); };
}

/// The shape that a window paints when it fills \a outline and strokes it one pixel wide.
QPainterPath Stroked(const QPainterPath& outline)
{
    QPainterPathStroker stroker;
    stroker.setWidth(1);
    return outline.united(stroker.createStroke(outline));
}

/// A window of \a size at \a ratio, in device pixels, that paints \a shape: which pixels must show
/// the window (red) and which the backdrop (blue). Those that the shape's edge may cross may show
/// either, and so may those farther than three pixels in.
QImage ExpectedPixels(const QSize& size, qreal ratio, const QPainterPath& shape)
{
    QImage expected((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    expected.fill(Qt::blue);
    QPainter painter(&expected);
    painter.scale(ratio, ratio);
    painter.fillPath(shape, Qt::red);

    QPainterPathStroker stroker;
    stroker.setWidth(2 * 3);
    const QPainterPath near = stroker.createStroke(shape);
    painter.fillPath(shape.subtracted(near), Qt::white);
    // A pixel whose centre lies farther from the edge than half its diagonal is wholly on one side.
    stroker.setWidth(M_SQRT2 / ratio);
    painter.fillPath(stroker.createStroke(shape), Qt::white);
    return expected;
}

bool IsBlack(QRgb pixel)
{
    return qRed(pixel) < 8 && qGreen(pixel) < 8 && qBlue(pixel) < 8;
}

bool IsBackdrop(QRgb pixel, int tolerance)
{
    return qAbs(qRed(pixel) - kBackdrop.red()) <= tolerance && qAbs(qGreen(pixel) - kBackdrop.green()) <= tolerance
           && qAbs(qBlue(pixel) - kBackdrop.blue()) <= tolerance;
}

/// The device pixels of \a window on the screen that do not fit its painted \a shape: of those
/// within its outline, the ones that show the backdrop or black; of those around it, the ones that
/// show anything but the backdrop. Empty if all fit.
QString OutlineMismatch(QWidget* window, const QPainterPath& shape)
{
    const qreal ratio = window->devicePixelRatioF();
    const QPoint origin = ServerOrigin(*window);
    if (origin == QPoint(-1, -1))
        return "The X server knows no such window";
    const QImage expected = ExpectedPixels(window->size(), ratio, shape);
    const QImage screen =
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);

    const int tolerance = Composited() ? kShadowTolerance : 8;
    QStringList wrong;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            const QRgb shown = screen.pixel(origin.x() + x, origin.y() + y);
            const bool fits =
                want == qRgb(255, 255, 255)
                || (want == qRgb(255, 0, 0) ? !IsBackdrop(shown, 8) && !IsBlack(shown) : IsBackdrop(shown, tolerance));
            if (!fits)
                wrong << QString("(%1, %2) shows %3").arg(x).arg(y).arg(QColor(shown).name());
        }
    }
    if (wrong.isEmpty())
        return {};
    return QString("%1 device pixels of %2 x %3 do not fit the outline, such as %4")
        .arg(wrong.size())
        .arg(expected.width())
        .arg(expected.height())
        .arg(wrong.mid(0, 4).join(", "));
}

/// What a window of a test case paints.
enum class Shape { BubbleRight, BubbleAbove, ErrorBubble, Rounded };

QPainterPath PaintedShape(QWidget* window, Shape shape)
{
    switch (shape) {
    case Shape::BubbleRight:
    case Shape::BubbleAbove: {
        const double radius = static_cast<YvPopOver*>(window)->Radius().section("px", 0, 0).toDouble();
        const auto position = shape == Shape::BubbleRight ? YvPopOver::Right : YvPopOver::Top;
        return Stroked(PopOverGeometry::BubblePathAt(window->size(), radius, position, 0.5));
    }
    case Shape::ErrorBubble:
        return Stroked(TipOutline(window->size(), TipRight, true).translated(0.5, 0.5));
    case Shape::Rounded:
        break;
    }
    // As a style sheet draws a border with this radius.
    QPainterPath rounded;
    const int radius = YvStyleConfigMgr::Instance().GetRadiusM();
    rounded.addRoundedRect(QRectF(window->rect()), radius, radius);
    return rounded;
}

} // namespace

Q_DECLARE_METATYPE(Shape)

class tst_TranslucentWindows;
using Opener = Opened (tst_TranslucentWindows::*)();
Q_DECLARE_METATYPE(Opener)

class tst_TranslucentWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QTRY_COMPARE(ShowsTranslucentWindows(), Composited()); }

    /// A new backdrop for each case, so that no old window lingers on the screen.
    void init()
    {
        m_backdrop = std::make_unique<Backdrop>();
        Show(*m_backdrop);
    }

    void cleanup()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        delete YvTipLabel::Instance();
        m_owned.clear();
        m_backdrop.reset();
        FlushDeletes();
    }

    void showsWhatLiesAroundItsOutline_data() { AddWindows(); }

    void showsWhatLiesAroundItsOutline()
    {
        const Opened opened = Open();
        // All in one look, while the window shows, in its final place.
        QTRY_COMPARE(Mismatch(opened.spots()), QString());
    }

    void hasItsShadowOnlyWithACompositor_data() { AddWindows(); }

    void hasItsShadowOnlyWithACompositor()
    {
        const Opened opened = Open();
        QCOMPARE(opened.window->testAttribute(Qt::WA_TranslucentBackground), Composited());
        opened.checkForm();
    }

    // In device pixels, at every scale: the cut has no steps, tips or notches that the painting lacks.
    void outlineFitsThePaintedShape_data()
    {
        QTest::addColumn<Opener>("opener");
        QTest::addColumn<Shape>("shape");
        QTest::newRow("pop-over") << &tst_TranslucentWindows::OpenPopOver << Shape::BubbleRight;
        QTest::newRow("pop-confirm") << &tst_TranslucentWindows::OpenPopConfirm << Shape::BubbleAbove;
        QTest::newRow("error bubble") << &tst_TranslucentWindows::OpenErrorBubble << Shape::ErrorBubble;
        QTest::newRow("list") << &tst_TranslucentWindows::OpenList << Shape::Rounded;
    }

    void outlineFitsThePaintedShape()
    {
        QFETCH(Shape, shape);
        const Opened opened = Open();
        QWidget* window = opened.window;
        const auto painted = [window, shape] { return PaintedShape(window, shape); };
        QTRY_COMPARE(OutlineMismatch(window, painted()), QString());
    }

    // Only a change of size changes a window's rounded cut; moving it sends nothing to the X server.
    void roundedCutFollowsSizeAlone()
    {
        if (Composited())
            QSKIP("A translucent window is not cut");
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setGeometry(200, 200, 120, 80);
        SetUpRoundedWindow(&window, 8);
        Show(window);
        QTRY_VERIFY(NativeShape(window.windowHandle()));
        const QRegion rounded = *NativeShape(window.windowHandle());

        const QRegion marker(0, 0, 7, 7);
        QVERIFY(SetNativeShape(window.windowHandle(), marker));
        window.move(260, 230);
        QTRY_COMPARE(window.pos(), QPoint(260, 230));
        QCOMPARE(NativeShape(window.windowHandle()), marker);

        window.resize(160, 80);
        QTRY_VERIFY(NativeShape(window.windowHandle()) != marker);
        QVERIFY(*NativeShape(window.windowHandle()) != rounded);
        window.resize(120, 80);
        QTRY_COMPARE(NativeShape(window.windowHandle()), rounded);
    }

    void keepsItsCutInAWindowMadeAnew_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("rounded window") << false;
        QTest::newRow("dialog") << true;
    }

    // A shown window that is to stay on top gets a new native window from Qt, which the widget is not
    // told of: the new one is cut at once, as the old one was, and again when the hint goes.
    void keepsItsCutInAWindowMadeAnew()
    {
        if (Composited())
            QSKIP("A translucent window is not cut");
        QFETCH(bool, dialog);
        if (dialog && StyleType() == GuiStyleKpDustyBlue)
            QSKIP("The Kp skin's dialog is square, and not cut");
        std::unique_ptr<QWidget> window;
        if (dialog) {
            window = std::make_unique<YvDialog>();
        } else {
            window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
            SetUpRoundedWindow(window.get(), 8);
        }
        window->setGeometry(200, 200, 320, 200);
        Show(*window);
        QTRY_VERIFY(NativeShape(window->windowHandle()));
        const QRegion cut = *NativeShape(window->windowHandle());

        for (const bool onTop : {true, false}) {
            const WId old = window->windowHandle()->winId();
            window->setWindowFlags(onTop ? window->windowFlags() | Qt::WindowStaysOnTopHint
                                         : window->windowFlags() & ~Qt::WindowStaysOnTopHint);
            window->show();
            QTRY_VERIFY(window->windowHandle()->winId() != old);
            QTRY_VERIFY(window->windowHandle()->isExposed());
            QTRY_COMPARE(NativeShape(window->windowHandle()), cut);
        }
    }

private:
    void AddWindows()
    {
        QTest::addColumn<Opener>("opener");
        QTest::newRow("shadow menu") << &tst_TranslucentWindows::OpenShadowMenu;
        QTest::newRow("pop-over") << &tst_TranslucentWindows::OpenPopOver;
        QTest::newRow("pop-confirm") << &tst_TranslucentWindows::OpenPopConfirm;
        QTest::newRow("error bubble") << &tst_TranslucentWindows::OpenErrorBubble;
    }

    /// Opens the window of the current row and waits until it shows.
    Opened Open()
    {
        QFETCH(Opener, opener);
        Opened opened = (this->*opener)();
        // As long as Show() waits, for a machine busy with other tests.
        constexpr int kBusyMachineMs = 30000;
        if (!QTest::qWaitFor([&] { return opened.window->isVisible(); }, kBusyMachineMs))
            qFatal("The window did not show");
        return opened;
    }

    template<typename Widget, typename... Arguments>
    Widget* Make(Arguments&&... arguments)
    {
        auto* widget = new Widget(std::forward<Arguments>(arguments)...);
        m_owned.emplace_back(widget);
        return widget;
    }

    Opened OpenShadowMenu()
    {
        auto* shadow = Make<YvShadowMenu>(m_backdrop.get());
        for (const char* text : {"Single view", "Four views", "Nine views"})
            shadow->GetMenu()->addAction(text);
        shadow->popup(m_backdrop->target.mapToGlobal({0, 36}));
        const YvMenu* menu = shadow->GetMenu();

        // Within the menu's padding, and within the room that a shadow takes where one is drawn.
        const auto spots = [menu] {
            const QRect shown = menu->geometry();
            return Spots{shown.topLeft() + QPoint(2, 2), Token("neutral-bg-3-normal"),
                         Corners(shown.adjusted(-3, -2, 3, 5))};
        };
        return {shadow, spots, [shadow, menu] {
                    const QMargins margins = Composited() ? QMargins(6, 4, 6, 10) : QMargins();
                    QTRY_COMPARE(shadow->geometry(), menu->geometry().marginsAdded(margins));
                }};
    }

    Opened OpenPopOver()
    {
        auto* popOver = Make<YvPopOver>(&m_backdrop->target);
        popOver->SetTriggerAction(YvPopOver::Manual);
        FillContent(popOver->GetCentralWidget());
        popOver->ShowPopOver(YvPopOver::Right, 0.5);

        // The arrow points left from the middle of the left edge.
        const auto spots = [popOver] {
            const QRect shown = popOver->geometry();
            return Spots{shown.topRight() + QPoint(-20, 5), popOver->BackgroundColor(),
                         Corners(shown) + Band(shown, Qt::LeftEdge)};
        };
        return {popOver, spots, CutOnlyWithoutCompositor(popOver)};
    }

    Opened OpenPopConfirm()
    {
        auto* confirm = Make<YvPopConfirm>(YvPopConfirm::Warn, "Delete this camera?", "Its recordings go with it.",
                                           &m_backdrop->target);
        confirm->ShowPopOver(YvPopOver::Top, 0.5);

        // The arrow points down from the middle of the bottom edge.
        const auto spots = [confirm] {
            const QRect shown = confirm->geometry();
            return Spots{shown.topRight() + QPoint(-5, 5), confirm->BackgroundColor(),
                         Corners(shown) + Band(shown, Qt::BottomEdge)};
        };
        return {confirm, spots, CutOnlyWithoutCompositor(confirm)};
    }

    Opened OpenList()
    {
        auto* combo = Make<YvComboBox>(m_backdrop.get());
        combo->setGeometry(m_backdrop->target.geometry());
        combo->addItems({"Main gate", "Lobby", "Car park", "Loading bay"});
        combo->show();
        combo->showPopup();
        QWidget* list = combo->view()->window();
        // It slides open, and a list that closes meanwhile keeps growing hidden.
        if (!QTest::qWaitFor([list] { return !list->isVisible() || list->height() > 100; }) || !list->isVisible())
            qFatal("The list did not open");
        const auto spots = [list] {
            const QRect shown = list->geometry();
            return Spots{shown.center(), Token("neutral-bg-3-normal"), Corners(shown)};
        };
        return {list, spots, CutOnlyWithoutCompositor(list)};
    }

    Opened OpenErrorBubble()
    {
        YvTipLabel* bubble = YvTipLabel::Instance();
        // Longer than the wait for the screen, which would otherwise see it gone.
        bubble->SetShowTime(60'000);
        bubble->ShowTip(&m_backdrop->target, nullptr, "The address is taken.", TipRight);

        // The arrow points left near the top; the points outside are above and below it.
        const auto spots = [bubble] {
            const QRect shown = bubble->geometry();
            return Spots{shown.bottomLeft() + QPoint(8, -4),
                         bubble->property("BGColor").value<QColor>(),
                         {shown.topLeft() + QPoint(1, 1), shown.bottomLeft() + QPoint(1, -3)}};
        };
        return {bubble, spots, CutOnlyWithoutCompositor(bubble)};
    }

    std::unique_ptr<Backdrop> m_backdrop;
    std::vector<std::unique_ptr<QWidget>> m_owned;
};

YVGUI_TEST_MAIN(tst_TranslucentWindows)

#include "tst_TranslucentWindows.moc"
