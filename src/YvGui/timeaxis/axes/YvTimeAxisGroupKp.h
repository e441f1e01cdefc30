#pragma once

#include <YvGui/Export.h>

#include <QObject>

#include <memory>
#include <vector>

namespace YVGUI {

class YvTimeAxisKp;

/// Keeps several axes at one zoom step: when one of them has finished a zoom, the others jump to its
/// step, each around its own last zoom anchor. The group does not own them; one that is destroyed leaves it.
class YVGUI_EXPORT YvTimeAxisGroupKp : public QObject
{
    Q_OBJECT

public:
    explicit YvTimeAxisGroupKp(QObject* parent = nullptr);
    ~YvTimeAxisGroupKp() override;

    /// Ignores null. A member moves to the end.
    void AddTimeAxis(YvTimeAxisKp* axis);
    void RemoveTimeAxis(YvTimeAxisKp* axis);
    void ClearTimeAxis();
    /// Replaces the members.
    void SetTimeAxis(std::vector<YvTimeAxisKp*> axes);

    /// Gives all other members the step of \a source. They emit nothing.
    void DoSyncScale(YvTimeAxisKp* source);

protected slots:
    void OnTimeAxiscStepChange();

private:
    const std::unique_ptr<class YvTimeAxisGroupKpPrivate> m_d;
};

} // namespace YVGUI
