#pragma once

#include <YvGui/views/combos/YvComboBoxPopupContainer.h>

#include <QModelIndex>

#include <memory>

namespace YVGUI {

/// The panel of YvSingleSelectSearchComboBox: a search field above rows of names. A search hides
/// the rows that lack its text, in whatever case. The panel is as high as the rows that are left,
/// and scrolls from the seventh on.
class YVGUI_EXPORT YvSearchSelectListWidget : public YvComboBoxPopupContainer
{
    Q_OBJECT

public:
    explicit YvSearchSelectListWidget(QWidget* parent = nullptr);
    ~YvSearchSelectListWidget() override;

    /// Appends a row that shows \a strName and reports \a strRole with it, such as an id.
    void AppendItem(const QString& strName, const QString& strRole);
    void AppendItem(const QString& strName);

    /// Makes the first row, if any, current and selected.
    void SelectedFirstRow();

    /// Has the panel receive what is typed into \a widget, which stays where it is and the host's.
    void SetPopWidget(QWidget* widget);

signals:
    void sgnViewItemClicked(QString strName, QString strRole);
    void sgnHideWidget();
    /// For subclasses that offer to add a row. The panel itself never emits it.
    void sgnAddItemClicked();

public slots:
    void OnItemClicked(QModelIndex index);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnSearchbtnClicked(QString& strText);

private:
    void InitView();

    const std::unique_ptr<class YvSearchSelectListWidgetPrivate> m_d;
};

} // namespace YVGUI
