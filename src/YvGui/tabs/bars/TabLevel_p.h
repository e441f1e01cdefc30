#pragma once

#include <QTabBar>
#include <QVariant>

namespace YVGUI {

/// The dynamic property that chooses the look of a YvTabBar, and its value for the look with an indicator.
constexpr char kLevelProperty[] = "level";
constexpr char kSecondLevel[] = "second";

inline bool IsSecondLevel(const QTabBar& bar)
{
    return bar.property(kLevelProperty).toString() == QLatin1String(kSecondLevel);
}

} // namespace YVGUI
