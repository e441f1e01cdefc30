/*
 * Lays out removable chips inside a line edit and folds those that do not fit into one counting
 * tag. A change of the chips or of the edit's size leads to LayOut(), where CountFittingChips()
 * measures through callbacks that also create and fill the widgets. Widgets are thus made on
 * demand from the left, and the one at an index belongs to the chip at the same index, which each
 * removal has to preserve.
 */
#include <YvGui/controls/tags/ChipRow_p.h>

#include <YvGui/common/Text_p.h>
#include <YvGui/controls/tags/YvCloseableTag.h>
#include <YvGui/controls/tags/YvTag.h>

#include <QEvent>
#include <QLineEdit>

#include <algorithm>
#include <vector>

namespace YVGUI {

namespace {

/// Between chips, and between them and the edges of the line edit.
constexpr int kGap = 4;
/// Kept free at the right end, for the picker's button.
constexpr int kButtonRoom = 32;
constexpr double kWidestChip = 237;
constexpr double kLargestShare = 0.7;

} // namespace

int CountFittingChips(int count, int room, const std::function<int(int)>& chipWidth,
                      const std::function<int(int)>& overflowWidth)
{
    // Where each chip that fits begins, and where the next thing would.
    std::vector<int> starts{kGap};
    int shown = 0;
    for (; shown < count; ++shown) {
        const int next = starts.back() + chipWidth(shown) + kGap;
        if (next > room)
            break;
        starts.push_back(next);
    }
    // Chips give way until the counting tag fits too. With three chips of 50, a tag of 30 and a
    // room of 130, the starts are 4, 58 and 112; the tag would end at 142 after two chips but ends
    // at 88 after one, so one shows. The list has one entry more than there are shown chips, which
    // keeps the index valid.
    while (shown > 0 && shown < count && starts[shown] + overflowWidth(count - shown) > room)
        --shown;
    return shown;
}

int MaximumChipWidth(int editWidth)
{
    // An edit of 232 pixels allows 200 * 0.7, or 140; one of 432 would allow 280 but is held to
    // 237. Below 32 the result is 0, not negative.
    return int(std::clamp((editWidth - kButtonRoom) * kLargestShare, 0.0, kWidestChip));
}

ChipRow::ChipRow(QLineEdit* edit, std::function<void(YvCloseableTag*)> onMade)
    : m_edit(edit)
    , m_onMade(std::move(onMade))
    , m_overflow(new YvTag(edit, YvTag::Normal))
{
    m_overflow->hide();
    edit->installEventFilter(this);
}

void ChipRow::SetChips(QVector<Chip> chips)
{
    m_chips = std::move(chips);
    while (m_widgets.size() > m_chips.size())
        Retire(m_widgets.size() - 1);
    LayOut();
}

std::optional<ChipRow::Chip> ChipRow::Take(QObject* widget)
{
    // An object of another class casts to null, which is not in the list, and so ends up as -1 as
    // well.
    const int index = m_widgets.indexOf(qobject_cast<YvCloseableTag*>(widget));
    if (index < 0)
        return {};

    // Widget and chip must both be gone before LayOut(), which pairs them by index.
    Retire(index);
    const Chip chip = m_chips.takeAt(index);
    LayOut();
    return chip;
}

void ChipRow::UpdateEditText()
{
    m_edit->setText(m_chips.isEmpty() ? QString() : QStringLiteral(" "));
}

bool ChipRow::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        LayOut();
    return false;
}

void ChipRow::LayOut()
{
    const int shown = CountFittingChips(
        m_chips.size(), m_edit->width() - kButtonRoom, [this](int index) { return PrepareChip(index); },
        [this](int hidden) { return PrepareOverflow(hidden); });

    QPoint position(kGap, m_edit->height() / 2 - ChipHeight() / 2);
    for (int index = 0; index < m_widgets.size(); ++index) {
        YvCloseableTag* widget = m_widgets[index];
        if (index < shown) {
            widget->move(position);
            position.rx() += widget->width() + kGap;
        }
        widget->setVisible(index < shown);
    }

    const int hidden = m_chips.size() - shown;
    if (hidden > 0) {
        // The count is written again because CountFittingChips() stops at zero shown chips without
        // asking for that case: of three chips, the tag might still read "+2" when all three are
        // hidden.
        PrepareOverflow(hidden);
        m_overflow->move(position);
        m_overflow->setToolTip(PlainToolTip(HiddenTexts(shown)));
    }
    m_overflow->setVisible(hidden > 0);
}

/// Makes the widget at \a index show its chip, and returns its width.
int ChipRow::PrepareChip(int index)
{
    // The indexes are asked for in order from 0, so one is at most the next after the last widget,
    // and a single append is enough.
    if (index == m_widgets.size()) {
        m_widgets.append(new YvCloseableTag(m_edit));
        m_onMade(m_widgets.last());
    }

    const Chip& chip = m_chips.at(index);
    YvCloseableTag* widget = m_widgets[index];
    widget->setText(DoubleAmpersands(chip.text));
    widget->SetUserData(chip.data);

    const int wanted = widget->sizeHint().width();
    const int width = std::min(wanted, MaximumChipWidth(m_edit->width()));
    widget->setFixedSize(width, ChipHeight());
    widget->setToolTip(width < wanted ? PlainToolTip(chip.text) : QString());
    return width;
}

/// The same for the tag that counts \a hidden chips.
int ChipRow::PrepareOverflow(int hidden)
{
    m_overflow->setText(QStringLiteral("+%1").arg(hidden));
    m_overflow->setFixedHeight(ChipHeight());
    m_overflow->adjustSize();
    return m_overflow->width();
}

int ChipRow::ChipHeight() const
{
    return std::max(0, m_edit->height() - 2 * kGap);
}

/// One to a line, the last one first.
QString ChipRow::HiddenTexts(int shown) const
{
    QStringList texts;
    for (int index = m_chips.size() - 1; index >= shown; --index)
        texts.append(m_chips.at(index).text);
    return texts.join(QLatin1Char('\n'));
}

void ChipRow::Retire(int index)
{
    YvCloseableTag* widget = m_widgets.takeAt(index);
    // Hiding would send the focus on to the next field of the window.
    if (widget->hasFocus())
        m_edit->setFocus(Qt::OtherFocusReason);
    widget->hide();
    // A chip may be retired from a slot of its own stateChanged(), so it has to outlive the
    // current call.
    widget->deleteLater();
}

} // namespace YVGUI
