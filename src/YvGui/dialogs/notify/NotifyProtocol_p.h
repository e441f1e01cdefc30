#pragma once

// What the notification client and the notification program tell each other.
// docs/notification-protocol.md describes it for those who write a program of their own.

#include <QRect>
#include <QStringList>

#include <optional>

namespace YVGUI::Notify {

/// The values of a message's "type".
namespace Kind {

constexpr char kAlert[] = "Alert";
constexpr char kCommonFun[] = "CommonFun";
constexpr char kCsv[] = "Csv";
constexpr char kDetail[] = "Detail";
constexpr char kError[] = "Error";
constexpr char kExcel[] = "Excel";
constexpr char kExcelXls[] = "Excel_XLS";
constexpr char kFile[] = "File";
constexpr char kFileEx[] = "FileEx";
constexpr char kHotSpareWarning[] = "GetHotSpareWarning";
constexpr char kImage[] = "Image";
constexpr char kImageUpload[] = "Image upload";
constexpr char kModuleJump[] = "ModuleJump";
constexpr char kPdf[] = "Pdf";
constexpr char kRecord[] = "Record";
constexpr char kSuccess[] = "Success";
constexpr char kText[] = "Text";
constexpr char kTextFile[] = "TextFile";
constexpr char kTxt[] = "Txt";
constexpr char kZip[] = "Zip";

// These control the program instead of opening a pop-up.
constexpr char kTitle[] = "Title";
constexpr char kPoint[] = "Point";
constexpr char kMove[] = "Move";
constexpr char kUpdateType[] = "UpdateType";
constexpr char kLoadingWaitUi[] = "LoadingWaitUI";
constexpr char kProgressBar[] = "ProgressBar";

} // namespace Kind

/// The values of a "LoadingWaitUI" or "ProgressBar" message.
constexpr char kShow[] = "show";
constexpr char kHide[] = "hide";

/// The codes with which the program reports what the user did.
enum Reply : int {
    ReplyUploadPicture = 1,
    ReplyUnused = 2,
    ReplyRecordPath = 3,
    ReplyOpenLocalVideo = 4,
    ReplyExtData = 5,
    ReplyExtDataToo = 6,
    ReplyOpenLocalRecord = 7,
    ReplyModuleJump = 8,
    ReplyCommonFun = 9,
    ReplyConfirmHotSpare = 10,
};

struct Message
{
    QString type = {};
    QString text = {};
    QString value = {};
    QString title = {};
    QString extData = {};
    QString commonFunType = {};
    QString commonBtnText = {};
    bool topFixed = false;
    QString notifyFlag = {};
};

struct NumberedMessage
{
    qint64 id = 0;
    Message message;
};

/// The XML document of a message. Characters that XML cannot hold are left out.
QByteArray ToXml(qint64 id, const Message& message);
/// As much of a message as \a xml yields before any error; nothing without an id.
std::optional<NumberedMessage> FromXml(const QByteArray& xml);

/// \a payload behind its length.
QByteArray ToFrame(const QByteArray& payload);

/// Cuts a stream of bytes into the payloads of its frames.
class FrameReader
{
public:
    /// The payloads that \a bytes complete.
    QByteArrayList Feed(const QByteArray& bytes);
    /// Whether a length was absurd. Nothing is read after that.
    bool IsBroken() const { return m_broken; }

private:
    QByteArray m_buffer;
    bool m_broken = false;
};

QByteArray Acknowledgement(qint64 id);

/// A message of \a type that carries \a point, and the point of such a message.
Message PointMessage(const char* type, const QPoint& point);
QPoint PointOf(const Message& message);

/// "x;y;width;height", and back. A text of another shape gives a null rectangle.
QString RectToText(const QRect& rect);
QRect RectFromText(const QString& text);

/// The name under which the program listens for the host that was started as \a hostCommand.
QString ServerName(const QString& hostCommand, const QString& hostPid);

/// The program's command line.
struct LaunchOptions
{
    QStringList ToArguments() const;
    /// Flags and values alternate, so a value may look like a flag. Unknown flags are skipped.
    static LaunchOptions FromArguments(const QStringList& arguments);

    QString hostPid;
    QString serverName;
    QStringList translations;
    QStringList skins;
    int skinType = 1;
    QString language;
    int maxPopups = 6;
};

} // namespace YVGUI::Notify
