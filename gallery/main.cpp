/*
 * Turns the command line into a list of page ids, a folder of PNGs or the interactive window. Skin
 * and page are checked before the host is set up, so a wrong one ends with a message on stderr and
 * a failure code before a window exists. The two picture modes run the same loop over the
 * catalogue and differ only in the writer handed to it.
 */
#include "Catalog.h"
#include "GalleryWindow.h"
#include "HostSetup.h"
#include "Screenshots.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>

#include <algorithm>
#include <cstdio>

using namespace Gallery;

namespace {

int Fail(const QString& message)
{
    std::fprintf(stderr, "yvgui-gallery: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

using Writer = bool (*)(GalleryWindow&, const PageInfo&, const QDir&);

// Writes the pictures of onlyPage, or of the whole catalogue if it is null. The first page that
// fails ends the run, and files written before it stay in the folder.
int TakeScreenshots(const PageInfo* onlyPage, const QDir& folder, Writer write)
{
    if (!folder.mkpath("."))
        return Fail("cannot create " + folder.path());

    GalleryWindow window;
    if (!ShowForScreenshots(window)) {
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        return Fail(QString("the screen of %1 x %2 is smaller than the window of %3 x %4, so pop-ups would open "
                            "elsewhere than for a user; scripts/screenshots provides a larger one")
                        .arg(screen.width())
                        .arg(screen.height())
                        .arg(window.width())
                        .arg(window.height()));
    }

    for (const PageInfo& page : Catalog()) {
        // Pages are matched by address, so onlyPage has to point into the catalogue itself. A copy
        // would match nothing, and the run would report success without a picture.
        if ((!onlyPage || onlyPage == &page) && !write(window, page, folder))
            return Fail("cannot write to " + folder.path());
    }
    std::printf("Screenshots are in %s\n", qPrintable(folder.absolutePath()));
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication application(argc, argv);
    QApplication::setApplicationName("yvgui-gallery");

    const QCommandLineOption skinOption("skin", "The skin's style type: 0, 1, 2, 4, 5 or 6.", "TYPE", "0");
    const QCommandLineOption pageOption("page", "The page to open, or the only one to photograph.", "ID");
    const QCommandLineOption listOption("list", "Lists the ids of the pages.");
    const QCommandLineOption screenshotsOption("screenshots", "Writes a PNG of each page and its pop-ups.", "DIR");
    const QCommandLineOption picturesOption("page-pictures", "Writes a PNG of each page alone, for the catalogue.",
                                            "DIR");
    QCommandLineParser parser;
    parser.setApplicationDescription("Shows every widget of YvGui, alive.");
    parser.addHelpOption();
    parser.addOptions({skinOption, pageOption, listOption, screenshotsOption, picturesOption});
    parser.process(application);

    if (parser.isSet(listOption)) {
        for (const PageInfo& page : Catalog())
            std::puts(qPrintable(page.id));
        return EXIT_SUCCESS;
    }

    bool isNumber = false;
    // Text that is no number also gives 0, which is a skin on offer, so isNumber has to be tested
    // as well: "abc" yields 0 and false.
    const int skin = parser.value(skinOption).toInt(&isNumber);
    const auto offered = [skin](const Skin& known) { return known.type == skin; };
    if (isNumber && skin == YVGUI::GuiStyleNoSkin)
        return Fail("style type 3 is for a host that brings its own resources; choose 0, 1, 2, 4, 5 or 6");
    if (!isNumber || std::none_of(kSkins.begin(), kSkins.end(), offered))
        return Fail(QString("there is no skin \"%1\"; choose 0, 1, 2, 4, 5 or 6").arg(parser.value(skinOption)));

    const PageInfo* page = FindPage(parser.value(pageOption));
    // Null is an error only if a page was asked for. Otherwise it stands for the whole catalogue
    // in the picture modes and for the first page in the window.
    if (!page && parser.isSet(pageOption))
        return Fail(QString("there is no page \"%1\"; see --list").arg(parser.value(pageOption)));

    // Before the host moves to its own working folder.
    const QDir screenshotFolder(QDir(parser.value(screenshotsOption)).absolutePath());
    // Without the option this is the current folder, which goes unused because isSet() is tested
    // below.
    const QDir pictureFolder(QDir(parser.value(picturesOption)).absolutePath());
    SetUpHost(static_cast<YVGUI::GuiStyleType>(skin));
    // If both picture options are given, this one wins and the other is ignored.
    if (parser.isSet(screenshotsOption))
        return TakeScreenshots(page, screenshotFolder, WriteScreenshots);
    if (parser.isSet(picturesOption))
        return TakeScreenshots(page, pictureFolder, WritePagePicture);

    // Shown first, so that the page is built for the ratio of the screen that shows it.
    GalleryWindow window;
    window.ShowFitted();
    window.ShowPage(page ? *page : Catalog().front());
    return QApplication::exec();
}
