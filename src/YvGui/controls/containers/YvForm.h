#pragma once

#include <YvGui/Export.h>

#include <QBoxLayout>
#include <QWidget>

#include <memory>

namespace YVGUI {

class YvFormItem;

/// Arranges fields in a grid, row by row, packed to the top left.
///
/// Columns, direction and widths apply to the items added after they are set:
/// \code
/// form->SetColumn(2);
/// form->AddItem(new YvFormItem(tr("Name"), nameEdit, form, true), false);
/// \endcode
class YVGUI_EXPORT YvForm : public QWidget
{
    Q_OBJECT

public:
    explicit YvForm(QWidget* parent = nullptr);
    ~YvForm() override;

    /// One by default. With none, AddItem() does nothing.
    void SetColumn(int columns);

    /// Puts \a item into the next cell. With \a fullRow it spans as many columns as a row has, even
    /// from the middle of one, and the next item starts a new row.
    void AddItem(YvFormItem* item, bool fullRow);
    /// Leaves the next cell empty.
    void AddSpaceItem();

    void SetHSpacing(int spacing);
    void SetVSpacing(int spacing);

    /// TopToBottom, the default, puts titles above their inputs, and LeftToRight beside them.
    void SetItemDirectiom(QBoxLayout::Direction direction);
    /// The width of inputs. With 0, items keep their own.
    void SetItemWidth(int width);
    /// The width of titles. With 0, items keep their own.
    void SetLabelWidth(int width);

private:
    const std::unique_ptr<class YvFormPrivate> m_d;
};

} // namespace YVGUI
