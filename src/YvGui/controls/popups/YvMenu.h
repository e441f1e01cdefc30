#pragma once

#include <YvGui/Export.h>
#include <YvGui/controls/popups/YvAction.h>

#include <QMenu>

#include <memory>

class QHelpEvent;

namespace YVGUI {

/// The skinned pop-up menu. It keeps above the bottom of the available area of the screen on which
/// it opens, and tells when it comes and goes.
class YVGUI_EXPORT YvMenu : public QMenu
{
    Q_OBJECT

public:
    /// Icons are 20 pixels square, unless an \a iconSize is given.
    explicit YvMenu(QWidget* parent = nullptr);
    explicit YvMenu(const QString& title, QWidget* parent = nullptr);
    explicit YvMenu(const int& iconSize, QWidget* parent = nullptr);
    ~YvMenu() override;

    /// Appends an action that the menu owns.
    YvAction* AddAction(const QString& text);

    /// Shows the tool tip of the action under the pointer, even if that only repeats its text.
    void UseToolTip(bool use);

    /// \name Sub-menus
    /// A menu of level 2 or more keeps clear of its parent menu when it has to open on its left.
    ///@{
    void SetMenuLevel(int level);
    void SetParentMenu(YvMenu* parentMenu);
    ///@}

    /// Highlights the item under the pointer in the accent colour.
    void SetSelectedItemBlueStyle();

signals:
    /// The pointer has left the menu's rectangle.
    void SgnMouseLeave();
    /// The menu is in its final place and about to appear.
    void SgnShow();
    void SgnHide();

protected:
    bool event(QEvent* event) override;

private:
    void KeepOnScreen();
    bool ShowToolTip(const QHelpEvent& event);

    const std::unique_ptr<class YvMenuPrivate> m_d;
};

} // namespace YVGUI
