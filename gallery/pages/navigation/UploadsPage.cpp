/*
 * Builds two pages, one for file uploads and one for picture uploads, with no network behind them.
 * A click or an accepted drop adds a record or a picture, and PretendUpload drives its progress
 * from a timer until it reaches 100. Files are followed by a key, which for new uploads is the
 * file's name. The pages also start with fixed samples, so that finished, running, waiting and
 * failed states show at once.
 */
#include "Page.h"
#include "pages/SampleScenes.h"

#include <YvGui/navigation/uploads/YvFileUpload.h>
#include <YvGui/navigation/uploads/YvPictureUpload.h>
#include <YvGui/navigation/uploads/YvPictureUploadItem.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>

#include <memory>
#include <optional>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr int kTickMs = 80;
constexpr int kPercentPerTick = 5;

// The boxes receive these as plain numbers, and BuildFiles sorts its map by them, so a new order
// changes both.
enum FileType { Video, Text, Table, Rar, Slides, Image, Audio, Zip, Document, Pdf, Program };

/// The type of a dropped file that the boxes take, by its suffix: those that the area lists beneath
/// its icon. None for any other file.
std::optional<FileType> TypeOf(const QString& name)
{
    static const QMap<QString, FileType> kSuffixes{
        {"kro", Video},     {"avi", Video}, {"mp4", Video},  {"jpg", Image}, {"jpeg", Image},
        {"png", Image},     {"mp3", Audio}, {"aac", Audio},  {"txt", Text},  {"doc", Document},
        {"docx", Document}, {"xls", Table}, {"xlsx", Table},
    };
    // Only the part after the last dot counts, in any case: "Gate.MP4" gives Video, while
    // "logs.tar.gz" looks up "gz" and gives none, as does a name without a suffix.
    const auto type = kSuffixes.constFind(QFileInfo(name).suffix().toLower());
    return type == kSuffixes.cend() ? std::nullopt : std::optional<FileType>(*type);
}

/// Stands in for the network: calls \a onProgress with rising percentages, the last of them 100.
void PretendUpload(QObject* context, const std::function<void(int)>& onProgress)
{
    // A child of the context, which is also the receiver, so an upload ends with the widget it
    // reports to.
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context, [timer, onProgress, percent = 0]() mutable {
        percent += kPercentPerTick;
        if (percent == 100) {
            timer->stop();
            // Deferred, as the timer is still sending its signal here.
            timer->deleteLater();
        }
        onProgress(percent);
    });
    timer->start(kTickMs);
    // Runs before the function returns, so whatever the callback updates has to exist already.
    onProgress(0);
}

void UploadFile(YvFileUpload* box, const QString& name, FileType type)
{
    // The first field is the key that the two setters below use, the third the name shown; here
    // they are the same. Added first, because PretendUpload reports 0 at once.
    box->AddFileUpload({name, Uploading, name, type, {}});
    PretendUpload(box, [box, name](int percent) {
        box->SetUploadRecordProgress(name, percent);
        box->SetUploadRecordStatus(name, percent < 100 ? Uploading : UploadDone);
    });
}

YvFileUpload* MakeFileBox(Page& page, int type)
{
    auto* box = new YvFileUpload(&page);
    box->SetFileUploadType(type);
    // The count lives in the lambda, one for each box, and gives every click a new name and so a
    // new key: "Loading dock clip 1.mp4", then "Loading dock clip 2.mp4".
    QObject::connect(box, &YvFileUpload::SignalUploadButtonClicked, box, [box, clip = 0]() mutable {
        UploadFile(box, QString("Loading dock clip %1.mp4").arg(++clip), Video);
    });
    QObject::connect(box, &YvFileUpload::SignalUploadButtonDrag, box, [&page, box](const QString& name) {
        if (const std::optional<FileType> type = TypeOf(name))
            UploadFile(box, name, *type);
        else
            page.Report(name + " is not a type of file that this box takes");
    });
    QObject::connect(box, &YvFileUpload::SignalCloseButtonClicked, box, &YvFileUpload::DelFileUpload);
    return box;
}

void AddSideBySide(Section* section, QWidget* left, QWidget* right)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(48);
    // Equal stretch shares the width evenly, and the alignment keeps the shorter widget at its own
    // height.
    row->addWidget(left, 1, Qt::AlignTop);
    row->addWidget(right, 1, Qt::AlignTop);
    row->addStretch();
    section->AddLayout(row);
}

void BuildFiles(Page& page)
{
    YvFileUpload* area = MakeFileBox(page, 0);
    area->AddFileUpload({"1", UploadDone, "Main gate 09-41.mp4", Video, {}});
    area->AddFileUpload({"2", Uploading, "Car park 22-15.mp4", Video, {}});
    // Goes by the key "2", so it follows the adding of that record.
    area->SetUploadRecordProgress("2", 62);
    area->AddFileUpload({"3",
                         UploadWait,
                         "Lobby intercom, north entrance, 14 March from 08.00 to 12.00, both channels.aac",
                         Audio,
                         {}});
    area->AddFileUpload({"4", UploadError, "Incident report.pdf", Pdf, "The file is larger than 20 MB."});
    page.MarkAnimated(area);

    YvFileUpload* compact = MakeFileBox(page, 1);
    compact->SetLabClickTypeText("Up to ten files of 20 MB each");
    compact->SetMaxFileNum(10);
    const QMap<FileType, QString> files{
        {Text, "Access log.txt"},        {Table, "Camera list.xlsx"},    {Slides, "Site briefing.pptx"},
        {Image, "Floor plan.png"},       {Audio, "Evacuation call.mp3"}, {Zip, "Evidence 0412.zip"},
        {Document, "Patrol route.docx"}, {Program, "Dome firmware.bin"},
    };
    // The map yields its files by the order of FileType, not as written above: the text file
    // first, the program last. It holds one file for each type, eight in all, two below the limit
    // set above.
    for (auto file = files.begin(); file != files.end(); ++file)
        compact->AddFileUpload({*file, UploadDone, *file, file.key(), {}});

    AddSideBySide(page.AddSection("Evidence", "An area to click or drop files on, and the compact button."), area,
                  compact);
}

QPixmap Snapshot(int camera)
{
    return QPixmap::fromImage(SampleScene(camera, {144, 144}, {}, SceneCaption::Hidden));
}

/// The badge photo of a member of staff.
QPixmap Portrait(int person)
{
    struct Colors
    {
        QRgb wall, skin, hair, jacket;
    };
    static constexpr Colors kPeople[]{{0xc9d8e8, 0xe8b896, 0x4a3428, 0x27406b},
                                      {0xd9e2d3, 0x9c6644, 0x1d1a19, 0x6b3a42},
                                      {0xe6dccb, 0xf0c9a8, 0xa8743a, 0x33574b}};
    // Wraps round after three people, so person 3 looks like person 0.
    const Colors& colors = kPeople[person % std::size(kPeople)];

    QPixmap photo(120, 144);
    photo.fill(colors.wall);
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto oval = [&painter](const QColor& color, const QRectF& rect) {
        painter.setBrush(color);
        painter.drawEllipse(rect);
    };
    // Later ovals cover earlier ones: the neck lies over the jacket, the face over the neck and
    // the back of the hair, and the last oval is the fringe over the brow. The jacket reaches down
    // to 194 and is cut off at the photo's edge, 144.
    oval(colors.jacket, {10, 104, 100, 90});
    oval(QColor(colors.skin).darker(112), {49, 80, 22, 36});
    oval(colors.hair, {32, 24, 56, 58});
    oval(colors.skin, {37, 40, 46, 56});
    oval(colors.hair, {38, 30, 44, 22});
    return photo;
}

YvPictureUpload* MakePicturePanel(Page& page, int groupType)
{
    auto* panel = new YvPictureUpload(&page);
    panel->SetPictureUploadGroupType(groupType);
    // The count is shared because the lambda is copied into the slots below. With a count of its
    // own, each copy would start again from the same number and repeat names. The two calls below
    // make "Picture 1" and "Picture 2"; the first upload makes "Picture 3".
    const auto addPicture = [panel, groupType, count = std::make_shared<int>(0)] {
        const int index = (*count)++;
        const QPixmap picture = groupType == 0 ? Snapshot(index) : Portrait(index);
        panel->AddPictureUpload({true, QString("Picture %1").arg(index + 1), index, picture});
    };
    addPicture();
    addPicture();

    QObject::connect(panel, &YvPictureUpload::SignalPictureUploadClicked, panel, [panel, addPicture] {
        PretendUpload(panel, [panel, addPicture](int percent) {
            // Looked up afresh at each step instead of being kept between ticks.
            panel->findChild<YvPictureUploadItem*>()->SetProgressStatus(percent == 100, percent);
            if (percent == 100)
                addPicture();
        });
    });
    QObject::connect(panel, &YvPictureUpload::SignalDeleteButtonClicked, panel, &YvPictureUpload::DelPictureUpload);
    QObject::connect(panel, &YvPictureUpload::SignalEditButtonClicked, &page,
                     [&page](const QString& key) { page.Report("Edit: " + key); });
    QObject::connect(panel, &YvPictureUpload::SignalLookButtonClicked, &page,
                     [&page](const QString& key) { page.Report("View: " + key); });
    return panel;
}

void BuildPictures(Page& page)
{
    YvPictureUpload* grid = MakePicturePanel(page, 0);
    grid->AddPictureUpload({false, "Too large", 0, {}});
    page.AddSection("Snapshots", "Up to eight. Point at one to edit or view it.")->AddRow({}, {grid});

    YvPictureUpload* portraits = MakePicturePanel(page, 1);
    page.AddSection("Portraits", "Up to four. Point at the placeholder to add one.")->AddRow({}, {portraits});

    // The first function gives the place of the pointer, the second brings about the state to be
    // shown.
    page.AddShot(
        "hovered", grid, [grid] { return GlobalMiddle(grid->findChild<QWidget*>("labPicture")); },
        [grid, portraits] {
            grid->findChild<YvPictureUploadItem*>()->SetProgressStatus(false, 40);
            // The pointer rests on the first; the placeholder shows as it would under it too.
            for (QWidget* part :
                 {grid->findChild<QWidget*>("labPicture"), portraits->findChild<QWidget*>("PageHeadUpload")}) {
                QEvent enter(QEvent::Enter);
                // Handled before the call returns, so an event on the stack is enough. The parts
                // are found by object name, and these names have to match those the widgets carry.
                QCoreApplication::sendEvent(part, &enter);
            }
        });
}

const PageRegistration files("navigation/file-uploads", "File uploads",
                             "The box reports clicks and drops; the host follows each file in a row.", BuildFiles);
const PageRegistration pictures("navigation/picture-uploads", "Picture uploads",
                                "A tile for each picture, and one to add another.", BuildPictures);

} // namespace
