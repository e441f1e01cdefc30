// The pages on a desktop whose monitors have different scales: a monitor shows every page, and what
// its shots open, as the monitor of the same scale shows them when the scales are the other way
// round. Qt gives the whole application the logical DPI of the first monitor, which falls with its
// scale; the library's sizes must not follow it.
//
// The pictures of the other desktop come from this program itself, run there with YVGUI_REFERENCES
// naming the folder for them. YVGUI_MONITOR, 1 or 2, chooses the monitor that a run compares, and
// YVGUI_PAGES limits it to the ids that start with it.

#include "Catalog.h"
#include "GalleryWindow.h"
#include "HostSetup.h"
#include "Page.h"
#include "Screenshots.h"
#include "TestSupport.h"

#include <QDirIterator>
#include <QProcess>
#include <QScreen>

#include <algorithm>
#include <memory>

using namespace Gallery;
using namespace Test;

namespace {

constexpr char kReferences[] = "YVGUI_REFERENCES";
constexpr char kMonitor[] = "YVGUI_MONITOR";
constexpr char kScaleFactors[] = "QT_SCREEN_SCALE_FACTORS";
constexpr int kReferenceMs = 600000;

QList<const PageInfo*> ChosenPages()
{
    QList<const PageInfo*> pages;
    for (const PageInfo& page : Catalog()) {
        if (page.id.startsWith(qEnvironmentVariable("YVGUI_PAGES")))
            pages << &page;
    }
    return pages;
}

/// The index of the monitor that this run compares.
int ChosenMonitor()
{
    return qBound(1, qEnvironmentVariableIntValue(kMonitor), 2) - 1;
}

/// Runs this program on the desktop with the scales the other way round, to write the pictures of the
/// monitor that has the scale of \a monitor there into \a folder.
std::unique_ptr<QProcess> StartReferences(int monitor, const QString& folder)
{
    QStringList factors = qEnvironmentVariable(kScaleFactors).split(';');
    std::reverse(factors.begin(), factors.end());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.insert(kScaleFactors, factors.join(';'));
    environment.insert(kMonitor, QString::number(2 - monitor));
    environment.insert(kReferences, folder);
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(YVGUI_SOURCE_DIR "/scripts/with-display",
                   {QCoreApplication::applicationFilePath(), "writesThePicturesOfTheOtherDesktop"});
    return process;
}

void SetUp(YVGUI::GuiStyleType skin)
{
    // Every page with what its shots open, and a run on another desktop beside them.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(kReferenceMs));
    SetUpHost(skin);
    // A host does not pin the DPI at 96, as the other tests do, and the first monitor's scale lowers it.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
}

/// Leaves the widgets that a page declares as animated unpainted, because they move on between the
/// two desktops' pictures.
class StillAnimations : public QObject
{
public:
    StillAnimations() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        for (const QWidget* above = widget; above; above = above->parentWidget()) {
            if (const auto* page = qobject_cast<const Page*>(above)) {
                const auto& animated = page->AnimatedWidgets();
                return std::any_of(animated.begin(), animated.end(), [widget](const QPointer<QWidget>& one) {
                    return one && (one == widget || one->isAncestorOf(widget));
                });
            }
        }
        return false;
    }
};

/// Pictures whose sizes still follow the primary screen's scale, by the start of their names: Qt's
/// tool tip, which the watermark's switch shows, stands below the pointer by the cursor's height in
/// that screen's logical pixels.
constexpr const char* kFollowingQtsDpi[] = {"dialogs-dialogs-watermark"};

/// A shot that catches the progress of an upload at a moment of its own.
constexpr char kTimed[] = "navigation-picture-uploads-hovered";

bool Compared(const QString& picture)
{
    return !picture.startsWith(QLatin1String(kTimed))
           && std::none_of(std::begin(kFollowingQtsDpi), std::end(kFollowingQtsDpi),
                           [&](const char* start) { return picture.startsWith(QLatin1String(start)); });
}

QImage Load(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class tst_MonitorPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<QProcess> m_references;
    const StillAnimations m_still;

    QString Folder(const QString& name) const
    {
        QDir(m_folder.path()).mkpath(name);
        return m_folder.filePath(name);
    }

    bool ReferencesWritten()
    {
        if (!m_references)
            return false;
        if (m_references->state() != QProcess::NotRunning)
            m_references->waitForFinished(kReferenceMs);
        return m_references->state() == QProcess::NotRunning && m_references->exitStatus() == QProcess::NormalExit
               && m_references->exitCode() == 0;
    }

    /// Writes the pictures of \a page, as a fresh gallery window on \a screen shows it, into \a folder.
    /// A fresh window, because its list of pages keeps where it was scrolled to.
    static void WritePictures(const PageInfo& page, const QScreen& screen, const QString& folder)
    {
        GalleryWindow window;
        QVERIFY(ShowForScreenshots(window, &screen));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(window.screen(), &screen);
        QVERIFY2(WriteScreenshots(window, page, folder), qPrintable(page.id));
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(qEnvironmentVariable(kScaleFactors).split(';').size(), 2);
        if (qEnvironmentVariableIsSet(kReferences))
            return;
        QVERIFY(m_folder.isValid());
        m_references = StartReferences(ChosenMonitor(), Folder("references"));
    }

    /// The pictures of the other desktop; not a test of its own.
    void writesThePicturesOfTheOtherDesktop()
    {
        const QString folder = qEnvironmentVariable(kReferences);
        if (folder.isEmpty())
            QSKIP("Runs on the other desktop, for the comparison.");
        for (const PageInfo* page : ChosenPages()) {
            WritePictures(*page, *QGuiApplication::screens().at(ChosenMonitor()), folder);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void showsEachPageAsWithTheScalesSwapped_data()
    {
        QTest::addColumn<QString>("id");
        if (qEnvironmentVariableIsSet(kReferences))
            return;
        for (const PageInfo* page : ChosenPages())
            QTest::newRow(qPrintable(page->id)) << page->id;
    }

    void showsEachPageAsWithTheScalesSwapped()
    {
        QFETCH(QString, id);
        if (qEnvironmentVariableIsSet(kReferences))
            QSKIP("Writes the pictures of the other desktop only.");

        const QString shown = Folder("shown");
        WritePictures(*FindPage(id), *QGuiApplication::screens().at(ChosenMonitor()), shown);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(ReferencesWritten(), "No pictures of the other desktop");

        const QString stem = QString(id).replace('/', '-');
        QStringList differences;
        QDirIterator pictures(shown, {stem + ".png", stem + "-*.png"}, QDir::Files);
        while (pictures.hasNext()) {
            const QString name = QFileInfo(pictures.next()).fileName();
            if (!Compared(name))
                continue;
            const QImage expected = Load(m_folder.filePath("references/" + name));
            const int differing = CountDifferingPixels(Load(pictures.filePath()), expected, 0);
            qInfo("%s: %d pixels differ", qPrintable(name), differing);
            if (differing != 0)
                differences << QString("%1: %2 pixels").arg(name).arg(differing);
        }
        differences.sort();
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join("; ")));
    }
};

YVGUI_TEST_MAIN_WITH(tst_MonitorPages, SetUp)

#include "tst_MonitorPages.moc"
