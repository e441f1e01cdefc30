#include <YvGui/views/pickers/YvMultiSelectListWidget.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/controls/edits/Placeholder_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/views/combos/CheckRows_p.h>
#include <YvGui/views/combos/IdSet_p.h>
#include <YvGui/views/combos/PickerText_p.h>
#include <YvGui/views/lists/YvListView.h>
#include <YvGui/views/model/ItemRoles_p.h>
#include <YvGui/views/model/YvStandardItemModel.h>
#include <YvGui/views/pickers/KeyRelay_p.h>
#include <YvGui/views/pickers/PickerPanel_p.h>
#include <YvGui/views/pickers/YvSearchEdit.h>

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace YVGUI {

namespace {

using Panel = YvMultiSelectListWidget;

constexpr QSize kDesignSize(436, 266);
constexpr int kSearchBarHeight = 52;
constexpr int kAllBarHeight = 36;
constexpr int kBarSpacing = 4;
/// Above the "All" bar when it comes first.
constexpr int kAllBarTopMargin = 4;
constexpr int kVisibleRowsWithoutBars = 7;
constexpr QSize kSearchButtonSize(24, 24);
constexpr int kCountMinimumHeight = 20;
constexpr int kCountMaximumWidth = 27;
/// What a row needs of the panel's width besides its text.
constexpr int kRoomBesideText = 44;

bool IsKnown(Panel::ComboBoxType_e type)
{
    return type >= Panel::ListOnly && type <= Panel::WithSearchAndSelectAll;
}

bool HasSearchBar(Panel::ComboBoxType_e type)
{
    return type == Panel::WithSearch || type == Panel::WithSearchAndSelectAll;
}

bool HasAllBar(Panel::ComboBoxType_e type)
{
    return type == Panel::WithSelectAll || type == Panel::WithSearchAndSelectAll;
}

int TopMargin(Panel::ComboBoxType_e type)
{
    return type == Panel::WithSelectAll ? kAllBarTopMargin : 0;
}

} // namespace

/// The functions that emit return whether the panel has survived the host's slots.
class YvMultiSelectListWidgetPrivate
{
public:
    explicit YvMultiSelectListWidgetPrivate(Panel* panel);

    void FillSearchBar();
    void FillAllBar();

    QString Elided(const QString& text) const;
    QVariantList CheckedRowNumbers() const;
    void UpdateBars();

    bool ReportChecked();
    bool ReportEverythingSelected();
    bool Report() { return ReportChecked() && ReportEverythingSelected(); }
    bool ReportTwice() { return ReportChecked() && Report() && ReportEverythingSelected(); }

    Panel* const m_panel;
    QWidget* const m_frame;
    QBoxLayout* const m_column;
    QWidget* const m_searchBar;
    YvSearchEdit* const m_search;
    /// Hidden inside the search field; they search too, for hosts that know them by name.
    QLineEdit* const m_spareEdit;
    QPushButton* const m_spareButton;
    QWidget* const m_allBar;
    YvCheckBox* const m_allBox;
    QLabel* const m_count;
    YvStandardItemModel* const m_model;
    YvListView* const m_list;
    CheckRows m_rows;
    KeyRelay m_keys;
    Panel::ComboBoxType_e m_type = Panel::ListOnly;
    bool m_singleSelect = false;
};

YvMultiSelectListWidgetPrivate::YvMultiSelectListWidgetPrivate(Panel* panel)
    : m_panel(panel)
    , m_frame(MakeNamed<QWidget>("wgtBg", panel))
    , m_column(MakeColumn("verticalLayout", m_frame, kBarSpacing, {1, 1, 1, 1}))
    , m_searchBar(AddPanelBar(m_column, "yvgui_combobox_search", kSearchBarHeight))
    , m_search(AddPanelSearch(MakeRow("horizontalLayout_5", m_searchBar, 0, {12, 4, 10, 0})))
    , m_spareEdit(MakeNamed<QLineEdit>("searchLineEdit", m_search))
    , m_spareButton(MakeNamed<QPushButton>("searchBtn", m_search))
    , m_allBar(AddPanelBar(m_column, "wgtSelectAll", kAllBarHeight))
    , m_allBox(MakeNamed<YvCheckBox>("checkBoxAll", YvMultiSelectListWidget::tr("All"), m_allBar))
    , m_count(MakePlainLabel("labNum", m_allBar))
    , m_model(new YvStandardItemModel(panel))
    , m_list(AddPickerList(MakeNamed<QWidget>("yvgui_combobox_ListViwe", m_frame), "horizontalLayout_4", m_model))
    , m_rows(m_list, m_model)
    , m_keys(panel)
{
    MakeRow("horizontalLayout", panel)->addWidget(m_frame);
    m_column->addWidget(m_list->parentWidget());
    FillSearchBar();
    FillAllBar();
}

void YvMultiSelectListWidgetPrivate::FillSearchBar()
{
    ApplyPlaceholderColor(m_spareEdit, YvStyleConfigMgr::Instance().GetNeutralFg5NormalColor());
    m_spareEdit->hide();
    m_spareButton->setFixedSize(kSearchButtonSize);
    m_spareButton->hide();
}

void YvMultiSelectListWidgetPrivate::FillAllBar()
{
    m_allBox->setTristate();
    m_count->setMinimumHeight(kCountMinimumHeight);
    m_count->setMaximumWidth(kCountMaximumWidth);

    QBoxLayout* row = MakeRow("horizontalLayout_2", m_allBar, 6, {12, 0, 0, 4});
    row->addWidget(m_allBox);
    row->addWidget(m_count);
}

QString YvMultiSelectListWidgetPrivate::Elided(const QString& text) const
{
    return m_list->fontMetrics().elidedText(text, Qt::ElideRight, m_panel->width() - kRoomBesideText);
}

QVariantList YvMultiSelectListWidgetPrivate::CheckedRowNumbers() const
{
    QVariantList numbers;
    for (const CheckRow* row : m_rows.CheckedItems())
        numbers.append(row->index.row());
    return numbers;
}

void YvMultiSelectListWidgetPrivate::UpdateBars()
{
    m_rows.SyncSelectAll();
    m_panel->UpdateAllBtnCheckState();
}

bool YvMultiSelectListWidgetPrivate::ReportChecked()
{
    const QPointer<Panel> panel = m_panel;
    emit panel->sgnViewItemClicked(m_rows.JoinChecked(&CheckRow::fullText), CheckedRowNumbers());
    return panel;
}

bool YvMultiSelectListWidgetPrivate::ReportEverythingSelected()
{
    const QPointer<Panel> panel = m_panel;
    if (m_rows.IsSelectAllChecked())
        emit panel->SgnHadSelectAllItem();
    return panel;
}

YvMultiSelectListWidget::YvMultiSelectListWidget(QWidget* parent, ComboBoxType_e type)
    : YvComboBoxPopupContainer(parent)
    , m_d(std::make_unique<YvMultiSelectListWidgetPrivate>(this))
{
    SetUpPickerPanel(this, "YvMultiSelectListWidget", kDesignSize);
    InitView();
    SetWndType(type);
}

YvMultiSelectListWidget::~YvMultiSelectListWidget() = default;

void YvMultiSelectListWidget::InitView()
{
    connect(m_d->m_allBox, &QCheckBox::clicked, this, &Panel::OnCheckBoxAllClicked);
    connect(m_d->m_spareButton, &QPushButton::clicked, this, qOverload<>(&Panel::OnSearchbtnClicked));
    connect(m_d->m_search, &YvSearchEdit::SignalSearchBtnClicked, this,
            qOverload<QString&>(&Panel::OnSearchbtnClicked));
}

void YvMultiSelectListWidget::SetWndType(ComboBoxType_e type)
{
    m_d->m_type = type;
    if (!IsKnown(type))
        return;
    m_d->m_searchBar->setVisible(HasSearchBar(type));
    m_d->m_allBar->setVisible(HasAllBar(type));
    m_d->m_frame->setContentsMargins(0, TopMargin(type), 0, 0);
}

void YvMultiSelectListWidget::AppendItem(const QString& text, const QVariant& data, Qt::CheckState state,
                                         ItemInsertType_e kind, bool)
{
    YvCheckBox* box = m_d->m_rows.Append(text, m_d->Elided(text), data, kind, state);
    if (!box)
        return;
    box->setObjectName(QStringLiteral("cbMultiSelect"));
    connect(box, &QCheckBox::clicked, this, &Panel::OnItemPress);

    if (kind == SelectAllItem) {
        m_d->m_rows.SetItemsState(state);
        m_d->m_rows.SyncSelectAll();
    } else {
        m_d->UpdateBars();
        m_d->m_count->setNum(m_d->m_model->rowCount());
    }
    m_d->ReportTwice();
}

void YvMultiSelectListWidget::GetCheckedStates(QString& text, QList<QVariant>& list, int& count)
{
    text = m_d->m_rows.JoinChecked(&CheckRow::fullText);
    list = m_d->CheckedRowNumbers();
    count = list.size();
}

void YvMultiSelectListWidget::GetCheckItem(QVector<QVariant>& values)
{
    values.clear();
    for (const CheckRow* row : m_d->m_rows.CheckedItems())
        values.append(row->Id());
}

void YvMultiSelectListWidget::SetItemsCheckState(const QVector<QVariant>& values)
{
    const IdSet wanted(values);
    for (const CheckRow* row : m_d->m_rows.Rows()) {
        if (!row->selectsAll)
            row->box->setCheckState(wanted.Contains(row->Id()) ? Qt::Checked : Qt::Unchecked);
    }
    m_d->UpdateBars();
    m_d->ReportTwice();
}

void YvMultiSelectListWidget::SetAllCheckState(QString& text, QList<QVariant>& list, Qt::CheckState state)
{
    m_d->m_rows.SetItemsState(state);
    int count = 0;
    GetCheckedStates(text, list, count);
}

void YvMultiSelectListWidget::ResetCheckBoxState()
{
    m_d->m_allBox->setCheckState(Qt::Unchecked);
    m_d->m_rows.SetItemsState(Qt::Unchecked);
}

void YvMultiSelectListWidget::SetItemChecked(const QString& text, bool checked, QVariant)
{
    const auto found = m_d->m_rows.Rows([&text](const CheckRow& row) { return row.fullText == text; });
    if (!found.empty())
        SetRowChecked(found.front()->index.row(), checked);
}

void YvMultiSelectListWidget::UpdateAllBtnCheckState()
{
    const int checked = m_d->m_rows.CheckedCount();
    if (checked == m_d->m_model->rowCount())
        m_d->m_allBox->setCheckState(Qt::Checked);
    else
        m_d->m_allBox->setCheckState(checked == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
}

void YvMultiSelectListWidget::ProcessSingleSelectLogic(YvCheckBox* box)
{
    if (m_d->m_singleSelect && box && box != m_d->m_rows.SelectAllBox())
        m_d->m_rows.CheckOnly(box);
}

void YvMultiSelectListWidget::UpdateShowText()
{
    m_d->m_rows.SyncSelectAll();
    m_d->Report();
}

void YvMultiSelectListWidget::ShowText(QString& text, QList<QVariant>& list)
{
    emit sgnViewItemClicked(text, list);
}

int YvMultiSelectListWidget::GetFitHeight()
{
    const ComboBoxType_e type = m_d->m_type;
    if (!IsKnown(type))
        return 0;

    int barsHeight = TopMargin(type);
    int visibleRows = kVisibleRowsWithoutBars;
    for (const QWidget* bar : {m_d->m_searchBar, m_d->m_allBar}) {
        if (!bar->isHidden()) {
            barsHeight += bar->height() + kBarSpacing;
            --visibleRows;
        }
    }
    return barsHeight + PickerListHeight(m_d->m_model->rowCount(), visibleRows);
}

void YvMultiSelectListWidget::CheckStringWidth(QString& text)
{
    text = ElideRowText(text);
}

void YvMultiSelectListWidget::SetPopWidget(QWidget* widget)
{
    m_d->m_keys.SetSource(widget);
}

void YvMultiSelectListWidget::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->pos()))
        YvComboBoxPopupContainer::mousePressEvent(event);
}

void YvMultiSelectListWidget::resizeEvent(QResizeEvent* event)
{
    YvComboBoxPopupContainer::resizeEvent(event);
    for (CheckRow* row : m_d->m_rows.Rows())
        row->SetShownText(m_d->Elided(row->fullText));
}

void YvMultiSelectListWidget::showEvent(QShowEvent* event)
{
    if (IsKnown(m_d->m_type))
        setFixedHeight(GetFitHeight());
    YvComboBoxPopupContainer::showEvent(event);
}

void YvMultiSelectListWidget::hideEvent(QHideEvent* event)
{
    YvComboBoxPopupContainer::hideEvent(event);
    emit sgnHideWidget();
}

void YvMultiSelectListWidget::OnItemPress()
{
    auto* box = qobject_cast<YvCheckBox*>(sender());
    if (!box)
        return;

    ProcessSingleSelectLogic(box);
    if (box == m_d->m_rows.SelectAllBox())
        m_d->m_rows.SetItemsState(box->checkState());
    else
        m_d->UpdateBars();
    m_d->Report();
}

void YvMultiSelectListWidget::OnCheckBoxAllClicked()
{
    // The third state is for showing, not for choosing.
    if (m_d->m_allBox->checkState() == Qt::PartiallyChecked)
        m_d->m_allBox->setCheckState(Qt::Checked);
    m_d->m_rows.SetItemsState(m_d->m_allBox->checkState());
    m_d->ReportChecked();
}

void YvMultiSelectListWidget::OnSearchbtnClicked()
{
    QString text = m_d->m_spareEdit->text();
    OnSearchbtnClicked(text);
}

void YvMultiSelectListWidget::OnSearchbtnClicked(QString& strText)
{
    for (const CheckRow* row : m_d->m_rows.Rows())
        m_d->m_list->setRowHidden(row->index.row(), !row->fullText.contains(strText));
}

QString YvMultiSelectListWidget::RowText(int row) const
{
    return m_d->m_model->index(row, 0).data(Roles::PickerFullTextRole).toString();
}

void YvMultiSelectListWidget::SetRowChecked(int row, bool checked)
{
    if (auto* box = qobject_cast<YvCheckBox*>(m_d->m_list->indexWidget(m_d->m_model->index(row, 0)))) {
        box->setChecked(checked);
        UpdateAllBtnCheckState();
    }
}

} // namespace YVGUI

#include "moc_YvMultiSelectListWidget.cpp"
