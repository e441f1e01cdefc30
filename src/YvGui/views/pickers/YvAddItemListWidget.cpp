#include <YvGui/views/pickers/YvAddItemListWidget.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/views/combos/PickerText_p.h>
#include <YvGui/views/lists/YvListView.h>
#include <YvGui/views/model/ItemRoles_p.h>
#include <YvGui/views/model/YvStandardItemModel.h>
#include <YvGui/views/pickers/KeyRelay_p.h>
#include <YvGui/views/pickers/PickerPanel_p.h>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(628, 648);
constexpr int kScrollingHeight = 256;
constexpr int kVisibleRows = 6;
constexpr int kAddBarHeight = 39;
constexpr int kAddButtonHeight = 32;
/// What a row needs of the panel's width besides its text.
constexpr int kRoomBesideText = 32;

} // namespace

class YvAddItemListWidgetPrivate
{
public:
    explicit YvAddItemListWidgetPrivate(YvAddItemListWidget* panel);

    void Elide(QStandardItem* item) const;

    YvAddItemListWidget* const m_panel;
    const PanelFrame m_frame;
    YvStandardItemModel* const m_model;
    YvListView* const m_list;
    QWidget* const m_addBar;
    YvGhostButton* const m_addButton;
    KeyRelay m_keys;
};

YvAddItemListWidgetPrivate::YvAddItemListWidgetPrivate(YvAddItemListWidget* panel)
    : m_panel(panel)
    , m_frame(panel)
    , m_model(new YvStandardItemModel(panel))
    , m_list(AddPickerList(m_frame.body, "horizontalLayout", m_model))
    , m_addBar(AddPanelBar(m_frame.column, "wgtAdd", kAddBarHeight))
    , m_addButton(MakeNamed<YvGhostButton>("btnAdd", m_addBar))
    , m_keys(panel)
{
    MakeColumn("verticalLayout_2", m_addBar, 0, {3, 4, 3, 3})->addWidget(m_addButton);
}

void YvAddItemListWidgetPrivate::Elide(QStandardItem* item) const
{
    const QString text = item->data(Roles::PickerFullTextRole).toString();
    item->setText(m_list->fontMetrics().elidedText(text, Qt::ElideRight, m_panel->width() - kRoomBesideText));
}

YvAddItemListWidget::YvAddItemListWidget(QWidget* parent)
    : YvComboBoxPopupContainer(parent)
    , m_d(std::make_unique<YvAddItemListWidgetPrivate>(this))
{
    SetUpPickerPanel(this, "YvAddItemListWidget", kDesignSize);
    InitView();
    setMaximumHeight(kScrollingHeight);
}

YvAddItemListWidget::~YvAddItemListWidget() = default;

void YvAddItemListWidget::InitView()
{
    m_d->m_list->setTextElideMode(Qt::ElideRight);
    connect(m_d->m_list, &QListView::clicked, this, &YvAddItemListWidget::OnItemClicked);

    YvGhostButton* button = m_d->m_addButton;
    button->setText(tr("Add"));
    button->setMinimumHeight(kAddButtonHeight);
    button->setMaximumWidth(QWIDGETSIZE_MAX);
    button->SetImageAlign(Qt::AlignCenter);
    button->SetBackgroundImage(QStringLiteral(":/Style/public/Add-Primary-n.svg"), false);
    connect(button, &QPushButton::clicked, this, &YvAddItemListWidget::OnAddBtnClicked);
}

void YvAddItemListWidget::AppendItem(const QString& text)
{
    auto* item = new QStandardItem;
    item->setData(text, Roles::PickerFullTextRole);
    item->setToolTip(PlainToolTip(text));
    m_d->Elide(item);
    m_d->m_model->appendRow(item);
}

int YvAddItemListWidget::GetFitHeight()
{
    return m_d->m_addBar->height() + PickerListHeight(m_d->m_model->rowCount(), kVisibleRows);
}

void YvAddItemListWidget::CheckStringWidth(QString& text)
{
    text = ElideRowText(text);
}

void YvAddItemListWidget::SetPopWidget(QWidget* widget)
{
    m_d->m_keys.SetSource(widget);
}

void YvAddItemListWidget::OnItemClicked(QModelIndex index)
{
    const QVariant fullText = index.data(Roles::PickerFullTextRole);
    emit sgnViewItemClicked((fullText.isValid() ? fullText : index.data()).toString());
}

void YvAddItemListWidget::resizeEvent(QResizeEvent* event)
{
    YvComboBoxPopupContainer::resizeEvent(event);
    for (int row = 0; row < m_d->m_model->rowCount(); ++row)
        m_d->Elide(m_d->m_model->item(row));
}

void YvAddItemListWidget::showEvent(QShowEvent* event)
{
    setFixedHeight(m_d->m_model->rowCount() > kVisibleRows ? kScrollingHeight : GetFitHeight());
    YvComboBoxPopupContainer::showEvent(event);
}

void YvAddItemListWidget::hideEvent(QHideEvent* event)
{
    YvComboBoxPopupContainer::hideEvent(event);
    emit sgnHideWidget();
}

void YvAddItemListWidget::OnAddBtnClicked()
{
    const QPointer<YvAddItemListWidget> alive = this;
    hide();
    if (alive)
        emit sgnAddItemClicked();
}

} // namespace YVGUI

#include "moc_YvAddItemListWidget.cpp"
