/*
 * Prepares the application and the library for the gallery, before its first widget. SetUpHost
 * chooses the skin and initialises the theme, then sets language, logging and data folder, and
 * last appends the gallery's own rules to the application's sheet. The order matters: the
 * placeholders in those rules are filled from the theme, and the folder for the seek icon is named
 * after the skin version.
 */
#include "HostSetup.h"

#include <YvGui/theme/services/HostSettings.h>
#include <YvGui/theme/services/YvDir.h>
#include <YvGui/theme/services/YvMouseButtonPressFilter.h>

#include <QApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

using namespace YVGUI;

namespace Gallery {

namespace {

// Debug messages of this category are off by default, and the library's log arrives as debug
// messages, so it stays silent until a logging rule turns it on.
Q_LOGGING_CATEGORY(libraryLog, "gallery.yvgui", QtInfoMsg)

constexpr char kGallerySheet[] = R"(
#galleryCanvas { background: @neutral-bg-0-normal@; }
#gallerySidebar { background: @neutral-bg-1-normal@; border-right: 1px solid @neutral-stroke-2-normal@; }
#galleryName { color: @neutral-fg-1-normal@; font-size: @font-title-l@; font-weight: 600; }
QListWidget#galleryPages {
    background: transparent; border: 2px solid transparent; border-radius: @radius-m@; outline: none; padding: 0;
}
QListWidget#galleryPages[TabType="True"] { border-color: @neutral-focus-1@; }
QListWidget#galleryPages::item { color: @neutral-fg-2-normal@; border-radius: @radius-m@; padding: 0 8px; }
QListWidget#galleryPages::item:hover { background: @neutral-overlay-hover@; }
QListWidget#galleryPages::item:selected { color: @brand-fg-1-normal@; background: @brand-bg-2-normal@; }
QListWidget#galleryPages::item:disabled { color: @neutral-fg-5-normal@; background: transparent; }
#galleryScroller { background: transparent; border: none; }
/* The arrow keys pan the picture. */
QScrollArea#zoomedPicture { border: 1px solid transparent; }
QScrollArea#zoomedPicture:focus { border-color: @neutral-focus-1@; }
#galleryTitle { color: @neutral-fg-1-normal@; font-size: @font-title-l@; font-weight: 600; }
#gallerySummary, #rowCaption { color: @neutral-fg-3-normal@; }
#galleryStatus {
    color: @neutral-fg-3-normal@; background: @neutral-bg-1-normal@; font-size: @font-body-s@;
    border-top: 1px solid @neutral-stroke-2-normal@; padding: 6px 20px;
}
Gallery--Section, #galleryPanel {
    background: @neutral-bg-1-normal@; border: 1px solid @neutral-stroke-2-normal@; border-radius: @radius-l@;
}
#sectionTitle { color: @neutral-fg-1-normal@; font-size: @font-title-m@; font-weight: 600; }
#sectionNote, #galleryTagline { color: @neutral-fg-4-normal@; font-size: @font-body-s@; }
)";

QString FillTokens(QString sheet)
{
    // The whole match includes both @ signs and the group inside is the token's name: "@radius-m@"
    // looks up "radius-m".
    const QRegularExpression placeholder("@([a-z0-9-]+)@");
    // Each pass replaces every occurrence of one placeholder and searches again from the start, so
    // a placeholder inside a value is filled too. A value that contained its own placeholder would
    // keep the loop from ending.
    for (auto match = placeholder.match(sheet); match.hasMatch(); match = placeholder.match(sheet))
        sheet.replace(match.captured(), YvStyleConfigMgr::Instance().GetColorStr(match.captured(1)));
    return sheet;
}

/// The time axes look for this image under the working folder.
void ProvideSeekIcon(const QDir& folder)
{
    const QString subfolder = QString("Skin/%1/PlaybackUI").arg(GetSkinVersion());
    QFile drawing(":/Style/TimeAxis/seek.svg");
    // QSaveFile puts the finished file in place on commit, so a copy that breaks off does not
    // leave half an image behind.
    QSaveFile copy(folder.filePath(subfolder + "/seek.svg"));
    // The checks run from left to right: the subfolder has to exist before the copy can be opened
    // in it. If a step fails, the working folder stays as it was.
    if (drawing.open(QIODevice::ReadOnly) && folder.mkpath(subfolder) && copy.open(QIODevice::WriteOnly)) {
        copy.write(drawing.readAll());
        if (copy.commit())
            QDir::setCurrent(folder.path());
    }
}

} // namespace

void SetUpHost(GuiStyleType skin)
{
    // Some widgets trace their layout to the debug output. QT_LOGGING_RULES can turn that back on.
    QLoggingCategory::setFilterRules("default.debug=false");

    YvStyleConfigMgr& theme = YvStyleConfigMgr::Instance();
    theme.SetStyleType(skin, "skins/");

    YvStyleConfigInfo behaviour;
    behaviour.supportTabFocus = true;
    behaviour.okShowRight = true;
    theme.Init(behaviour);

    SetLanguage("en");
    // Tiles choose their text colours by this name.
    SetSkinVersion(skin == GuiStyleWhiteBlue ? "White" : "Default");
    // The library's level is printed as a number before the text and does not choose the level of
    // the message.
    SetYVGUILogCallback([](int level, const QString& text) { qCDebug(libraryLog).noquote() << level << text; });
    qApp->installEventFilter(&YvMouseButtonPressFilter::Instance());

    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (QDir().mkpath(dataFolder)) {
        YvDir::SetLocalDataDirPath(dataFolder);
        ProvideSeekIcon(dataFolder);
    }

    // Appended after the skin's rules, so the gallery's win where both are equally specific.
    // Without a sheet on the application nothing is added.
    if (!qApp->styleSheet().isEmpty())
        qApp->setStyleSheet(qApp->styleSheet() + FillTokens(kGallerySheet));
}

} // namespace Gallery
