#pragma once

#include <YvGui/Export.h>
#include <YvGui/navigation/timeline/YvSingleTimeline.h>

#include <QWidget>

#include <memory>
#include <vector>

namespace YVGUI {

/// A scrolling column of events, in the order in which the host adds them. Keys are case-sensitive.
///
/// The timeline does not know which entry is the last: the host sets SingleTimelineParam::bEndMode.
class YVGUI_EXPORT YvTimeline : public QWidget
{
    Q_OBJECT

public:
    explicit YvTimeline(QWidget* parent = nullptr);
    ~YvTimeline() override;

    /// Appends an entry, unless its key is listed already.
    void AddTimelineInfo(SingleTimelineParam param);
    /// Replaces all entries. Here keys may repeat.
    void SetTimelineInfo(std::vector<SingleTimelineParam> params);
    /// Deletes the first entry with \a strId, unless that is empty.
    void DelTimelineInfo(QString strId);
    void ClearAll();

private:
    const std::unique_ptr<class YvTimelinePrivate> m_d;
};

} // namespace YVGUI
