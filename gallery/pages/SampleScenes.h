#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

class QPainter;

/// What the gallery's cameras see. Any number from 0 up is a camera; the places repeat, with other
/// people and vehicles in them.
namespace Gallery {

/// How many different places there are.
constexpr int kSampleScenes = 6;

/// Whether a picture carries the camera's name and the time, as a camera burns them in.
enum class SceneCaption { Shown, Hidden };

/// The place that \a camera watches, such as "Main gate".
QString SampleSceneName(int camera);

/// Fills \a target with the 16:9 view of \a camera, cropped to fit. People and vehicles move with
/// \a time, and outdoor cameras turn to infrared at night. An invalid time is one in the morning light.
void PaintSampleScene(QPainter& painter, const QRectF& target, int camera, const QDateTime& time = {},
                      SceneCaption caption = SceneCaption::Shown);

/// The same as a picture.
QImage SampleScene(int camera, const QSize& size, const QDateTime& time = {},
                   SceneCaption caption = SceneCaption::Shown);

/// The path of a JPEG file of the view, which lasts as long as the program.
QString SampleSceneFile(int camera, const QSize& size = {960, 540});

} // namespace Gallery
