/*
 * Shows a pop-up list of texts, each with a delete button, and fits its height to the number of
 * rows. A row keeps its full text in a role of its own, since the label may be shortened; removal
 * and the signal to the host work with that text. The height is settled each time the pop-up is
 * shown, so rows added or removed while it is open change the list but not its size.
 */
#include <YvGui/calendars/multi/YvAddItemTableWidget.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/views/combos/PickerList_p.h>
#include <YvGui/views/model/YvStandardItemModel.h>
#include <YvGui/views/pickers/KeyRelay_p.h>
#include <YvGui/views/pickers/PickerPanel_p.h>
#include <YvGui/views/tables/YvTableViewSvg.h>

#include <algorithm>

namespace YVGUI {

namespace {

enum Column { TextColumn, DeleteColumn, ColumnCount };

constexpr QSize kDesignSize(628, 648);
constexpr int kMinimumHeight = 150;
constexpr int kMaximumHeight = 256;
/// The skin gives the rows this height.
constexpr int kRowHeight = 45;
// Six rows of 45 pixels make 270, the largest height that GetFitHeight() returns. With more rows
// the list scrolls.
constexpr int kFittingRows = 6;
constexpr int kTextColumnWidth = 200;
constexpr int kDeleteColumnWidth = 90;
/// A text is elided to the pop-up's width less this.
constexpr int kTextMargin = 32;
constexpr QSize kDeleteIconSize(20, 20);

// The pictures for four states and their size travel in one value, so the button takes up a single
// role of its cell.
QVariant DeleteIcon()
{
    ItemPixmapValue icon;
    icon[ItemPixmapValue::Normal] = QStringLiteral(":/Style/public/DeleteIcon-n.svg");
    icon[ItemPixmapValue::Hover] = QStringLiteral(":/Style/public/DeleteIcon-h.svg");
    icon[ItemPixmapValue::Pressed] = QStringLiteral(":/Style/public/DeleteIcon-p.svg");
    icon[ItemPixmapValue::Disabled] = QStringLiteral(":/Style/public/DeleteIcon-d.svg");
    icon[ItemPixmapValue::IconSizeKey] = kDeleteIconSize;
    return QVariant::fromValue(icon);
}

} // namespace

class YvAddItemTableWidgetPrivate
{
public:
    explicit YvAddItemTableWidgetPrivate(QWidget* owner);

    QString TextOf(int row) const;

    // Members are initialised in this order, and the view is created inside the frame's body, so
    // the frame has to come first.
    const PanelFrame m_frame;
    YvTableViewSvg* const m_view;
    YvStandardItemModel* const m_model;
    KeyRelay m_popWidgetKeys;
};

YvAddItemTableWidgetPrivate::YvAddItemTableWidgetPrivate(QWidget* owner)
    : m_frame(owner)
    , m_view(MakeNamed<YvTableViewSvg>("tableView", m_frame.body))
    , m_model(new YvStandardItemModel(owner))
    , m_popWidgetKeys(owner)
{
    // The rows decide the height, down to none at all.
    owner->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    MakeRow("horizontalLayout", m_frame.body)->addWidget(m_view);

    SetUpPickerList(m_view);
    m_view->setTextElideMode(Qt::ElideRight);
    // The columns must exist before their widths are set below, because a header without sections
    // has nothing to resize.
    m_model->setColumnCount(ColumnCount);
    m_view->setModel(m_model);
    m_view->setColumnWidth(TextColumn, kTextColumnWidth);
    m_view->setColumnWidth(DeleteColumn, kDeleteColumnWidth);
    m_view->setHeaderHidden(true);
}

// Reads the text as it was appended and not the label, which may end in an ellipsis.
QString YvAddItemTableWidgetPrivate::TextOf(int row) const
{
    return m_model->index(row, TextColumn).data(struTreeViewData::RowTextRole).toString();
}

YvAddItemTableWidget::YvAddItemTableWidget(QWidget* parent)
    : YvComboBoxPopupContainer(parent)
    , m_d(std::make_unique<YvAddItemTableWidgetPrivate>(this))
{
    SetUpPickerPanel(this, "YvAddItemTableWidget", kDesignSize);
    setMinimumHeight(kMinimumHeight);
    setMaximumHeight(kMaximumHeight);
    connect(m_d->m_view, &YvTableViewSvg::SignalPixmapClicked, this, &YvAddItemTableWidget::OnPixmapItemClicked);
}

YvAddItemTableWidget::~YvAddItemTableWidget() = default;

void YvAddItemTableWidget::AppendItem(const QString& text)
{
    // The label is cut to the width that the pop-up has now: at 300 pixels, 268 remain for the
    // text. A later change of width does not revisit it, but the tooltip and the role below hold
    // the full text.
    auto* label = new QStandardItem(m_d->m_view->fontMetrics().elidedText(text, Qt::ElideRight, width() - kTextMargin));
    label->setToolTip(PlainToolTip(text));
    label->setData(text, struTreeViewData::RowTextRole);
    label->setTextAlignment(Qt::AlignCenter);

    auto* button = new QStandardItem;
    button->setData(DeleteIcon(), struTreeViewData::PixmapRole1);
    button->setData(tr("Delete"), struTreeViewData::PixmapToolTipRole1);

    // The model takes ownership of both items.
    m_d->m_model->appendRow({label, button});
}

// Removes the first row with this text and leaves further duplicates in place. Unlike a click on
// the delete button, this emits no sgnRemoveItem(), and a text that is not in the list changes
// nothing.
void YvAddItemTableWidget::RemoveItem(const QString& text)
{
    for (int row = 0; row < m_d->m_model->rowCount(); ++row) {
        if (m_d->TextOf(row) == text) {
            m_d->m_model->removeRow(row);
            return;
        }
    }
}

int YvAddItemTableWidget::GetFitHeight() const
{
    // Four rows give 180, nine rows give 270, and an empty list gives 0.
    return std::min(m_d->m_model->rowCount(), kFittingRows) * kRowHeight;
}

void YvAddItemTableWidget::SetPopWidget(QWidget* widget)
{
    m_d->m_popWidgetKeys.SetSource(widget);
}

void YvAddItemTableWidget::OnPixmapItemClicked(const QModelIndex& index, struTreeViewData::YvItemDataRole role)
{
    if (role != struTreeViewData::PixmapRole1 || index.column() != DeleteColumn)
        return;

    // The text has to be read before its row goes. The signal comes last, so a slot finds the list
    // without the removed row.
    const QString text = m_d->TextOf(index.row());
    m_d->m_model->removeRow(index.row());
    emit sgnRemoveItem(text);
}

void YvAddItemTableWidget::showEvent(QShowEvent* event)
{
    const bool scrolls = m_d->m_model->rowCount() > kFittingRows;
    // Rows that fit reach under the frame's line, whose two pixels would otherwise call up a scroll bar.
    m_d->m_frame.body->setMinimumHeight(scrolls ? 0 : GetFitHeight());
    if (scrolls) {
        // An earlier show with few rows has fixed the height, which sets both bounds. They are put
        // back here, or the resize below would have no effect.
        setMinimumHeight(kMinimumHeight);
        setMaximumHeight(kMaximumHeight);
        // The requested 270 pixels are cut to the maximum of 256.
        resize(width(), GetFitHeight());
    } else {
        // This overrides the minimum of 150 from the constructor, so two rows get just 90 pixels.
        setFixedHeight(GetFitHeight());
    }
    // The base class comes last, when the size is final.
    YvComboBoxPopupContainer::showEvent(event);
}

void YvAddItemTableWidget::hideEvent(QHideEvent* event)
{
    YvComboBoxPopupContainer::hideEvent(event);
    emit sgnHideWidget();
}

} // namespace YVGUI

#include "moc_YvAddItemTableWidget.cpp"
