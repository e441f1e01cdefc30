#pragma once

#include <YvGui/views/model/struTreeViewData.h>

namespace YVGUI {

using Roles = struTreeViewData;
using ItemRole = struTreeViewData::YvItemDataRole;

/// The value of a flag role, or \a whenAbsent.
inline bool FlagOr(const QVariant& flag, bool whenAbsent)
{
    return flag.isValid() ? flag.toBool() : whenAbsent;
}

/// Whether \a itemFlags, the value of ItemFlagsRole, asks for the disabled look.
inline bool LooksDisabled(const QVariant& itemFlags)
{
    return itemFlags.isValid() && !(itemFlags.toInt() & Qt::ItemIsEnabled);
}

/// \name The roles that go with \a slot, one of PixmapRole1 to PixmapRole6
///@{
constexpr int ToolTipRoleOf(int slot)
{
    return slot - Roles::PixmapRole1 + Roles::PixmapToolTipRole1;
}

constexpr int EnabledRoleOf(int slot)
{
    return slot - Roles::PixmapRole1 + Roles::PixmapEnabledRole1;
}

constexpr int FrameRoleOf(int slot)
{
    return slot - Roles::PixmapRole1 + Roles::PixmapFrameRole1;
}
///@}

} // namespace YVGUI
