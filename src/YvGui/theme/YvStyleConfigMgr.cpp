#include <YvGui/theme/YvStyleConfigMgr.h>

#include <YvGui/theme/TokenFile_p.h>
#include <YvGui/theme/services/YvFile.h>

#include <QApplication>
#include <QDir>
#include <QPluginLoader>
#include <QStyleFactory>

namespace YVGUI {

namespace {

QString SkinFileName(GuiStyleType type)
{
    switch (type) {
    case GuiStyleKpDustyBlue:
        return QStringLiteral("YvDsutyBlueStyle.dll");
    case GuiStyleWhiteBlue:
        return QStringLiteral("YvWhiteBlueStyle.dll");
    case GuiStyleDarkColor:
        return QStringLiteral("YvDarkColorStyle.dll");
    case GuiStyleRuWhiteBlue:
        return QStringLiteral("RuWhiteBlueStyle.dll");
    case GuiStyleRuDustyBlue:
        return QStringLiteral("RuDustyBlueStyle.dll");
    case GuiStyleRuObsidianBlack:
        return QStringLiteral("RuObsidianBlackStyle.dll");
    case GuiStyleNoSkin:
        break;
    }
    return {};
}

QString ReadSkinStyleSheets()
{
    const QString folder = QStringLiteral(":/Style/CSS");
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.CSS")}, QDir::Files, QDir::Unsorted);
    return QString::fromUtf8(YvFile::ReadAll(names, folder));
}

} // namespace

class YvStyleConfigMgrPrivate
{
public:
    /// A token is parsed once. A miss is not remembered, so a later Init() can still supply it.
    template<typename Value>
    Value Lookup(const QString& token, QHash<QString, Value>& parsed, Value (*parse)(const QString&)) const
    {
        if (const auto known = parsed.constFind(token); known != parsed.cend())
            return *known;
        const auto text = m_tokens.constFind(token);
        return text == m_tokens.cend() ? Value() : *parsed.insert(token, parse(*text));
    }

    GuiStyleType m_styleType = GuiStyleKpDustyBlue;
    YvStyleConfigInfo m_info;
    TokenDictionary m_tokens;
    QHash<QString, QColor> m_colors;
    QString m_dateFormat = QStringLiteral("yyyy-MM-dd");
    QString m_timeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
};

YvStyleConfigMgr& YvStyleConfigMgr::Instance()
{
    static YvStyleConfigMgr instance;
    return instance;
}

YvStyleConfigMgr::YvStyleConfigMgr()
    : YvStyleConfigMgr(nullptr)
{
}

YvStyleConfigMgr::YvStyleConfigMgr(QObject* parent)
    : QObject(parent)
    , m_d(std::make_unique<YvStyleConfigMgrPrivate>())
{
}

YvStyleConfigMgr::~YvStyleConfigMgr() = default;

void YvStyleConfigMgr::SetStyleType(GuiStyleType type, const QString& subfolder)
{
    m_d->m_styleType = type;

    // Loading is all it takes: a skin registers its resources when its library is loaded.
    const QString applicationFolder = QCoreApplication::applicationDirPath();
    const QString skin = SkinFileName(type);
    if (!skin.isEmpty() && !QPluginLoader(applicationFolder + QLatin1Char('/') + subfolder + skin).load())
        return;

    QCoreApplication::addLibraryPath(QStringLiteral("%1/plugins").arg(applicationFolder));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("YvStyle_Plugin")))
        QApplication::setStyle(style);
    qApp->setStyleSheet(ReadSkinStyleSheets());
}

void YvStyleConfigMgr::Init(YvStyleConfigInfo info)
{
    m_d->m_info = info;
    m_d->m_tokens = ReadSkinTokens();
}

GuiStyleType YvStyleConfigMgr::GetStyleType() const
{
    return m_d->m_styleType;
}

bool YvStyleConfigMgr::IsKpStyleType() const
{
    return m_d->m_styleType == GuiStyleKpDustyBlue;
}

bool YvStyleConfigMgr::IsRuStyleType() const
{
    return m_d->m_styleType >= GuiStyleRuWhiteBlue && m_d->m_styleType <= GuiStyleRuObsidianBlack;
}

bool YvStyleConfigMgr::IsSupportTabFocus() const
{
    return m_d->m_info.supportTabFocus;
}

bool YvStyleConfigMgr::IsScrollBarAllwaysShow() const
{
    return m_d->m_info.scrollBarAlwaysShow;
}

bool YvStyleConfigMgr::IsPageCtrlGotoDefaultVisible() const
{
    return m_d->m_info.pageCtrlGotoDefaultVisible;
}

bool YvStyleConfigMgr::IsOkShowRight() const
{
    return m_d->m_info.okShowRight;
}

bool YvStyleConfigMgr::IsDilogShadowEffect() const
{
    return m_d->m_info.dialogShadowEffect;
}

int YvStyleConfigMgr::GetNotifyDirect() const
{
    return m_d->m_info.notifyDirect;
}

void YvStyleConfigMgr::SetNotifyDirect(int direct)
{
    m_d->m_info.notifyDirect = direct;
}

void YvStyleConfigMgr::SetDateFormat(const QString& format)
{
    m_d->m_dateFormat = format;
}

QString YvStyleConfigMgr::GetDateFormat() const
{
    return m_d->m_dateFormat;
}

void YvStyleConfigMgr::SetTimeFormat(const QString& format)
{
    m_d->m_timeFormat = format;
}

QString YvStyleConfigMgr::GetTimeFormat() const
{
    return m_d->m_timeFormat;
}

QColor YvStyleConfigMgr::GetColor(const QString& token) const
{
    return m_d->Lookup(token, m_d->m_colors, ParseTokenColor);
}

QString YvStyleConfigMgr::GetColorStr(const QString& token) const
{
    return m_d->m_tokens.value(token);
}

int YvStyleConfigMgr::GetFontSize(const QString& token) const
{
    static QHash<QString, int> sizes;
    return m_d->Lookup(token, sizes, ParseTokenSize);
}

QColor YvStyleConfigMgr::StringChangeToColor(const QString& text)
{
    return ParseTokenColor(text);
}

int YvStyleConfigMgr::StringChangeToInt(const QString& text)
{
    return ParseTokenSize(text);
}

} // namespace YVGUI

#include "moc_YvStyleConfigMgr.cpp"
