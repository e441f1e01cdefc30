/*
 * Fills the gallery page on dialogs and shows the watermark that is laid over them. Each factory
 * builds one configured dialog without showing it, and the caller decides how it lives:
 * MakeDialogOpener runs a new one modally for each click and lets it be deleted, while the
 * watermark section embeds one in the page for good. The watermark setting is held by a singleton,
 * so it reaches beyond this page and is switched off when its check box is destroyed.
 */
#include "Openers.h"

#include <YvGui/controls/edits/YvLineEdit.h>
#include <YvGui/controls/toggles/YvCheckBox.h>
#include <YvGui/dialogs/dialog/YvCustomDialog.h>
#include <YvGui/dialogs/dialog/YvMessageDialog.h>
#include <YvGui/dialogs/status/YvEmptyPage.h>
#include <YvGui/dialogs/status/YvWaterMarkManager.h>

#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

using namespace Gallery;
using namespace YVGUI;

namespace {

// Takes over the constructors of the base class. The override must name the base in its call,
// because an unqualified call would call itself again.
class NoticeDialog : public YvMessageDialog
{
public:
    using YvMessageDialog::YvMessageDialog;
    void OnCloseBtmClicked() override { YvMessageDialog::OnCloseBtmClicked(); }
};

// Used both as a modal dialog and as the embedded sample, so it sets nothing about its own
// deletion. Cancel rejects, Test only reports, and Add accepts unless another device is to follow.
YvCustomDialog* MakeDeviceDialog(Page& page)
{
    auto* dialog = new YvCustomDialog(YvCustomDialog::Ok | YvCustomDialog::Cancel | YvCustomDialog::Others, &page);
    dialog->SetTitle("Add device");
    dialog->SetButtonText(YvCustomDialog::Ok, "Add");
    dialog->SetButtonText(YvCustomDialog::Others, "Test");

    auto* form = new QFormLayout(dialog->GetCentralWidget());
    form->setContentsMargins(24, 20, 24, 20);
    form->setSpacing(12);
    // The first pair is spelled out so that the element type can be deduced; the braces after it
    // are converted to that type.
    for (const auto& [caption, text] :
         {std::pair{"Name", "Loading dock"}, {"Address", "10.20.4.17"}, {"Port", "554"}}) {
        auto* edit = new YvLineEdit(dialog);
        edit->setText(text);
        form->addRow(caption, edit);
    }

    auto* another = new YvCheckBox(dialog);
    another->setText("Add another");
    dialog->AddBottomWidget(another);
    dialog->resize(500, 300);

    QObject::connect(dialog, &YvCustomDialog::SignalCancelButtonClicked, dialog, &QDialog::reject);
    QObject::connect(dialog, &YvCustomDialog::SignalOtherButtonClicked, &page,
                     [&page] { page.Report("The device answers"); });
    QObject::connect(dialog, &YvCustomDialog::SignalOkButtonClicked, &page, [&page, dialog, another] {
        page.Report("Device added");
        // With "Add another" ticked the dialog reports and stays open for the next entry.
        if (!another->isChecked())
            dialog->accept();
    });
    return dialog;
}

// Turns the border off, which suits a picture that fills its dialog. A caller that wants the
// border has to switch it on afterwards, as MakeFollowedDialog does.
YvEmptyPage* MakeNoVideo(QWidget* parent, const QString& text)
{
    auto* content = new YvEmptyPage(parent, EmptyVideo, SmallMode);
    content->SetLabShowText(text);
    content->SetDisplayBorder(false);
    return content;
}

YvDialog* MakeResizableDialog(Page& page)
{
    auto* dialog =
        new YvDialog("GalleryPlayback", {640, 420}, &page, YvDialog::CloseButtonHint | YvDialog::MinMaxButtonsHint);
    dialog->SetTitle("Playback: North gate");
    dialog->SetOpenDoubleClickTitle(true);
    dialog->GetCentralWidget()->setContentsMargins(8, 8, 8, 8);
    // The central widget is both the parent of the picture and the place it is added to. The
    // margins set before leave 8 pixels on each side.
    dialog->AddCentralWidget(
        MakeNoVideo(dialog->GetCentralWidget(), "Drag any edge. The close button remembers the size."));
    dialog->SetSupportStretch(YvDialog::StretchByCornerAndEdge);
    return dialog;
}

YvDialog* MakeFollowedDialog(Page& page)
{
    auto* dialog = new YvCustomDialog(YvCustomDialog::Cancel, &page);
    dialog->SetTitle("Live view");
    dialog->SetSubTitle("The picture is a window of its own, which follows the dialog.");
    dialog->SetButtonText(YvCustomDialog::Cancel, "Close");
    YvEmptyPage* picture = MakeNoVideo(dialog, "The camera is offline");
    picture->SetDisplayBorder(true);
    // The second argument is what differs from the playback dialog: here the picture is a window
    // of its own that follows the dialog, as the subtitle tells the user.
    dialog->AddCentralWidget(picture, true);
    dialog->resize(520, 400);
    QObject::connect(dialog, &YvCustomDialog::SignalCancelButtonClicked, dialog, &QDialog::reject);
    return dialog;
}

QDialog* MakeNotice(Page& page)
{
    auto* dialog = new NoticeDialog(&page);
    dialog->SetTitle("Maintenance tonight");
    auto* text = new QLabel("Recorder 2 restarts at 02:00 for a firmware update. Its cameras record to their own "
                            "cards meanwhile.");
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop);
    // The layout belongs to the central widget, so adding the label, which was made without a
    // parent, gives it its owner.
    auto* layout = new QVBoxLayout(dialog->GetCentralWidget());
    layout->setContentsMargins(43, 4, 32, 20);
    layout->addWidget(text);
    dialog->resize(425, 140);
    return dialog;
}

QDialog* MakeQtMessageBox(Page& page)
{
    auto* box = new QMessageBox(QMessageBox::Warning, "Storage", "Disk 3 is almost full.",
                                QMessageBox::Ok | QMessageBox::Ignore, &page);
    // Ok and Ignore both have the accept role, so Qt finds no escape button by itself. Without
    // this line Escape would do nothing.
    box->setEscapeButton(QMessageBox::Ok);
    return box;
}

QDialog* MakeQtInputDialog(Page& page)
{
    auto* dialog = new QInputDialog(&page);
    dialog->setLabelText("Name of the view");
    dialog->setTextValue("Night shift");
    return dialog;
}

QDialog* MakeQtFileDialog(Page& page)
{
    auto* dialog = new QFileDialog(&page, "Open a recording", QDir::homePath(), "Recordings (*.mp4 *.mkv)");
    // Asks for Qt's own widgets instead of the platform's dialog. ReadOnly keeps the user from
    // renaming, deleting or creating files while browsing.
    dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
    return dialog;
}

// The factory is stored and called again for every click, so each dialog starts fresh. Factories
// returning a subclass pointer fit too, since std::function converts the result to QDialog*.
QWidget* MakeDialogOpener(Page& page, const QString& text, const char* shot, std::function<QDialog*(Page&)> make)
{
    return MakeModalOpener(page, text, shot, [&page, make] {
        QDialog* dialog = make(page);
        // The page is the parent, so without this every closed dialog would stay in memory until
        // the page goes. The pointer must not be used after exec(), as the dialog is deleted by
        // then.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
    });
}

void AddDialogs(Page& page)
{
    Section* section =
        page.AddSection("Dialogs", "The frameless ones close through their buttons only; Escape and Return do nothing. "
                                   "The plain notice is a message dialog, which Escape closes as any QDialog.");
    section->AddRow("Open", {MakeDialogOpener(page, "With buttons", "buttons", MakeDeviceDialog),
                             MakeDialogOpener(page, "Resizable", "resizable", MakeResizableDialog),
                             MakeDialogOpener(page, "With a follow widget", "follow", MakeFollowedDialog),
                             MakeDialogOpener(page, "Plain notice", "notice", MakeNotice)});
    section->AddRow("Qt's own", {MakeDialogOpener(page, "Message box", "qt-message", MakeQtMessageBox),
                                 MakeDialogOpener(page, "Input dialog", "qt-input", MakeQtInputDialog),
                                 MakeDialogOpener(page, "File dialog", nullptr, MakeQtFileDialog)});
}

// Replaces the setting as a whole, with the same text and look for on and off; only bEnable
// differs.
void SwitchWatermark(bool on)
{
    YvWaterMarkManager::WaterMarkData mark;
    mark.bEnable = on;
    mark.strText = "operator.kim\nControl room 2";
    mark.nOpacity = 35;
    mark.nVSpace = 48;
    YvWaterMarkManager::Instance().SetWaterMark(mark);
}

void AddWatermark(Page& page)
{
    auto* toggle = new YvCheckBox(&page);
    toggle->setText("Mark every dialog");
    QObject::connect(toggle, &QCheckBox::toggled, SwitchWatermark);
    // The singleton outlives the page, so the mark would otherwise stay on other dialogs after the
    // page is gone. The handler does not touch the check box, which is already being destroyed.
    QObject::connect(toggle, &QObject::destroyed, [] { SwitchWatermark(false); });
    page.AddShot("watermark", toggle, [toggle] { toggle->setChecked(true); });

    YvCustomDialog* sample = MakeDeviceDialog(page);
    // Plain widget flags make the dialog a child inside the page instead of a window. It must not
    // be dragged there either, hence the call after this.
    sample->setWindowFlags(Qt::Widget);
    sample->SetOpenMoveEnable(false);
    sample->setFixedSize(sample->size());
    // Accepting or rejecting hides the dialog, so it is shown again. The queued connection delays
    // this until QDialog has finished closing; a direct call would run in the middle of it.
    QObject::connect(sample, &QDialog::finished, sample, &QWidget::show, Qt::QueuedConnection);

    Section* section = page.AddSection(
        "Watermark", "Over the whole dialog, its follow widget too; without a compositor its letters show solid.");
    section->AddRow("Watermark", {toggle});
    section->AddRow("Embedded dialog", {sample});
}

void Build(Page& page)
{
    AddDialogs(page);
    AddWatermark(page);
}

const PageRegistration registration("dialogs/dialogs", "Dialogs",
                                    "Frameless windows that move, resize and remember their size.", Build);

} // namespace
