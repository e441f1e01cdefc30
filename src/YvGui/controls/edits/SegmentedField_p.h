#pragma once

#include <QLineEdit>
#include <QVector>

#include <functional>

namespace YVGUI {

/// A row of small edits with separators between them that acts as one field.
class SegmentedField
{
public:
    struct Form
    {
        const char* objectName; ///< The owner's.
        const char* partName;   ///< With "%1" for the index.
        int partCount;
        QChar delimiter; ///< Between the parts in Text().
        QChar separator; ///< Between the parts on the screen.
        std::function<QLineEdit*(int index)> makePart;
    };

    /// Lays the parts out in \a row, which is \a owner or a child of it, with \a margin at both ends.
    SegmentedField(QWidget* owner, QWidget* row, int margin, const Form& form);
    ~SegmentedField();
    Q_DISABLE_COPY_MOVE(SegmentedField)

    /// Makes \a owner the event filter of every part, and \a onTextChanged the slot for their changes.
    template<typename Owner>
    void ConnectParts(Owner* owner, void (Owner::*onTextChanged)(QString)) const
    {
        for (QLineEdit* part : m_parts) {
            part->installEventFilter(owner);
            QObject::connect(part, &QLineEdit::textChanged, owner, onTextChanged);
        }
    }

    const QVector<QLineEdit*>& Parts() const { return m_parts; }
    /// Null if \a object is none of the parts.
    QLineEdit* AsPart(QObject* object) const;

    QString Text() const;
    /// Sets each part in turn. A \a text with another number of parts changes nothing.
    void SetText(const QString& text);

    bool IsReadOnly() const { return m_parts.first()->isReadOnly(); }
    void SetReadOnly(bool readOnly);

    /// The last part keeps the focus.
    void FocusPartAfter(QLineEdit* part);
    /// To be called before \a part handles Backspace: goes back if that leaves it empty.
    void StepBackIfEmptied(QLineEdit* part);

private:
    void FocusPart(int index);

    const QChar m_delimiter;
    QVector<QLineEdit*> m_parts;
};

} // namespace YVGUI
