/*
 * Spreads the zoom step of one axis to the others in a list. Each member has one connection: its
 * end-of-zoom signal reaches the slot, which finds the sender and hands it to DoSyncScale().
 * Members are held weakly, and Members() drops destroyed ones at each access.
 */
#include <YvGui/timeaxis/axes/YvTimeAxisGroupKp.h>

#include <YvGui/timeaxis/axes/YvTimeAxisKp.h>

#include <QPointer>

namespace YVGUI {

class YvTimeAxisGroupKpPrivate
{
public:
    /// Without those that have been destroyed.
    QList<QPointer<YvTimeAxisKp>>& Members()
    {
        m_members.removeAll(nullptr);
        return m_members;
    }

private:
    QList<QPointer<YvTimeAxisKp>> m_members;
};

YvTimeAxisGroupKp::YvTimeAxisGroupKp(QObject* parent)
    : QObject(parent)
    , m_d(std::make_unique<YvTimeAxisGroupKpPrivate>())
{
}

YvTimeAxisGroupKp::~YvTimeAxisGroupKp() = default;

void YvTimeAxisGroupKp::AddTimeAxis(YvTimeAxisKp* axis)
{
    if (!axis)
        return;
    // Prevents a second entry and a second connection, which would run the slot twice per zoom.
    RemoveTimeAxis(axis);
    connect(axis, &YvTimeAxisKp::SgnScaleStepChangeEnd, this, &YvTimeAxisGroupKp::OnTimeAxiscStepChange);
    m_d->Members().append(axis);
}

void YvTimeAxisGroupKp::RemoveTimeAxis(YvTimeAxisKp* axis)
{
    // Compared as a plain pointer: a host may name an axis that it has just destroyed.
    auto& members = m_d->Members();
    const auto member = std::find(members.begin(), members.end(), axis);
    // A destroyed axis leaves here, before disconnect() would dereference it.
    if (member == members.end())
        return;
    members.erase(member);
    disconnect(axis, &YvTimeAxisKp::SgnScaleStepChangeEnd, this, &YvTimeAxisGroupKp::OnTimeAxiscStepChange);
}

void YvTimeAxisGroupKp::ClearTimeAxis()
{
    while (!m_d->Members().isEmpty())
        RemoveTimeAxis(m_d->Members().first());
}

void YvTimeAxisGroupKp::SetTimeAxis(std::vector<YvTimeAxisKp*> axes)
{
    // Nulls are skipped and repeats keep their last place: a, b, a becomes b, a.
    ClearTimeAxis();
    for (YvTimeAxisKp* axis : axes)
        AddTimeAxis(axis);
}

void YvTimeAxisGroupKp::DoSyncScale(YvTimeAxisKp* source)
{
    if (!source)
        return;
    for (YvTimeAxisKp* axis : qAsConst(m_d->Members())) {
        if (axis != source) {
            axis->SetStep(source->GetCurStep());
            // SetStep() changes the scale without requesting a repaint.
            axis->update();
        }
    }
}

void YvTimeAxisGroupKp::OnTimeAxiscStepChange()
{
    // Called other than through a signal, sender() is null and nothing happens.
    DoSyncScale(qobject_cast<YvTimeAxisKp*>(sender()));
}

} // namespace YVGUI

#include "moc_YvTimeAxisGroupKp.cpp"
