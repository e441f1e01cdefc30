/*
 * Keeps a length or byte limit and a pattern, and finds the first of them that a text breaks.
 * Setting one limit clears the other, so the two can share one message. IsTooLong() and
 * FittingLength() both measure through Count(), so they agree on what a text weighs.
 */
#include <YvGui/controls/edits/InputRules_p.h>

#include <YvGui/controls/edits/YvLineEdit.h>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr int kNonAsciiWeight = 3;

// With an \a asciiWeight of 2, two letters and one other code unit weigh 2 * 2 + 3 = 7. A
// surrogate pair is two units and weighs 6.
qint64 WeightedCount(QStringView text, int asciiWeight)
{
    const qint64 ascii = std::count_if(text.begin(), text.end(), IsAscii);
    return ascii * asciiWeight + (text.size() - ascii) * kNonAsciiWeight;
}

} // namespace

void InputRules::SetLengthLimit(QWidget* tipParent, int limit, const QString& message, bool countCharacters)
{
    if (limit <= 0)
        return;
    m_lengthLimit = limit;
    m_byteLimit = 0;
    m_limitMessage = message;
    m_countCharacters = countCharacters;
    m_tipParent = tipParent;
}

void InputRules::SetByteLimit(QWidget* tipParent, int limit, const QString& message)
{
    if (limit <= 0)
        return;
    m_lengthLimit = 0;
    m_byteLimit = limit;
    m_limitMessage = message;
    m_tipParent = tipParent;
}

void InputRules::SetPattern(QWidget* tipParent, const ushort* pattern, const QString& message)
{
    // Assigned before the test, so that an empty pattern really replaces the old one. An invalid
    // pattern is not empty: it stays in force, and every text breaks it.
    m_pattern = TextPattern(pattern);
    if (m_pattern.IsEmpty())
        return;
    m_patternMessage = message;
    m_tipParent = tipParent;
}

bool InputRules::IsEmpty() const
{
    return m_lengthLimit == 0 && m_byteLimit == 0 && m_pattern.IsEmpty();
}

std::optional<QString> InputRules::FirstBroken(const QString& text, std::initializer_list<Rule> order) const
{
    for (const Rule rule : order) {
        if (rule == LengthRule && IsTooLong(text))
            return m_limitMessage;
        if (rule == ByteRule && m_byteLimit > 0 && text.toUtf8().size() > m_byteLimit)
            return m_limitMessage;
        if (rule == PatternRule && !m_pattern.IsEmpty() && !m_pattern.Matches(text))
            return m_patternMessage;
    }
    return std::nullopt;
}

bool InputRules::IsTooLong(QStringView text) const
{
    return m_lengthLimit > 0 && Count(text) > m_lengthLimit;
}

int InputRules::FittingLength(QStringView text, QStringView tail) const
{
    // Negative if the tail alone exceeds the limit; then the result is 0.
    const qint64 room = m_lengthLimit - Count(tail);
    int fits = 0;
    int tooLong = static_cast<int>(text.size()) + 1;
    // Bisection, which relies on a longer start never weighing less. With room for 5 of 10
    // characters, the middles 5, 8 and 6 narrow the bounds from 0 and 11 to 5 and 6.
    while (tooLong - fits > 1) {
        const int middle = fits + (tooLong - fits) / 2;
        if (Count(text.left(middle)) <= room)
            fits = middle;
        else
            tooLong = middle;
    }
    const bool splitsPair = fits > 0 && fits < text.size() && text[fits - 1].isHighSurrogate();
    return splitsPair ? fits - 1 : fits;
}

qint64 InputRules::Count(QStringView text) const
{
    if (m_countCharacters)
        return text.size();
    switch (m_codeType) {
    case YvLineEdit::ByteNumAsciiTwo:
        return WeightedCount(text, 2);
    case YvLineEdit::ByteNumAsciiOne:
        return WeightedCount(text, 1);
    default:
        // Counts bytes in the system's encoding, so the result can differ between systems.
        return text.toLocal8Bit().size();
    }
}

} // namespace YVGUI
