#include <YvGui/controls/tags/YvCloseableTag.h>

#include <YvGui/common/TabFocus_p.h>

#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace YVGUI {

namespace {

constexpr char16_t kLeftToRightMark = 0x200E;

} // namespace

YvCloseableTag::YvCloseableTag(QWidget* parent)
    : YvCloseableTag(QString(), parent)
{
}

YvCloseableTag::YvCloseableTag(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
    // The close mark is the check box's indicator, moved behind the text.
    setLayoutDirection(Qt::RightToLeft);
    TrackTabFocus(this);
}

void YvCloseableTag::SetUserData(const QVariant& data)
{
    m_userData = data;
}

QVariant YvCloseableTag::GetUserData() const
{
    return m_userData;
}

bool YvCloseableTag::hitButton(const QPoint& position) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this).contains(position);
}

void YvCloseableTag::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // Laid out from the right, a text that is merely cut would lose its beginning.
    if (const int lacking = sizeHint().width() - width(); lacking > 0) {
        const int room = option.fontMetrics.size(Qt::TextShowMnemonic, option.text).width() - lacking;
        option.text = option.fontMetrics.elidedText(option.text, Qt::ElideRight, room, Qt::TextShowMnemonic);
    }
    // Keeps closing punctuation, such as the ellipsis, at the right end.
    option.text += QChar(kLeftToRightMark);
    QStylePainter(this).drawControl(QStyle::CE_CheckBox, option);
}

} // namespace YVGUI

#include "moc_YvCloseableTag.cpp"
