#pragma once

#include <YvGui/Export.h>

#include <QDateEdit>

namespace YVGUI {

/// A date field whose spin arrows only show under the mouse, and that has a look for being read-only.
class YVGUI_EXPORT YvDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit YvDateEdit(QWidget* parent = nullptr);

    /// These two hide Qt's, to tell the skin. A disabled field does not look read-only.
    void setEnabled(bool enabled);
    void setReadOnly(bool readOnly);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

} // namespace YVGUI
