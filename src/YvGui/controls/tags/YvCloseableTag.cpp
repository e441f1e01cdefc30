#include <YvGui/controls/tags/YvCloseableTag.h>

#include <YvGui/common/TabFocus_p.h>

#include <QStyle>
#include <QStyleOptionButton>

namespace YVGUI {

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

} // namespace YVGUI

#include "moc_YvCloseableTag.cpp"
