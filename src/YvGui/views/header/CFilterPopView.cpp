#include <YvGui/views/header/CFilterPopView.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/controls/buttons/YvPushButton.h>
#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/controls/containers/YvScrollBar.h>
#include <YvGui/controls/toggles/YvCheckBox.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/views/header/CFilterItem_p.h>
#include <YvGui/views/lists/YvDragListWidget.h>

#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(240, 363);
constexpr int kMaxHeight = 256;
constexpr int kTopBarHeight = 40;
constexpr int kBottomBarHeight = 48;
constexpr int kListMargin = 2;
constexpr int kRowSpacing = 2;
constexpr int kRowPitch = 36;
constexpr int kScrollBarWidth = 8;
constexpr int kScrollBarInset = 4;

Qt::CheckState SelectAllState(int selected, int rows)
{
    if (selected == 0)
        return Qt::Unchecked;
    return selected >= rows ? Qt::Checked : Qt::PartiallyChecked;
}

} // namespace

class CFilterPopViewPrivate
{
public:
    CFilterPopViewPrivate(CFilterPopView* popup, int column, bool dragSort);

    void BuildTopBar(QWidget* root);
    QWidget* BuildList(QWidget* root);
    void BuildBottomBar(QWidget* root);

    CFilterItem* RowOf(QListWidgetItem* item) const { return qobject_cast<CFilterItem*>(m_list->itemWidget(item)); }
    QVector<CFilterItem*> Rows() const;
    void RestoreRows();
    void ReportAndHide(bool asColumns);

    CFilterPopView* const m_popup;
    const int m_column;
    const bool m_dragSort;

    QWidget* m_topBar = nullptr;
    QCheckBox* m_selectAll = nullptr;
    QLabel* m_statistics = nullptr;
    YvDragListWidget* m_list = nullptr;
    QScrollBar* m_overlayBar = nullptr;
    QWidget* m_bottomBar = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_ok = nullptr;

    QVector<FilterItem> m_source;
    QVector<FilterItem> m_result;
    bool m_columnMode = false;
    bool m_checkable = false;
    bool m_restoreOnHide = true;
    bool m_showAll = true;
    int m_width = kDesignSize.width();
};

CFilterPopViewPrivate::CFilterPopViewPrivate(CFilterPopView* popup, int column, bool dragSort)
    : m_popup(popup)
    , m_column(column)
    , m_dragSort(dragSort)
{
    SetUpForm(popup, QStringLiteral("CFilterPopView"), kDesignSize);
    auto* root = MakeNamed<QWidget>("wgtFilterRoot", popup);
    QVBoxLayout* outer = MakeColumn("verticalLayout_6", popup);
    // The list's minimum size would make a pop-up of one or two rows too high.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    outer->addWidget(root);

    BuildTopBar(root);
    QWidget* content = BuildList(root);
    BuildBottomBar(root);
    QVBoxLayout* layout = MakeColumn("verticalLayout", root);
    for (QWidget* part : {m_topBar, content, m_bottomBar})
        layout->addWidget(part);
}

void CFilterPopViewPrivate::BuildTopBar(QWidget* root)
{
    m_topBar = MakeNamed<QWidget>("wgtFilterTop", root);
    m_topBar->setFixedHeight(kTopBarHeight);
    auto* function = MakeNamed<QWidget>("widgetFunction", m_topBar);
    MakeRow("horizontalLayout", m_topBar, 0, {4, 4, 4, 0})->addWidget(function);

    m_selectAll = MakeNamed<YvCheckBox>("cbSelect", function);
    m_selectAll->setMinimumHeight(32);
    m_selectAll->setText(CFilterPopView::tr("Select All"));
    m_statistics = MakePlainLabel("labStatistics", function);
    m_statistics->hide();

    QHBoxLayout* row = MakeRow("horizontalLayout_2", function, 0, {8, 0, 8, 0});
    row->addWidget(m_selectAll);
    row->addItem(HorizontalSpacer(188, 20));
    row->addWidget(m_statistics);
}

QWidget* CFilterPopViewPrivate::BuildList(QWidget* root)
{
    auto* content = MakeNamed<QWidget>("wgtFilterContent", root);
    m_list = MakeNamed<YvDragListWidget>("listWidget", content);
    m_list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_list->setSpacing(kRowSpacing);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (m_dragSort)
        m_list->SetDragSortEnable();
    MakeRow("horizontalLayout_4", content, 0, QMargins() + kListMargin)->addWidget(m_list);

    // It lies over the rows, where the list's own bar would narrow them.
    m_overlayBar = new YvVerScrollBar(m_list);
    QObject::connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, m_overlayBar, &QScrollBar::setValue);
    QObject::connect(m_overlayBar, &QScrollBar::valueChanged, m_list->verticalScrollBar(), &QScrollBar::setValue);
    return content;
}

void CFilterPopViewPrivate::BuildBottomBar(QWidget* root)
{
    m_bottomBar = MakeNamed<QWidget>("wgtBottom", root);
    m_bottomBar->setFixedHeight(kBottomBarHeight);
    m_reset = MakeNamed<YvSubPushButton>("btnReset", m_bottomBar);
    m_reset->setFixedSize(65, 24);
    m_reset->setText(CFilterPopView::tr("Reset"));
    m_ok = MakeNamed<YvPushButton>("btnOk", m_bottomBar);
    m_ok->setFixedSize(60, 24);
    m_ok->setText(CFilterPopView::tr("OK"));

    QHBoxLayout* row = MakeRow("horizontalLayout_3", m_bottomBar, 6, {11, 11, 11, 11});
    row->addItem(HorizontalSpacer(167, 20));
    row->addWidget(m_reset);
    row->addWidget(m_ok);
}

QVector<CFilterItem*> CFilterPopViewPrivate::Rows() const
{
    QVector<CFilterItem*> rows;
    for (int i = 0; i < m_list->count(); ++i) {
        if (CFilterItem* row = RowOf(m_list->item(i)))
            rows.append(row);
    }
    return rows;
}

void CFilterPopViewPrivate::RestoreRows()
{
    QHash<QString, QVector<FilterItem>> confirmedByText;
    for (const FilterItem& item : qAsConst(m_result))
        confirmedByText[item.text].append(item);

    const QVector<CFilterItem*> rows = Rows();
    int checkedRows = 0;
    for (CFilterItem* row : rows) {
        const QVector<FilterItem> namesakes = confirmedByText.value(row->GetData().text);
        const auto entry = std::find_if(namesakes.begin(), namesakes.end(),
                                        [row](const FilterItem& item) { return IsSameEntry(item, row->GetData()); });
        const bool checked = entry != namesakes.end() && entry->checked;
        row->SetCheckState(checked ? Qt::Checked : Qt::Unchecked);
        checkedRows += checked;
    }
    m_selectAll->setCheckState(SelectAllState(checkedRows, rows.size()));
}

void CFilterPopViewPrivate::ReportAndHide(bool asColumns)
{
    const QPointer<CFilterPopView> popup = m_popup;
    if (asColumns)
        emit popup->sgnColumnCustomSet();
    else
        emit popup->sgnConditionalFilter(m_column);
    if (popup)
        popup->hide();
}

CFilterPopView::CFilterPopView(QWidget* parent, int column, bool dragSort)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_d(std::make_unique<CFilterPopViewPrivate>(this, column, dragSort))
{
    SetUpRoundedWindow(this, YvStyleConfigMgr::Instance().GetRadiusM());
    setBackgroundRole(QPalette::Window);

    connect(m_d->m_list->verticalScrollBar(), &QScrollBar::rangeChanged, this, &CFilterPopView::OnRangeChange);
    connect(m_d->m_selectAll, &QCheckBox::clicked, this, &CFilterPopView::OnAllSelectClicked);
    connect(m_d->m_reset, &QPushButton::clicked, this, &CFilterPopView::OnBtnReset);
    connect(m_d->m_ok, &QPushButton::clicked, this, &CFilterPopView::OnBtnOk);
}

CFilterPopView::~CFilterPopView()
{
    // The list outlives the private object, and may still change its range.
    m_d->m_list->verticalScrollBar()->disconnect(this);
    ClearItem();
}

void CFilterPopView::SetFilterItems(const QVector<FilterItem>& items, bool checkable)
{
    m_d->m_source = items;
    m_d->m_result = items;
    m_d->m_checkable = checkable;

    m_d->m_topBar->setVisible(checkable && m_d->m_showAll);
    m_d->m_bottomBar->setVisible(checkable);
    ResizeDlg(items.size(), checkable);
    SetStyleProperty(m_d->m_list, "CheckBoxVisible", checkable ? "True" : "False");
    Repolish(this);
    InitListItem(checkable);

    disconnect(m_d->m_list, &QListWidget::itemClicked, this, &CFilterPopView::OnItemClicked);
    if (!checkable) {
        connect(m_d->m_list, &QListWidget::itemClicked, this, &CFilterPopView::OnItemClicked);
        m_d->m_list->setCurrentRow(0);
    }
}

void CFilterPopView::GetFilterItems(QVector<FilterItem>& items) const
{
    items = m_d->m_result;
}

void CFilterPopView::SetCurSelectItem(const FilterItem& item)
{
    if (m_d->m_checkable)
        return;
    for (int i = 0; i < m_d->m_list->count(); ++i) {
        QListWidgetItem* listed = m_d->m_list->item(i);
        if (const CFilterItem* row = m_d->RowOf(listed); row && IsSameEntry(row->GetData(), item)) {
            m_d->m_list->setCurrentItem(listed);
            OnItemClicked(listed);
            return;
        }
    }
}

void CFilterPopView::ClearItem()
{
    disconnect(m_d->m_list, &QListWidget::itemClicked, this, &CFilterPopView::OnItemClicked);
    qDeleteAll(m_d->Rows());
    m_d->m_list->clear();
}

void CFilterPopView::InitListItem(bool)
{
    int selected = 0;
    for (const FilterItem& entry : qAsConst(m_d->m_source)) {
        auto* row = new CFilterItem(m_d->m_list->viewport(), m_d->m_checkable);
        row->SetData(entry, m_d->m_dragSort);
        connect(row, &CFilterItem::SignalCheckChange, this, &CFilterPopView::OnItemCheckChanged);

        // Without a width of its own a row takes that of the list.
        auto* item = new QListWidgetItem;
        item->setSizeHint({0, row->height()});
        m_d->m_list->addItem(item);
        m_d->m_list->setItemWidget(item, row);
        selected += entry.locked || entry.checked;
    }
    m_d->m_statistics->setNum(m_d->m_list->count());
    m_d->m_selectAll->setCheckState(SelectAllState(selected, m_d->m_list->count()));
}

void CFilterPopView::SetColumnCustomShow()
{
    m_d->m_columnMode = true;
}

void CFilterPopView::SetIfShowAll(bool show)
{
    m_d->m_showAll = show;
}

void CFilterPopView::SetDlgWidth(int width)
{
    m_d->m_width = width;
}

void CFilterPopView::showEvent(QShowEvent* event)
{
    m_d->m_restoreOnHide = true;
    const QScrollBar* bar = m_d->m_list->verticalScrollBar();
    OnRangeChange(bar->minimum(), bar->maximum());
    QWidget::showEvent(event);
}

void CFilterPopView::hideEvent(QHideEvent* event)
{
    const QPointer<CFilterPopView> alive = this;
    emit sgnFilterViewHide(m_d->m_column);
    if (!alive)
        return;
    if (m_d->m_restoreOnHide && m_d->m_checkable)
        m_d->RestoreRows();
    QWidget::hideEvent(event);
}

void CFilterPopView::OnItemCheckChanged(bool bChecked)
{
    const QVector<CFilterItem*> rows = m_d->Rows();
    const bool allAlike = std::all_of(rows.begin(), rows.end(),
                                      [bChecked](const CFilterItem* row) { return row->IsChecked() == bChecked; });
    m_d->m_selectAll->setCheckState(!allAlike ? Qt::PartiallyChecked : bChecked ? Qt::Checked : Qt::Unchecked);
}

void CFilterPopView::OnRangeChange(int min, int max)
{
    const QScrollBar* own = m_d->m_list->verticalScrollBar();
    const QSize list = m_d->m_list->size();
    QScrollBar* overlay = m_d->m_overlayBar;
    overlay->setRange(min, max);
    overlay->setGeometry(list.width() - kScrollBarWidth - kScrollBarInset, kScrollBarInset, kScrollBarWidth,
                         list.height() - 2 * kScrollBarInset);
    overlay->setPageStep(own->pageStep());
    overlay->setSingleStep(own->singleStep());
    overlay->setVisible(min < max);
}

void CFilterPopView::OnBtnReset()
{
    ClearItem();
    InitListItem(m_d->m_checkable);
    OnBtnOk();
}

void CFilterPopView::OnBtnOk()
{
    m_d->m_restoreOnHide = false;
    m_d->m_result.clear();
    const auto rows = m_d->Rows();
    for (const CFilterItem* row : rows) {
        if (m_d->m_columnMode || row->IsChecked())
            m_d->m_result.append(row->GetData());
    }
    m_d->ReportAndHide(m_d->m_columnMode);
}

void CFilterPopView::OnAllSelectClicked()
{
    // A box that has once been partly checked comes round to that state again.
    const Qt::CheckState state = m_d->m_selectAll->checkState() == Qt::Unchecked ? Qt::Unchecked : Qt::Checked;
    bool anyLocked = false;
    const auto rows = m_d->Rows();
    for (CFilterItem* row : rows) {
        if (row->IsLocked())
            anyLocked = true;
        else
            row->SetCheckState(state);
    }
    m_d->m_selectAll->setCheckState(anyLocked && state == Qt::Unchecked ? Qt::PartiallyChecked : state);
}

void CFilterPopView::OnItemClicked(QListWidgetItem* pItem)
{
    if (const CFilterItem* row = m_d->RowOf(pItem)) {
        m_d->m_result = {row->GetData()};
        m_d->ReportAndHide(false);
    }
}

void CFilterPopView::ResizeDlg(int count, bool checkable)
{
    const int bars = checkable ? kBottomBarHeight + (m_d->m_showAll ? kTopBarHeight : 0) : 0;
    // A pop-up that cannot show every row shows whole ones, none cut through its text.
    const int rows = std::min(count, (kMaxHeight - bars - 2 * kListMargin) / kRowPitch);
    resize(m_d->m_width, bars + rows * kRowPitch + 2 * kListMargin);
}

} // namespace YVGUI

#include "moc_CFilterPopView.cpp"
