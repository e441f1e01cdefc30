// The pages on a desktop whose monitors have different scales: a monitor shows every page, and what
// its shots open, as a desktop of that one scale shows them, its scale set by QT_SCALE_FACTOR. Qt
// gives the whole application the logical DPI of the first monitor, which falls with its scale, and a
// widget the DPI of its own monitor; the library's sizes must follow neither.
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

#include <QCursor>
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

/// A fontconfig file that renders text unhinted, as Qt does on every monitor once any of them is
/// scaled; a desktop of scale 1 hints it otherwise, and every text would differ by that alone.
QString WriteUnhintedFonts(const QString& folder)
{
    const QString path = folder + "/fonts.conf";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
        "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
        "  <match target=\"font\"><edit name=\"hintstyle\" mode=\"assign\"><const>hintnone</const></edit></match>\n"
        "</fontconfig>\n");
    return path;
}

/// Runs this program on a desktop of one scale, the scale of \a monitor here, with the same monitors,
/// to write the pictures of that monitor there into \a folder.
std::unique_ptr<QProcess> StartReferences(int monitor, const QString& folder)
{
    const QString factor = qEnvironmentVariable(kScaleFactors).split(';').value(monitor);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove(kScaleFactors);
    environment.insert("QT_SCALE_FACTOR", factor);
    if (factor.toDouble() == 1)
        environment.insert("FONTCONFIG_FILE", WriteUnhintedFonts(folder));
    environment.insert(kMonitor, QString::number(monitor + 1));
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
}

/// Widgets whose sizes follow the DPI of their own monitor by design: the number wheels' digits are
/// set in points, and Qt gives a widget on a monitor at 2, beside one at 1, half the DPI that a
/// desktop at 2 gives it.
constexpr const char* kFollowingTheirMonitorsDpi[] = {"YVGUI::NumSelectWidget"};

/// Keeps out of both desktops' pictures what may differ between them for reasons of its own: leaves
/// the widgets that a page declares as animated unpainted, because they move on between the two
/// pictures, and those that follow their monitor's DPI; and puts Qt's tool tips at one place below
/// the pointer, where Qt puts them by the cursor's height in the logical pixels of the first monitor.
class StillPictures : public QObject
{
public:
    StillPictures() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget->inherits("QTipLabel"))
            PlaceBelowThePointer(widget);
        return event->type() == QEvent::Paint && Unpainted(widget);
    }

private:
    static void PlaceBelowThePointer(QWidget* tip)
    {
        if (QScreen* screen = QGuiApplication::screenAt(tip->pos()))
            tip->move(QCursor::pos(screen) + QPoint(2, 20));
    }

    static bool Unpainted(const QWidget* widget)
    {
        if (std::any_of(std::begin(kFollowingTheirMonitorsDpi), std::end(kFollowingTheirMonitorsDpi),
                        [widget](const char* name) { return widget->inherits(name); }))
            return true;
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

/// A shot that catches the progress of an upload at a moment of its own.
constexpr char kTimed[] = "navigation-picture-uploads-hovered";

bool Compared(const QString& picture)
{
    return !picture.startsWith(QLatin1String(kTimed));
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
    const StillPictures m_still;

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
        if (qEnvironmentVariableIsSet(kReferences))
            return;
        QCOMPARE(qEnvironmentVariable(kScaleFactors).split(';').size(), 2);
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

    void showsEachPageAsADesktopOfItsScale_data()
    {
        QTest::addColumn<QString>("id");
        if (qEnvironmentVariableIsSet(kReferences))
            return;
        for (const PageInfo* page : ChosenPages())
            QTest::newRow(qPrintable(page->id)) << page->id;
    }

    void showsEachPageAsADesktopOfItsScale()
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
