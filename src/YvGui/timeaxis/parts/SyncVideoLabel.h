#pragma once

#include <YvGui/Export.h>

#include <QLabel>

namespace YVGUI {

/// The information mark after the caption of YvTimeAxisKp's sub-axis. The skin supplies its image.
class YVGUI_EXPORT SyncVideoLabel : public QLabel
{
    Q_OBJECT

public:
    explicit SyncVideoLabel(QWidget* parent = nullptr);

signals:
    /// The pointer moved over the label, with or without a button held.
    void sgnLabelMouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace YVGUI
