/*
 * Keeps one overlay for each registered widget and gives it the current watermark. A new overlay
 * starts with the stored data, and a later change is stored, then pushed to the overlays. Entries
 * leave the table through the overlay's destroyed signal, however it dies.
 */
#include <YvGui/dialogs/status/YvWaterMarkManager.h>

#include <YvGui/dialogs/status/YvWaterMarkWidget_p.h>

#include <QHash>
#include <QPointer>

namespace YVGUI {

class YvWaterMarkManagerPrivate
{
public:
    QHash<const QWidget*, QPointer<YvWaterMarkWidget>> m_overlays;
    YvWaterMarkManager::WaterMarkData m_data;
};

YvWaterMarkManager& YvWaterMarkManager::Instance()
{
    static YvWaterMarkManager instance;
    return instance;
}

YvWaterMarkManager::YvWaterMarkManager()
    : YvWaterMarkManager(nullptr)
{
}

YvWaterMarkManager::YvWaterMarkManager(QObject* parent)
    : QObject(parent)
    , m_d(std::make_unique<YvWaterMarkManagerPrivate>())
{
}

YvWaterMarkManager::~YvWaterMarkManager() = default;

void YvWaterMarkManager::CreateWaterMarkWidget(QWidget* widget)
{
    if (!widget || m_d->m_overlays.contains(widget))
        return;

    auto* overlay = new YvWaterMarkWidget(widget, m_d->m_data);
    m_d->m_overlays.insert(widget, overlay);
    // The overlay is the widget's child, so this also forgets a widget that dies while registered.
    connect(overlay, &QObject::destroyed, this, [this, widget] { m_d->m_overlays.remove(widget); });
}

void YvWaterMarkManager::DestroyWaterMarkWidget(QWidget* widget)
{
    // An unregistered widget yields null, which delete ignores; otherwise the destroyed handler
    // drops the entry.
    delete m_d->m_overlays.value(widget);
}

void YvWaterMarkManager::SetWaterMark(WaterMarkData data)
{
    m_d->m_data = std::move(data);
    // A copy, so that registering or removing a widget during SetData() can't upset the loop;
    // overlays deleted meanwhile read as null.
    const auto overlays = m_d->m_overlays.values();
    for (const auto& overlay : overlays) {
        if (overlay)
            overlay->SetData(m_d->m_data);
    }
}

} // namespace YVGUI

#include "moc_YvWaterMarkManager.cpp"
