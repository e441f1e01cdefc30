#pragma once

#include <YvGui/theme/ItemPixmapValue.h>

#include <QList>
#include <QMap>
#include <QVariant>

namespace YVGUI {

/// The scope of the item data roles through which a model configures views, delegates and pickers.
struct struTreeViewData
{
    /// A role is present when the model answers it with a valid QVariant. Those named Header... are
    /// horizontal header data. Some numbers have two names, for use in different models.
    enum YvItemDataRole : int {
        EditFlagsRole = 255,          ///< Qt::ItemFlags; with Qt::ItemIsEditable a press opens the cell's editor.
        HeaderInfoIconRectRole = 257, ///< QRect; where the header drew its info icon.
        NoPixmapRole = 354,           ///< Never stored: the result of a hit test that hit nothing.

        DecorationOverrideRole = 356, ///< CStandardItem answers Qt::DecorationRole with it.
        DisplayOverrideRole = 357,    ///< CStandardItem answers Qt::DisplayRole with it.
        ItemFlagsRole = 359,          ///< Qt::ItemFlags; without Qt::ItemIsEnabled the item looks disabled.
        ExtraPixmapRole = 360,        ///< ItemPixmapValue; a clickable picture after slot 1 of a table cell.

        HeaderWidthRole = 366,       ///< int; the column's width, and its weight when width is shared out.
        HeaderCheckColumnRole = 367, ///< bool; the column holds the check boxes.
        HeaderCheckTotalRole = 368,  ///< int; how many checked rows make the header's box checked.
        HeaderFixedWidthRole = 369,  ///< bool; the column keeps its width when width is shared out.
        HeaderSortableRole = 370,    ///< bool; the section has sort arrows even while another one sorts.
        HeaderInfoTipRole = 371,     ///< QString; the tool tip of an info icon in the section.
        HeaderMinWidthRole = 372,    ///< int; 80 when absent.

        ComboEditorRole = 376,       ///< If present, the cell's editor is a combo box.
        ComboItemListRole = 377,     ///< QList<YvVariantMap>; the entries of that box.
        ComboCurrentIndexRole = 378, ///< int; its chosen entry, or -1.
        DateTimeValueRole = 386,     ///< QDateTime; if present, the cell's editor is a date-time edit.
        DateTimeFormatRole = 391,    ///< QString; the display format of that edit.
        RowHeightRole = 392,         ///< int; counts from 1 up.
        HandCursorRole = 393,        ///< If present, even as false, the whole cell shows the pointing hand.
        PixmapAlignmentRole = 426,   ///< Qt::Alignment of a cell's slots; left when absent.

        /// \name The slots of a cell, each an ItemPixmapValue. A list has the first five.
        ///@{
        PixmapRole1 = 436,
        PixmapRole2,
        PixmapRole3,
        PixmapRole4,
        PixmapRole5,
        PixmapRole6,
        ///@}

        /// \name The tool tip of each slot
        ///@{
        PixmapToolTipRole1 = 466,
        PixmapToolTipRole2,
        PixmapToolTipRole3,
        PixmapToolTipRole4,
        PixmapToolTipRole5,
        PixmapToolTipRole6,
        ///@}

        /// \name Whether each slot is enabled; when absent, it follows the view
        ///@{
        PixmapEnabledRole1 = 496,
        PixmapEnabledRole2,
        PixmapEnabledRole3,
        PixmapEnabledRole4,
        PixmapEnabledRole5,
        PixmapEnabledRole6,
        ///@}

        /// \name Whether YvTableViewItemDelegateSvg frames each slot
        ///@{
        PixmapFrameRole1 = 506,
        PixmapFrameRole2,
        PixmapFrameRole3,
        PixmapFrameRole4,
        PixmapFrameRole5,
        ///@}

        RowTextRole = 757,            ///< QString; the full text by which a table of added items finds a row.
        ItemButtonsVisibleRole = 760, ///< bool; false hides the buttons of a list row.

        GroupItemIdRole = 757,   ///< The host's id of a row of YvGroupModel.
        GroupItemTextRole = 760, ///< QString; the text of that row.
        GroupItemDataRole = 761, ///< A second value of that row.
        GroupItemKindRole = 762, ///< int; its YvGroupModel::ItemKind.

        ItemActiveRole = 815, ///< bool; false draws the item's text faintly.

        PickerItemDataRole = 857, ///< The host's id of a picker's row.
        PickerItemKindRole = 858, ///< int; 1 for the row that selects all others.
        PickerFullTextRole = 859, ///< QString; the row's text before it was elided.
    };
};

/// All data of one entry of a cell's combo box, by role.
using YvVariantMap = QMap<int, QVariant>;

} // namespace YVGUI

Q_DECLARE_METATYPE(YVGUI::struTreeViewData::YvItemDataRole)
Q_DECLARE_METATYPE(QList<YVGUI::YvVariantMap>)
