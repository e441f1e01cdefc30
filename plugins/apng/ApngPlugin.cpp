#include "ApngHandler.h"

#include <QImageIOPlugin>

namespace Png {

class ApngPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "ApngPlugin.json")

public:
    /// Unless asked for by name, this reader leaves still images to Qt's own.
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override
    {
        constexpr qint64 kProbeSize = 4096;

        const bool detected =
            format.isEmpty() && device && device->isReadable() && AnnouncesAnimation(device->peek(kProbeSize));
        return format == "apng" || detected ? CanRead : Capabilities();
    }

    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override
    {
        auto* handler = new ApngHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

} // namespace Png

#include "ApngPlugin.moc"
