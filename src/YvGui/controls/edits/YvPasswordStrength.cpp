/*
 * Shows a level by giving three labels in a row the same style property; their object names let a
 * style sheet tell them apart. SetStrength() keeps the level as given, and GetStrength() returns
 * it unchanged.
 */
#include <YvGui/controls/edits/YvPasswordStrength.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QLabel>

namespace YVGUI {

namespace {

constexpr int kBarHeight = 4;

} // namespace

class YvPasswordStrengthPrivate
{
public:
    int m_strength = 0;
    QVector<QLabel*> m_segments;
};

YvPasswordStrength::YvPasswordStrength(QWidget* parent)
    : QFrame(parent)
    , m_d(std::make_unique<YvPasswordStrengthPrivate>())
{
    QHBoxLayout* row = MakeRow("", this, YvStyleConfigMgr::Instance().GetSpacing03());
    for (const char* name : {"m_pLevel0Lab", "m_pLevel1Lab", "m_pLevel2Lab"}) {
        m_d->m_segments << MakeNamed<QLabel>(name, this);
        row->addWidget(m_d->m_segments.last());
    }
    setFixedHeight(kBarHeight);
}

YvPasswordStrength::~YvPasswordStrength() = default;

void YvPasswordStrength::SetStrength(int level)
{
    // Spares the segments a needless restyling when typing does not change the level.
    if (level == m_d->m_strength)
        return;

    m_d->m_strength = level;
    // Level 2 sets "2" on all three segments. Level 0 or 7 sets a null string instead, which
    // clears a level shown before.
    const bool known = level >= 1 && level <= m_d->m_segments.size();
    for (QLabel* segment : qAsConst(m_d->m_segments))
        SetStyleProperty(segment, "PasswordLevel", known ? QString::number(level) : QString());
}

int YvPasswordStrength::GetStrength() const
{
    return m_d->m_strength;
}

} // namespace YVGUI

#include "moc_YvPasswordStrength.cpp"
