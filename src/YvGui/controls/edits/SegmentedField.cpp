/*
 * Builds a row of line edits with labels between them and joins their texts into one value. The
 * form's makePart supplies the edits, and the owner gets a fixed size and passes its focus to the
 * first of them. Focus steps go by a part's index in m_parts and stop at both ends.
 */
#include <YvGui/controls/edits/SegmentedField_p.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/controls/edits/FieldSize_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QLabel>

namespace YVGUI {

namespace {

QLabel* MakeSeparator(QChar text, int index)
{
    auto* separator = new QLabel(text);
    separator->setObjectName(QStringLiteral("m_pSeparatorLab%1").arg(index));
    separator->setAlignment(Qt::AlignCenter);
    return separator;
}

} // namespace

SegmentedField::SegmentedField(QWidget* owner, QWidget* row, int margin, const Form& form)
    : m_delimiter(form.delimiter)
{
    QHBoxLayout* layout = MakeRow("", row, YvStyleConfigMgr::Instance().GetSpacing03(), {margin, 0, margin, 0});
    for (int i = 0; i < form.partCount; ++i) {
        // Separator i - 1 stands before part i, so four parts get the separators 0 to 2.
        if (i > 0)
            layout->addWidget(MakeSeparator(form.separator, i - 1));
        QLineEdit* part = form.makePart(i);
        part->setObjectName(QString::fromLatin1(form.partName).arg(i));
        layout->addWidget(part);
        m_parts << part;
    }
    owner->setObjectName(QLatin1String(form.objectName));
    owner->setFixedSize(kCompoundFieldSize);
    // first() needs at least one part, here as in IsReadOnly().
    owner->setFocusProxy(m_parts.first());
}

// Still uses the parts, so the field must go before the widgets that own them.
SegmentedField::~SegmentedField()
{
    // The owner gives up the focus only after this, and Qt then repairs an unfinished part.
    for (QLineEdit* part : Parts())
        part->blockSignals(true);
}

QLineEdit* SegmentedField::AsPart(QObject* object) const
{
    auto* edit = qobject_cast<QLineEdit*>(object);
    return m_parts.contains(edit) ? edit : nullptr;
}

QString SegmentedField::Text() const
{
    QStringList texts;
    for (const QLineEdit* part : m_parts)
        texts << part->text();
    return texts.join(m_delimiter);
}

void SegmentedField::SetText(const QString& text)
{
    const QStringList texts = text.split(m_delimiter);
    // With the delimiter '.', a field of four parts ignores "1.2.3" and an empty text, while "..."
    // clears it.
    if (texts.size() != m_parts.size())
        return;
    for (int i = 0; i < texts.size(); ++i)
        m_parts.at(i)->setText(texts.at(i));
}

void SegmentedField::SetReadOnly(bool readOnly)
{
    for (QLineEdit* part : Parts())
        part->setReadOnly(readOnly);
}

void SegmentedField::FocusPartAfter(QLineEdit* part)
{
    FocusPart(m_parts.indexOf(part) + 1);
}

void SegmentedField::StepBackIfEmptied(QLineEdit* part)
{
    // A single character counts as empty, because the key has yet to delete it.
    if (part->text().size() <= 1)
        FocusPart(m_parts.indexOf(part) - 1);
}

void SegmentedField::FocusPart(int index)
{
    // value() gives null for -1 or an index past the end, and the focus stays.
    if (QLineEdit* part = m_parts.value(index))
        part->setFocus(Qt::OtherFocusReason);
}

} // namespace YVGUI
