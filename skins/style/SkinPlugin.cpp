#include <QObject>
#include <QtPlugin>

namespace YVGUI {

/// Makes a skin's library acceptable to QPluginLoader. It is never instantiated.
class SkinPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "YvGui.Skin/1")
};

} // namespace YVGUI

#include "SkinPlugin.moc"
