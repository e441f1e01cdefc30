#pragma once

#include <YvGui/views/combos/YvComboBoxPopupContainer.h>

#include <QModelIndex>

#include <memory>

namespace YVGUI {

/// The panel of YvSingleSelectComboBox: rows of text above an "Add" button. Each time it is shown
/// it takes the height of its rows, of which it shows about six before it scrolls.
class YVGUI_EXPORT YvAddItemListWidget : public YvComboBoxPopupContainer
{
    Q_OBJECT

public:
    explicit YvAddItemListWidget(QWidget* parent = nullptr);
    ~YvAddItemListWidget() override;

    /// Appends a row that shows \a text elided to the panel's width, and whole as its tool tip.
    void AppendItem(const QString& text);

    /// The height of the button and of up to six rows.
    int GetFitHeight();

    /// Elides \a text to 156 pixels of Arial at 14 points.
    void CheckStringWidth(QString& text);

    /// Has the panel receive what is typed into \a widget, which stays where it is and the host's.
    void SetPopWidget(QWidget* widget);

signals:
    /// A row was clicked; carries its whole text.
    void sgnViewItemClicked(QString);
    void sgnHideWidget();
    /// "Add" was clicked, and the panel has hidden itself.
    void sgnAddItemClicked();

public slots:
    void OnItemClicked(QModelIndex index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnAddBtnClicked();

private:
    void InitView();

    const std::unique_ptr<class YvAddItemListWidgetPrivate> m_d;
};

} // namespace YVGUI
