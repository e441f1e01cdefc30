#pragma once

#include <YvGui/views/delegates/YvBaseViewItemDelegate.h>

namespace YVGUI {

/// Draws up to five buttons at the right end of each row of a YvListView.
///
/// A row has a button for each of PixmapRole1 to PixmapRole5 that it holds: an ItemPixmapValue with
/// an image path and an icon size. The matching tool-tip and enabled roles apply, and
/// ItemButtonsVisibleRole hides all of them. Clicks arrive as YvListView::SignalPixmapClicked().
class YVGUI_EXPORT YvListViewDelegate : public YvBaseViewItemDelegate
{
    Q_OBJECT

public:
    /// With any other value rows have no buttons.
    enum DelegateBtnType_e : int {
        PermanentButtons = 0, ///< 32 pixels square, on every row.
        HoverButtons = 1,     ///< 24 pixels square, on selected rows and the one under the pointer.
    };

    explicit YvListViewDelegate(QObject* parent = nullptr, DelegateBtnType_e type = PermanentButtons);
    ~YvListViewDelegate() override;

    /// With false, only selected rows show HoverButtons.
    void ShowBtnByHover(bool show);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    /// \name For subclasses
    /// The library emits none of these.
    ///@{
    void SignalBtnClicked(QVariant id, int enumBtnType);
    void SignalAddClicked();
    void SignalManagementClicked();
    void SignalConfigClicked();
    ///@}

public slots:
    bool helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& optionItem,
                   const QModelIndex& miItem) override;
    void hoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView, const QStyleOptionViewItem& optionItem,
                    const QModelIndex& miItem);
    struTreeViewData::YvItemDataRole mouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                                const QStyleOptionViewItem& optionItem, const QModelIndex& miItem);

protected:
    /// The role of the button in whose columns \a position lies, or NoPixmapRole.
    virtual struTreeViewData::YvItemDataRole CheckMouse(const QPoint& position, const QStyleOptionViewItem& option,
                                                        const QModelIndex& index) const;

private:
    void DrawPixmap(QPainter* painter, const QStyleOptionViewItem& option, const QRect& slot, const QModelIndex& index,
                    int role) const;
    QColor GetColor(ItemPixmapValue::StateFlag state) const;

    const std::unique_ptr<class YvListViewDelegatePrivate> m_d;
};

} // namespace YVGUI
