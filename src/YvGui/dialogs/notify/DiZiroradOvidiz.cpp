#include <YvGui/dialogs/notify/DiZiroradOvidiz.h>

#include <YvGui/dialogs/notify/DiZiroradOvidiz_p.h>
#include <YvGui/theme/services/HostSettings.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>

namespace YVGUI {

using namespace Notify;

namespace {

/// After more failures than this in a row, the reconnect timer suspects a hung program.
constexpr int kPatientReconnects = 6;

const char* KindOfFile(const QString& file)
{
    // "xlsx" has to come before "xls", which it contains.
    static constexpr std::pair<const char*, const char*> kKinds[] = {
        {"pdf", Kind::kPdf}, {"xlsx", Kind::kExcel}, {"xls", Kind::kExcelXls}, {"zip", Kind::kZip},
        {"txt", Kind::kTxt}, {"csv", Kind::kCsv},    {"jpg", Kind::kImage},    {"kro", Kind::kRecord}};

    const QString suffix = QFileInfo(file).completeSuffix();
    for (const auto& [part, kind] : kKinds) {
        if (suffix.contains(QLatin1String(part), Qt::CaseInsensitive))
            return kind;
    }
    return Kind::kFile;
}

Message Tagged(Message message, const QString& notifyFlag)
{
    message.notifyFlag = notifyFlag;
    return message;
}

void WarnOfForeignThread()
{
    qWarning("It is not safe to use ShowModalProgressBar outside the GUI thread ; The modal will NOT be valid");
}

/// For a host that never runs the event loop, and so never announces that it quits.
void ReleaseWithApplication()
{
    DiZiroradOvidizPrivate::Of(DiZiroradOvidiz::Instance()).ReleaseMessageProcess();
}

struct PostRoutine
{
    PostRoutine() { qAddPostRoutine(ReleaseWithApplication); }
    ~PostRoutine() { qRemovePostRoutine(ReleaseWithApplication); }
    Q_DISABLE_COPY_MOVE(PostRoutine)
};

} // namespace

DiZiroradOvidiz& DiZiroradOvidiz::Instance()
{
    static DiZiroradOvidiz instance;
    static const PostRoutine release;
    return instance;
}

DiZiroradOvidiz::DiZiroradOvidiz()
    : m_d(std::make_unique<DiZiroradOvidizPrivate>(this))
{
    const QLocalSocket* socket = m_d->m_pLocalSocket.get();
    connect(socket, &QLocalSocket::errorOccurred, this, &DiZiroradOvidiz::OnLocalSocketError);
    connect(socket, &QLocalSocket::readyRead, this, &DiZiroradOvidiz::OnNotifyProcessResp);
    connect(&m_d->m_acknowledgementTimer, &QTimer::timeout, this, &DiZiroradOvidiz::OnNotifyTimeout);
    connect(&m_d->m_reconnectTimer, &QTimer::timeout, this, &DiZiroradOvidiz::OnReconnectTimout);
    connect(&m_d->m_receiver, &YvLocalIPC::messageAvailable, this, &DiZiroradOvidiz::OnHandleLocalIPC);
    if (const QCoreApplication* application = QCoreApplication::instance()) {
        connect(application, &QCoreApplication::aboutToQuit, this, &DiZiroradOvidiz::OnAPPAboutToQuit);
        moveToThread(application->thread());
    }
    // Not waited for: the application's thread may itself be waiting in Instance().
    QMetaObject::invokeMethod(this, &DiZiroradOvidiz::InitReceiver);
}

DiZiroradOvidiz::~DiZiroradOvidiz()
{
    m_d->ReleaseMessageProcess();
}

void DiZiroradOvidiz::SetParent(QWidget* window)
{
    m_d->Run([this, window = QPointer<QWidget>(window)] {
        if (!window)
            return;
        m_d->m_pParent = window;
        m_d->m_parentDeleted = false;
        window->installEventFilter(this);
    });
}

void DiZiroradOvidiz::SetParentDelete(bool deleted)
{
    m_d->Run([=] { m_d->m_parentDeleted = deleted; });
}

void DiZiroradOvidiz::SetMinimise(bool minimised)
{
    m_d->Run([=] { m_d->m_bMinimise = minimised; });
}

void DiZiroradOvidiz::SetMsgDlgType(MessageNotyfiDlgType type)
{
    m_d->Run([=] {
        m_d->m_anchorType = type;
        if (m_d->m_pParent && m_d->ConnectServer())
            m_d->AddNotify({Kind::kUpdateType, QString::number(type)});
    });
}

void DiZiroradOvidiz::SetMessageNotifyTitle(const QString& title)
{
    m_d->Run([=] {
        m_d->m_title = title;
        m_d->SendNotify({Kind::kTitle, title});
    });
}

void DiZiroradOvidiz::SetCustomNotifyFunc(CustomNotifyFunc sender, void* userData)
{
    m_d->Run([=] {
        m_d->m_customSender = sender;
        m_d->m_customUserData = userData;
    });
}

void DiZiroradOvidiz::SetMaxMessageNotifyCount(int count)
{
    m_d->Run([=] { m_d->m_options.maxPopups = count; });
}

void DiZiroradOvidiz::SetParam(const QStringList& translations, const QStringList& skins, const QString& language,
                               int skinType)
{
    m_d->Run([=] {
        m_d->m_options.translations = translations;
        m_d->m_options.skins = skins;
        m_d->m_options.language = language;
        m_d->m_options.skinType = skinType;
    });
}

void DiZiroradOvidiz::InitReceiver()
{
    m_d->Run([this] { m_d->m_receiver.initReceiver(); });
}

void DiZiroradOvidiz::StartMessageProcess()
{
    m_d->Run([this] {
        m_d->m_program.KillMessageProcess();
        m_d->ConnectServer();
    });
}

void DiZiroradOvidiz::ReStartMessageProcess()
{
    m_d->Run([this] {
        m_d->Disconnect();
        if (const QProcess::ProcessState state = m_d->m_program.State(); state != QProcess::Running)
            return PrintYVGUILog(YvLogFailure, QStringLiteral("---Process state= %1").arg(int(state)));

        m_d->m_program.Close();
        PrintYVGUILog(YvLogProgress, QStringLiteral("---ReStartMessageProcess---"));
        StartMessageProcess();
    });
}

void DiZiroradOvidiz::ShowLoadingWaitUI(bool show, const QRect& rect)
{
    PrintYVGUILog(YvLogProgress, QStringLiteral("---YVGUI---ShowLoadingWaitUI%1").arg(int(show)));
    if (!m_d->IsOwnThread())
        WarnOfForeignThread();

    m_d->Run([=] {
        const Message message{Kind::kLoadingWaitUi, {}, show ? kShow : kHide, {}, RectToText(rect)};
        const bool deliverable = m_d->HasCustomSender() || m_d->ConnectServer();
        if (deliverable || show)
            m_d->SendNotify(message);
        else
            m_d->AddNotifyInNoConnect(message);
    });
}

void DiZiroradOvidiz::ShowModalProgressBar(bool show)
{
    if (m_d->IsOwnThread())
        m_d->SetModalFrameShown(show);
    else
        WarnOfForeignThread();
    m_d->Announce({Kind::kProgressBar, {}, show ? kShow : kHide}, false);
}

void DiZiroradOvidiz::AddTextNotification(const QString& text, bool enterCenter, const QString& notifyFlag,
                                          const QString& extData, bool topFixed)
{
    Message message{Kind::kText, text};
    message.extData = extData;
    message.topFixed = topFixed;
    m_d->Announce(Tagged(message, notifyFlag), enterCenter);
}

void DiZiroradOvidiz::AddSuccessNotification(const QString& text, const QString& detail, bool enterCenter)
{
    m_d->Announce({Kind::kSuccess, text, detail}, enterCenter);
}

void DiZiroradOvidiz::AddErrorNotification(const QString& text, const QString& detail, bool enterCenter)
{
    m_d->Announce({Kind::kError, text, detail}, enterCenter);
}

void DiZiroradOvidiz::AddAlertNotification(const QString& text, const QString& detail, const QString& title,
                                           const QString& extData, bool enterCenter)
{
    m_d->Announce({Kind::kAlert, text, detail, title, extData}, enterCenter);
}

void DiZiroradOvidiz::AddDetailNotification(const QString& text, const QString& title, const QString& detail,
                                            const QString& extData, bool enterCenter)
{
    if (title.isEmpty() && detail.isEmpty())
        AddTextNotification(text, enterCenter);
    else
        m_d->Announce({Kind::kDetail, text, detail, title, extData}, enterCenter, detail, title, extData);
}

void DiZiroradOvidiz::AddCommonFunNotification(const QString& text, const QString& extData, const QString& funcType,
                                               const QString& buttonText, bool enterCenter)
{
    const Message message{Kind::kCommonFun, text, {}, {}, extData, funcType, buttonText};
    m_d->Announce(message, enterCenter, extData, funcType, buttonText);
}

void DiZiroradOvidiz::AddModuleJumpNotification(const QString& text, int moduleType, bool enterCenter)
{
    m_d->Announce({Kind::kModuleJump, text, {}, {}, QString::number(moduleType)}, enterCenter);
}

void DiZiroradOvidiz::AddGetHotSpareWarningNotification(const QString& text, bool enterCenter)
{
    m_d->Announce({Kind::kHotSpareWarning, text}, enterCenter);
}

void DiZiroradOvidiz::AddNotificationByFileType(const QString& text, const QString& file, bool enterCenter)
{
    m_d->Announce({KindOfFile(file), text, file}, enterCenter, file);
}

void DiZiroradOvidiz::AddFileNotification(const QString& text, const QString& file, bool enterCenter)
{
    m_d->Announce({Kind::kFile, text, file}, enterCenter, file);
}

void DiZiroradOvidiz::AddFileNotificationEx(const QString& text, const QString& file, const QString&,
                                            const QString& centerType, bool enterCenter)
{
    m_d->Announce({Kind::kFileEx, text, file}, false);
    if (enterCenter)
        emit SgnEnterNotificationCenter(centerType, text, file, {}, {});
}

void DiZiroradOvidiz::AddCsvNotification(const QString& text, const QString& file, bool enterCenter)
{
    m_d->Announce({Kind::kCsv, text, file}, enterCenter, file);
}

void DiZiroradOvidiz::AddExcelNotification(const QString& text, const QString& file, bool enterCenter)
{
    m_d->Announce({Kind::kExcel, text, file}, enterCenter, file);
}

void DiZiroradOvidiz::AddExcelXLSNotification(const QString& text, const QString& file, bool enterCenter)
{
    m_d->Announce({Kind::kExcelXls, text, file}, enterCenter, file);
}

void DiZiroradOvidiz::AddPdfNotification(const QString& text, const QString& file, bool enterCenter)
{
    m_d->Announce({Kind::kPdf, text, file}, enterCenter, file);
}

void DiZiroradOvidiz::AddTextFileNotification(const QString& text, const QString& file, bool enterCenter)
{
    m_d->Announce({Kind::kTextFile, text, file}, enterCenter, file);
}

void DiZiroradOvidiz::AddTxtNotification(const QString& text, const QString& file, bool enterCenter)
{
    m_d->Announce({Kind::kTxt, text, file}, enterCenter, file);
}

void DiZiroradOvidiz::AddZipNotification(const QString& text, const QString& file, bool enterCenter)
{
    m_d->Announce({Kind::kZip, text, file}, enterCenter, file);
}

void DiZiroradOvidiz::AddUploadPictureNotification(const QString& text, const QString& file, bool enterCenter)
{
    m_d->Announce({Kind::kImageUpload, text, file}, enterCenter, file);
}

void DiZiroradOvidiz::AddPictureNotification(const QString& text, const QString& file, bool enterCenter,
                                             const QString& notifyFlag)
{
    m_d->Announce(Tagged({Kind::kImage, text, file}, notifyFlag), enterCenter, file);
}

void DiZiroradOvidiz::AddRecordNotification(const QString& text, const QString& file, bool enterCenter,
                                            const QString& notifyFlag)
{
    m_d->Announce(Tagged({Kind::kRecord, text, file}, notifyFlag), enterCenter, file);
}

bool DiZiroradOvidiz::eventFilter(QObject* watched, QEvent* event)
{
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (moved && watched == m_d->m_pParent && !m_d->m_parentDeleted)
        m_d->FollowParent();
    return QObject::eventFilter(watched, event);
}

void DiZiroradOvidiz::OnAPPAboutToQuit()
{
    m_d->ReleaseMessageProcess();
}

void DiZiroradOvidiz::OnLocalSocketError(QLocalSocket::LocalSocketError error)
{
    PrintYVGUILog(YvLogProgress,
                  QStringLiteral("---OnLocalSocketError--- LocalSocketError enumError = %1").arg(int(error)));
    if (error == QLocalSocket::ConnectionError && m_d->m_pLocalSocket)
        m_d->m_pLocalSocket->abort();
}

void DiZiroradOvidiz::OnHandleLocalIPC(YvLocalIPCMsg& reply)
{
    switch (reply.iType) {
    case ReplyUploadPicture:
        return emit SgnUploadPicture(reply.strString);
    case ReplyRecordPath:
        return emit SgnRecordPath(reply.strExtData);
    case ReplyOpenLocalVideo:
        return emit SgnOpenLocalVideo(reply.strExtData);
    case ReplyExtData:
    case ReplyExtDataToo:
        return emit SgnDealWithExtData(reply.strExtData);
    case ReplyOpenLocalRecord:
        return emit SgnOpenLocalRecord(reply.strExtData);
    case ReplyModuleJump:
        return emit SignalModuleJump(reply.strExtData.toInt());
    case ReplyCommonFun:
        return emit SgnExecutCommonFun(reply.strFunType, reply.strExtData);
    case ReplyConfirmHotSpare:
        return emit SgnConfirmHotSpareWarning();
    default:
        break;
    }
}

void DiZiroradOvidiz::OnNotifyProcessResp()
{
    // Read even while nothing is awaited, or the bytes would spoil the next acknowledgement.
    if (m_d->m_pLocalSocket && m_d->m_queue.Acknowledge(m_d->m_pLocalSocket->readAll()))
        m_d->SendNextNotify();
}

void DiZiroradOvidiz::OnNotifyTimeout()
{
    PrintYVGUILog(YvLogProgress, QStringLiteral("<------------ OnNotifyTimeout ------------>"));
    m_d->Disconnect();
    PrintYVGUILog(YvLogProgress, QStringLiteral("OnNotifyTimeout kill process"));
    m_d->m_program.KillMessageProcess();
    // A new connection has sent the head already; without one, this sets up the next timeout.
    if (!m_d->ConnectServer())
        m_d->SendNextNotify();
}

void DiZiroradOvidiz::OnReconnectTimout()
{
    if (m_d->m_nReconnectCount > kPatientReconnects) {
        PrintYVGUILog(YvLogProgress,
                      QStringLiteral("<------------ OnReconnectTimout  m_nReconnectCount > 6------------>"));
        m_d->m_program.KillMessageProcess();
        m_d->m_nReconnectCount = 0;
    }
    PrintYVGUILog(YvLogProgress, QStringLiteral("<------------ OnReconnectTimout ------------>"));
    if (!m_d->ConnectServer())
        ++m_d->m_nReconnectCount;
}

} // namespace YVGUI

#include "moc_DiZiroradOvidiz.cpp"
