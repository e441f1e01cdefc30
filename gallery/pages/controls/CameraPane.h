#pragma once

#include "../SampleScenes.h"

#include <QPainter>
#include <QWidget>

namespace Gallery {

/// A still of one camera that fills the widget.
class CameraPane : public QWidget
{
public:
    explicit CameraPane(int camera, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_camera(camera)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintSampleScene(painter, rect(), m_camera, {}, SceneCaption::Hidden);
    }

private:
    const int m_camera;
};

} // namespace Gallery
