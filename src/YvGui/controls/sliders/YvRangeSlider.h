#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// Picks a part of a range with two handles on one horizontal groove. Range and selection start as
/// 0 to 220.
///
/// The slider paints itself in colours that the skin supplies. No setter repaints: call update()
/// after changing a slider that is shown.
class YVGUI_EXPORT YvRangeSlider : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor HandleNormal READ GetHandleNormal WRITE SetHandleNormal)
    Q_PROPERTY(QColor HandlePress READ GetHandlePress WRITE SetHandlePress)
    Q_PROPERTY(QColor HandleHover READ GetHandleHover WRITE SetHandleHover)
    Q_PROPERTY(QColor HandleDisable READ GetHandleDisable WRITE SetHandleDisable)
    Q_PROPERTY(QColor HandleBorder READ GetHandleBorder WRITE SetHandleBorder)
    Q_PROPERTY(QColor LineBG READ GetLineBG WRITE SetLineBG)
    Q_PROPERTY(QColor LineSelected READ GetLineSelected WRITE SetLineSelected)
    Q_PROPERTY(QColor Tick READ GetTick WRITE SetTick)
    Q_PROPERTY(QColor NumberNormal READ GetNumberNormal WRITE SetNumberNormal)
    Q_PROPERTY(QColor NumberPress READ GetNumberPress WRITE SetNumberPress)
    Q_PROPERTY(QColor NumberHover READ GetNumberHover WRITE SetNumberHover)
    Q_PROPERTY(QColor NumberDisable READ GetNumberDisable WRITE SetNumberDisable)
    Q_PROPERTY(int fontSize READ GetBodySize WRITE SetBodySize)

public:
    /// How near the user may drag the handles. With any other value they do not move.
    enum HandleMovementMode : int {
        HandlesMayMeet = 0,
        HandlesKeepApart = 1,
    };

    explicit YvRangeSlider(QWidget* parent);
    ~YvRangeSlider() override;

    /// Clamps the selection to the new range, and signals if that changed it. A reversed range is ignored.
    void SetRange(int min, int max);
    int MinRange() const;
    int MaxRange() const;

    /// Selects \a min to \a max as given, even outside the range or reversed, and always signals.
    void SetValue(int min, int max);
    int MinValue() const;
    int MaxValue() const;

    /// The handle that the last press took: 0 none, 1 the minimum's, 2 the maximum's.
    int SelectedMinOrMax() const;

    /// \name Tick marks
    ///@{
    /// In values; 10 by default. Ignored unless from 1 to MaxRange().
    void SetTickInterval(int interval);
    int TickInterval() const;
    void SetTickVisible(bool visible);
    bool TickVisible() const;
    void SetTickHeight(int height);
    /// Moves the marks down by \a distance pixels.
    void SetTickDistance(int distance);
    ///@}

    /// \name Handles
    ///@{
    /// Note the order; 16 high and 12 wide by default.
    void SetHandleSize(int height, int width);
    /// Raises the handles by \a offset pixels.
    void SetHandleOffset(int offset);
    void SetHandleMovementMode(HandleMovementMode mode);
    ///@}

    /// \name What the skin sets
    ///@{
    void SetHandleNormal(const QColor& color);
    QColor GetHandleNormal() const;
    void SetHandlePress(const QColor& color);
    QColor GetHandlePress() const;
    void SetHandleHover(const QColor& color);
    QColor GetHandleHover() const;
    void SetHandleDisable(const QColor& color);
    QColor GetHandleDisable() const;
    void SetHandleBorder(const QColor& color);
    QColor GetHandleBorder() const;
    void SetLineBG(const QColor& color);
    QColor GetLineBG() const;
    void SetLineSelected(const QColor& color);
    QColor GetLineSelected() const;
    void SetTick(const QColor& color);
    QColor GetTick() const;
    void SetNumberNormal(const QColor& color);
    QColor GetNumberNormal() const;
    void SetNumberPress(const QColor& color);
    QColor GetNumberPress() const;
    void SetNumberHover(const QColor& color);
    QColor GetNumberHover() const;
    void SetNumberDisable(const QColor& color);
    QColor GetNumberDisable() const;
    /// The pixel size of the numbers. With 0 they are in the widget's font.
    void SetBodySize(const int& size);
    int GetBodySize() const;
    ///@}

    /// The x of a handle's left edge at \a value, as of the last layout.
    int Value2Pos(int value) const;
    int Pos2Value(int x) const;

    /// Lays the slider out for its present size, as each paint does.
    void UpdateSize();
    /// Brings the tick marks up to date.
    void UpdateTickInfo();
    /// Paints the whole slider, and makes the handles hittable where they now are.
    void PaintSlider(QPainter* painter);
    void PaintColorRect(QRect rect, QColor color, QPainter* painter);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The selection was set, clamped or dragged. A drag may report the same values again.
    void sgnValueChanged(int min, int max);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const std::unique_ptr<class YvRangeSliderPrivate> m_d;
};

} // namespace YVGUI
