#pragma once

#include <YvGui/Export.h>
#include <YvGui/theme/YvPainterHelper.h>

#include <QPushButton>

#include <memory>

namespace YVGUI {

/// The looks of a YvDropButton.
enum DropButtonType : int { Main = 0, Sub = 1, GhostMain = 2, GhostSub = 3 };

/// An item in the menu of a YvDropButton.
struct DropButtonActionInfo
{
    int id = 0; ///< Reported when the item is chosen, and names it to the setters.
    QString text;
    QString key; ///< Reported too.
    bool enable = true;
    bool visible = true;
};

/// A button that drops down a menu.
///
/// A click checks the button and opens the menu; a moment after the menu has closed, the button
/// unchecks itself.
class YVGUI_EXPORT YvDropButton : public QPushButton, public YvPainterHelper
{
    Q_OBJECT

public:
    explicit YvDropButton(QWidget* parent = nullptr);
    explicit YvDropButton(const QString& text, QWidget* parent = nullptr);
    YvDropButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);
    ~YvDropButton() override;

    /// Gives the button the Main look and an empty menu. The constructors call it.
    void Init();

    /// Appends an item. Its text is elided to 200 pixels, and shown whole as a tool tip.
    void AddActionItem(const DropButtonActionInfo& info);
    void ClearActionItem();

    /// \name Changing an item
    /// Each changes the first item with \a id, if there is one.
    ///@{
    void SetActionItemEnable(int id, bool enable);
    void SetActionItemVisible(int id, bool visible);
    /// The text is not elided, and the tool tip stays.
    void SetActionItemText(int id, const QString& text);
    ///@}

    /// Shows and enables the menu's actions as their items say.
    void AdjustMenu();

    /// \name The look
    /// Choose it before setting an icon with SetBackgroundImage().
    ///@{
    void SetDropType(DropButtonType type);
    void SetMainStyle();
    void SetSubStyle();
    void SetGhostMainStyle();
    void SetGhostSubStyle();
    ///@}

    /// Whether the arrow is drawn, from the next paint on.
    void SetDrawDropIconVisble(bool visible);
    /// Fixes the width at 64 pixels, for an icon and the arrow.
    void SetOnlyIconWidth();
    /// Fixes the width of a Main or Sub button to suit its text and the arrow.
    void UpdateTextWidth();

    /// With \a on, a click leaves the menu alone, and the host calls ShowMenu() when it is ready.
    void SetExplicitShowMenu(bool on);
    /// Opens or closes the menu without checking the button.
    void ShowMenu(bool show);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// The user chose an item. Emitted first with its id, then with its key.
    void SignalBtnClicked(int id);
    void SignalBtnClicked(QString strKey);
    /// The button itself was clicked. The menu opens afterwards, so a slot may still fill it.
    void SignalMainBtnClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnBtnMoreClicked();
    void OnTimeOut();

private:
    QPixmap Arrow(QStyle::State state, qreal ratio);

    const std::unique_ptr<class YvDropButtonPrivate> m_d;
};

} // namespace YVGUI
