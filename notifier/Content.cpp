/*
 * Translates a message into the description of a pop-up, or into nothing. Content::Of looks the
 * kind up in a fixed table, which supplies the icon name and says whether the value is a path,
 * then copies the texts and asks Actions for the button and the reply it sends. The title may come
 * out empty; Desktop then fills in its own.
 */
#include "Content.h"

#include <QCoreApplication>
#include <QHash>

using namespace YVGUI::Notify;

namespace Notifier {

namespace {

struct Appearance
{
    const char* look;
    bool valueIsPath;
};

// Doubles as the list of kinds that get a pop-up: one without an entry here yields nothing,
// whatever Actions offers for it. Built on the first call and shared afterwards.
const QHash<QString, Appearance>& Appearances()
{
    static const QHash<QString, Appearance> appearances{
        {Kind::kText, {"info", false}},       {Kind::kDetail, {"info", false}},
        {Kind::kCommonFun, {"info", false}},  {Kind::kModuleJump, {"info", false}},
        {Kind::kSuccess, {"success", false}}, {Kind::kError, {"error", false}},
        {Kind::kAlert, {"warning", false}},   {Kind::kHotSpareWarning, {"warning", false}},
        {Kind::kImage, {"image", true}},      {Kind::kImageUpload, {"image", true}},
        {Kind::kRecord, {"video", true}},     {Kind::kZip, {"archive", true}},
        {Kind::kCsv, {"table", true}},        {Kind::kExcel, {"table", true}},
        {Kind::kExcelXls, {"table", true}},   {Kind::kPdf, {"file", true}},
        {Kind::kFile, {"file", true}},        {Kind::kFileEx, {"file", true}},
        {Kind::kTextFile, {"file", true}},    {Kind::kTxt, {"file", true}}};
    return appearances;
}

// A class rather than free functions so that tr() has a translation context of its own.
class Actions
{
    Q_DECLARE_TR_FUNCTIONS(Notifier::Actions)

public:
    static std::optional<Content::Action> Of(const Message& message)
    {
        if (message.type == Kind::kImageUpload)
            return Make(tr("Upload"), ReplyUploadPicture, message.value);
        if (message.type == Kind::kRecord)
            return Make(tr("Play"), ReplyOpenLocalVideo, message.value);
        if (message.type == Kind::kDetail)
            return Make(tr("Details"), ReplyExtData, message.extData);
        if (message.type == Kind::kModuleJump)
            return Make(tr("Go there"), ReplyModuleJump, message.extData);
        if (message.type == Kind::kHotSpareWarning)
            return Make(tr("Confirm"), ReplyConfirmHotSpare, {});
        if (message.type == Kind::kCommonFun) {
            const QString label = message.commonBtnText.isEmpty() ? tr("OK") : message.commonBtnText;
            return Make(label, ReplyCommonFun, message.extData, message.commonFunType);
        }
        return {};
    }

private:
    // Puts the text in the field that goes with the code: an upload carries it in strString, the
    // other replies in strExtData. A kRecord message with the value "a.mp4" thus gives Play a
    // strExtData of "a.mp4".
    static Content::Action Make(const QString& label, Reply code, const QString& text, const QString& function = {})
    {
        Content::Action action{label, {}};
        action.reply.iType = code;
        (code == ReplyUploadPicture ? action.reply.strString : action.reply.strExtData) = text;
        action.reply.strFunType = function;
        return action;
    }
};

} // namespace

std::optional<Content> Content::Of(const Message& message)
{
    const auto appearance = Appearances().constFind(message.type);
    if (appearance == Appearances().cend())
        return {};

    Content content;
    content.look = appearance->look;
    content.title = message.title;
    content.text = message.text;
    content.detail = message.value;
    content.detailIsPath = appearance->valueIsPath;
    content.action = Actions::Of(message);
    content.pinned = message.topFixed;
    // A hot spare warning waits for the user even when it is not pinned.
    content.lasting = message.topFixed || message.type == Kind::kHotSpareWarning;
    return content;
}

} // namespace Notifier
