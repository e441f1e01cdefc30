#pragma once

#include <YvGui/Export.h>
#include <YvGui/views/model/struTreeViewData.h>

#include <QTreeView>

#include <memory>

namespace YVGUI {

/// What YvTableView and YvTreeView share: the library's scroll bars, a YvHeaderView as header(),
/// grid lines, and clicks that tell which slot of a cell was hit.
///
/// The view hands presses, releases and hovers to its delegate if that is a YvBaseViewItemDelegate,
/// as the one it starts with is.
class YVGUI_EXPORT YvBaseView : public QTreeView
{
    Q_OBJECT

public:
    explicit YvBaseView(QWidget* parent = nullptr);
    ~YvBaseView() override;

    /// Fits \a column to its contents shortly after each change of the rows or of the view's size.
    /// -1 is ignored, so this cannot be switched off again.
    void SetColumnResizeToContents(int column);

    /// \name Grid lines
    /// Both are on at first, in the skin's "gridline-color". A change shows at the next paint.
    ///@{
    void SetHorizontalGridVisible(bool visible);
    void SetVerizontalGridVisible(bool visible);
    ///@}

signals:
    /// Follows the two SignalClicked() if the release was over the slot \a enumItemRole, even a disabled one.
    void SignalPixmapClicked(QModelIndex miItem, YVGUI::struTreeViewData::YvItemDataRole enumItemRole);
    /// Any mouse button was released. \a miItem is invalid over empty space.
    void SignalClicked(QModelIndex miItem);
    /// The same, with the Qt::MouseButton.
    void SignalClicked(QModelIndex miItem, int iMouseButton);

protected:
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected slots:
    void dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    void rowsInserted(const QModelIndex& miParent, int iStart, int iEnd) override;
    void rowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd) override;
    /// Does what the header's column chooser asks for.
    void OnColumnHidden(int iColumn, bool bHidden);

private slots:
    void OnExpanded(const QModelIndex& index);

private:
    const std::unique_ptr<class YvBaseViewPrivate> m_d;
};

} // namespace YVGUI
