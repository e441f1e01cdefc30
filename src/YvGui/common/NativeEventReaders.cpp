#include <YvGui/common/NativeEventReaders_p.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>

#include <map>
#include <utility>

namespace YVGUI::NativeEventReaders {

namespace {

class Filter : public QObject, public QAbstractNativeEventFilter
{
public:
    struct Entry
    {
        Reader reader;
        /// Removes the entry when its key is destroyed.
        QMetaObject::Connection removal;
    };

    explicit Filter(QCoreApplication* application)
        : QObject(application)
    {
        // Removed by the base's destructor.
        application->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* /*result*/) override
    {
        for (const auto& [key, entry] : m_entries)
            entry.reader(eventType, message);
        return false;
    }

    std::map<const QObject*, Entry> m_entries;
};

/// Made with the first reader, and gone with the application.
Filter* TheFilter(bool make)
{
    static QPointer<Filter> filter;
    if (!filter && make && QCoreApplication::instance())
        filter = new Filter(QCoreApplication::instance());
    return filter;
}

} // namespace

bool Add(const QObject* key, Reader reader)
{
    Filter* filter = TheFilter(true);
    if (!filter || !key || !reader || filter->m_entries.count(key))
        return false;
    const QMetaObject::Connection removal = QObject::connect(key, &QObject::destroyed, filter, [key] { Remove(key); });
    filter->m_entries.emplace(key, Filter::Entry{std::move(reader), removal});
    return true;
}

void Remove(const QObject* key)
{
    Filter* filter = TheFilter(false);
    if (!filter)
        return;
    const auto entry = filter->m_entries.find(key);
    if (entry == filter->m_entries.end())
        return;
    QObject::disconnect(entry->second.removal);
    filter->m_entries.erase(entry);
}

} // namespace YVGUI::NativeEventReaders
