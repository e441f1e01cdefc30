#pragma once

#include <YvGui/controls/buttons/YvPushButton.h>

namespace YVGUI {

/// A translucent icon button that floats over a picture or a video.
class YVGUI_EXPORT YvFloatButton : public YvPushButton
{
    Q_OBJECT

public:
    explicit YvFloatButton(QWidget* parent = nullptr);
    explicit YvFloatButton(const QString& text, QWidget* parent = nullptr);
    YvFloatButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

    /// A rounded rectangle of 40 by 32 pixels, which is the default.
    void SetRectStyle();
    /// A circle of 42 pixels.
    void SetCircleStyle();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InitPainterAttr();
    void SetShape(bool circle);
    void PaintCircle();
    static QColor GetBackgroundColor(QStyle::State state);

    bool m_circle = false;
};

} // namespace YVGUI
