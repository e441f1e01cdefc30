#pragma once

#include <YvGui/views/delegates/YvBaseViewItemDelegate.h>

namespace YVGUI {

/// Paints the rows of a YvGroupModel: headers at the margin, the other rows indented under them.
///
/// A hovered or selected server row keeps room at its right end for a delete icon. The library
/// supplies none, and without one nothing there can be pressed.
class YVGUI_EXPORT YvGroupComboxDelegate : public YvBaseViewItemDelegate
{
    Q_OBJECT

public:
    explicit YvGroupComboxDelegate(QObject* parent = nullptr);
    ~YvGroupComboxDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    /// The delete icon of the row with the GroupItemIdRole \a id was pressed.
    void SignalDeleteClicked(QVariant id);

public slots:
    bool helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& optionItem,
                   const QModelIndex& miItem) override;
    void hoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView, const QStyleOptionViewItem& optionItem,
                    const QModelIndex& miItem);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    const std::unique_ptr<class YvGroupComboxDelegatePrivate> m_d;
};

} // namespace YVGUI
