#pragma once

#include <YvGui/controls/edits/TextPattern_p.h>

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <optional>

namespace YVGUI {

constexpr bool IsAscii(QChar character)
{
    return character.unicode() < 0x80;
}

/// The rules that a host sets on a line edit or a text edit, each with its message.
class InputRules
{
public:
    enum Rule { LengthRule, ByteRule, PatternRule };

    /// Replaces the byte rule. A \a limit of 0 or less changes nothing.
    void SetLengthLimit(QWidget* tipParent, int limit, const QString& message, bool countCharacters);
    /// Replaces the length rule. A \a limit of 0 or less changes nothing.
    void SetByteLimit(QWidget* tipParent, int limit, const QString& message);
    /// An empty \a pattern switches the rule off.
    void SetPattern(QWidget* tipParent, const ushort* pattern, const QString& message);
    /// \a codeType is a value of the edits' CharByteNumType.
    void SetCodeType(int codeType) { m_codeType = codeType; }

    bool IsEmpty() const;
    /// The parent that came with the latest rule, while it lives.
    QWidget* TipParent() const { return m_tipParent; }

    /// The message, possibly empty, of the first rule in \a order that \a text breaks.
    std::optional<QString> FirstBroken(const QString& text, std::initializer_list<Rule> order) const;

    bool IsTooLong(QStringView text) const;
    /// How many code units from the start of \a text keep the length rule if \a tail follows them.
    /// Never splits a surrogate pair.
    int FittingLength(QStringView text, QStringView tail = {}) const;

private:
    qint64 Count(QStringView text) const;

    QPointer<QWidget> m_tipParent;
    int m_lengthLimit = 0;
    int m_byteLimit = 0;
    QString m_limitMessage;
    int m_codeType = 0;
    bool m_countCharacters = false;
    TextPattern m_pattern;
    QString m_patternMessage;
};

} // namespace YVGUI
