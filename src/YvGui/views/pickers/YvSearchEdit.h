#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

class YvComboBox;

/// A search field: a line of up to 64 characters with a clear button and a search button, and, if
/// wanted, a combo box in front that says where to search. The host does the searching.
class YVGUI_EXPORT YvSearchEdit : public QWidget
{
    Q_OBJECT

public:
    explicit YvSearchEdit(QWidget* parent = nullptr);
    ~YvSearchEdit() override;

    /// The text without the white space at its ends.
    QString GetFilterText();
    void SetFilterText(QString text);
    /// Does what the clear button does.
    void ClearTextContent();

    /// Replaces the placeholder "Search...".
    void SetBackgroundText(const QString& text);
    void SetPlaceholderTextColor(QColor color);

    void SetMaxLength(int length);
    int MaxLength() const;
    void SetReadOnly(bool readOnly);
    bool IsReadOnly();
    /// Accepts only input that can grow into a match of \a pattern, a case-sensitive QRegExp.
    void SetRegExpValidator(QString pattern);

    /// Whether every change of the text is a search. Off at first.
    void SetImmediatelySearch(bool immediately);

    /// Shows or hides the combo box in front of the text. Hidden at first.
    void SetDisplayFilterComBox(bool display);
    /// That box, for the host to fill and to read.
    YvComboBox* GetFilterComBox();

    /// Like setFixedHeight(), for the frame and the line too.
    void SetFixedHeight(int height);

    /// Like those of QWidget, and a disabled field hides its buttons.
    void setDisabled(bool disabled);
    void setEnabled(bool enabled);

signals:
    /// Asks for a search for the trimmed text: at the search button, Return or Enter, on clearing,
    /// and at every change if the search is immediate.
    void SignalSearchBtnClicked(QString& strText);
    /// The field was resized.
    void SignalFinishResize();

protected slots:
    /// Places the clear button once the layout has settled.
    void OnFinishResize();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnTextChanged(QString text);
    void OnBtnClearClicked();
    void OnBtnSearchClicked();

private:
    const std::unique_ptr<class YvSearchEditPrivate> m_d;
};

} // namespace YVGUI
