#pragma once

#include <YvGui/Export.h>
#include <YvGui/views/combos/YvComboBoxPopupContainer.h>
#include <YvGui/views/model/struTreeViewData.h>

#include <QModelIndex>

#include <memory>

namespace YVGUI {

/// A pop-up that lists texts, each with an icon that deletes it: the drop-down of YvMultiSelectCalendarBox.
///
/// Its owner fills, places and shows it. At each showing it takes the height of its rows; from seven
/// rows on it scrolls.
class YVGUI_EXPORT YvAddItemTableWidget : public YvComboBoxPopupContainer
{
    Q_OBJECT

public:
    explicit YvAddItemTableWidget(QWidget* parent = nullptr);
    ~YvAddItemTableWidget() override;

    /// Adds a row, even if another has the same \a text. A long text is elided, and whole in the tool tip.
    void AppendItem(const QString& text);
    /// Removes the first row that was added as \a text. Emits nothing.
    void RemoveItem(const QString& text);

    /// The height of the rows, of which at most six count.
    int GetFitHeight() const;

    /// Keys pressed in \a widget go to the pop-up instead. The widget stays the host's, and where it is.
    void SetPopWidget(QWidget* widget);

signals:
    /// The user deleted the row of \a strText, which is gone already.
    void sgnRemoveItem(QString strText);
    /// The pop-up is being hidden, for whatever reason.
    void sgnHideWidget();

public slots:
    /// The table reports a click on an icon.
    void OnPixmapItemClicked(const QModelIndex& index, YVGUI::struTreeViewData::YvItemDataRole role);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const std::unique_ptr<class YvAddItemTableWidgetPrivate> m_d;
};

} // namespace YVGUI
