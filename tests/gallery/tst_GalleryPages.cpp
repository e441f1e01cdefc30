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

using namespace Gallery;
using namespace Test;

namespace {

constexpr int kQuietMs = 300;
constexpr int kDefaultEvents = 300;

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

private:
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
