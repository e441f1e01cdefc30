#pragma once

#include <YvGui/views/pickers/YvMultiSelectListWidget.h>

#include <memory>

namespace YVGUI {

/// Picks several rows from a list of check boxes, and shows them as chips in its line. Closing a chip
/// unchecks its row. Chips that do not fit are counted by a tag, whose tool tip lists them.
///
/// The line takes the focus whenever the panel reports its checked rows, and when the box is first shown.
class YVGUI_EXPORT YvMultiSelectComboBox : public QWidget
{
    Q_OBJECT

public:
    explicit YvMultiSelectComboBox(QWidget* parent = nullptr,
                                   YvMultiSelectListWidget::ComboBoxType_e type = YvMultiSelectListWidget::ListOnly);
    ~YvMultiSelectComboBox() override;

    /// Appends a row, for which GetCheckItem() will give \a data.
    void appendItem(const QString& text, const QVariant& data, Qt::CheckState state = Qt::Unchecked);
    /// Replaces \a values with the data of the checked rows.
    void GetCheckItem(QVector<QVariant>& values);
    /// Checks exactly the rows whose data is among \a values.
    void SetItemsCheckState(const QVector<QVariant>& values);

    /// Chooses the bars above the rows.
    void SetPopWidgetType(YvMultiSelectListWidget::ComboBoxType_e type);
    /// Whether a click on the arrow unchecks every row before it toggles the pop-up, as at first.
    void SetShowClearBtn(bool clears);

    /// The placeholder of the line.
    void SetBackgroundText(const QString& text);
    /// Whether the line refuses typing, as it does at first. The pop-up opens either way.
    void SetReadOnly(bool readOnly);
    bool IsReadOnly();
    void SetMaxLength(int length);
    int MaxLength() const;
    /// Like setFixedHeight(), for the line too.
    void SetFixedHeight(int height);

    /// Takes ownership of \a container, which opens at its own height, and deletes the panel that it
    /// replaces. The operations on the built-in panel then do nothing. Null changes nothing.
    void SetPopupContainer(YvComboBoxPopupContainer* container);
    YvComboBoxPopupContainer* GetPopupContainer() const;
    /// Has the panel receive what is typed into \a widget.
    void SetPopWidget(QWidget* widget);

    /// With \a close, the default, Escape, Return and Enter close the pop-up. Without, they open it
    /// while the box itself has the focus. They never go further than the box.
    void SetKeyPressShowPopWnd(bool close);

    void showPopup();
    void hidePopup();

signals:
    /// The choice may have changed; ask GetCheckItem(). \a strText is the checked texts joined by
    /// commas, or that of a chip just closed, or that of the line: a space under chips, else empty.
    void SgnTextChange(QString strText);

protected slots:
    /// Lets the box see the release of the press that opened the pop-up.
    void OnArrowMouseRelease(QEvent* pEvent);
    /// A press has closed the pop-up.
    void OnHidePopup();
    /// The pop-up has closed, for whatever reason.
    void OnHideWidget();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnBtnClearClicked();
    void OnLineEditPress();
    void OnViewItemClicked(QString text, QVariantList rows);
    void OnTagClicked(int state);

private:
    const std::unique_ptr<class YvMultiSelectComboBoxPrivate> m_d;
};

} // namespace YVGUI
