#pragma once

#include <YvGui/Export.h>
#include <YvGui/controls/popups/YvMenu.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// A YvMenu with a soft shadow.
///
/// This widget is only the translucent window that carries the shadow. It follows the menu by
/// itself, so never show it: open the menu, through popup(), exec() or GetMenu(). On a screen that
/// cannot show translucent windows (X11 without a compositing manager) the menu has no shadow: this
/// widget then shows and hides with the menu, over the menu's own geometry, but is never seen.
class YVGUI_EXPORT YvShadowMenu : public QWidget
{
    Q_OBJECT

public:
    explicit YvShadowMenu(QWidget* parent = nullptr);
    explicit YvShadowMenu(const QString& title, QWidget* parent = nullptr);
    ~YvShadowMenu() override;

    /// The menu to fill. It has no parent, but is deleted with this object.
    YvMenu* GetMenu() const;

    /// \name Opening
    /// As in QMenu, but 6 pixels right of \a position, where the shadow then begins.
    ///@{
    QAction* exec();
    QAction* exec(const QPoint& position, QAction* atAction = nullptr);
    void popup(const QPoint& position, QAction* atAction = nullptr);
    ///@}

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnMenuShow();
    void OnMenuHide();

private:
    void Init(const QString& title);
    void ShowWnd(bool show);

    const std::unique_ptr<class YvShadowMenuPrivate> m_d;
};

} // namespace YVGUI
