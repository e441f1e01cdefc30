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
constexpr int kTolerance = 48;

/// This run has a compositing manager, as scripts/with-display starts one when asked.
bool Composited()
{
    return qEnvironmentVariableIsSet("COMPOSITOR");
}

/// A window of one plain colour over the whole screen, with a button on which pop-ups open.
class Backdrop : public QWidget
{
public:
    Backdrop()
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        target.setGeometry(500, 400, 100, 32);
    }

    QPushButton target{"Target", this};

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kBackdrop); }
};

/// What a case opened: the window that it checks, global points that must show the backdrop, and
/// the check of the form that the window took.
struct Opened
{
    QPointer<QWidget> window;
    std::function<QVector<QPoint>()> clear;
    std::function<void()> checkForm;
};

QColor ScreenPixel(const QPoint& point)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, point.x(), point.y(), 1, 1).toImage().pixelColor(0, 0);
}

bool ShowsBackdrop(const QPoint& point)
{
    const QColor pixel = ScreenPixel(point);
    return qAbs(pixel.red() - kBackdrop.red()) <= kTolerance && qAbs(pixel.green() - kBackdrop.green()) <= kTolerance
           && qAbs(pixel.blue() - kBackdrop.blue()) <= kTolerance;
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

} // namespace

class tst_TranslucentWindows;
using Opener = Opened (tst_TranslucentWindows::*)();
Q_DECLARE_METATYPE(Opener)

class tst_TranslucentWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QTRY_COMPARE(ShowsTranslucentWindows(), Composited());
        Show(m_backdrop);
    }

    void cleanup()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        delete YvTipLabel::Instance();
        m_owned.clear();
        FlushDeletes();
    }

    void showsWhatLiesAroundItsOutline_data() { AddWindows(); }

    void showsWhatLiesAroundItsOutline()
    {
        const Opened opened = Open();
        // The window is there, in its final place.
        QTRY_VERIFY(!ShowsBackdrop(opened.window->geometry().center()));
        const QVector<QPoint> clear = opened.clear();
        for (const QPoint& point : clear) {
            QTRY_VERIFY2(ShowsBackdrop(point), qPrintable(QString("%1, %2 shows %3")
                                                              .arg(point.x())
                                                              .arg(point.y())
                                                              .arg(ScreenPixel(point).name())));
        }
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
        auto* shadow = Make<YvShadowMenu>(&m_backdrop);
        for (const char* text : {"Single view", "Four views", "Nine views"})
            shadow->GetMenu()->addAction(text);
        shadow->popup(m_backdrop.target.mapToGlobal({0, 36}));
        const YvMenu* menu = shadow->GetMenu();

        // Inside the room that the shadow takes where it is drawn.
        const auto clear = [menu] { return Corners(menu->geometry().adjusted(-3, -2, 3, 5)); };
        return {shadow, clear, [shadow, menu] {
                    const QMargins margins = Composited() ? QMargins(6, 4, 6, 10) : QMargins();
                    QTRY_COMPARE(shadow->geometry(), menu->geometry().marginsAdded(margins));
                }};
    }

    Opened OpenPopOver()
    {
        auto* popOver = Make<YvPopOver>(&m_backdrop.target);
        popOver->SetTriggerAction(YvPopOver::Manual);
        FillContent(popOver->GetCentralWidget());
        popOver->ShowPopOver(YvPopOver::Right, 0.5);
        const auto clear = [popOver] { return Corners(popOver->geometry()) + Band(popOver->geometry(), Qt::LeftEdge); };
        return {popOver, clear, CutOnlyWithoutCompositor(popOver)};
    }

    Opened OpenPopConfirm()
    {
        auto* confirm = Make<YvPopConfirm>(YvPopConfirm::Warn, "Delete this camera?", "Its recordings go with it.",
                                           &m_backdrop.target);
        confirm->ShowPopOver(YvPopOver::Top, 0.5);
        const auto clear = [confirm] { return Corners(confirm->geometry()) + Band(confirm->geometry(), Qt::BottomEdge); };
        return {confirm, clear, CutOnlyWithoutCompositor(confirm)};
    }

    Opened OpenErrorBubble()
    {
        YvTipLabel* bubble = YvTipLabel::Instance();
        bubble->ShowTip(&m_backdrop.target, nullptr, "The address is taken.", TipRight);
        // Above and below the arrow, which points left near the top.
        const auto clear = [bubble] {
            const QRect shown = bubble->geometry();
            return QVector<QPoint>{shown.topLeft() + QPoint(1, 1), shown.bottomLeft() + QPoint(1, -3)};
        };
        return {bubble, clear, CutOnlyWithoutCompositor(bubble)};
    }

    static std::function<void()> CutOnlyWithoutCompositor(QWidget* window)
    {
        return [window] { QCOMPARE(window->mask().isEmpty(), Composited()); };
    }

    Backdrop m_backdrop;
    std::vector<std::unique_ptr<QWidget>> m_owned;
};

YVGUI_TEST_MAIN(tst_TranslucentWindows)

#include "tst_TranslucentWindows.moc"
