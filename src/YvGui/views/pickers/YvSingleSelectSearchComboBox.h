#pragma once

#include <YvGui/views/combos/YvComboBoxPopupContainer.h>

#include <memory>

namespace YVGUI {

/// Picks one name from a long list, which a search field in the pop-up narrows. A click on the line
/// or on the arrow toggles the pop-up.
class YVGUI_EXPORT YvSingleSelectSearchComboBox : public QWidget
{
    Q_OBJECT

public:
    explicit YvSingleSelectSearchComboBox(QWidget* parent = nullptr);
    ~YvSingleSelectSearchComboBox() override;

    /// Appends a row that shows \a name and reports \a role with it, such as an id.
    void appendItem(const QString& name, const QString& role);
    void appendItem(const QString& name);

    /// Does what a click on a row with these texts does, the signal included, and makes the first row
    /// of the list current, whatever its name.
    void setComoboxText(const QString& name, const QString& role);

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
    /// Relays that of the panel.
    void sgnAddItemClicked();
    /// A row was chosen, and the pop-up has closed.
    void sgnItemClicked(QString name, QString role);

protected slots:
    /// Lets the box see the release of the press that opened the pop-up.
    void OnArrowMouseRelease(QEvent* pEvent);
    /// A press has closed the pop-up.
    void OnHidePopup();

private slots:
    void OnBtnClearClicked();
    void OnLineEditPress();
    void OnViewItemClicked(QString name, QString role);
    void OnAddItemClicked();

private:
    const std::unique_ptr<class YvSingleSelectSearchComboBoxPrivate> m_d;
};

} // namespace YVGUI
