/*
 * Shows a short text literally and hands its colour to the style sheet as a string property.
 */
#include <YvGui/controls/tags/YvTag.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/common/Text_p.h>

namespace YVGUI {

YvTag::YvTag(QWidget* parent, TagType_e type)
    : YvTag(QString(), type, parent)
{
}

YvTag::YvTag(const QString& text, TagType_e type, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setToolTip(PlainToolTip(text));
    // A plain setProperty() is enough while the tag is being built and not yet styled;
    // SetLabelType() may meet a tag that already is.
    setProperty("type", ConvertLabelType2String(type));
}

void YvTag::SetLabelType(TagType_e type)
{
    SetStyleProperty(this, "type", ConvertLabelType2String(type));
}

QString YvTag::ConvertLabelType2String(const TagType_e& type)
{
    static const QStringList names{"normal", "blue", "yellow", "orange", "red", "green"};
    return names.value(type);
}

} // namespace YVGUI

#include "moc_YvTag.cpp"
