/*
 * Shows the items as rows of a list inside a rounded popup window and reports the key of a pressed
 * row. The key travels in the row's user-role data, which SetItemEnabled() searches and
 * OnItemPress() reads back, while the visible text may be shortened.
 */
#include <YvGui/controls/dropbuttons/CMultiButtonPopView_p.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/views/lists/YvListView.h>
#include <YvGui/views/model/YvStandardItemModel.h>

namespace YVGUI {

namespace {

constexpr int kRowHeight = 32;
constexpr int kFrameHeight = 6;
constexpr int kMaximumHeight = 256;
constexpr int kTextPixelSize = 14;

} // namespace

CMultiButtonPopView::CMultiButtonPopView(QWidget* parent)
    : QWidget(parent, Qt::Popup)
    , m_list(new YvListView(this))
    , m_model(new YvStandardItemModel(this))
{
    SetUpRoundedWindow(this, YvStyleConfigMgr::Instance().GetRadiusM());

    auto* panel = MakeNamed<QWidget>("wgtBottom", this);
    MakeColumn("", this)->addWidget(panel);
    MakeColumn("", panel, 0, {1, 1, 1, 1})->addWidget(m_list);

    m_list->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAutoScroll(false);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setModel(m_model);
    connect(m_list, &QListView::pressed, this, &CMultiButtonPopView::OnItemPress);
}

void CMultiButtonPopView::SetItems(const QVector<MultiSelectBtnItem>& items)
{
    // The texts are measured at 14 pixels, whatever size the list's own font has.
    QFont font = m_list->font();
    font.setPixelSize(kTextPixelSize);
    const QFontMetrics metrics(font);

    m_model->removeRows(0, m_model->rowCount());
    for (const MultiSelectBtnItem& item : items) {
        auto* row = new QStandardItem(metrics.elidedText(item.text, Qt::ElideRight, width()));
        row->setData(item.key, Qt::UserRole);
        row->setToolTip(PlainToolTip(item.text));
        row->setEnabled(item.enable);
        m_model->appendRow(row);
    }
    // Three rows give 3 * 32 + 6 = 102 pixels. Seven still fit with 230, but eight would need 262
    // and are held at 256, so the list has to scroll.
    setFixedHeight(std::min(kRowHeight * items.size() + kFrameHeight, kMaximumHeight));
}

void CMultiButtonPopView::SetItemEnabled(const QString& key, bool enable)
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // The loop does not stop at a match, so rows that share a key change together.
        if (QStandardItem* item = m_model->item(row); item->data(Qt::UserRole).toString() == key)
            item->setEnabled(enable);
    }
}

void CMultiButtonPopView::OnItemPress(QModelIndex index)
{
    // A press on a disabled row reports nothing.
    if (index.flags() & Qt::ItemIsEnabled)
        emit SignalItemClicked(index.data(Qt::UserRole).toString());
}

} // namespace YVGUI

#include "moc_CMultiButtonPopView_p.cpp"
