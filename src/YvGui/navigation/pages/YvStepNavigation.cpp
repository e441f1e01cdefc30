/*
 * Builds the row of steps and shows which one is current through their statuses. A click reaches
 * OnSignalStepButtonClicked() as the step's index, is dropped there while clicks are off, and
 * otherwise goes through SetButtonChecked(), which restyles the row and then tells the host. The
 * current index is not stored: each change works out the status of every step afresh from the
 * index passed in. The position in m_steps is what the public methods take as index.
 */
#include <YvGui/navigation/pages/YvStepNavigation.h>

#include <YvGui/common/Boxes_p.h>

#include <QPushButton>

namespace YVGUI {

namespace {

constexpr int kGap = 6;
constexpr QSize kPlainStepSize(200, 60);

// The current step is tested first, so it looks selected even where clicks are off. With 4 steps
// and current 2 this gives done, done, selected, normal, or without clicks not clickable for 0, 1
// and 3.
YvSingleStepNavigation::Status StatusOf(int index, int current, bool clickable)
{
    if (index == current)
        return YvSingleStepNavigation::StatusSelected;
    if (!clickable)
        return YvSingleStepNavigation::StatusNotClickable;
    return index < current ? YvSingleStepNavigation::StatusDone : YvSingleStepNavigation::StatusNormal;
}

/// A row that does not answer clicks leaves a step nothing to do from the keyboard.
void SetClickable(YvSingleStepNavigation& step, bool clickable)
{
    // The number button is found by its object name, which must stay "btnSteps" for this to have
    // an effect.
    if (auto* number = step.findChild<QPushButton*>(QStringLiteral("btnSteps")))
        number->setFocusPolicy(clickable ? Qt::StrongFocus : Qt::NoFocus);
}

} // namespace

class YvStepNavigationPrivate
{
public:
    QVector<YvSingleStepNavigation*> m_steps;
    bool m_clickable = true;
};

YvStepNavigation::YvStepNavigation(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvStepNavigationPrivate>())
{
    MakeRow("horizontalLayout", this, kGap, {kGap, kGap, kGap, kGap});
}

YvStepNavigation::~YvStepNavigation() = default;

void YvStepNavigation::CreateStepNavigation(std::vector<SingleStepNavigationParam> params)
{
    // Later, because one of them may be reporting a click just now.
    const auto oldSteps = std::exchange(m_d->m_steps, {});
    for (YvSingleStepNavigation* step : oldSteps) {
        // An old step lives on until the event loop deletes it, and must not report its index to
        // the new row meanwhile.
        step->disconnect(this);
        step->hide();
        layout()->removeWidget(step);
        step->deleteLater();
    }

    for (SingleStepNavigationParam& param : params) {
        auto* step = new YvSingleStepNavigation(this);
        connect(step, &YvSingleStepNavigation::SignalStepButtonClicked, this,
                &YvStepNavigation::OnSignalStepButtonClicked);
        // The row's own setting replaces whatever the caller put here.
        param.bClickable = m_d->m_clickable;
        SetClickable(*step, param.bClickable);
        step->SetSingleStepNavigationInfo(param);
        layout()->addWidget(step);
        m_d->m_steps.append(step);
    }
}

void YvStepNavigation::CreateStepButton(const QVector<QString>& titles, bool)
{
    std::vector<SingleStepNavigationParam> params(titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        params[i].iIndex = i;
        params[i].bSelected = i == 0;
        params[i].bHideLine = i == titles.size() - 1;
        params[i].strTitle = titles[i];
    }
    CreateStepNavigation(std::move(params));
    // The size comes after the steps, because the height is set on those that exist. Three titles
    // make a row 600 wide.
    SetStepNavigationWidth(titles.size() * kPlainStepSize.width());
    SetStepNavigationHeight(kPlainStepSize.height());
}

void YvStepNavigation::SetStepNavigationChecked(int current)
{
    // value() yields null for a negative index as well as for one past the end.
    if (!m_d->m_steps.value(current))
        return;
    for (int i = 0; i < m_d->m_steps.size(); ++i)
        m_d->m_steps[i]->SetSingleStepNavigationStatus(StatusOf(i, current, m_d->m_clickable));
}

void YvStepNavigation::SetButtonChecked(int index)
{
    if (!m_d->m_steps.value(index))
        return;
    // The row is up to date before the host hears of it, and nothing is touched after the signal,
    // so a slot may replace the steps.
    SetStepNavigationChecked(index);
    emit SignalStepButtonClicked(index);
}

void YvStepNavigation::SetButtonResponseClicked(bool respond)
{
    m_d->m_clickable = respond;
    for (YvSingleStepNavigation* step : qAsConst(m_d->m_steps))
        SetClickable(*step, respond);
}

void YvStepNavigation::SetButtonVisible(int index, bool visible)
{
    if (YvSingleStepNavigation* step = m_d->m_steps.value(index))
        step->setVisible(visible);
}

QString YvStepNavigation::GetTitleByIndex(int index) const
{
    const YvSingleStepNavigation* step = m_d->m_steps.value(index);
    return step ? step->GetSingleStepNavigationTitle() : QString();
}

void YvStepNavigation::ModifyTitleByIndex(int index, const QString& title)
{
    if (YvSingleStepNavigation* step = m_d->m_steps.value(index))
        step->ModifyTitle(title);
}

void YvStepNavigation::SetButtonFixWidth(const std::vector<int>& widths)
{
    // The shorter list decides: two widths for four steps fix steps 0 and 1 only.
    for (int i = 0; i < qMin(int(widths.size()), m_d->m_steps.size()); ++i)
        m_d->m_steps[i]->setFixedWidth(widths[i]);
}

void YvStepNavigation::SetStepNavigationHeight(int height)
{
    // Steps created later do not inherit this height.
    for (YvSingleStepNavigation* step : qAsConst(m_d->m_steps))
        step->setFixedHeight(height);
}

void YvStepNavigation::SetStepNavigationWidth(int width)
{
    setFixedWidth(width);
}

void YvStepNavigation::SetMaxWidth(int) {}

int YvStepNavigation::GetButtonMaxWidth() const
{
    return 0;
}

void YvStepNavigation::OnSignalStepButtonClicked(int nIndex)
{
    // A step reports clicks whatever its status, so they are filtered here. The number is the
    // step's iIndex, which is why it has to equal the position.
    if (m_d->m_clickable)
        SetButtonChecked(nIndex);
}

} // namespace YVGUI

#include "moc_YvStepNavigation.cpp"
