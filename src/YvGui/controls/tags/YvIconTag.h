#pragma once

#include <YvGui/Export.h>

#include <QPushButton>

namespace YVGUI {

/// A chip that can be clicked, with an icon and a text in one of five colours.
class YVGUI_EXPORT YvIconTag : public QPushButton
{
    Q_OBJECT

public:
    enum TagType_e : int { Normal = 0, Blue = 1, Orange = 2, Red = 3, Green = 4 };
    Q_ENUM(TagType_e)

    /// A checkable tag.
    explicit YvIconTag(QWidget* parent = nullptr);
    /// A checkable tag with \a text, which is also the tool tip.
    explicit YvIconTag(const QString& text, QWidget* parent = nullptr);
    /// Unlike the others, this tag is not checkable.
    YvIconTag(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

    void SetLabelType(TagType_e type);
    void SetTagIcon(const QIcon& icon, const QString& text);
};

} // namespace YVGUI
