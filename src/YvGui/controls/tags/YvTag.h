#pragma once

#include <YvGui/Export.h>

#include <QLabel>

namespace YVGUI {

/// A chip that shows a short plain text in one of six colours.
class YVGUI_EXPORT YvTag : public QLabel
{
    Q_OBJECT

public:
    enum TagType_e : int { Normal = 0, Blue = 1, Yellow = 2, Orange = 3, Red = 4, Green = 5 };

    explicit YvTag(QWidget* parent = nullptr, TagType_e type = Normal);
    /// \a text is also the tool tip.
    explicit YvTag(const QString& text, TagType_e type = Normal, QWidget* parent = nullptr);

    void SetLabelType(TagType_e type);

    /// The value of the style property "type" for \a type, such as "blue"; empty for an unknown one.
    static QString ConvertLabelType2String(const TagType_e& type);
};

} // namespace YVGUI
