#include <YvGui/views/header/YvHeaderView_p.h>

#include <YvGui/common/DropDownPlacement_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/views/header/CFilterItem_p.h>

#include <algorithm>

namespace YVGUI {

namespace {

/// The first entry of \a chosen that is among \a offered, or an empty one.
FilterItem FirstStillOffered(const QVector<FilterItem>& chosen, const QVector<FilterItem>& offered)
{
    const auto entry = std::find_first_of(chosen.begin(), chosen.end(), offered.begin(), offered.end(), IsSameEntry);
    return entry != chosen.end() ? *entry : FilterItem();
}

} // namespace

void YvHeaderView::SetFilterCondition(const QVector<FilterCondition>& conditions, bool keepSelection)
{
    for (const FilterCondition& condition : conditions) {
        if (UpdateFilterCondition(condition.column, condition, keepSelection))
            continue;

        auto* popup = new CFilterPopView(this, condition.column);
        connect(popup, &CFilterPopView::sgnFilterViewHide, this, &YvHeaderView::OnFilterViewHide);
        connect(popup, &CFilterPopView::sgnConditionalFilter, this, &YvHeaderView::sgnConditionalFilter);
        popup->SetFilterItems(condition.items, condition.checkable);
        m_d->m_filters.insert(condition.column, {condition, popup, {}});
    }
    viewport()->update();
}

bool YvHeaderView::UpdateFilterCondition(int column, const FilterCondition& condition, bool keepSelection)
{
    const auto filter = m_d->m_filters.find(column);
    if (filter == m_d->m_filters.end())
        return false;

    filter->condition = condition;
    CFilterPopView* popup = filter->popup;
    QVector<FilterItem> chosen;
    popup->GetFilterItems(chosen);

    const QSignalBlocker blocker(popup);
    popup->ClearItem();
    popup->SetFilterItems(condition.items, condition.checkable);
    if (keepSelection && !condition.checkable)
        popup->SetCurSelectItem(FirstStillOffered(chosen, condition.items));
    return true;
}

void YvHeaderView::GetFilterConditional(int column, QVector<FilterItem>& items) const
{
    if (const CFilterPopView* popup = m_d->m_filters.value(column).popup)
        popup->GetFilterItems(items);
}

void YvHeaderView::SetColumnsShowControl(const QVector<FilterItem>& columns)
{
    if (columns.isEmpty())
        return;

    if (CFilterPopView* replaced = m_d->m_columnChooser) {
        replaced->hide();
        replaced->deleteLater();
    }
    auto* chooser = new CFilterPopView(this);
    connect(chooser, &CFilterPopView::sgnColumnCustomSet, this, &YvHeaderView::OnColumnCustomSet);
    chooser->SetFilterItems(columns, true);
    chooser->SetColumnCustomShow();
    m_d->m_columnChooser = chooser;

    if (!m_d->m_pSetWidget)
        m_d->m_pSetWidget = MakeNamed<QWidget>("m_pSetWidget", this);
    viewport()->update();
    OnColumnCustomSet();
}

void YvHeaderView::OnSectionClicked(int logicalIndex)
{
    if (!m_d->m_filters.contains(logicalIndex))
        return;
    m_d->m_filters[logicalIndex].condition.open = true;
    ShowFilterDlg(logicalIndex);
    updateSection(logicalIndex);
}

void YvHeaderView::OnFilterViewHide(int iColumn)
{
    if (!m_d->m_filters.contains(iColumn))
        return;
    m_d->m_filters[iColumn].condition.open = false;
    updateSection(iColumn);
}

void YvHeaderView::OnColumnShowButtonClicked()
{
    if (CFilterPopView* chooser = m_d->m_columnChooser) {
        // The gear's screen: the header may reach onto the next monitor, and the chooser start on this one.
        const QRect gear = m_d->SettingArea();
        const int screenX = gear.isValid() ? gear.center().x() : width() - 1;
        chooser->move(PlaceUnder(this, width() - chooser->width(), 0, chooser->size(), screenX));
        chooser->show();
    }
}

void YvHeaderView::OnColumnCustomSet()
{
    if (!m_d->m_columnChooser)
        return;
    QVector<FilterItem> columns;
    m_d->m_columnChooser->GetFilterItems(columns);

    const QPointer<YvHeaderView> alive = this;
    for (const FilterItem& column : qAsConst(columns)) {
        emit sgnColumnHidden(column.id.toInt(), !column.checked);
        if (!alive)
            return;
    }
    emit sgnColumnCountChange();
}

void YvHeaderView::ShowFilterDlg(int column)
{
    const ColumnFilter filter = m_d->m_filters.value(column);
    if (CFilterPopView* popup = filter.popup) {
        // The funnel's screen, which may not be that of the section's left edge.
        const int left = sectionPosition(column) - offset();
        const int screenX = filter.funnel.isValid() ? left + filter.funnel.center().x() : left;
        popup->move(PlaceUnder(this, left, 0, popup->size(), screenX));
        popup->show();
    }
}

} // namespace YVGUI
