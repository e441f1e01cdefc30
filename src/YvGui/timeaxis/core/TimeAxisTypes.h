#pragma once

#include <YvGui/Export.h>

#include <QMap>
#include <QMetaType>

namespace YVGUI {

/// The nested types of the three time axes. Name them through an axis: YvTimeAxisKp::ModeCut.
struct YVGUI_EXPORT TimeAxisTypes
{
    /// What the mouse does. In a pick mode two clicks choose a range, and a right click cancels.
    enum ModeType_e : int {
        ModeNone,      ///< A drag pans, a double click seeks.
        ModeLock,      ///< A pick, reported by sgnLockInterval.
        ModeCut,       ///< A pick, reported by sgnCutInterval.
        ModeTag,       ///< A pick, reported by sgnTagInterval.
        ModeShare,     ///< A pick, reported by sgnShareInterval.
        ModeSection,   ///< A pick, reported by sgnSectionInterval.
        ModeArrowCut,  ///< Like ModeCut, with the arrow cursor. The label format "dd" counts days from the start.
        ModeMask,      ///< Two borders to drag, reported by sgnMaskInterval.
        ModeBubble,    ///< A range with numbered markers above it.
        ModeLinkCase,  ///< A pick, reported by sgnLinkCaseInterval.
        ModeVideoClip, ///< A pick, reported by sgnVideoClipInterval.
        ModeLink,      ///< A pick that does not follow the pointer, reported by sgnLinkInterval. Not on YvTimeAxisEx.
        ModeBoxSelect, ///< A box with two edges to drag. Only on YvTimeAxisKp.
    };

    enum StateAttribute : int {
        AttrAlwaysShowTimeText, ///< Shows the play position and its time in every mode.
    };

    /// A marker of ModeBubble.
    struct BubbleInfo
    {
        qint64 time = 0;
        bool hovered = false;
        bool selected = false;
    };

    /// The markers by the number that each shows.
    using BubbleInfoMap = QMap<int, BubbleInfo>;
};

using BubbleInfoMap = TimeAxisTypes::BubbleInfoMap;

} // namespace YVGUI

Q_DECLARE_METATYPE(YVGUI::TimeAxisTypes::BubbleInfo)
