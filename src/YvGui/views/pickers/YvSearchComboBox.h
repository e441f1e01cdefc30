#pragma once

#include <YvGui/views/combos/YvComboBoxPopupContainer.h>

#include <QVariant>

#include <memory>

namespace YVGUI {

/// A search field that drops down its results. It opens its pop-up and asks for a search; the host
/// fills the widget that it gave to SetPopWidget(), and handles a click on a result:
/// \code
/// box->SetPopWidget(results);
/// connect(box, &YvSearchComboBox::SignalSearchBtnClicked, cameras, &CameraFilter::SetKey);
/// \endcode
/// Typing goes on reaching the field while the pop-up is open.
class YVGUI_EXPORT YvSearchComboBox : public QWidget
{
    Q_OBJECT

public:
    explicit YvSearchComboBox(QWidget* parent = nullptr);
    ~YvSearchComboBox() override;

    /// The text as it was typed, not trimmed.
    QString GetFilterText();
    void SetFilterText(QString text);
    /// The same as SetFilterText().
    void SearchLineText(QString& text);
    /// Does what the clear button does.
    void ClearTextContent();
    /// Empties the text and the chosen data.
    void ClearAll();

    /// Replaces the placeholder "Search...".
    void SetBackgroundText(const QString& text);
    void SetMaxLength(int length);
    int MaxLength() const;
    void SetReadOnly(bool readOnly);
    bool IsReadOnly();
    /// Like setFixedHeight(), for the frame and the line too.
    void SetFixedHeight(int height);

    /// Whether every change of the text, the host's too, is a search. Off at first.
    void SetImmediatelySearch(bool immediately);
    /// With \a close, the default, Escape, Return and Enter close the pop-up. Without, they search.
    void SetKeyPressShowPopWnd(bool close);

    /// \name Values that the box keeps for the host
    /// The clear button drops them if there is exactly one.
    ///@{
    void SetChosenData(const QVariant& value, int key);
    /// Invalid for a key that has no value.
    QVariant GetChosenData(int key) const;
    int GetMapDataCount();
    ///@}

    /// Puts \a widget, usually a YvListView, into the built-in panel, which then owns it.
    void SetPopWidget(QWidget* widget);
    /// Takes ownership of \a container, which opens at its own height, and deletes the panel that it
    /// replaces. SetPopWidget() then does nothing. Null changes nothing.
    void SetPopupContainer(YvComboBoxPopupContainer* container);
    YvComboBoxPopupContainer* GetPopupContainer() const;

    void showPopup();
    void hidePopup();

    /// Like those of QWidget, and a disabled box hides its buttons.
    void setDisabled(bool disabled);
    void setEnabled(bool enabled);

signals:
    /// Asks for a search for \a text, which is not trimmed. Clearing asks for an empty one.
    void SignalSearchBtnClicked(QString& text);
    /// The text was cleared by its button; follows the empty search.
    void SignalClearBtnClicked();

protected slots:
    /// Lets the box see the release of the press that opened the pop-up.
    void OnArrowMouseRelease(QEvent* event);
    /// A press has closed the pop-up. While keys search, one on a button acts as a click on it.
    void OnHidePopup();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnTextChanged(QString text);
    void OnBtnClearClicked();
    void OnBtnSearchClicked();
    void OnLineEditPress();

private:
    friend class YvInstanceSearchComboBox;

    const class SearchField& Field() const;

    const std::unique_ptr<class YvSearchComboBoxPrivate> m_d;
};

} // namespace YVGUI
