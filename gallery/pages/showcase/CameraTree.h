#pragma once

#include <QWidget>

namespace Gallery {

/// The site's cameras by building, under a search field.
class CameraTree : public QWidget
{
    Q_OBJECT

public:
    explicit CameraTree(QWidget* parent = nullptr);

signals:
    void SignalCameraChosen(int camera);
};

} // namespace Gallery
