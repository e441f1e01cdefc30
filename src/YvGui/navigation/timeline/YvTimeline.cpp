/*
 * Shows the entries in a scroll area and keeps a keyed list of them beside the layout. Both ways
 * of adding end in Append(), which builds the entry, puts it into the column and lists it.
 * Deleting goes through the list, by key or for all at once.
 */
#include <YvGui/navigation/timeline/YvTimeline.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/KeyedRows_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/containers/ScrollBars_p.h>

#include <QScrollArea>
#include <QScrollBar>

namespace YVGUI {

namespace {

constexpr QSize kFormSize(229, 381);
constexpr QSize kContentsSize(227, 379);
constexpr int kEntrySpacing = 4;

/// Nothing in the entries takes the focus, so the keys scroll them here, while there is anything to scroll.
void TakeFocusWhileScrollable(QScrollArea& area)
{
    TrackTabFocusAsRing(area);
    QScrollBar* bar = area.verticalScrollBar();
    const auto follow = [&area, bar] {
        area.setFocusPolicy(bar->maximum() > bar->minimum() ? Qt::StrongFocus : Qt::NoFocus);
    };
    QObject::connect(bar, &QScrollBar::rangeChanged, &area, follow);
    // The signal comes only when the range changes, so the initial state is set by hand.
    follow();
}

} // namespace

class YvTimelinePrivate
{
public:
    explicit YvTimelinePrivate(QWidget* owner);

    void Append(const SingleTimelineParam& param);

    QVBoxLayout* const m_column = MakeColumn("verLayoutTimeline", nullptr, kEntrySpacing);
    KeyedRows<YvSingleTimeline> m_entries;
};

YvTimelinePrivate::YvTimelinePrivate(QWidget* owner)
{
    auto* area = MakeNamed<QScrollArea>("scrollArea", owner);
    area->setWidgetResizable(true);
    InstallScrollBars(area);
    TakeFocusWhileScrollable(*area);
    MakeColumn("verticalLayout", owner)->addWidget(area);

    auto* contents = MakeNamed<QWidget>("scrollAreaWidgetContents", area);
    contents->resize(kContentsSize);
    QVBoxLayout* layout = MakeColumn("verticalLayout_3", contents);
    layout->addLayout(m_column);
    // Spare height would otherwise go between the entries, and break the line.
    layout->addStretch();
    area->setWidget(contents);
}

void YvTimelinePrivate::Append(const SingleTimelineParam& param)
{
    // The column has no parent of its own. It finds the contents widget only because the
    // constructor has nested it in that widget's layout.
    auto* entry = new YvSingleTimeline(m_column->parentWidget());
    entry->SetSingleTimelineInfo(param);
    AppendShown(m_column, entry);
    m_entries.Append(entry);
}

YvTimeline::YvTimeline(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvTimelinePrivate>(this))
{
    SetUpForm(this, "YvTimeline", kFormSize, tr("Timeline"));
}

YvTimeline::~YvTimeline()
{
    // This runs while m_d still exists. The remaining child widgets are deleted only later, in the
    // base class.
    ClearAll();
}

void YvTimeline::AddTimelineInfo(SingleTimelineParam param)
{
    // The entry already listed wins and is not updated. Adding "a" twice leaves the first, while
    // SetTimelineInfo() skips this test and would show both.
    if (!m_d->m_entries.Find(param.strId))
        m_d->Append(param);
}

void YvTimeline::SetTimelineInfo(std::vector<SingleTimelineParam> params)
{
    ClearAll();
    for (const SingleTimelineParam& param : params)
        m_d->Append(param);
}

void YvTimeline::DelTimelineInfo(QString strId)
{
    m_d->m_entries.Delete(strId);
}

void YvTimeline::ClearAll()
{
    m_d->m_entries.DeleteAll();
}

} // namespace YVGUI

#include "moc_YvTimeline.cpp"
