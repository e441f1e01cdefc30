#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

class QFontMetrics;

/// Fits the texts of a tile into their boxes.
namespace YVGUI::TileText {

constexpr int kWrapFlags = Qt::AlignTop | Qt::TextDontClip | Qt::TextWordWrap | Qt::TextWrapAnywhere;

struct Fitted
{
    /// To be drawn one line height apart. An elided piece may itself need kWrapFlags and several lines.
    QStringList pieces;
    bool shortened = false;
};

using Fit = Fitted (*)(const QFontMetrics& metrics, const QString& text, const QSize& box);

/// At most two lines, broken between words where that is possible.
Fitted TwoLines(const QFontMetrics& metrics, const QString& text, const QSize& box);

/// One piece, elided to about three lines.
Fitted ThreeLines(const QFontMetrics& metrics, const QString& text, const QSize& box);

/// At most three full lines, with a hyphen where one ends within a word.
Fitted Hyphenated(const QFontMetrics& metrics, const QString& text, const QSize& box);

/// Keeps the last result, because a panel repaints all its tiles for each frame of a glide.
class Cache
{
public:
    const Fitted& Get(Fit fit, const QFont& font, const QString& text, const QSize& box);

private:
    Fit m_fit = nullptr;
    QFont m_font;
    QString m_text;
    QSize m_box;
    Fitted m_result;
};

} // namespace YVGUI::TileText
