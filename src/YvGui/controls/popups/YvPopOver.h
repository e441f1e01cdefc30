#pragma once

#include <YvGui/Export.h>

#include <QDialog>

#include <memory>

namespace YVGUI {

/// A bubble with an arrow that points at its parent widget, the target, or at a point of the screen.
///
/// Fill GetCentralWidget(). By default the bubble shows while the pointer is over the target, on the
/// first side where it fits the screen. While it shows at its target, it goes along when the target's
/// window moves, and hides when that window is hidden or minimised.
class YVGUI_EXPORT YvPopOver : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ BackgroundColor WRITE SetBackgroundColor)
    Q_PROPERTY(QColor borderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(QString radius READ Radius WRITE SetRadius)

public:
    /// The side of the target and, after it, the edges that line up.
    enum ShowPosition : int {
        Top,
        Right,
        Bottom,
        Left,
        TopRight,
        TopLeft,
        BottomRight,
        BottomLeft,
        LeftTop,
        LeftBottom,
        RightTop,
        RightBottom,
        TopCustom,    ///< Placed as Top, with the arrow where the arrow ratio puts it.
        BottomCustom, ///< Placed as BottomRight, likewise.
    };
    Q_ENUM(ShowPosition)

    /// What shows the bubble. Unless it is Manual, leaving the target hides it.
    enum TriggerAction : int { Manual, Hover, Click };
    Q_ENUM(TriggerAction)

    explicit YvPopOver(QWidget* parent = nullptr);
    ~YvPopOver() override;

    /// The content area, without a layout.
    QWidget* GetCentralWidget() const;

    /// Shows the bubble at \a position, whether it fits there or not. \a arrowRatio counts from the
    /// right edge. The ratio and the offsets stay in force for every pop-over of the process.
    void ShowPopOver(ShowPosition position, double arrowRatio = 0.1, int offsetX = 0, int offsetY = 0);
    /// Shows the bubble above, below, left or right of the target, whichever fits a screen first.
    void ShowPopOver();
    void HidePopOver();

    void SetTriggerAction(TriggerAction action);

    /// From the next showing on, points at the global \a point from \a offset pixels away: from
    /// above at the position Top, else from below.
    void SetCustomPosition(const QPoint& point, int offset = 0);
    void ClearCustomPosition();

    /// The room around the content; 12 pixels by default.
    void SetMargin(int margin);

    /// \name The look, which the skin sets
    ///@{
    void SetRadius(QString radius); ///< A whole number, as in "8px".
    QString Radius() const;
    void SetBackgroundColor(QColor color);
    QColor BackgroundColor() const;
    void SetBorderColor(QColor color);
    QColor BorderColor() const;
    ///@}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    /// Paints the bubble that points at the target.
    void paintByWidget(QPaintEvent* event);
    /// Paints the bubble that points at the custom point.
    void paintByCustomPos(QPaintEvent* event);

private:
    const std::unique_ptr<class YvPopOverPrivate> m_d;
};

} // namespace YVGUI
