#pragma once

#include <YvGui/views/tables/YvBaseView.h>
#include <YvGui/views/tables/YvDrawTreeViewBranchesDelegate.h>

namespace YVGUI {

/// The tree, whose check boxes keep parents and children in step.
///
/// Checking or unchecking an item does the same to everything below it, and each parent shows
/// whether none, some or all of its children are checked. Item flags do not stop this, and an item
/// without a check box gets one. The model must not report a write that changes nothing.
class YVGUI_EXPORT YvTreeView : public YvBaseView
{
    Q_OBJECT
    /// \name Set by the skin and handed to the delegate; see the colours of YvBaseViewItemDelegate
    ///@{
    Q_PROPERTY(QColor hoverDisabledItem READ hoverDisabledItemColor WRITE SetHoverDisabledItemColor)
    Q_PROPERTY(QColor itemHoverColor READ getItemHoverColor WRITE setItemHoverColor)
    Q_PROPERTY(QColor itemSelectedColor READ getItemSelectedColor WRITE setItemSelectedColor)
    ///@}

public:
    /// Of an item together with all items below it that have children.
    enum ExpandState : int {
        AllCollapsed = 0,
        PartlyExpanded = 1,
        AllExpanded = 2,
    };

    explicit YvTreeView(QWidget* parent = nullptr);
    ~YvTreeView() override;

    void setModel(QAbstractItemModel* model) override;

    /// With false, each check box stands alone.
    void SetAutoChangeCheckbox(bool on);

    /// The host keeps \a delegate alive for as long as it is set. Null removes it.
    void SetDrawBranchesDelegate(YvDrawTreeViewBranchesDelegate* delegate);

    /// \name An item and everything below it; with an invalid index, the whole tree
    ///@{
    void ExpandAll(const QModelIndex& index);
    void CollapseAll(const QModelIndex& index);
    ///@}

    /// Returns false, and leaves \a state alone, if \a index has no children.
    bool GetExpandState(ExpandState& state, const QModelIndex& index) const;

    /// Whether the skin marks the selected rows, as it does at first.
    void EnableHighlightSelectedItem(bool enable);

protected slots:
    /// Derives the check state of \a miIndex from its children.
    void OnUpdateCheckState(const QModelIndex& miIndex);
    /// Toggles the check box of \a miIndex. For subclasses: nothing is connected to it.
    void OnSectionPressed(const QModelIndex& miIndex);
    void dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    void UpdateChildCheckState(const QModelIndex& index);

    QColor hoverDisabledItemColor() const;
    void SetHoverDisabledItemColor(QColor color);
    QColor getItemHoverColor() const;
    void setItemHoverColor(QColor color);
    QColor getItemSelectedColor() const;
    void setItemSelectedColor(QColor color);

    const std::unique_ptr<class YvTreeViewPrivate> m_d;
};

} // namespace YVGUI
