/*
 * Shows a list of named rows under a search field and reports the row that is clicked, with the
 * string stored beside its name. A search removes nothing from the model: it hides the rows that
 * do not match and then fits the panel's height to the rest. The same fitting takes place each
 * time the panel is shown, so rows can be appended while it is hidden.
 */
#include <YvGui/views/pickers/YvSearchSelectListWidget.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/views/lists/YvListView.h>
#include <YvGui/views/model/ItemRoles_p.h>
#include <YvGui/views/model/YvStandardItemModel.h>
#include <YvGui/views/pickers/KeyRelay_p.h>
#include <YvGui/views/pickers/PickerPanel_p.h>
#include <YvGui/views/pickers/YvSearchEdit.h>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(628, 610);
constexpr int kMaximumHeight = 272;
constexpr int kVisibleRows = 6;
constexpr int kSearchBarHeight = 50;
constexpr int kEmptyListHeight = 35;

} // namespace

class YvSearchSelectListWidgetPrivate
{
public:
    explicit YvSearchSelectListWidgetPrivate(YvSearchSelectListWidget* panel);

    void Append(const QString& name, const QVariant& role);
    int FitHeight() const;

    const PanelFrame m_frame;
    QWidget* const m_searchBar;
    YvSearchEdit* const m_search;
    YvStandardItemModel* const m_model;
    YvListView* const m_list;
    KeyRelay m_keys;
};

YvSearchSelectListWidgetPrivate::YvSearchSelectListWidgetPrivate(YvSearchSelectListWidget* panel)
    : m_frame(panel)
    , m_searchBar(AddPanelBar(m_frame.column, "wgtAdd", kSearchBarHeight, 0))
    , m_search(AddPanelSearch(MakeColumn("verticalLayout_2", m_searchBar, 0, {12, 4, 10, 3})))
    , m_model(new YvStandardItemModel(panel))
    , m_list(AddPickerList(m_frame.body, "horizontalLayout", m_model))
    , m_keys(panel)
{
}

// The model owns the item once it is appended. A row added after a search starts out visible,
// whether it matches or not, until the next search.
void YvSearchSelectListWidgetPrivate::Append(const QString& name, const QVariant& role)
{
    auto* item = new QStandardItem(name);
    item->setToolTip(PlainToolTip(name));
    item->setData(role, Roles::PickerItemDataRole);
    m_model->appendRow(item);
}

// Counts the rows that are not hidden and stops at six, so a long list is not walked to its end.
// If a search matches nothing, the list part gets 35 pixels; with the bar at 50 that makes 85.
int YvSearchSelectListWidgetPrivate::FitHeight() const
{
    int shown = 0;
    for (int row = 0; row < m_model->rowCount() && shown < kVisibleRows; ++row)
        shown += m_list->isRowHidden(row) ? 0 : 1;
    return m_searchBar->height() + (shown > 0 ? PickerListHeight(shown, kVisibleRows) : kEmptyListHeight);
}

YvSearchSelectListWidget::YvSearchSelectListWidget(QWidget* parent)
    : YvComboBoxPopupContainer(parent)
    , m_d(std::make_unique<YvSearchSelectListWidgetPrivate>(this))
{
    SetUpPickerPanel(this, "YvSearchSelectListWidget", kDesignSize);
    InitView();
    setMaximumHeight(kMaximumHeight);
}

YvSearchSelectListWidget::~YvSearchSelectListWidget() = default;

void YvSearchSelectListWidget::InitView()
{
    connect(m_d->m_list, &QListView::clicked, this, &YvSearchSelectListWidget::OnItemClicked);
    connect(m_d->m_search, &YvSearchEdit::SignalSearchBtnClicked, this, &YvSearchSelectListWidget::OnSearchbtnClicked);
}

void YvSearchSelectListWidget::AppendItem(const QString& strName, const QString& strRole)
{
    m_d->Append(strName, strRole);
}

// Stores an invalid variant, which OnItemClicked() reports as an empty string.
void YvSearchSelectListWidget::AppendItem(const QString& strName)
{
    m_d->Append(strName, {});
}

// Selecting by code does not emit clicked(), so no sgnViewItemClicked follows. An empty model is
// left alone.
void YvSearchSelectListWidget::SelectedFirstRow()
{
    if (m_d->m_model->rowCount() > 0)
        m_d->m_list->selectionModel()->setCurrentIndex(m_d->m_model->index(0, 0), QItemSelectionModel::Select);
}

void YvSearchSelectListWidget::SetPopWidget(QWidget* widget)
{
    m_d->m_keys.SetSource(widget);
}

void YvSearchSelectListWidget::OnItemClicked(QModelIndex index)
{
    if (index.isValid())
        emit sgnViewItemClicked(index.data().toString(), index.data(Roles::PickerItemDataRole).toString());
}

// Sets the height before the base class handles the event. Rows that the last search hid are still
// hidden here and do not count.
void YvSearchSelectListWidget::showEvent(QShowEvent* event)
{
    setFixedHeight(m_d->FitHeight());
    YvComboBoxPopupContainer::showEvent(event);
}

void YvSearchSelectListWidget::hideEvent(QHideEvent* event)
{
    YvComboBoxPopupContainer::hideEvent(event);
    emit sgnHideWidget();
}

// Matches anywhere in the name and in either case, so "cam" keeps "Front CAMERA". An empty text is
// contained in every name and brings all rows back. The height comes last, as it depends on which
// rows are hidden.
void YvSearchSelectListWidget::OnSearchbtnClicked(QString& strText)
{
    for (int row = 0; row < m_d->m_model->rowCount(); ++row) {
        const QString name = m_d->m_model->index(row, 0).data().toString();
        m_d->m_list->setRowHidden(row, !name.contains(strText, Qt::CaseInsensitive));
    }
    setFixedHeight(m_d->FitHeight());
}

} // namespace YVGUI

#include "moc_YvSearchSelectListWidget.cpp"
