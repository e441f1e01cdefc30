#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

class YvSwitchButtonPrivate;

/// An on/off switch of 40 by 20 pixels, with a thumb that slides. Only the mouse operates it.
///
/// All its colours and sizes come from the skin; without them it is neither seen nor clickable.
class YVGUI_EXPORT YvSwitchButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor normalOpenBgColor READ NormalOpenColor WRITE SetNormalOpenColor)
    Q_PROPERTY(QColor hoverOpenBgColor READ HoverOpenColor WRITE SetHoverOpenColor)
    Q_PROPERTY(QColor pressedOpenBgColor READ PressedOpenColor WRITE SetPressedOpenColor)
    Q_PROPERTY(QColor disableOpenBgColor READ DisableOpenColor WRITE SetDisableOpenColor)
    Q_PROPERTY(QColor normalCloseBgColor READ NormalCloseColor WRITE SetNormalCloseColor)
    Q_PROPERTY(QColor hoverCloseBgColor READ HoverCloseColor WRITE SetHoverCloseColor)
    Q_PROPERTY(QColor pressedCloseBgColor READ PressedCloseColor WRITE SetPressedCloseColor)
    Q_PROPERTY(QColor disableCloseBgColor READ DisableCloseColor WRITE SetDisableCloseColor)
    Q_PROPERTY(QColor disableBorderColor READ DisableBorderColor WRITE SetDisableBorderColor)
    Q_PROPERTY(QColor thumbColor READ ThumbColor WRITE SetThumbColor)
    Q_PROPERTY(QColor disableThumbColor READ DisableThumbColor WRITE SetDisableThumbColor)
    Q_PROPERTY(short outHeight16 READ OutHeight16 WRITE SetUserDefinedOutHeight)
    Q_PROPERTY(short inHeight16 READ InHeight16 WRITE SetUserDefinedInHeight)
    Q_PROPERTY(short width16 READ Width16 WRITE SetUserDefinedWidth)
    Q_PROPERTY(short margin16 READ Margin16 WRITE SetUserDefinedMargin)
    Q_PROPERTY(double radius READ radius WRITE SetRadius)

public:
    explicit YvSwitchButton(QWidget* parent = nullptr);
    ~YvSwitchButton() override;

    /// Slides to \a on without emitting toggled(). Ignored while disabled or loading.
    void setToggle(bool on);
    bool isToggled() const;

    /// Freezes the switch under a spinner, as while a device applies the setting. Ignored while disabled.
    void SetLoading(bool loading);
    bool IsLoading() const;

    /// Hides QWidget::setEnabled(), in order to be ignored while loading.
    void setEnabled(bool enabled);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// \name Colours
    /// "Open" is the track while on, "Close" while off. A change shows at the next paint.
    ///@{
    void SetNormalOpenColor(QColor color);
    QColor NormalOpenColor() const;
    void SetHoverOpenColor(QColor color);
    QColor HoverOpenColor() const;
    void SetPressedOpenColor(QColor color);
    QColor PressedOpenColor() const;
    void SetDisableOpenColor(QColor color);
    QColor DisableOpenColor() const;
    void SetNormalCloseColor(QColor color);
    QColor NormalCloseColor() const;
    void SetHoverCloseColor(QColor color);
    QColor HoverCloseColor() const;
    void SetPressedCloseColor(QColor color);
    QColor PressedCloseColor() const;
    void SetDisableCloseColor(QColor color);
    QColor DisableCloseColor() const;
    void SetDisableBorderColor(QColor color);
    QColor DisableBorderColor() const;
    void SetThumbColor(QColor color);
    QColor ThumbColor() const;
    void SetDisableThumbColor(QColor color);
    QColor DisableThumbColor() const;
    ///@}

    /// \name Sizes
    /// In pixels. The track and the margin around it should add up to 40 by 20.
    ///@{
    void SetUserDefinedOutHeight(short trackHeight);
    short OutHeight16() const;
    void SetUserDefinedInHeight(short thumbDiameter);
    short InHeight16() const;
    void SetUserDefinedWidth(short trackWidth);
    short Width16() const;
    void SetUserDefinedMargin(short margin);
    short Margin16() const;
    void SetRadius(double radius);
    double radius() const;
    ///@}

signals:
    /// The user clicked the switch.
    void toggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    /// Slides the thumb by one pixel.
    void OnTimeout();
    /// The spinner moved on.
    void OnIconChanged(int frame);

private:
    const std::unique_ptr<YvSwitchButtonPrivate> m_d;
    Q_DECLARE_PRIVATE_D(m_d, YvSwitchButton)
};

} // namespace YVGUI
