#pragma once

#include <YvGui/Export.h>

#include <QBoxLayout>
#include <QWidget>

#include <memory>

namespace YVGUI {

class YvForm;

/// One field of a YvForm: a title and the host's input widget, both 260 pixels wide at first.
class YVGUI_EXPORT YvFormItem : public QWidget
{
    Q_OBJECT

public:
    /// Takes ownership of \a widget. A \a required field has an asterisk before its \a title. The
    /// item still has to be placed with YvForm::AddItem().
    YvFormItem(const QString& title, QWidget* widget, YvForm* parent, bool required);
    ~YvFormItem() override;

    /// Lays title and input out in \a direction, and resets their spacing. LeftToRight also aligns
    /// the title right, for good.
    void SetItemDirectiom(QBoxLayout::Direction direction);
    /// The gap between title and input.
    void SetSpacing(int spacing);

    void SetLabelWidth(int width);
    /// Fixes the width of the input, and of a title above it. Room for a prompt icon is added if
    /// there is one already.
    void SetWidgetWidth(int width);

    /// Shows an icon whose tool tip is \a text: after the input if the direction is now
    /// LeftToRight, else after the title.
    void ShowPrompt(const QString& text);

private:
    const std::unique_ptr<class YvFormItemPrivate> m_d;
};

} // namespace YVGUI
