#pragma once

#include <YvGui/controls/dropbuttons/YvMultiSelectButton.h>

#include <QModelIndex>

namespace YVGUI {

class YvListView;
class YvStandardItemModel;

/// The list that a YvMultiSelectButton opens.
class CMultiButtonPopView : public QWidget
{
    Q_OBJECT

public:
    explicit CMultiButtonPopView(QWidget* parent);

    /// Replaces the rows and fits the height to them. Texts are elided to the present width.
    void SetItems(const QVector<MultiSelectBtnItem>& items);
    void SetItemEnabled(const QString& key, bool enable);

signals:
    void SignalItemClicked(QString strItemName);

protected slots:
    void OnItemPress(QModelIndex index);

private:
    YvListView* const m_list;
    YvStandardItemModel* const m_model;
};

} // namespace YVGUI
