#pragma once

#include <YvGui/Export.h>
#include <YvGui/views/model/struTreeViewData.h>

#include <QAbstractItemView>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <memory>

namespace YVGUI {

/// The delegate that every view starts from. It paints the disabled and inactive looks that
/// ItemFlagsRole and ItemActiveRole ask for, and gives every item a wrapped tool tip.
///
/// Views call hoverEvent() and mouseEvent() by name. A subclass replaces them by declaring slots
/// with the same names and with the types spelt exactly as here.
class YVGUI_EXPORT YvBaseViewItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit YvBaseViewItemDelegate(QObject* parent = nullptr);
    ~YvBaseViewItemDelegate() override;

    /// \name Host mode
    /// With tool tips off and thumbnails on, SignalShowToolTip() takes the place of tool tips.
    /// Either switch alone changes nothing.
    ///@{
    void setToolTipVisible(bool visible);
    void setIsSupportVideoThumbnai(bool supported);
    ///@}

    /// The background of a hovered item whose flags() lack Qt::ItemIsEnabled.
    void SetHoverItemEnabledColor(const QColor& color);
    /// The background of a hovered item that ItemFlagsRole disables.
    void SetItemHoverColor(QColor color);
    /// The background of a selected item that ItemFlagsRole disables.
    void SetItemSelectedColor(QColor color);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    /// In host mode: a tool tip is due at the global position \a pos or, if \a text is empty, the
    /// pointer has entered \a miItem at the viewport position \a pos. \a w is the view and \a rect
    /// the item's rectangle.
    void SignalShowToolTip(QModelIndex miItem, QPoint pos, QString text, QWidget* w, QRect rect);

public slots:
    /// Shows the item's tool tip or, without one, its text.
    bool helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& optionItem,
                   const QModelIndex& miItem) override;

    /// The pointer entered, left or moved in the viewport. \a miItem may be invalid.
    void hoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView, const QStyleOptionViewItem& optionItem,
                    const QModelIndex& miItem);

    /// A press, release or double click. Returns the role of the slot that was hit: here always NoPixmapRole.
    struTreeViewData::YvItemDataRole mouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                                const QStyleOptionViewItem& optionItem, const QModelIndex& miItem);

private:
    const std::unique_ptr<class YvBaseViewItemDelegatePrivate> m_d;
};

} // namespace YVGUI
