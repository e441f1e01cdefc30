/*
 * Joins three line edits for hours, minutes and seconds into one field. SegmentedField is given
 * MakePart() to build the parts, and their changes lead to OnTextChanged(), which reads all of
 * them again and signals the whole time. eventFilter() sees a key before the part does and may
 * move the focus, but lets the key through.
 */
#include <YvGui/controls/edits/YvTimeLineEdit.h>

#include <YvGui/controls/edits/SegmentedField_p.h>
#include <YvGui/controls/edits/YvLineEdit.h>

#include <QKeyEvent>
#include <QRegExpValidator>

namespace YVGUI {

namespace {

// PartCount must stay last, since its value serves as the number of parts.
enum TimePart { Hours, Minutes, Seconds, PartCount };

constexpr int kPartDigits = 2;
// Takes 0 to 23, with or without a leading zero: "7", "07" and "23" match, "24" does not.
constexpr char kHourPattern[] = "((1[0-9])|(2[0-3])|(0?[0-9]))";
// Takes 0 to 59 in the same way, for minutes and for seconds.
constexpr char kMinutePattern[] = "((1[0-9])|(2[0-9])|(3[0-9])|(4[0-9])|(5[0-9])|(0?[0-9]))";

QLineEdit* MakePart(int index)
{
    auto* part = new YvLineEdit;
    part->setAlignment(Qt::AlignLeft);
    part->setClearBtnVisible(false);
    // A line edit does not own its validator, so the part is made its parent and deletes it.
    part->setValidator(new QRegExpValidator(QRegExp(index == Hours ? kHourPattern : kMinutePattern), part));
    return part;
}

/// Qt moves the focus for these itself. Moving it as well would skip a part, and undo each Shift+Tab.
bool BelongsToTabbing(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift;
}

} // namespace

class YvTimeLineEditPrivate : public SegmentedField
{
public:
    explicit YvTimeLineEditPrivate(QWidget* owner)
        : SegmentedField(owner, owner, 0, {"YvTimeLineEdit", "m_pTimeEdit%1", PartCount, ':', ':', MakePart})
    {
    }

    int Number(TimePart part) const { return Parts().at(part)->text().toInt(); }
};

YvTimeLineEdit::YvTimeLineEdit(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvTimeLineEditPrivate>(this))
{
    m_d->ConnectParts(this, &YvTimeLineEdit::OnTextChanged);
}

YvTimeLineEdit::~YvTimeLineEdit() = default;

QTime YvTimeLineEdit::GetTime() const
{
    return {m_d->Number(Hours), m_d->Number(Minutes), m_d->Number(Seconds)};
}

void YvTimeLineEdit::SetTime(const QTime& time)
{
    // The C locale keeps the digits ASCII, the only ones the patterns match. Five past seven
    // becomes "07:05:00".
    if (time.isValid())
        m_d->SetText(QLocale::c().toString(time, QStringLiteral("hh:mm:ss")));
}

void YvTimeLineEdit::SetReadOnly(bool readOnly)
{
    m_d->SetReadOnly(readOnly);
}

bool YvTimeLineEdit::IsReadOnly() const
{
    return m_d->IsReadOnly();
}

void YvTimeLineEdit::SetMinimumTime(const QTime&) {}

QTime YvTimeLineEdit::GetMinimumTime() const
{
    return {};
}

void YvTimeLineEdit::SetMaximumTime(const QTime&) {}

QTime YvTimeLineEdit::GetMaximumTime() const
{
    return {};
}

bool YvTimeLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (QLineEdit* part = event->type() == QEvent::KeyPress ? m_d->AsPart(watched) : nullptr) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // This runs before the part has handled the key, so the text is still the one before the
        // Backspace.
        if (key == Qt::Key_Backspace)
            m_d->StepBackIfEmptied(part);
        else if (part->text().size() >= kPartDigits && !BelongsToTabbing(key))
            m_d->FocusPartAfter(part);
    }
    return QWidget::eventFilter(watched, event);
}

void YvTimeLineEdit::OnTextChanged(QString)
{
    // The time is built from all parts, so during SetTime() a listener can see new parts mixed
    // with old ones.
    emit SgnTimeChanged(GetTime());
}

} // namespace YVGUI

#include "moc_YvTimeLineEdit.cpp"
