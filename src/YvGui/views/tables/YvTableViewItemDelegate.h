#pragma once

#include <YvGui/views/delegates/YvBaseViewItemDelegate.h>

namespace YVGUI {

/// Gives each table cell up to six buttons, called slots, and one of the library's editors.
///
/// A cell has a slot of 40 x 32 for each of PixmapRole1 to PixmapRole6 that it holds: an
/// ItemPixmapValue with pixmaps and an icon size. Only a value with a Hover pixmap changes its look.
/// PixmapAlignmentRole places the slots, and ExtraPixmapRole adds a picture after the first one of a
/// left-aligned cell. Clicks arrive as YvBaseView::SignalPixmapClicked().
///
/// The editor is a combo box with ComboEditorRole, else a date-time edit with DateTimeValueRole,
/// else a line edit.
class YVGUI_EXPORT YvTableViewItemDelegate : public YvBaseViewItemDelegate
{
    Q_OBJECT

public:
    explicit YvTableViewItemDelegate(QObject* parent = nullptr);
    ~YvTableViewItemDelegate() override;

    /// \name The space between slots, and the margin around them
    /// Both are 6 at first, or 12 in the Ru skins.
    ///@{
    int GetPixmapSpace() const;
    void SetPixmapSpace(int space);
    int GetPixmapMargin() const;
    void SetPixmapMargin(int margin);
    ///@}

    /// Whether a mouse button is held on any cell.
    bool IsMousePressed() const;

    /// Whether YvTableViewItemDelegateSvg fills the slot under the pointer; at first, outside the Ru skins.
    void SetIsDrawBtnBgColor(bool draw);

    /// Moves the combo box editor to the right.
    void SetComboxLeftMargin(int margin);
    /// Narrows the combo box editor by twice \a margin.
    void SetComboxRightMargin(int margin);
    /// Whether the line edit has a clear button, as it does at first if it is wider than 60 pixels.
    void SetLineEditClearBtnVisible(bool visible);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// Heeds RowHeightRole.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    /// A combo box stores its index, icon, text and user data, or nothing if no entry is chosen. A
    /// date-time edit stores its value and its text.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    /// An editor of \a miItem was committed, whether or not its value had changed.
    void SignalEditorDataChanged(QModelIndex miItem) const; // clazy:exclude=const-signal-or-slot

public slots:
    /// Shows the tool tip of the slot in whose columns the pointer is, or else that of the cell.
    bool helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& optionItem,
                   const QModelIndex& miItem) override;
    void hoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView, const QStyleOptionViewItem& optionItem,
                    const QModelIndex& miItem);
    struTreeViewData::YvItemDataRole mouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                                const QStyleOptionViewItem& optionItem, const QModelIndex& miItem);

protected:
    /// \name Geometry
    /// Painting, clicks, tool tips and the cursor all follow these. Coordinates are the viewport's.
    ///@{
    virtual Qt::Alignment GetMousePixmapAlignment(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    /// The role of the slot or extra picture at \a position, or NoPixmapRole.
    virtual struTreeViewData::YvItemDataRole CheckMouse(const QPoint& position, const QStyleOptionViewItem& option,
                                                        const QModelIndex& index) const;
    /// Null if \a role has no place in the cell.
    virtual QRect GetItemPixmapRect(struTreeViewData::YvItemDataRole role, const QStyleOptionViewItem& option,
                                    const QModelIndex& index, Qt::Alignment alignment) const;
    /// The end of the cell that right-aligned slots take from its text. Null in the other layouts.
    virtual QRect GetAllItemPixmapRect(const QStyleOptionViewItem& option, const QModelIndex& index,
                                       Qt::Alignment alignment) const;
    ///@}

    bool IsDrawBtnBgColor() const;

    /// Paints all but the slots. Only an \a alignment of exactly Qt::AlignRight shortens the text.
    void PaintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                   Qt::Alignment alignment) const;

private:
    const std::unique_ptr<class YvTableViewItemDelegatePrivate> m_d;
};

} // namespace YVGUI
