#pragma once

#include <YvGui/Export.h>

#include <QUiLoader>

namespace YVGUI {

/// Loads designer forms whose widgets are promoted to YVGUI::YvLineEdit, YVGUI::YvCheckBox,
/// YVGUI::YvComboBox or YVGUI::YvPushButton. Every other class is left to Qt's loader.
class YVGUI_EXPORT YvUiLoader : public QUiLoader
{
    Q_OBJECT

public:
    explicit YvUiLoader(QObject* parent = nullptr);

    QWidget* createWidget(const QString& className, QWidget* parent = nullptr, const QString& name = {}) override;
};

} // namespace YVGUI
