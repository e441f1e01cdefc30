#pragma once

#include <YvGui/views/combos/YvComboBoxPopupContainer.h>

#include <memory>

namespace YVGUI {

/// Picks one text from a list that the user may ask to extend with its "Add" button. A click on the
/// line toggles the pop-up; one on the arrow also empties the line.
class YVGUI_EXPORT YvSingleSelectComboBox : public QWidget
{
    Q_OBJECT

public:
    explicit YvSingleSelectComboBox(QWidget* parent = nullptr);
    ~YvSingleSelectComboBox() override;

    void appendItem(const QString& text);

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
    /// "Add" was clicked and the pop-up has closed. The host asks for a text and calls appendItem().
    void sgnAddItemClicked();

protected slots:
    /// Lets the box see the release of the press that opened the pop-up.
    void OnArrowMouseRelease(QEvent* pEvent);
    /// A press has closed the pop-up.
    void OnHidePopup();
    /// The pop-up has closed, for whatever reason.
    void OnPopupClosed();

private slots:
    void OnBtnClearClicked();
    void OnLineEditPress();
    void OnViewItemClicked(QString text);
    void OnAddItemClicked();

private:
    const std::unique_ptr<class YvSingleSelectComboBoxPrivate> m_d;
};

} // namespace YVGUI
