/*
 * Fits texts into the small spaces of a picker by measuring them with a font's metrics: a row or a
 * line is elided to its width, and a long list is broken after commas.
 */
#include <YvGui/views/combos/PickerText_p.h>

#include <YvGui/common/Text_p.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace YVGUI {

namespace {

constexpr int kRowFontPoints = 14;
constexpr int kRowTextWidth = 156;

} // namespace

QString ElideRowText(const QString& text)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), kRowFontPoints));
    return metrics.elidedText(text, Qt::ElideRight, kRowTextWidth);
}

QString ShowInField(QLineEdit* field, const QString& text, const QFontMetrics& metrics, int room)
{
    // Measuring thousands of joined names is slow, and no more characters than pixels can show.
    const QString head = text.left(std::max(room, 0) + 1);
    // With a room of 100, a text of 5000 characters is judged by its first 101. A width equal to
    // the room already counts as too wide.
    const bool fits = text.isEmpty() || metrics.horizontalAdvance(head) < room;
    const QString shown = fits ? text : metrics.elidedText(head, Qt::ElideRight, room);

    // Slots that run on the new text may delete the field, so the cursor is moved only while it
    // lives.
    const QPointer<QLineEdit> alive = field;
    field->setToolTip(fits ? QString() : PlainToolTip(text));
    field->setText(shown);
    if (alive)
        field->setCursorPosition(0);
    return shown;
}

QString WrapAtCommas(const QString& list, const QFontMetrics& metrics, int width)
{
    const QStringList entries = list.split(QLatin1Char(','));
    QStringList lines;
    QString line;
    for (int i = 0; i < entries.size(); ++i) {
        const bool last = i == entries.size() - 1;
        if (!entries[i].isEmpty())
            line += last ? entries[i].trimmed() : entries[i].trimmed() + QLatin1Char(',');
        if (last || metrics.horizontalAdvance(line) >= width)
            lines.append(std::exchange(line, {}));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace YVGUI
