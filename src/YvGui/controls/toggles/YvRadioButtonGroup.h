#pragma once

#include <YvGui/Export.h>

#include <QList>
#include <QObject>
#include <QPointer>

class QRadioButton;

namespace YVGUI {

/// Makes radio buttons exclude each other, whatever their parents are.
///
/// Checking a member unchecks the others without their signals. With two members or more, a member
/// that is unchecked in any other way is checked again at once, also silently. The group does not
/// own its members; one that is destroyed leaves it.
class YVGUI_EXPORT YvRadioButtonGroup : public QObject
{
    Q_OBJECT

public:
    explicit YvRadioButtonGroup(QObject* parent = nullptr);
    ~YvRadioButtonGroup() override;

    /// \name Membership
    /// None of these changes a check state. A button is a member at most once, and null is ignored.
    ///@{
    void AddButton(QRadioButton* button);
    void RemoveButton(QRadioButton* button);
    void Clear();
    ///@}

protected slots:
    /// The member that sent the signal was toggled.
    void OnToggled(bool checked);

private:
    QList<QPointer<QRadioButton>> m_buttons;
};

} // namespace YVGUI
