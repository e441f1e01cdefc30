// Checks that hold for every widget, made by walking the gallery's pages.
//
// YVGUI_PAGES limits the run to the ids that start with it. YVGUI_SEED and YVGUI_EVENTS choose the
// random input and its length for each page.

#include "Catalog.h"
#include "HostSetup.h"
#include "Page.h"
#include "RandomUser.h"
#include "TestSupport.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSlider>
#include <QStyleOptionSlider>

using namespace Gallery;
using namespace Test;

namespace {

constexpr int kQuietMs = 300;
constexpr int kDefaultEvents = 300;
constexpr int kTabStops = 20;
/// More presses of Tab than any stop takes to walk its own parts, such as the fields of a date.
constexpr int kTrapPresses = 100;
constexpr int kFrameMs = 20;
constexpr int kMostFrames = 25;
/// The length of line that shows the focus on a control of common size.
constexpr int kFocusLine = 10;
/// How far outside its rectangle a control draws its focus look, such as an outline.
constexpr int kFocusMargin = 4;
/// A small control shows its focus by a line of this share of its shorter side, or more.
constexpr int kSmallShare = 3;
/// The thickest line that a focus look draws, in pixels of the picture.
constexpr int kThickestLine = 3;

std::unique_ptr<Page> OpenPage()
{
    auto page = std::make_unique<Page>();
    QFETCH_GLOBAL(QString, id);
    FindPage(id)->build(*page);
    page->resize(1200, 800);
    Show(*page);
    return page;
}

/// Notes who paints outside the widgets that a page declares as animated.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(const Page& page)
        : m_page(page)
    {
        qApp->installEventFilter(this);
    }

    /// Who paints during the next moment.
    QString Listen()
    {
        m_painters.clear();
        QTest::qWait(kQuietMs);
        m_painters.removeDuplicates();
        return m_painters.join(", ");
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;

        const auto* widget = static_cast<QWidget*>(watched);
        QRegion region = static_cast<QPaintEvent*>(event)->region().translated(widget->mapToGlobal({}));
        for (const QWidget* animated : m_page.AnimatedWidgets()) {
            if (animated)
                region -= QRect(animated->mapToGlobal({}), animated->size());
        }
        if (!region.isEmpty())
            m_painters << widget->metaObject()->className();
        return false;
    }

private:
    const Page& m_page;
    QStringList m_painters;
};

/// What \a page shows, with its animated widgets blanked out.
QImage Picture(Page& page)
{
    QImage picture = page.grab().toImage();
    QPainter painter(&picture);
    for (const QWidget* animated : page.AnimatedWidgets()) {
        if (animated && animated->isVisible())
            painter.fillRect(QRect(animated->mapTo(&page, QPoint()), animated->size()), Qt::black);
    }
    return picture;
}

/// What \a page shows once whatever the last key started has come to rest.
QImage StillPicture(Page& page)
{
    QImage last = Picture(page);
    for (int frames = 0; frames < kMostFrames; ++frames) {
        QTest::qWait(kFrameMs);
        QImage next = Picture(page);
        if (next == last)
            break;
        last = std::move(next);
    }
    return last;
}

/// Whether \a stop, or the field that it is a part of, is in error.
bool InError(const QWidget& stop)
{
    for (const QWidget* widget = &stop; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (widget->property("error").toBool())
            return true;
    }
    return false;
}

/// The colours that the sheets give a control that holds the focus from the keys: frames and outlines take the
/// focus colour, fields and combo boxes their brand stroke.
QVector<QRgb> FocusColours()
{
    return {Token("neutral-focus-1").rgb(), Token("brand-stroke-1-normal").rgb(), Token("brand-stroke-1-active").rgb()};
}

/// Whether the pixel at \a x, \a y turns to a focus colour: \a focused shows it there and \a unfocused does not.
bool GainsFocusColour(const QImage& focused, const QImage& unfocused, int x, int y, const QVector<QRgb>& colours)
{
    const QRgb now = focused.pixel(x, y) | 0xff000000;
    return now != (unfocused.pixel(x, y) | 0xff000000) && colours.contains(now);
}

/// The longest straight line of pixels within \a area, level or upright, that turns to a focus colour and is
/// thin across: the edge of a frame, an outline or an underline. Text that changes colour has no such line at its
/// size, and a selection or a hover that fills an area in a focus colour is too thick.
int LongestFocusLine(const QImage& focused, const QImage& unfocused, const QRect& area)
{
    const QVector<QRgb> colours = FocusColours();
    const QRect inside = area & focused.rect();
    const auto gains = [&](int x, int y) {
        return inside.contains(x, y) && GainsFocusColour(focused, unfocused, x, y, colours);
    };
    // How many pixels the line at x, y is thick along dx, dy, counted only as far as a line may be thick.
    const auto thickness = [&](int x, int y, int dx, int dy) {
        int across = 1;
        for (int step = 1; step <= kThickestLine && gains(x - step * dx, y - step * dy); ++step)
            ++across;
        for (int step = 1; step <= kThickestLine && gains(x + step * dx, y + step * dy); ++step)
            ++across;
        return across;
    };
    int longest = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(), run = 0; x <= inside.right(); ++x)
            longest = qMax(longest, run = gains(x, y) && thickness(x, y, 0, 1) <= kThickestLine ? run + 1 : 0);
    }
    for (int x = inside.left(); x <= inside.right(); ++x) {
        for (int y = inside.top(), run = 0; y <= inside.bottom(); ++y)
            longest = qMax(longest, run = gains(x, y) && thickness(x, y, 1, 0) <= kThickestLine ? run + 1 : 0);
    }
    return longest;
}

} // namespace

class tst_GalleryPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<QString>("id");
        for (const PageInfo& page : Catalog()) {
            if (page.id.startsWith(qEnvironmentVariable("YVGUI_PAGES")))
                QTest::newRow(qPrintable(page.id)) << page.id;
        }
    }

    void paintsWithoutComplaintThenRests()
    {
        Warnings warnings;
        {
            const auto page = OpenPage();
            page->grab();
            PaintWatch watch(*page);
            QString painters = watch.Listen();
            for (int tries = 0; tries < 15 && !painters.isEmpty(); ++tries)
                painters = watch.Listen();
            QVERIFY2(painters.isEmpty(), qPrintable("Still painting: " + painters));
        }
        // Without a skin, resources are missing and sizes are zero, and Qt says so.
        const QString complaints = warnings.Take();
        QVERIFY2(complaints.isEmpty() || StyleType() == YVGUI::GuiStyleNoSkin, qPrintable(complaints));
    }

    void survivesRandomInputAndLeavesNothingBehind()
    {
        const Warnings quiet;
        const QWidgetList before = QApplication::allWidgets();
        {
            const auto page = OpenPage();
            const quint32 seed = qEnvironmentVariableIntValue("YVGUI_SEED") * 7 + StyleType();
            const int events = qEnvironmentVariableIntValue("YVGUI_EVENTS");
            RandomUser(*page, seed).Run(events > 0 ? events : kDefaultEvents);
        }
        QTRY_COMPARE(LeftBehind(before), "");
    }

    /// Tab walks each row of controls as it reads, left to right.
    void tabsAlongEachRowInReadingOrder()
    {
        const auto page = OpenPage();
        QStringList backwards;
        const QWidget* previous = nullptr;
        for (QWidget* widget = page->nextInFocusChain(); widget != page.get(); widget = widget->nextInFocusChain()) {
            if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(page.get()) || !widget->isEnabled())
                continue;
            if (previous && previous->parentWidget() == widget->parentWidget() && SameRow(*previous, *widget)
                && widget->x() < previous->x())
                backwards << Describe(*previous) + " before " + Describe(*widget);
            previous = widget;
        }
        QVERIFY2(backwards.isEmpty(), qPrintable(backwards.join("; ")));
    }

    /// Each stop that Tab reaches shows that it holds the focus by a line in the skin's focus colour along its edge,
    /// and Tab moves on from it. A hover, a selection or a caret that comes with the focus is no focus look.
    void everyTabStopShowsItsFocus()
    {
        if (StyleType() == YVGUI::GuiStyleNoSkin)
            QSKIP("Without a skin there is no focus look.");
        const auto page = OpenPage();
        // Showing the page gave its first stop the focus, but not by the keys.
        if (QWidget* first = QApplication::focusWidget())
            first->clearFocus();
        QStringList faults;
        QSet<const QWidget*> silent;
        for (int stops = 0; stops < kTabStops; ++stops) {
            QWidget* from = QApplication::focusWidget();
            QWidget* stop = NextTabStop(from ? from : page.get());
            if (!stop)
                break;
            if (stop == from) {
                if (TabStops(*page) > 1)
                    faults << "keeps the focus: " + Describe(*stop);
                break;
            }
            // An animated widget is blanked out of the pictures, so its focus cannot be seen in them.
            if (InsideAnimated(*page, *stop))
                continue;
            const QImage focused = StillPicture(*page).convertToFormat(QImage::Format_RGB32);
            stop->clearFocus();
            const QImage unfocused = StillPicture(*page).convertToFormat(QImage::Format_RGB32);
            const QRect area = FocusArea(*page, *stop);
            const int line = LongestFocusLine(focused, unfocused, area);
            // A field in error keeps its error frame while it holds the focus, so that what is wrong stays
            // in sight; there its caret or selection is the change that the focus makes.
            const bool shown =
                InError(*stop) ? focused.copy(area) != unfocused.copy(area) : line >= FocusLineFor(*stop);
            if (!shown && !silent.contains(stop)) {
                silent.insert(stop);
                faults << QString("shows no focus line (longest %1 px): %2").arg(line).arg(Describe(*stop));
            }
            stop->setFocus(Qt::TabFocusReason);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

private:
    /// Presses Tab in \a widget until the focus leaves it, or it has kept it too long. The widget that has
    /// the focus then.
    static QWidget* NextTabStop(QWidget* widget)
    {
        for (int presses = 0; presses < kTrapPresses; ++presses) {
            QTest::keyClick(widget, Qt::Key_Tab);
            if (QApplication::focusWidget() != widget)
                break;
        }
        return QApplication::focusWidget();
    }

    /// The widgets that Tab gives the focus to; one that hands its focus on counts as the one it hands it to.
    static int TabStops(QWidget& window)
    {
        QSet<const QWidget*> stops;
        for (QWidget* widget = window.nextInFocusChain(); widget != &window; widget = widget->nextInFocusChain()) {
            const QWidget* target = widget;
            while (target->focusProxy())
                target = target->focusProxy();
            if ((target->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&window) && widget->isEnabled())
                stops.insert(target);
        }
        return stops.size();
    }

    /// Where the focus look of \a stop lies in the pictures of \a page: the stop and a margin for its outline.
    static QRect FocusArea(const QWidget& page, const QWidget& stop)
    {
        const QRect rect(stop.mapTo(&page, QPoint()), stop.size());
        const qreal ratio = page.devicePixelRatioF();
        const QRect grown = rect.adjusted(-kFocusMargin, -kFocusMargin, kFocusMargin, kFocusMargin);
        return QRect((QPointF(grown.topLeft()) * ratio).toPoint(), (QSizeF(grown.size()) * ratio).toSize());
    }

    /// The line that \a stop must show: a common line, or a third of a small control, or of a slider's handle.
    static int FocusLineFor(const QWidget& stop)
    {
        QSize size = stop.size();
        if (const auto* slider = qobject_cast<const QSlider*>(&stop)) {
            QStyleOptionSlider option;
            option.initFrom(slider);
            option.orientation = slider->orientation();
            option.minimum = slider->minimum();
            option.maximum = slider->maximum();
            option.sliderPosition = slider->sliderPosition();
            size = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).size();
        }
        return qMin(kFocusLine, qMin(size.width(), size.height()) / kSmallShare) * stop.devicePixelRatioF();
    }

    static bool InsideAnimated(const Page& page, const QWidget& widget)
    {
        for (const QWidget* animated : page.AnimatedWidgets()) {
            if (animated && (animated == &widget || animated->isAncestorOf(&widget)))
                return true;
        }
        return false;
    }

    static bool SameRow(const QWidget& one, const QWidget& other)
    {
        const int gap = qAbs(one.geometry().center().y() - other.geometry().center().y());
        return gap * 2 < qMin(one.height(), other.height());
    }

    static QString Describe(const QWidget& widget)
    {
        QString text = widget.property("text").toString();
        if (text.isEmpty())
            text = widget.objectName();
        return QString("%1 \"%2\" at %3,%4")
            .arg(widget.metaObject()->className(), text)
            .arg(widget.x())
            .arg(widget.y());
    }

    static QString LeftBehind(const QWidgetList& before)
    {
        // Windows that are made once and then shared by all.
        static const QStringList shared{"QDesktopWidget", "QDesktopScreenWidget", "QTipLabel", "YVGUI::YvTipLabel",
                                        "YVGUI::YvTipLabelEx"};
        FlushDeletes();
        QStringList names;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const QString name = window->metaObject()->className();
            if (!before.contains(window) && !shared.contains(name))
                names << name + '#' + window->objectName();
        }
        return names.join(", ");
    }
};

YVGUI_TEST_MAIN_WITH(tst_GalleryPages, SetUpHost)

#include "tst_GalleryPages.moc"
