#pragma once

#include <YvGui/Export.h>
#include <YvGui/theme/YvPainterHelper.h>

#include <QIcon>
#include <QPushButton>
#include <QUrl>

#include <memory>

namespace YVGUI {

/// The main button of a screen, and the base of the skinned button family.
///
/// The skin paints background and text; YvPainterHelper adds an SVG icon in the colour of the
/// button's state. A plain QIcon works too, with an icon of its own for each state if you wish.
class YVGUI_EXPORT YvPushButton : public QPushButton, public YvPainterHelper
{
    Q_OBJECT
    Q_PROPERTY(QUrl backgroundImageUrl READ GetBackgroundImageUrl WRITE SetBackgroundImageUrl)
    Q_PROPERTY(QUrl BackgroundCheckedImageUrl READ GetBackgroundCheckedImageUrl WRITE SetBackgroundCheckedImageUrl)
    Q_PROPERTY(QIcon iconHover READ GetHoverIcon WRITE SetHoverIcon)
    Q_PROPERTY(QIcon iconPressed READ GetPressedIcon WRITE SetPressedIcon)
    Q_PROPERTY(QIcon iconDisabled READ GetDisabledIcon WRITE SetDisabledIcon)
    Q_PROPERTY(QIcon iconChecked READ GetCheckedIcon WRITE SetCheckedIcon)

public:
    /// Unlike the other constructors, this one limits the width to 256 pixels.
    explicit YvPushButton(QWidget* parent = nullptr);
    explicit YvPushButton(const QString& text, QWidget* parent = nullptr);
    YvPushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);
    ~YvPushButton() override;

    /// The SVG icon as a URL, so that a style sheet can set it. A URL without a path changes nothing.
    void SetBackgroundImageUrl(const QUrl& url);
    QUrl GetBackgroundImageUrl() const;

    /// The same for the icon of the checked look.
    void SetBackgroundCheckedImageUrl(const QUrl& url);
    QUrl GetBackgroundCheckedImageUrl() const;

    /// \name Icons by state
    /// Each replaces icon() in its state, on a button that has a parent.
    ///@{
    void SetHoverIcon(const QIcon& icon);
    QIcon GetHoverIcon() const;
    void SetPressedIcon(const QIcon& icon);
    QIcon GetPressedIcon() const;
    void SetDisabledIcon(const QIcon& icon);
    QIcon GetDisabledIcon() const;
    void SetCheckedIcon(const QIcon& icon);
    QIcon GetCheckedIcon() const;
    ///@}

    /// Shows a spinner in place of the SVG icon or, without one, of the text. The button stays clickable.
    void SetLoadStaus(bool loading);
    bool GetLoadStaus() const;

    /// Fixes the height at 24 pixels if \a small, else at 32.
    void SetDefalutMimMaxHeight(bool small);
    /// Sets a minimum width of 60 pixels if \a small, else of 80.
    void SetDefaultMinWidth(bool small);

protected slots:
    /// The spinner moved on.
    void OnIconChanged(int frame);

protected:
    /// Fills \a option as QPushButton does, with the icon of the current state.
    void initStyleOption(QStyleOptionButton* option) const;
    void paintEvent(QPaintEvent* event) override;

    /// Chooses the small spinner. Has no effect once the button has been loading.
    void SetSmallSpinner(bool small);

private:
    void InitPainterAttr();

    const std::unique_ptr<class YvPushButtonPrivate> m_d;
};

} // namespace YVGUI
