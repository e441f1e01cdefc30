/*
 * Builds and runs one pop-up: texts at a fixed width, an optional action button, a close button
 * and a timer. The constructor applies the skin's fonts before measuring, breaks the texts by hand
 * and then fixes the window size. When time runs out or a button is clicked, the window does not
 * remove itself but emits SignalDone and leaves that to the receiver; the action also emits
 * SignalReply. The timer rests while the pointer is over the window.
 */
#include "Popup.h"

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/controls/buttons/YvPushButton.h>

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTextDocument>
#include <QTextLayout>

using namespace YVGUI;

namespace Notifier {

namespace {

constexpr int kWidth = 360;
// Of 360 pixels, the margins take 16 + 10, the icon 20 and two column gaps 20, so 264 for text
// leaves 30 for the close button and any frame. Change these together.
constexpr int kTextWidth = 264;
constexpr int kIconSize = 20;
constexpr QMargins kMargins(16, 12, 10, 14);
constexpr int kColumnSpacing = 10;
constexpr int kLineSpacing = 4;
constexpr int kButtonPadding = 32;

constexpr int kTextLines = 4;
constexpr int kDetailLines = 2;
/// More than fits any label, yet little enough to lay out at once.
constexpr int kLongestText = 2000;

QString Normalized(const QString& text)
{
    // Cutting first bounds the work that follows. QTextLayout breaks at a line separator but not
    // at a newline, hence the replacement, one character for one.
    return text.left(kLongestText).trimmed().replace(QLatin1Char('\n'), QChar::LineSeparator);
}

/// Lays out \a text as a label of the toast breaks it: at words, and within a word that is too long.
void StartLayout(QTextLayout& layout)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
}

/// \a text broken into at most \a maximumLines lines, the last of them elided. Unlike a label's
/// own wrapping, this also breaks a word that is too long.
QString Wrapped(QString text, const QFont& font, int maximumLines, Qt::TextElideMode elision)
{
    text = Normalized(text);
    QTextLayout layout(text, font);
    StartLayout(layout);

    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(kTextWidth);
        // The last line allowed takes the whole remainder, with its breaks turned into spaces, and
        // is elided if too wide. With a maximum of 1, "a", newline, "b" becomes "a b".
        if (lines.size() == maximumLines - 1) {
            lines << QFontMetrics(font).elidedText(text.mid(line.textStart()).simplified(), elision, kTextWidth);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

/// \a text as its first line in \a font and the rest.
std::pair<QString, QString> SplitFirstLine(QString text, const QFont& font)
{
    text = Normalized(text);
    QTextLayout layout(text, font);
    StartLayout(layout);
    QTextLine line = layout.createLine();
    line.setLineWidth(kTextWidth);
    // The line ends at a newline or where the width runs out. "Disk full", newline, "Free space"
    // gives those two parts, with the separator trimmed off.
    const int end = line.textStart() + line.textLength();
    layout.endLayout();
    return {text.left(end).trimmed(), text.mid(end).trimmed()};
}

} // namespace

Popup::Popup(const Content& content, int lifeMs)
    : m_content(content)
{
    setWindowTitle(tr("Notification"));

    auto* icon = MakeNamed<QLabel>("icon", Body());
    icon->setProperty("look", content.look);
    icon->setFixedSize(kIconSize, kIconSize + kLineSpacing);

    auto* row = new QHBoxLayout(Body());
    row->setContentsMargins(kMargins);
    row->setSpacing(kColumnSpacing);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(MakeTexts(), 1);
    row->addWidget(MakeCloseButton(), 0, Qt::AlignTop);
    ensurePolished();
    setFixedSize(kWidth, sizeHint().height());

    m_life.setInterval(lifeMs);
    connect(&m_life, &QTimer::timeout, this, &Popup::SignalDone);
    StartLife();
}

QLayout* Popup::MakeTexts()
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, kLineSpacing, 0, 0);
    column->setSpacing(kLineSpacing);
    if (!m_content.title.isEmpty()) {
        column->addWidget(MakeLabel("title", m_content.title, 1, Qt::ElideRight));
        if (!m_content.text.isEmpty())
            column->addWidget(MakeLabel("text", m_content.text, kTextLines, Qt::ElideRight));
    } else if (!m_content.text.isEmpty()) {
        // Without a title, the first line of the text leads in the title's weight, as on every other toast.
        QLabel* lead = MakeLabel("title", {}, 1, Qt::ElideRight);
        const auto [first, rest] = SplitFirstLine(m_content.text, lead->font());
        lead->setText(first);
        column->addWidget(lead);
        if (!rest.isEmpty()) {
            QLabel* more = MakeLabel("text", rest, kTextLines - 1, Qt::ElideRight);
            // Its own tooltip would hold the rest alone; the whole text replaces it so that the
            // lead is included.
            if (!more->toolTip().isEmpty())
                more->setToolTip(Qt::convertFromPlainText(m_content.text.left(kLongestText), Qt::WhiteSpaceNormal));
            column->addWidget(more);
        }
    }
    if (!m_content.detail.isEmpty()) {
        // A path loses its middle, which keeps the file name at its end visible.
        column->addWidget(m_content.detailIsPath ? MakeLabel("detail", m_content.detail, 1, Qt::ElideMiddle)
                                                 : MakeLabel("detail", m_content.detail, kDetailLines, Qt::ElideRight));
    }
    if (m_content.action) {
        column->addSpacing(kLineSpacing);
        column->addWidget(MakeActionButton(), 0, Qt::AlignLeft);
    }
    column->addStretch();
    return column;
}

QLabel* Popup::MakeLabel(const char* name, const QString& text, int maximumLines, Qt::TextElideMode elision)
{
    auto* label = MakeNamed<QLabel>(name, Body());
    label->setTextFormat(Qt::PlainText);
    label->ensurePolished();
    label->setText(Wrapped(text, label->font(), maximumLines, elision));
    // Compared with white space evened out, so breaks between words do not count as loss. Elision
    // does, and so does a break inside a long word.
    if (label->text().simplified() != text.simplified())
        label->setToolTip(Qt::convertFromPlainText(text.left(kLongestText), Qt::WhiteSpaceNormal));
    return label;
}

QWidget* Popup::MakeActionButton()
{
    auto* button = MakeNamed<YvPushButton>("action", Body());
    button->ensurePolished();
    const QString label = m_content.action->label.left(kLongestText).simplified();
    // Elided before doubling, so that the extra ampersands do not count towards the width.
    button->setText(
        DoubleAmpersands(button->fontMetrics().elidedText(label, Qt::ElideRight, kTextWidth - kButtonPadding)));
    button->SetDefaultMinWidth(true);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, &Popup::Act);
    return button;
}

QWidget* Popup::MakeCloseButton()
{
    auto* button = MakeNamed<YvGhostButton>("close", Body());
    button->SetSubStyle();
    button->SetSquareSize(true);
    button->SetBackgroundImage(QStringLiteral(":/Style/public/Close-Secondary-n.svg"));
    button->setAccessibleName(tr("Close"));
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, &Popup::SignalDone);
    return button;
}

// Begins the full interval anew, also after the pointer leaves: with 8000 ms, a pop-up left after
// 5 seconds still gets 8 more.
void Popup::StartLife()
{
    if (!IsLasting())
        m_life.start();
}

void Popup::Act()
{
    // The reply is read after SignalDone returns, so a slot on that signal must not delete this
    // object at once. Both ways into this method require an action to be present.
    emit SignalDone();
    emit SignalReply(m_content.action->reply);
}

void Popup::enterEvent(QEvent*)
{
    m_life.stop();
}

void Popup::leaveEvent(QEvent*)
{
    StartLife();
}

void Popup::mouseReleaseEvent(QMouseEvent* event)
{
    // The buttons consume their own clicks, so this is a click elsewhere on the card. Letting go
    // outside the window cancels it.
    if (m_content.action && event->button() == Qt::LeftButton && rect().contains(event->pos()))
        Act();
}

void Popup::closeEvent(QCloseEvent*)
{
    emit SignalDone();
}

} // namespace Notifier
