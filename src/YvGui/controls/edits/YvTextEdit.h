#pragma once

#include <YvGui/Export.h>

#include <QTextEdit>

#include <memory>

namespace YVGUI {

/// A multi-line field with the input rules and the error bubble of YvLineEdit, and an optional grip
/// by which the user resizes it.
///
/// The rules test the plain text. Unlike a line edit's, an error goes away with the first change,
/// by user or host, that leaves the text empty or within the rules.
class YVGUI_EXPORT YvTextEdit : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(bool error READ errorState WRITE setErrorState)
    Q_PROPERTY(QColor lineEditPlaceholderText READ GetPlaceholderTextColor WRITE SetPlaceholderTextColor)

public:
    /// See YvLineEdit::ErrorHintDisplayPosition.
    enum ErrorHintDisplayPosition : int { HintPositionRight, HintPositionLeft, HintPositionTop, HintPositionBottom };
    /// See YvLineEdit::CharByteNumType.
    enum CharByteNumType : int { ByteNumLocal8Bit, ByteNumAsciiTwo, ByteNumAsciiOne };

    explicit YvTextEdit(QWidget* parent = nullptr);
    ~YvTextEdit() override;

    /// \name As in YvLineEdit
    ///@{
    void setLimitText(QWidget* tipParent, int limit, QString text, bool countCharacters = false);
    void setRegExpValidator(QWidget* tipParent, const ushort* pattern, QString text);
    void setRegExpValidatorUtf16(QWidget* tipParent, const ushort* pattern, QString text);
    void setCodeType(CharByteNumType type);
    void setShowErrorHintPosition(ErrorHintDisplayPosition position);
    void setShowErrorHintTime(int milliseconds);
    void setErrorState(bool error);
    bool errorState() const;
    bool JudgeErrorState();
    void SetPlaceholderTextColor(const QColor& color);
    QColor GetPlaceholderTextColor() const;
    ///@}

    /// With \a stop, what exceeds the length limit is removed instead of reported: first from before
    /// the cursor, where it was just typed or pasted, then from the end.
    void setExceedMaxStopInput(bool stop);

    /// With \a show, takes the error look and shows \a text in the bubble; an empty text does
    /// nothing at all. Without \a show, removes look and bubble.
    void showErrorHint(QWidget* tipParent, bool show, QString text);
    /// The same without a bubble.
    void showErrorHintNoTip(bool show);

    /// Shows or hides the grip. It sets the edit's geometry, which a layout may later take back.
    void SetSupportStretch(bool support);

signals:
    /// The left button was pressed on the text.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    /// May start a drag of the selected text, but not while another drag of the library's may run.
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OntextEdited();

private:
    const std::unique_ptr<class YvTextEditPrivate> m_d;
};

} // namespace YVGUI
