#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// Shows one picture, which the user can drag and zoom; see YvImageGraphicsItem.
class YVGUI_EXPORT YvImageGraphView : public QWidget
{
    Q_OBJECT

public:
    explicit YvImageGraphView(QWidget* parent = nullptr);
    ~YvImageGraphView() override;

    /// Shows \a pixmap centred and at its own size, even if that is larger than the widget.
    void SetPixmap(const QPixmap& pixmap);
    /// Undoes all dragging and zooming.
    void ResetOrignalImage();

    /// Makes the picture a tenth \e smaller.
    void ZoomInImage();
    /// Makes the picture a tenth \e larger.
    void ZoomOutImage();

private:
    const std::unique_ptr<class YvImageGraphViewPrivate> m_d;
};

} // namespace YVGUI
