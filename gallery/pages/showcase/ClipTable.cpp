/*
 * Collects the clips of a day for a set of cameras, sorts them by start and shows them a page at a
 * time. Load fills m_clips, and ShowPage rebuilds the rows from it whenever the pager changes
 * page. A click sends the start of the clip in that row.
 */
#include "ClipTable.h"

#include "../SampleRecordings.h"
#include "../SampleScenes.h"

#include <YvGui/navigation/pagers/YvNumberPageCtrl.h>
#include <YvGui/views/model/YvStandardItemModel.h>
#include <YvGui/views/tables/YvTableView.h>

#include <QHeaderView>
#include <QVBoxLayout>

using namespace YVGUI;

namespace Gallery {

namespace {

constexpr int kClipsPerPage = 20;
// Set on the first column alone, so a click on another column goes through its sibling there.
constexpr int kStartRole = Qt::UserRole + 1000;
constexpr int kRowsAtLeast = 4;

} // namespace

ClipTable::ClipTable(QWidget* parent)
    : QWidget(parent)
    , m_rows(new YvStandardItemModel(this))
    , m_table(new YvTableView(this))
    , m_pager(new YvNumberPageCtrl(this))
{
    for (const auto& [title, width] : {std::pair("Time", 88), std::pair("Camera", 116), std::pair("Event", 80)}) {
        auto* column = new CStandardItem(title);
        column->setData(width, struTreeViewData::HeaderWidthRole);
        // The column count grows with each header set, so the next title lands in the next column.
        m_rows->setHorizontalHeaderItem(m_rows->columnCount(), column);
    }
    m_table->setModel(m_rows);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_table, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        emit SignalClipChosen(index.siblingAtColumn(0).data(kStartRole).toLongLong());
    });

    m_pager->SetCustomPageSizeList({kClipsPerPage});
    m_pager->SetPageSizeWgtVisible(false);
    m_pager->SetTotalCountVisible(false);
    connect(m_pager, &YvNumberPageCtrl::SignalCurrentPageChanged, this, &ClipTable::ShowPage);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(8);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_pager);
}

void ClipTable::Load(const Cameras& cameras, const QDate& day)
{
    m_clips.clear();
    for (const int camera : cameras) {
        // The first kind is the scheduled recording, which is no event.
        for (int kind = 1; kind < static_cast<int>(RecordKinds().size()); ++kind) {
            for (const Interval& clip : SampleRecordings(camera, day, RecordKinds()[kind].type))
                m_clips.push_back({clip.start, camera, kind});
        }
    }
    // Stable, so clips that start together stay in the order of the cameras, and then of the
    // kinds.
    std::stable_sort(m_clips.begin(), m_clips.end(), [](const Clip& a, const Clip& b) { return a.start < b.start; });

    m_pager->SetCurrentPage(1);
    m_pager->SetTotalCount(static_cast<int>(m_clips.size()));
    // Called directly, so that the rows are new whichever page was current before. It also comes
    // before the height below, which measures row 0.
    ShowPage(1);
    // Tall enough for a few clips.
    if (m_rows->rowCount() > 0)
        m_table->setMinimumHeight(2 * m_table->frameWidth() + m_table->header()->sizeHint().height()
                                  + kRowsAtLeast * m_table->sizeHintForRow(0));
}

void ClipTable::ShowPage(int page)
{
    // Drops the rows and keeps the headers, which clear() would remove as well.
    m_rows->setRowCount(0);
    const int end = std::min(page * kClipsPerPage, static_cast<int>(m_clips.size()));
    // Pages count from 1: with 45 clips, page 3 shows clips 40 to 44. Page 0 and pages past the
    // end leave the table empty.
    for (int i = std::max(0, page - 1) * kClipsPerPage; i < end; ++i) {
        const Clip& clip = m_clips[i];
        auto* time = new CStandardItem(QDateTime::fromMSecsSinceEpoch(clip.start).toString("hh:mm:ss"));
        time->setData(clip.start, kStartRole);
        m_rows->appendRow(
            {time, new CStandardItem(SampleSceneName(clip.camera)), new CStandardItem(RecordKinds()[clip.kind].name)});
    }
    m_table->scrollToTop();
}

} // namespace Gallery

#include "moc_ClipTable.cpp"
