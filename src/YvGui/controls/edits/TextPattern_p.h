#pragma once

#include <QString>

#include <functional>

namespace YVGUI {

/// An ECMAScript regular expression over UTF-16 code units, compiled once. Matching uses no more
/// stack for a long text than for a short one.
class TextPattern
{
public:
    TextPattern() = default;
    /// \a pattern ends with a zero; null is the empty pattern. An invalid one is reported in the
    /// debug output and matches nothing.
    explicit TextPattern(const ushort* pattern);

    bool IsEmpty() const { return m_empty; }

    /// Whether all of \a text matches. An empty text never does.
    bool Matches(const QString& text) const;

private:
    bool m_empty = true;
    std::function<bool(const QString&)> m_matcher;
};

} // namespace YVGUI
