#pragma once

#include <YvGui/Export.h>
#include <YvGui/views/model/struTreeViewData.h>

#include <QListView>

#include <memory>

namespace YVGUI {

class YvEmptyPage;

/// The skinned list. With a YvListViewDelegate its rows have buttons, and with an empty-state page
/// it explains itself while it has no rows.
class YVGUI_EXPORT YvListView : public QListView
{
    Q_OBJECT

public:
    explicit YvListView(QWidget* parent = nullptr);
    ~YvListView() override;

    /// Like setModel(), but the empty-state page follows the rows of \a model.
    virtual void SetModel(QAbstractItemModel* model);

    /// Shows \a page while the model has no rows; null detaches it. The view resizes the page with
    /// itself, but neither owns nor moves it: make it a child of the view.
    void SetEmptyPage(YvEmptyPage* page);

    /// Takes, for good, the look of a list in which several rows are selected. The selection mode
    /// does not change.
    void SetSupportMultiSelect();

signals:
    /// Any mouse button was released over the button \a enumItemRole of a row, even a disabled one.
    void SignalPixmapClicked(QModelIndex miItem, struTreeViewData::YvItemDataRole enumItemRole);
    /// The button of the empty-state page was clicked.
    void SignalBtnClicked();

public slots:
    /// Shows or hides the empty-state page. Does nothing without a model.
    void OnListUpdate();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    const std::unique_ptr<class YvListViewPrivate> m_d;
};

} // namespace YVGUI
