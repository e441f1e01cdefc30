#pragma once

#include <YvGui/Export.h>

#include <QAction>

namespace YVGUI {

/// A menu action that shows its check state as the skin's check box or radio icon.
///
/// It has no icon until a state is set, and triggering it changes no state: that is up to the host.
class YVGUI_EXPORT YvAction : public QAction
{
    Q_OBJECT

public:
    explicit YvAction(QWidget* parent = nullptr);
    explicit YvAction(const QString& text, QWidget* parent = nullptr);

    /// Shows \a state as a check box if \a checkBox, else as a radio button, which has no icon for
    /// Qt::PartiallyChecked. Without a sub-menu, Qt::PartiallyChecked is stored as Qt::Checked.
    void SetCheckState(Qt::CheckState state, bool checkBox);
    void SetChecked(bool checked, bool checkBox);
    Qt::CheckState CheckState() const;

    /// Whether the action stands for several others. Counts from the next SetCheckState().
    void SetHasSubMenu(bool hasSubMenu);
    bool HasSubMenu() const;

private:
    bool m_hasSubMenu = false;
    Qt::CheckState m_checkState = Qt::Unchecked;
};

} // namespace YVGUI
