#include "TestSupport.h"

#include <YvGui/controls/popups/YvPopConfirm.h>
#include <YvGui/controls/popups/YvShadowMenu.h>
#include <YvGui/controls/tips/YvTipLabel_p.h>
#include <YvGui/platform/Compositing_p.h>

#include <QLabel>
#include <QPainter>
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
    return [window] { QCOMPARE(window->mask().isEmpty(), Composited()); };
}

} // namespace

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
        if (!QTest::qWaitFor([&] { return opened.window->isVisible(); }))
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
