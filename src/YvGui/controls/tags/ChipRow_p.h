#pragma once

#include <QObject>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

class QLineEdit;

namespace YVGUI {

class YvCloseableTag;
class YvTag;

/// How many of \a count chips show in \a room pixels, beside the tag that counts the others.
/// \a chipWidth is asked only about those chips and the one after them.
int CountFittingChips(int count, int room, const std::function<int(int index)>& chipWidth,
                      const std::function<int(int hidden)>& overflowWidth);

/// The widest that a chip may be in a line edit of \a editWidth.
int MaximumChipWidth(int editWidth);

/// Closable chips in a line edit, from left to right. Those that do not fit are counted by a tag
/// such as "+3", whose tool tip lists them, and get no widget. The row follows the edit's size.
class ChipRow : public QObject
{
public:
    struct Chip
    {
        QString text;
        /// The user data of its widget.
        QVariant data;
    };

    /// \a onMade is given each new chip widget, to connect to its stateChanged().
    ChipRow(QLineEdit* edit, std::function<void(YvCloseableTag*)> onMade);

    const QVector<Chip>& Chips() const { return m_chips; }
    void SetChips(QVector<Chip> chips);
    /// Removes and returns the chip that \a widget shows, if it shows one.
    std::optional<Chip> Take(QObject* widget);

    /// Puts a space into the line edit while there are chips, to keep its placeholder from under
    /// them, and empties it otherwise. Call it last: the edit emits textChanged().
    void UpdateEditText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOut();
    int PrepareChip(int index);
    int PrepareOverflow(int hidden);
    int ChipHeight() const;
    QString HiddenTexts(int shown) const;
    void Retire(int index);

    QLineEdit* const m_edit;
    const std::function<void(YvCloseableTag*)> m_onMade;
    YvTag* const m_overflow;
    QVector<Chip> m_chips;
    /// The widgets of the first chips.
    QVector<YvCloseableTag*> m_widgets;
};

} // namespace YVGUI
