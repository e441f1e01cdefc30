#include <YvGui/common/NativeEventReaders_p.h>

#include <YvGui/platform/NativeEvents_p.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace YVGUI::NativeEventReaders {

namespace {

constexpr int kStages = int(Stage::Withhold) + 1;

class Filter : public QObject, public QAbstractNativeEventFilter
{
public:
    struct Entry
    {
        const QObject* key;
        Reader reader;
        /// Removes the entry when its key is destroyed.
        QMetaObject::Connection removal;
    };
    using Entries = std::vector<Entry>;

    explicit Filter(QCoreApplication* application)
        : QObject(application)
    {
        // Removed by the base's destructor.
        application->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* /*result*/) override
    {
        bool withheld = false;
        for (int stage = 0; stage < kStages; ++stage) {
            for (const Entry& entry : m_stages[stage]) {
                // Only a withholding reader keeps an event from Qt; the others' answers are not asked for.
                const bool keep = entry.reader(eventType, message);
                withheld = withheld || (keep && stage == int(Stage::Withhold));
            }
        }
        return withheld;
    }

    /// The entry of \a key and its stage's list; a null list where \a key has none.
    std::pair<Entries*, Entries::iterator> Find(const QObject* key)
    {
        for (Entries& entries : m_stages) {
            const auto entry =
                std::find_if(entries.begin(), entries.end(), [key](const Entry& each) { return each.key == key; });
            if (entry != entries.end())
                return {&entries, entry};
        }
        return {nullptr, {}};
    }

    std::array<Entries, kStages> m_stages;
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

bool Add(const QObject* key, Stage stage, Reader reader)
{
    Filter* filter = TheFilter(true);
    if (!filter || !key || !reader || filter->Find(key).first)
        return false;
    const QMetaObject::Connection removal = QObject::connect(key, &QObject::destroyed, filter, [key] { Remove(key); });
    filter->m_stages[int(stage)].push_back(Filter::Entry{key, std::move(reader), removal});
    return true;
}

void Remove(const QObject* key)
{
    Filter* filter = TheFilter(false);
    if (!filter)
        return;
    const auto [entries, entry] = filter->Find(key);
    if (!entries)
        return;
    QObject::disconnect(entry->removal);
    entries->erase(entry);
}

bool FollowNativeWindow(const QWidget* window, WId& native)
{
    const WId now = NativeWindowNow(window);
    const bool renewed = now && now != native;
    native = now;
    return renewed;
}

} // namespace YVGUI::NativeEventReaders
