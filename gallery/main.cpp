#include "Catalog.h"
#include "GalleryWindow.h"
#include "HostSetup.h"
#include "Screenshots.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCursor>

#include <algorithm>
#include <cstdio>

using namespace Gallery;

namespace {

int Fail(const QString& message)
{
    std::fprintf(stderr, "yvgui-gallery: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

int TakeScreenshots(const PageInfo* onlyPage, const QDir& folder)
{
    if (!folder.mkpath("."))
        return Fail("cannot create " + folder.path());

    // Unmanaged, so that the window can be as tall as a page, whatever the screen.
    GalleryWindow window;
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    window.move(0, 0);
    window.show();
    window.activateWindow();
    QCursor::setPos(0, 0);

    for (const PageInfo& page : Catalog()) {
        if ((!onlyPage || onlyPage == &page) && !WriteScreenshots(window, page, folder))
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
    QCommandLineParser parser;
    parser.setApplicationDescription("Shows every widget of YvGui, alive.");
    parser.addHelpOption();
    parser.addOptions({skinOption, pageOption, listOption, screenshotsOption});
    parser.process(application);

    if (parser.isSet(listOption)) {
        for (const PageInfo& page : Catalog())
            std::puts(qPrintable(page.id));
        return EXIT_SUCCESS;
    }

    bool isNumber = false;
    const int skin = parser.value(skinOption).toInt(&isNumber);
    const auto offered = [skin](const Skin& known) { return known.type == skin; };
    if (isNumber && skin == YVGUI::GuiStyleNoSkin)
        return Fail("style type 3 is for a host that brings its own resources; choose 0, 1, 2, 4, 5 or 6");
    if (!isNumber || std::none_of(kSkins.begin(), kSkins.end(), offered))
        return Fail(QString("there is no skin \"%1\"; choose 0, 1, 2, 4, 5 or 6").arg(parser.value(skinOption)));

    const PageInfo* page = FindPage(parser.value(pageOption));
    if (!page && parser.isSet(pageOption))
        return Fail(QString("there is no page \"%1\"; see --list").arg(parser.value(pageOption)));

    const QString screenshotFolder = QDir(parser.value(screenshotsOption)).absolutePath();
    SetUpHost(static_cast<YVGUI::GuiStyleType>(skin));
    if (parser.isSet(screenshotsOption))
        return TakeScreenshots(page, screenshotFolder);

    GalleryWindow window;
    window.ShowPage(page ? *page : Catalog().front());
    window.show();
    return QApplication::exec();
}
