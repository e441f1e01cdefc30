#include <YvGui/controls/edits/TextPattern_p.h>

#include <QDebug>
#include <QRegularExpression>

#include <regex>

namespace YVGUI {

namespace {

using Matcher = std::function<bool(const QString&)>;

#ifdef __GLIBCXX__
// By default this library recurses once for each character, which a long paste turns into a crash.
constexpr auto kSyntax = std::regex::ECMAScript | std::regex_constants::__polynomial;
#else
constexpr auto kSyntax = std::regex::ECMAScript;
#endif

/// One wchar_t for each code unit, even where it is wide enough for a surrogate pair.
std::wstring Widen(const QString& text)
{
    return {text.utf16(), text.utf16() + text.size()};
}

/// The pattern with each \uXXXX, the one common escape that PCRE lacks, written as \x{XXXX}.
QString ToPerlSyntax(QString pattern)
{
    static const QRegularExpression escape(QStringLiteral(R"(\G((?:[^\\]|\\[^u])*+)\\u([0-9a-fA-F]{4}))"));
    return pattern.replace(escape, QStringLiteral(R"(\1\x{\2})"));
}

/// For what the standard matcher cannot do without recursion, such as back-references. Without its
/// JIT, PCRE backtracks on the heap.
Matcher BacktrackingMatcher(const QString& pattern)
{
    const QRegularExpression expression("(*NO_JIT)" + QRegularExpression::anchoredPattern(ToPerlSyntax(pattern)));
    if (!expression.isValid())
        return {};
    return [expression](const QString& text) { return expression.match(text).hasMatch(); };
}

/// Null for an invalid \a pattern.
Matcher Compile(const QString& pattern)
{
    try {
        return [expression = std::wregex(Widen(pattern), kSyntax)](const QString& text) {
            return std::regex_match(Widen(text), expression);
        };
    } catch (const std::regex_error& error) {
        const bool tooDemanding =
            error.code() == std::regex_constants::error_complexity || error.code() == std::regex_constants::error_space;
        return tooDemanding ? BacktrackingMatcher(pattern) : Matcher();
    }
}

} // namespace

TextPattern::TextPattern(const ushort* pattern)
    : m_empty(!pattern || !*pattern)
{
    if (m_empty)
        return;

    const QString source(reinterpret_cast<const QChar*>(pattern));
    m_matcher = Compile(source);
    if (!m_matcher)
        qWarning() << "Invalid regular expression:" << source;
}

bool TextPattern::Matches(const QString& text) const
{
    return m_matcher && !text.isEmpty() && m_matcher(text);
}

} // namespace YVGUI
