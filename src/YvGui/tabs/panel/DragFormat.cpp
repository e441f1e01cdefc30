/*
 * Translates between tiles and drag data. WriteTab() and WriteFolder() share WriteTexts() for the
 * named entries; on the way back, CanRead() decides whether a drop is usable at all, AsFolder()
 * whether it is a folder, and ReadTab() fetches the texts and icon.
 */
#include <YvGui/tabs/panel/DragFormat_p.h>

#include <QImage>
#include <QPixmap>
#include <QVariant>

namespace YVGUI::DragFormat {

namespace {

constexpr char kText[] = "TabItemText";
constexpr char kDetail[] = "TabItemDetail";
constexpr char kModuleName[] = "TabItemModuleName";

std::unique_ptr<TabMimeData> WriteTexts(const TabItemInfo& tab)
{
    auto data = std::make_unique<TabMimeData>();
    data->setData(kText, tab.strText.toUtf8());
    data->setData(kDetail, tab.strDetail.toUtf8());
    data->setData(kModuleName, tab.strModuleName.toUtf8());
    data->setText(tab.strPluginID);
    return data;
}

QIcon ReadIcon(const QVariant& image)
{
    // WriteTab() stores a QIcon, which is taken whole. Other sources may offer a pixmap or an
    // image, and anything else gives an empty icon.
    if (image.userType() == QMetaType::QIcon)
        return image.value<QIcon>();
    return image.canConvert<QPixmap>() ? QIcon(image.value<QPixmap>()) : QIcon();
}

} // namespace

std::unique_ptr<TabMimeData> WriteTab(const TabItemInfo& tab)
{
    auto data = WriteTexts(tab);
    data->setImageData(tab.icon);
    return data;
}

std::unique_ptr<TabMimeData> WriteFolder(const QString& name, const QList<TabItemInfo>& entries)
{
    QList<TabGroup> groups;
    for (const TabItemInfo& entry : entries)
        groups.append({entry.icon, entry.strText, entry.strPluginID, entry.strModuleName});

    // The name serves as title and as plugin ID, so ReadTab() finds it in both fields.
    auto data = WriteTexts({{}, name, name, {}, {}});
    data->SetIsGroup(true);
    data->SetTabGroups(groups);
    return data;
}

bool CanRead(const QMimeData& data)
{
    return data.hasFormat(kText);
}

const TabMimeData* AsFolder(const QMimeData& data)
{
    // The cast fails for data that isn't a TabMimeData object, which is then read as a single tab.
    const auto* ours = qobject_cast<const TabMimeData*>(&data);
    return ours && ours->IsGroup() ? ours : nullptr;
}

TabItemInfo ReadTab(const QMimeData& data)
{
    // A missing entry reads as an empty string.
    const auto read = [&data](const char* format) { return QString::fromUtf8(data.data(format)); };
    return {ReadIcon(data.imageData()), read(kText), data.text(), read(kDetail), read(kModuleName)};
}

} // namespace YVGUI::DragFormat
