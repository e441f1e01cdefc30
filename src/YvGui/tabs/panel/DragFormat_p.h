#pragma once

#include <YvGui/tabs/panel/TabMimeData.h>

#include <memory>

/// Writes and reads the drag data that TabMimeData describes.
namespace YVGUI::DragFormat {

std::unique_ptr<TabMimeData> WriteTab(const TabItemInfo& tab);
std::unique_ptr<TabMimeData> WriteFolder(const QString& name, const QList<TabItemInfo>& entries);

bool CanRead(const QMimeData& data);
/// Null if \a data is a single tab.
const TabMimeData* AsFolder(const QMimeData& data);
/// For a folder, the title is its name.
TabItemInfo ReadTab(const QMimeData& data);

} // namespace YVGUI::DragFormat
