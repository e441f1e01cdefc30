#pragma once

#include <YvGui/dialogs/window/YvWindowGeometryFactory.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// The title bar of a frameless window: dragging it moves the window that it sits in.
///
/// It also hides the window's upper border from the pointer, so it reports drags that start within
/// 15 pixels of its top and sides, for the window to resize itself. That needs mouse tracking.
class YVGUI_EXPORT YvBaseWindowTitle : public QWidget, public YvWindowGeometryFactory
{
    Q_OBJECT

public:
    /// The resize zones of a window, clockwise. A title bar lacks the three at the bottom.
    enum WindowStretchRectState : int {
        NoStretchRect = 0,
        TopLeftRect = 1,
        TopRect = 2,
        TopRightRect = 3,
        RightRect = 4,
        BottomRightRect = 5,
        BottomRect = 6,
        BottomLeftRect = 7,
        LeftRect = 8,
    };

    explicit YvBaseWindowTitle(QWidget* parent = nullptr);
    ~YvBaseWindowTitle() override;

    /// Whether drags move the window and are reported, as they are by default.
    void SetOpenWidgetMoveEnable(bool enable);
    /// Whether a double-click maximises and restores the window; off by default.
    void SetOpenDoubleClickEnable(bool enable);
    /// Whether only the two corners report drags; off by default.
    void SetStretchByCorner(bool cornersOnly);
    /// Fits the zones to the current size. Otherwise that happens only when the bar is shown.
    void CalculateCurrentStrechRect();

signals:
    /// The bar was resized, or one of its slots has acted on the window.
    void SignalWndSizeStatusChanged();
    /// A drag began in \a zone, a WindowStretchRectState.
    void SignalStartTitleStretch(int zone, const QPoint& globalPosition);
    void SignalTitleStretching(const QPoint& globalPosition);
    void SignalEndTitleStretch();

public slots:
    /// Does what a double-click would.
    void OnImitateDoubleClick();
    void OnShowMinimized();
    void OnShowMaximized();
    void OnShowNormal();
    /// Restores a maximised or full-screen window, and maximises any other.
    void OnShowMaxOrNormal();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    /// The zone under \a position.
    WindowStretchRectState getCurrentStretchState(QPoint position) const;
    /// Shows the cursor of \a zone.
    void updateMouseStyle(WindowStretchRectState zone);

private:
    void EnterZone(WindowStretchRectState zone);
    void ReportWindowState();

    const std::unique_ptr<class YvBaseWindowTitlePrivate> m_d;
};

} // namespace YVGUI
