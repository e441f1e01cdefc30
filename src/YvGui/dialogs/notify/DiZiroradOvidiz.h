#pragma once

#include <YvGui/Export.h>
#include <YvGui/dialogs/notify/YvLocalIPCMsg.h>

#include <QLocalSocket>
#include <QObject>
#include <QStringList>

#include <memory>

class QRect;
class QWidget;

namespace YVGUI {

/// The process-wide notification client.
///
/// Pop-ups are shown by a separate program, "DiZiroradOvidiz.exe" in YvDir::GetCurrentPath(). The
/// client starts it on demand, hands it one message at a time, restarts it if a message stays
/// unacknowledged for 30 seconds, and ends it when the application quits. What the user does with a
/// pop-up comes back as a signal.
/// \code
/// auto& client = DiZiroradOvidiz::Instance();
/// client.SetParent(mainWindow);
/// connect(&client, &DiZiroradOvidiz::SignalModuleJump, this, &Shell::OpenModule);
/// client.AddModuleJumpNotification(tr("3 cameras are offline"), DeviceModule, false);
/// \endcode
/// Starting the program blocks the GUI thread until it listens. Progress, and every message that
/// is dropped, is reported to the log callback; see SetYVGUILogCallback().
///
/// The client lives in the application's thread. A call from another thread is carried out there,
/// while the caller waits for up to 30 seconds.
class YVGUI_EXPORT DiZiroradOvidiz : public QObject
{
    Q_OBJECT

public:
    /// The corner of the parent window at which pop-ups gather. Other values act as the first.
    enum MessageNotyfiDlgType : int {
        MessageNotifyTopRight = 0,
        MessageNotifyBottomRight = 1,
    };

    using CustomNotifyFunc = void (*)(const QString& type, const QString& text, const QString& value, void* userData);

    static DiZiroradOvidiz& Instance();

    /// Anchors the pop-ups to \a window, which they then follow. Nothing is sent without one. Null is ignored.
    void SetParent(QWidget* window);
    /// While \a deleted, and until the next SetParent(), notifications are dropped silently.
    void SetParentDelete(bool deleted);
    /// While \a minimised, all is dropped but the loading frame and the hiding of the progress bar.
    void SetMinimise(bool minimised);
    /// Chooses the corner. With a parent set, this starts the program.
    void SetMsgDlgType(MessageNotyfiDlgType type);
    /// The heading of pop-ups that have no title of their own.
    void SetMessageNotifyTitle(const QString& title);

    /// Gives notifications to \a sender instead of the program, while it and \a userData are both non-null.
    void SetCustomNotifyFunc(CustomNotifyFunc sender, void* userData);

    /// \name For the next start of the program
    ///@{
    /// How many pop-ups show at once; 6 by default.
    void SetMaxMessageNotifyCount(int count);
    /// Translation files, skin folders, language and style type. \a skinType is only passed on with \a skins.
    void SetParam(const QStringList& translations, const QStringList& skins, const QString& language, int skinType);
    ///@}

    /// Listens for the program's replies. The constructor has done so; calling it again does no harm.
    void InitReceiver();
    /// Ends the program and any stale copy of it, then starts it.
    void StartMessageProcess();
    /// The same, but refused if the program is not running.
    void ReStartMessageProcess();

    /// Shows or hides a loading frame for \a rect, in screen coordinates. A hiding that cannot be
    /// delivered is tried again every 5 seconds.
    void ShowLoadingWaitUI(bool show, const QRect& rect);
    /// Shows or hides a progress bar. If called in the GUI thread, the host takes no input meanwhile.
    void ShowModalProgressBar(bool show);

    /// \name Notifications
    /// With \a enterCenter each also emits SgnEnterNotificationCenter(), even if the message is dropped.
    ///@{
    /// A \a topFixed text stays ahead of the others. \a notifyFlag is a tag that travels with the message.
    void AddTextNotification(const QString& text, bool enterCenter, const QString& notifyFlag = {},
                             const QString& extData = {}, bool topFixed = false);
    void AddSuccessNotification(const QString& text, const QString& detail, bool enterCenter);
    void AddErrorNotification(const QString& text, const QString& detail, bool enterCenter);
    void AddAlertNotification(const QString& text, const QString& detail, const QString& title, const QString& extData,
                              bool enterCenter);
    /// Answered by SgnDealWithExtData(). Without \a title and \a detail it is a plain text.
    void AddDetailNotification(const QString& text, const QString& title, const QString& detail, const QString& extData,
                               bool enterCenter);
    /// Has a button, and is answered by SgnExecutCommonFun().
    void AddCommonFunNotification(const QString& text, const QString& extData, const QString& funcType,
                                  const QString& buttonText, bool enterCenter);
    /// Answered by SignalModuleJump().
    void AddModuleJumpNotification(const QString& text, int moduleType, bool enterCenter);
    /// Answered by SgnConfirmHotSpareWarning().
    void AddGetHotSpareWarningNotification(const QString& text, bool enterCenter);

    /// Chooses the kind by what follows the first dot of the file's name: the first of "pdf", "xlsx",
    /// "xls", "zip", "txt", "csv", "jpg" and "kro" (a recording) that it contains, else a plain file.
    void AddNotificationByFileType(const QString& text, const QString& file, bool enterCenter);
    void AddFileNotification(const QString& text, const QString& file, bool enterCenter);
    /// Enters the notification centre as \a centerType.
    void AddFileNotificationEx(const QString& text, const QString& file, const QString& unused,
                               const QString& centerType, bool enterCenter);
    void AddCsvNotification(const QString& text, const QString& file, bool enterCenter);
    void AddExcelNotification(const QString& text, const QString& file, bool enterCenter);
    void AddExcelXLSNotification(const QString& text, const QString& file, bool enterCenter);
    void AddPdfNotification(const QString& text, const QString& file, bool enterCenter);
    void AddTextFileNotification(const QString& text, const QString& file, bool enterCenter);
    void AddTxtNotification(const QString& text, const QString& file, bool enterCenter);
    void AddZipNotification(const QString& text, const QString& file, bool enterCenter);
    void AddPictureNotification(const QString& text, const QString& file, bool enterCenter,
                                const QString& notifyFlag = {});
    /// Answered by SgnUploadPicture().
    void AddUploadPictureNotification(const QString& text, const QString& file, bool enterCenter);
    /// Answered by SgnOpenLocalVideo().
    void AddRecordNotification(const QString& text, const QString& file, bool enterCenter,
                               const QString& notifyFlag = {});
    ///@}

    /// Follows the parent window. Consumes nothing.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// The user wants the picture \a file uploaded.
    void SgnUploadPicture(QString file);
    /// The user asked for the details of the notification that carried \a strData.
    void SgnDealWithExtData(QString strData);
    /// The user wants the recording \a file played.
    void SgnOpenLocalVideo(QString file);
    /// A notification for the host's own list. Texts that a kind does not report are empty; a
    /// "CommonFun" reports its extra data, function type and button text as the last three.
    void SgnEnterNotificationCenter(QString strType, QString strNotifyInfo, QString strFile, QString strTitle,
                                    QString strExtData);
    /// The user asked where the recording \a path lies.
    void SgnRecordPath(QString path);
    /// The user pressed the button of a "CommonFun" notification.
    void SgnExecutCommonFun(QString funcType, QString strExtData);
    /// The user wants the local record \a path opened.
    void SgnOpenLocalRecord(QString path);
    /// The user wants to go to a module.
    void SignalModuleJump(int iModuleType);
    /// The user confirmed a hot-spare warning.
    void SgnConfirmHotSpareWarning();

private slots:
    void OnAPPAboutToQuit();
    void OnLocalSocketError(QLocalSocket::LocalSocketError error);
    void OnHandleLocalIPC(YVGUI::YvLocalIPCMsg& reply);
    void OnNotifyProcessResp();
    void OnNotifyTimeout();
    void OnReconnectTimout();

private:
    friend class DiZiroradOvidizPrivate;

    DiZiroradOvidiz();
    ~DiZiroradOvidiz() override;

    const std::unique_ptr<class DiZiroradOvidizPrivate> m_d;
};

} // namespace YVGUI
