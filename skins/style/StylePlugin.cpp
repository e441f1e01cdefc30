#include "SkinStyle.h"

#include <QStylePlugin>

namespace YVGUI {

class StylePlugin : public QStylePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "StylePlugin.json")

public:
    QStyle* create(const QString& key) override
    {
        // QStyleFactory passes the key in lower case.
        return key.compare(QLatin1String("YvStyle_Plugin"), Qt::CaseInsensitive) == 0 ? new SkinStyle : nullptr;
    }
};

} // namespace YVGUI

#include "StylePlugin.moc"
