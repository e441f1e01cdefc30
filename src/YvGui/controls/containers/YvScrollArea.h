#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

class YvScrollAreaPrivate;

/// Scrolls one content widget, which may hold native windows such as video panes.
///
/// The content is enlarged to fill the viewport, and never shrunk. Qt cannot clip a native window,
/// so the parent of each window container (QWidget::createWindowContainer()) in the content must
/// do that itself. It declares two slots, which are called after every scroll and resize:
/// \code
/// void DelRegion(int index);              // always first, with -1: forget all clipping
/// void AddClipRegionRect(QRegion hidden); // what has left the viewport at the top or left,
///                                         // in the native window's coordinates
/// \endcode
class YVGUI_EXPORT YvScrollArea : public QWidget
{
    Q_OBJECT

public:
    explicit YvScrollArea(QWidget* parent = nullptr);
    ~YvScrollArea() override;

    /// Takes \a widget as the content and deletes the former one. Null is ignored. The bars follow
    /// at the next update.
    void SetWidget(QWidget* widget);

    /// \name When the bars show
    /// As needed by default; a change takes effect at the next update. Along an axis whose bar is
    /// always off, the content's children that hold native windows are sized to the viewport.
    ///@{
    void SetVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy);
    void SetHorizontalScrollBarPolicy(Qt::ScrollBarPolicy policy);
    ///@}

    /// The pixels that one wheel event scrolls, whatever its angle; 20 by default.
    void SetWheelStep(int step);

    /// Brings content and bars up to date. Call it after resizing the content.
    void UpdateScrollArea();

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
    /// Moves the vertical bar or, if that is hidden, the horizontal one. The parent gets the event too.
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnScrolled(int value);

private:
    const std::unique_ptr<YvScrollAreaPrivate> m_d;
    Q_DECLARE_PRIVATE_D(m_d, YvScrollArea)
};

} // namespace YVGUI
