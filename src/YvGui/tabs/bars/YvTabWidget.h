#pragma once

#include <YvGui/Export.h>

#include <QTabWidget>

namespace YVGUI {

/// A QTabWidget with a YvTabBar. While that has its second-level look, a line runs under the whole row.
class YVGUI_EXPORT YvTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit YvTabWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace YVGUI
