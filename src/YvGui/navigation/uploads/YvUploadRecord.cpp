/*
 * Shows one file of an upload as a framed line with icon, name and close button, and a second line
 * for the error. SetUploadRecordInfo stores the data and hands over to SetUploadRecordStatus,
 * which has ShowStatus set texts, visibility and height, and then switches between the spinner and
 * the skin's icon. The stored record is what the painting, the close signal and the key read.
 * Progress is set apart from the status, and neither changes the other.
 */
#include <YvGui/navigation/uploads/YvUploadRecord.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/controls/buttons/YvTextPushButton.h>
#include <YvGui/navigation/uploads/UploadParts_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace YVGUI {

namespace {

constexpr QSize kFormSize(454, 93);
constexpr int kFileLineHeight = 32;
constexpr int kFileLineSpacing = 8;
constexpr QMargins kFileLineMargins(12, 0, 4, 0);
// Serves both as the spacing of the column and in the height that ShowStatus works out, so that
// the two agree.
constexpr int kLineGap = 4;
constexpr int kErrorLineHeight = 16;
constexpr int kErrorLineSpacing = 5;
constexpr QSize kRestartSize(24, 24);
constexpr QSize kCloseTextSize(28, 20);
constexpr int kProgressHeight = 2;
constexpr int kFirstProgress = 25;

/// The name under which the skin knows the icon of a known \a status.
QString IconType(int status, int fileType)
{
    // The position is the file type, so a new name belongs at the end: 0 gives "video", 10 gives
    // "exe_bin".
    static const QStringList fileTypes{"video", "text", "table", "rar", "powerpoint", "image",
                                       "audio", "zip",  "word",  "pdf", "exe_bin"};
    // Comes before the lookup, as a waiting file shows its status whatever its type.
    if (status == UploadWait)
        return QStringLiteral("UploadWait");
    // A known type wins even over a failure: type 5 gives "image" for a failed upload too. A type
    // out of range, such as -1 or 11, falls back to the status.
    return fileTypes.value(fileType, status == UploadError ? "UploadError" : "UploadDoned");
}

} // namespace

// The widgets belong to their Qt parents, so the pointers here are never deleted by hand.
class YvUploadRecordPrivate
{
    Q_DECLARE_TR_FUNCTIONS(YvUploadRecord)

public:
    YvUploadRecordPrivate(QWidget* owner, std::function<void(int)> onFrame);

    void ShowStatus();

    QWidget* const m_owner;
    QWidget* const m_fileLine;
    QLabel* const m_icon;
    QLabel* const m_name;
    QPushButton* const m_restart;
    YvTextPushButton* const m_closeText;
    YvGhostButton* const m_closeIcon;
    QProgressBar* const m_progress;
    QWidget* const m_errorLine;
    QLabel* const m_errorText;
    UploadSpinner m_spinner;
    UploadRecordParam m_param;

private:
    void LayOutFileLine() const;
    void LayOutErrorLine() const;
};

YvUploadRecordPrivate::YvUploadRecordPrivate(QWidget* owner, std::function<void(int)> onFrame)
    : m_owner(owner)
    , m_fileLine(MakeNamed<QWidget>("wgtFileUpload", owner))
    , m_icon(MakeNamed<QLabel>("labStatusLogo", m_fileLine))
    , m_name(MakePlainLabel("labFileName", m_fileLine))
    , m_restart(MakeNamed<QPushButton>("btnRestart", m_fileLine))
    , m_closeText(MakeNamed<YvTextPushButton>("btnCloseEx", m_fileLine))
    , m_closeIcon(MakeNamed<YvGhostButton>("btnClose", m_fileLine))
    , m_progress(MakeNamed<QProgressBar>("m_pProgressBar", m_fileLine))
    , m_errorLine(MakeNamed<QWidget>("wgtUploadResult", owner))
    , m_errorText(MakePlainLabel("labErrorInfo", m_errorLine))
    , m_spinner(std::move(onFrame))
{
    SetUpForm(owner, "YvUploadRecord", kFormSize);
    LayOutFileLine();
    LayOutErrorLine();
    m_progress->setTextVisible(false);
    m_progress->setValue(kFirstProgress);

    QVBoxLayout* column = MakeColumn("verticalLayout_2", owner, kLineGap);
    column->addWidget(m_fileLine);
    column->addWidget(m_errorLine);
}

/// The part of the look that follows from the stored status alone.
void YvUploadRecordPrivate::ShowStatus()
{
    const bool uploading = m_param.iStatus == Uploading;
    m_closeText->setText(uploading ? tr("Cancel") : tr("Delete"));
    m_progress->setVisible(uploading);

    const bool failed = m_param.iStatus == UploadError;
    const bool withError = failed && YvStyleConfigMgr::Instance().IsKpStyleType();
    if (withError)
        m_errorText->setText(m_param.strErrorInfo);
    // Once hidden, the line takes neither height nor spacing in the column, which leaves exactly
    // the file line.
    m_errorLine->setVisible(withError);
    // Without the error line, the reason shows where the user points at the failed file.
    m_fileLine->setToolTip(failed && !withError ? PlainToolTip(m_param.strErrorInfo) : QString());
    // With the error line the row is 32 + 4 + 16 = 52 pixels high, otherwise 32.
    m_owner->setFixedHeight(withError ? kFileLineHeight + kLineGap + kErrorLineHeight : kFileLineHeight);
    // The colour of the frame depends on the status, and without a change of height no resize
    // would bring a repaint.
    m_owner->update();
}

void YvUploadRecordPrivate::LayOutFileLine() const
{
    m_icon->setFixedSize(kUploadIconSize, kUploadIconSize);
    // A long name is cut off rather than push the close button out of reach.
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_restart->setFixedSize(kRestartSize);
    m_closeText->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_closeText->setFixedSize(kCloseTextSize);

    QHBoxLayout* row = MakeRow("horizontalLayout", nullptr, kFileLineSpacing, kFileLineMargins);
    // Both close buttons have a place, of which Init shows one. The progress bar is left out,
    // since eventFilter lays it along the bottom edge.
    const QWidgetList parts{m_icon, m_name, m_restart, m_closeText, m_closeIcon};
    for (QWidget* part : parts)
        row->addWidget(part);
    MakeColumn("verticalLayout", m_fileLine)->addLayout(row);
}

void YvUploadRecordPrivate::LayOutErrorLine() const
{
    m_errorLine->setFixedHeight(kErrorLineHeight);
    QHBoxLayout* row = MakeRow("horizontalLayout_2", m_errorLine, kErrorLineSpacing);
    row->addWidget(MakeSkinImage("labError", {kErrorLineHeight, kErrorLineHeight}, m_errorLine));
    row->addWidget(m_errorText);
    row->addItem(HorizontalSpacer(215, 20));
}

YvUploadRecord::YvUploadRecord(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvUploadRecordPrivate>(this, [this](int frame) { OnIconChanged(frame); }))
{
    m_d->m_fileLine->installEventFilter(this);
    connect(m_d->m_closeIcon, &QPushButton::clicked, this, &YvUploadRecord::OnCloseButtonClicked);
    connect(m_d->m_closeText, &QPushButton::clicked, this, &YvUploadRecord::OnCloseButtonClicked);
    Init();
    // Started here because OnIconChanged uses m_d, which is not yet set while the private part is
    // being built. The stored status is still UploadDone, so the spinner runs beside "Delete" and
    // without a progress bar.
    m_d->m_spinner.SetRunning(true);
}

YvUploadRecord::~YvUploadRecord() = default;

// Leaves the stored record and the spinner alone, and ends with ShowStatus because the place of
// the error text depends on the skin as well.
void YvUploadRecord::Init()
{
    m_d->m_closeIcon->SetBackgroundImage(":/Style/public/Close-Secondary-n.svg");
    m_d->m_closeIcon->SetSquareSize(true);
    m_d->m_closeIcon->SetSubStyle();

    const bool kp = YvStyleConfigMgr::Instance().IsKpStyleType();
    m_d->m_closeIcon->setVisible(kp);
    m_d->m_closeText->setVisible(!kp);
    m_d->m_restart->hide();
    m_d->ShowStatus();
}

void YvUploadRecord::SetUploadRecordInfo(UploadRecordParam param)
{
    m_d->m_name->setText(param.strFileName);
    // Stored before the status is applied, as ShowStatus takes the error text from here.
    m_d->m_param = param;
    SetUploadRecordStatus(param.iStatus, param.iFileType);
}

void YvUploadRecord::GetUploadRecordInfo(UploadRecordParam& param) const
{
    param = m_d->m_param;
}

void YvUploadRecord::SetUploadRecordStatus(int iStatus, int iFileType)
{
    // Removes the last frame of the spinner, which would otherwise stay on the label in place of
    // the skin's icon.
    m_d->m_icon->clear();
    m_d->m_param.iStatus = iStatus;
    m_d->ShowStatus();
    // An unknown status, such as 7, is stored and shown as neither running nor failed, but
    // spinner, icon type and name style stay as they were.
    if (iStatus < UploadDone || iStatus > UploadError)
        return;

    m_d->m_spinner.SetRunning(iStatus == Uploading);
    // Set ahead of the SetStyleProperty call on the same label, since Qt does not restyle a widget
    // for a changed property by itself. A type given with Uploading is not used, so the caller has
    // to pass it again with the final status.
    if (iStatus != Uploading)
        m_d->m_icon->setProperty("type", IconType(iStatus, iFileType));
    // The spinner takes the place of the skin's icon, whose "type" stays.
    SetStyleProperty(m_d->m_icon, "spinning", iStatus == Uploading);
    // Set for every known status, so that a new attempt also takes the error look off the name.
    SetStyleProperty(m_d->m_name, "type", iStatus == UploadError ? "UploadError" : "");
}

void YvUploadRecord::SetUploadRecordProgress(int value)
{
    m_d->m_progress->setValue(value);
}

void YvUploadRecord::OnCloseButtonClicked()
{
    // The signal carries its own copy of the key, and nothing follows it here, so a slot may
    // delete the row.
    emit SignalCloseButtonClicked(m_d->m_param.strRecordId);
}

void YvUploadRecord::OnIconChanged(int)
{
    // The label gets the spinner's current frame, so the frame number is not needed.
    m_d->m_icon->setPixmap(m_d->m_spinner.CurrentFrame());
}

bool YvUploadRecord::eventFilter(QObject* watched, QEvent* event)
{
    // No layout holds the bar, so it follows each resize of the file line: at a height of 32 it
    // covers the pixels from y = 30 over the full width.
    if (const QWidget* line = m_d->m_fileLine; watched == line && event->type() == QEvent::Resize)
        m_d->m_progress->setGeometry(0, line->height() - kProgressHeight, line->width(), kProgressHeight);
    return QWidget::eventFilter(watched, event);
}

void YvUploadRecord::paintEvent(QPaintEvent*)
{
    const YvStyleConfigMgr& theme = YvStyleConfigMgr::Instance();
    const bool failed = m_d->m_param.iStatus == UploadError;
    // Frames the file line alone, so the error text stands beneath the frame.
    PaintUploadFrame(this, m_d->m_fileLine->geometry(),
                     failed ? theme.GetStatusErrorFg1NormalColor() : theme.GetNeutralStroke1NormalColor(),
                     FrameLine::Solid);
}

const QString& YvUploadRecord::Key() const
{
    // A reference into the stored record: it ends with the row, and its text changes with the next
    // SetUploadRecordInfo.
    return m_d->m_param.strRecordId;
}

} // namespace YVGUI

#include "moc_YvUploadRecord.cpp"
