/*
 * Implements the public side of an axis with tag and lock entries, a merged sub-axis and box
 * selection. Most methods change state in the private object and then request a repaint, or leave
 * that to a later call that ends a batch. Init() resets m_own and restarts the core, while the
 * sub-axis lists of the single channels lie outside m_own. Those lists reach the display through
 * SetMergedSubAxisTimeList(), which builds one list from them.
 */
#include <YvGui/timeaxis/axes/YvTimeAxisKp_p.h>

#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/timeaxis/parts/YvPlayIndicator.h>

#include <QDebug>
#include <QFile>
#include <QStyle>

#include <cmath>

namespace YVGUI {

using namespace Axis;

namespace {

constexpr int kSyncLabelSize = 16;
constexpr int kSyncLabelGap = 5;
constexpr int kLoggedSheetLength = 100;

AxisTraits Traits()
{
    AxisTraits traits;
    traits.lastMode = TimeAxisTypes::ModeBoxSelect;
    traits.joinGap = kSecond;
    traits.stepsPerNotch = 60;
    traits.glide.startSpeed = 0.5;
    traits.bubbleBand = 32;
    traits.utilHeightAfterBubble = 32;
    traits.maskRightGrabShift = 4;
    traits.restCursor = Qt::OpenHandCursor;
    traits.dragCursor = Qt::ClosedHandCursor;
    return traits;
}

void LoadOwnStyleSheet(QWidget* axis)
{
    qDebug() << "own style sheet:" << axis->styleSheet().left(kLoggedSheetLength)
             << "styled by sheets:" << axis->style()->inherits("QStyleSheetStyle");
    // The sheet comes from the Qt resources. If it cannot be opened, the error is logged and the
    // axis keeps the sheet it has.
    QFile sheet(QStringLiteral(":/Style/CSS/TimeAxisKp.css"));
    if (sheet.open(QIODevice::ReadOnly)) {
        axis->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        qDebug() << "load success,file size:" << sheet.size();
    } else {
        qDebug() << "load faild,error:" << sheet.errorString();
    }
}

} // namespace

YvTimeAxisKp::YvTimeAxisKp(QWidget* parent)
    : BasicTimeAxis(parent)
{
    qRegisterMetaType<IntervalKp>("IntervalKp");
    // Has to exist before Init(), which writes through it at once.
    m_d = std::make_unique<YvTimeAxisKpPrivate>(this, Traits());
    connect(this, &YvTimeAxisKp::sgnUpdateBubbleInfo, this, &YvTimeAxisKp::OnUpdateBubbleInfo);
    Init(0, 1, false);
    LoadOwnStyleSheet(this);
}

YvTimeAxisKpPrivate* YvTimeAxisKp::d_func() const
{
    return static_cast<YvTimeAxisKpPrivate*>(m_d.get());
}

void YvTimeAxisKp::Init(qint64 start, qint64 end, bool gears)
{
    // Taken as a list of direct children up front, so the loop does not depend on the live child
    // list.
    const QList<QWidget*> parts = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : parts) {
        if (qobject_cast<SyncVideoLabel*>(child) || qobject_cast<YvBoxSelTimeRangeDlgKp*>(child)) {
            // deleteLater() acts only once control is back in the event loop, so hiding takes the
            // widget off the screen at once.
            child->hide();
            child->deleteLater();
        }
    }
    // Forgets the sync label discarded above, and the merged sub-axis list too. The channel lists
    // in m_mapSubAxis stay, and SetMergedSubAxisTimeList() builds the merged list from them again.
    d_func()->m_own = {};
    // A format given to SetDateTimeFormat() thus lasts until the next Init().
    d_func()->m_own.timeFormat = YvStyleConfigMgr::Instance().GetTimeFormat();
    m_d->Restart({g_scaleGearTableKp, {start, end}, gears}, {}, new YvPlayIndicatorKp(this));
}

QList<IntervalKp> YvTimeAxisKp::GetTimeList(int type) const
{
    QList<IntervalKp> list;
    const auto& segments = m_d->m_core.records.segments;
    // An unknown type yields an empty list, and find() adds no entry for it.
    if (const auto found = segments.find(type); found != segments.end()) {
        for (const Span& span : found->second.Items())
            list.append(IntervalCast<IntervalKp>(span));
    }
    return list;
}

// An invalid range is dropped without notice. No repaint is requested here: insert a batch, then
// call SortTagLockInfo(), which sorts and repaints once.
void YvTimeAxisKp::InsertTagLock(const QVariant& id, const IntervalKp& range, qint64 sortKey, qint64 tagTime, int type)
{
    if (range.valid())
        d_func()->m_own.tagLocks.Insert({type, sortKey, tagTime, IntervalCast<Span>(range), id});
}

void YvTimeAxisKp::SortTagLockInfo()
{
    d_func()->m_own.tagLocks.Sort();
    update();
}

void YvTimeAxisKp::ClearTagLock(const QVariant& id, int type)
{
    d_func()->m_own.tagLocks.Remove(id, type);
    update();
}

QList<QPair<QVariant, int>> YvTimeAxisKp::GetTagLockInfo(qint64 time) const
{
    const QPointF point(std::trunc(TimeToPos(time)), m_d->Layout().bars.top);
    QList<QPair<QVariant, int>> hits;
    for (const TagLockEntry& entry : d_func()->m_own.tagLocks.Entries()) {
        // A tag is hit by pixels, a lock by time. The tag's test point is the whole pixel of the
        // time at the top of the bars, so an icon of fixed size answers for a longer stretch of
        // time when zoomed out. For a lock, a result of 0 from contain() counts as the hit.
        // Several entries can match one time.
        if (entry.IsTag() ? d_func()->TagIconRect(entry.llTagTime).contains(point) : entry.invRange.contain(time) == 0)
            hits.append({entry.varId, entry.iType});
    }
    return hits;
}

void YvTimeAxisKp::InsertSubAxisTimeList(int channel, const QList<IntervalKp>& segments)
{
    // Collects without displaying, so that many channels can be filled before a single merge.
    if (!segments.isEmpty())
        d_func()->m_mapSubAxis[channel].Add(ToSpans(segments));
}

void YvTimeAxisKp::SetMergedSubAxisTimeList()
{
    // Rebuilt from nothing each time, so that segments of a cleared channel disappear as well.
    SpanList all;
    for (const auto& [channel, segments] : d_func()->m_mapSubAxis)
        all.Add(segments.Items());
    d_func()->m_own.subAxis = std::move(all);
    m_d->Invalidate();
}

void YvTimeAxisKp::ClearSubAxisTimeList(int channel)
{
    // The helper that clears indicators on the other axis, so a negative channel clears all of
    // them.
    ClearKey(d_func()->m_mapSubAxis, channel);
    SetMergedSubAxisTimeList();
}

void YvTimeAxisKp::ShowSubAxis(bool show)
{
    auto& own = d_func()->m_own;
    if (own.subAxisShown == show)
        return;

    own.subAxisShown = own.subAxisShownBeforeBox = show;
    // Made at the first showing and reused afterwards. The setVisible() below is needed even for a
    // new label, since a child added to a widget already on screen starts hidden.
    if (show && !own.syncLabel)
        CreateSyncVideoTipLabel();
    if (own.syncLabel)
        own.syncLabel->setVisible(show);
    // The strip serves both the sub-axis and the display name, so hiding one keeps it while the
    // other needs it. SetDisplayName() applies the same rule.
    own.nameStripShown = show || !own.displayName.isEmpty();
    m_d->Invalidate();
}

void YvTimeAxisKp::CreateSyncVideoTipLabel()
{
    const QFontMetrics metrics(ApplicationFont(RulerLook::kLabelPixelSize));
    const QPoint caption = d_func()->SubAxisNameRect().topLeft().toPoint();

    auto* label = new SyncVideoLabel(this);
    label->setFixedSize(kSyncLabelSize, kSyncLabelSize);
    // Sits just right of the caption: a text 90 pixels wide puts the label 95 pixels from the
    // caption's left edge.
    label->move(caption + QPoint(metrics.horizontalAdvance(YvTimeAxisKpPrivate::SubAxisCaption()) + kSyncLabelGap, 0));
    label->setToolTip(
        tr("Displays an overview of videos from all the channels in the view, regardless of video type."));
    connect(label, &SyncVideoLabel::sgnLabelMouseMove, this, &YvTimeAxisKp::OnSyncLabelTipMove);
    d_func()->m_own.syncLabel = label;
}

void YvTimeAxisKp::OnSyncLabelTipMove()
{
    // Moves over the label go to the label and not to the axis beneath. The axis gets an event of
    // its own, with the cursor mapped to its coordinates and no button down, so it acts as a plain
    // hover.
    const QPoint cursor = QCursor::pos();
    QMouseEvent move(QEvent::MouseMove, mapFromGlobal(cursor), cursor, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    mouseMoveEvent(&move);
}

void YvTimeAxisKp::SetDisplayName(const QString& name)
{
    auto& own = d_func()->m_own;
    // Stores the new name and compares the old one in a single step; an unchanged name needs no
    // repaint.
    if (std::exchange(own.displayName, name) == name)
        return;
    own.nameStripShown = own.subAxisShown || !name.isEmpty();
    m_d->Invalidate();
}

void YvTimeAxisKp::SetDateTimeFormat(const QString& format)
{
    m_d->UpdateIf(std::exchange(d_func()->m_own.timeFormat, format) != format);
}

void YvTimeAxisKp::SetRenderLine(qint64 seconds)
{
    d_func()->m_own.renderLineSeconds = seconds;
    update();
}

void YvTimeAxisKp::SetLongRenderLine(bool on)
{
    d_func()->m_own.longMouseLine = on;
    update();
}

qint64 YvTimeAxisKp::GetTimeInterval() const
{
    return m_d->m_core.scale.Range();
}

QRectF YvTimeAxisKp::GetTimeRegionRect() const
{
    return d_func()->TimeRegion();
}

bool YvTimeAxisKp::ConainsInPlayRegion(QPoint position) const
{
    return d_func()->PlayRegionRect().contains(position);
}

void YvTimeAxisKp::StartScaleing(bool zoomIn)
{
    // The direction, 1 or -1, stays set until StopScaleing() clears it. In plain mode none is
    // kept, but the single Scale() call below is still made.
    if (!m_d->m_core.scale.IsPlainMode())
        d_func()->m_own.continuousZoom = zoomIn ? 1 : -1;
    Scale(zoomIn);
}

void YvTimeAxisKp::StopScaleing()
{
    d_func()->m_own.continuousZoom = 0;
}

void YvTimeAxisKp::SetStep(int step)
{
    // Zooms around the last anchor and leaves the repaint to the caller, as YvTimeAxisGroupKp does
    // with update().
    m_d->m_core.scale.JumpToStep(step, m_d->m_core.zoomAnchorX);
}

void YvTimeAxisKp::_d_scale_immediately(int) {}

void YvTimeAxisKp::SetInertiaDragEnable(bool on)
{
    m_d->m_core.glideEnabled = on;
}

bool YvTimeAxisKp::InertiaDragStauts() const
{
    return m_d->m_core.glide.IsRunning();
}

bool YvTimeAxisKp::SetBoxSelRange(qint64 left, qint64 right)
{
    ModeState& mode = m_d->m_core.mode;
    // Outside ModeBoxSelect the range is left alone, and the result tells the caller so.
    if (mode.Is(ModeBoxSelect))
        mode.box = {left, right};
    return mode.Is(ModeBoxSelect);
}

qint64 YvTimeAxisKp::GetBoxSelLeftTime() const
{
    return m_d->m_core.mode.box.start;
}

qint64 YvTimeAxisKp::GetBoxSelRightTime() const
{
    return m_d->m_core.mode.box.end;
}

void YvTimeAxisKp::SetBoxSelRangeTimeLimit(qint64 limit)
{
    // Accepts kNone besides limits from 1 up. Any other value, such as 0, is logged and the
    // previous limit stays in force.
    if (limit >= 1 || limit == YvTimeAxisKpPrivate::kNone)
        d_func()->m_own.longestBox = limit;
    else
        qDebug("tLimitRange is illegal");
}

void YvTimeAxisKp::GotoBoxSelLeftTime()
{
    d_func()->GoToBoxEdge(Edge::Left);
}

void YvTimeAxisKp::GotoBoxSelRightTime()
{
    d_func()->GoToBoxEdge(Edge::Right);
}

void YvTimeAxisKp::OnUpdateBubbleInfo(const BubbleInfoMap& bubbles)
{
    m_d->ShowBubbles(bubbles);
}

} // namespace YVGUI

#include "moc_YvTimeAxisKp.cpp"
