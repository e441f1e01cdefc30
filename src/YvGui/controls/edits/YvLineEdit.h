#pragma once

#include <YvGui/Export.h>

#include <QLineEdit>

#include <memory>

namespace YVGUI {

/// A single-line field with a clear button that shows under the pointer, and input rules.
///
/// The rules are tested at each change of a text that is not empty. A broken one gives the field
/// its error look until the user's next edit, and shows the rule's message for a few seconds in
/// the library's one error bubble. A rule without a message fails silently.
///
/// \code
/// name->setLimitText(dialog, 32, tr("Use at most 32 characters."), true);
/// name->setRegExpValidator(dialog, QString("[^/]+").utf16(), tr("A name has no slash."));
/// ...
/// if (name->JudgeErrorState())
///     dialog->accept();
/// \endcode
///
/// Each rule comes with a \c tipParent, of which the latest counts: the widget inside which the
/// bubble is shown, usually the form. With none, the bubble is a window of its own.
class YVGUI_EXPORT YvLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool error READ errorState WRITE setErrorState)
    Q_PROPERTY(QColor lineEditPlaceholderText READ GetPlaceholderTextColor WRITE SetPlaceholderTextColor)

public:
    /// The side of the field on which the bubble stands.
    enum ErrorHintDisplayPosition : int { HintPositionRight, HintPositionLeft, HintPositionTop, HintPositionBottom };

    /// How the length limit counts.
    enum CharByteNumType : int {
        ByteNumLocal8Bit, ///< Bytes in the local 8-bit encoding; the default.
        ByteNumAsciiTwo,  ///< 2 for an ASCII character, 3 for any other code unit.
        ByteNumAsciiOne,  ///< 1 for an ASCII character, 3 for any other code unit.
    };

    explicit YvLineEdit(QWidget* parent = nullptr);
    ~YvLineEdit() override;

    /// Allows or forbids the clear button, and shows or hides it at once. Resets the text margins.
    void setClearBtnVisible(bool visible);
    /// Whether the clear button is allowed, not whether it shows just now.
    bool isClearBtnVisible() const;

    void SetPlaceholderTextColor(const QColor& color);
    QColor GetPlaceholderTextColor() const;

    /// Limits the length as setCodeType() counts it or, with \a countCharacters, in UTF-16 code
    /// units. Replaces a byte limit. A \a limit of 0 or less changes nothing.
    void setLimitText(QWidget* tipParent, int limit, QString message, bool countCharacters = false);
    /// Limits the size in UTF-8. Replaces a length limit. A \a limit of 0 or less changes nothing.
    void setLimitTextByBytes(QWidget* tipParent, int limit, QString message);
    /// The whole text must match \a pattern, a zero-terminated ECMAScript expression in UTF-16.
    /// A null or empty pattern removes the rule; an invalid one matches nothing.
    void setRegExpValidator(QWidget* tipParent, const ushort* pattern, QString message);
    /// The same as setRegExpValidator().
    void setRegExpValidatorUtf16(QWidget* tipParent, const ushort* pattern, QString message);
    void setCodeType(CharByteNumType type);
    /// With \a stop, a text over the length limit loses its end instead of being reported.
    void setExceedMaxStopInput(bool stop);

    /// Below the field by default.
    void setShowErrorHintPosition(ErrorHintDisplayPosition position);
    /// How long the bubble stays, for every field of the application. 300 or less is ignored.
    void setShowErrorHintTime(int milliseconds);

    /// With \a show, selects the text, takes the error look and shows \a text in the bubble; an
    /// empty text does nothing at all. Without \a show, removes look and bubble.
    void showErrorHint(QWidget* tipParent, bool show, QString text, bool withArrow = true);
    /// The same without a bubble.
    void showErrorHintNoTip(bool show, bool selectAll = true);

    /// Stores the state only; the look follows when the field is next polished.
    void setErrorState(bool error);
    bool errorState() const;

    /// Tests the text, even an empty one, and reports the first broken rule: length, pattern, bytes.
    /// Returns true if there is none.
    bool JudgeErrorState();

signals:
    /// The left button was pressed on the field.
    void clicked();
    /// The text changed, and is empty or keeps all rules.
    void editChanged(QString text);
    /// The clear button has emptied the field.
    void SignalClearBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void OntextEdited(QString text);
    void OnEditChanged(QString text);
    void OnBtnClearClicked();

private:
    const std::unique_ptr<class YvLineEditPrivate> m_d;
};

} // namespace YVGUI
