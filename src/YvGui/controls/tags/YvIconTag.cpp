/*
 * Builds clickable chips, doubling the ampersands in their text because a button takes a single
 * one as a mnemonic mark.
 */
#include <YvGui/controls/tags/YvIconTag.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/common/Text_p.h>

#include <QMetaEnum>

namespace YVGUI {

YvIconTag::YvIconTag(QWidget* parent)
    : YvIconTag(QString(), parent)
{
}

YvIconTag::YvIconTag(const QString& text, QWidget* parent)
    : QPushButton(DoubleAmpersands(text), parent)
{
    setCheckable(true);
    setToolTip(PlainToolTip(text));
    TrackTabFocus(this);
}

YvIconTag::YvIconTag(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, DoubleAmpersands(text), parent)
{
    TrackTabFocus(this);
}

void YvIconTag::SetLabelType(TagType_e type)
{
    // The key in lower case is the property's value: Blue becomes "blue". A value outside the enum
    // has no key, which leaves the property an empty string.
    SetStyleProperty(this, "type", QString::fromLatin1(QMetaEnum::fromType<TagType_e>().valueToKey(type)).toLower());
}

void YvIconTag::SetTagIcon(const QIcon& icon, const QString& text)
{
    setIcon(icon);
    setText(DoubleAmpersands(text));
}

} // namespace YVGUI

#include "moc_YvIconTag.cpp"
