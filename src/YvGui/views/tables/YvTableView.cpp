#include <YvGui/views/tables/YvTableView.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/views/header/YvHeaderView.h>
#include <YvGui/views/lists/EmptyPageBinding_p.h>
#include <YvGui/views/model/ItemRoles_p.h>
#include <YvGui/views/tables/ColumnWidths_p.h>
#include <YvGui/views/tables/YvTableViewItemDelegateSvg.h>

#include <QScrollBar>

namespace YVGUI {

namespace {

/// Kept free for a scroll bar that is not showing yet.
constexpr int kScrollBarReserve = 20;

bool IsLeftPress(const QEvent* event)
{
    return event && event->type() == QEvent::MouseButtonPress
           && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

} // namespace

class YvTableViewPrivate
{
public:
    explicit YvTableViewPrivate(YvTableView* table)
        : m_table(table)
        , m_emptyPage([table] { emit table->SignalBtnClicked(); }, [table] { table->OnTableUpdate(); })
    {
    }

    YvHeaderView* Header() const { return qobject_cast<YvHeaderView*>(m_table->header()); }
    void Apply(const ColumnWidths& widths);
    void PlaceEmptyPage();

    YvTableView* const m_table;
    EmptyPageBinding m_emptyPage;
    bool m_bEnableDynamicWidth = false;
    TableWidthInfo m_stuWidthInfo;
    int m_iScrollBarWidth = 50;
    bool m_bFirstShow = true;
    int m_iEmptyNum = 0;
};

void YvTableViewPrivate::Apply(const ColumnWidths& widths)
{
    for (const ColumnWidth& entry : widths)
        m_table->setColumnWidth(entry.column, entry.width);
}

void YvTableViewPrivate::PlaceEmptyPage()
{
    if (QWidget* page = m_emptyPage.Page())
        page->setGeometry(m_table->rect().adjusted(0, m_table->header()->height(), 0, 0));
}

YvTableView::YvTableView(QWidget* parent)
    : YvTableView(ItemDelegateSvg, parent)
{
}

YvTableView::YvTableView(ItemDelegateEnum delegate, QWidget* parent)
    : YvBaseView(parent)
    , m_d(std::make_unique<YvTableViewPrivate>(this))
{
    if (parent)
        parent->installEventFilter(this);
    setItemDelegate(delegate == ItemDelegateSvg ? new YvTableViewItemDelegateSvg(this)
                                                : new YvTableViewItemDelegate(this));
    connect(m_d->Header(), &YvHeaderView::SignalHeadPixmapClicked, this, &YvTableView::SignalHeadPixmapClicked);

    setIndentation(0);
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(false);
    SetHorizontalGridVisible(true);
    SetVerizontalGridVisible(false);
    SetDisplayBorder(false);
}

YvTableView::~YvTableView() = default;

void YvTableView::setModel(QAbstractItemModel* model)
{
    YvBaseView::setModel(model);
    m_d->m_emptyPage.SetModel(model);
}

void YvTableView::AdjustTableView()
{
    if (!model() || !header())
        return;

    ColumnWidths flexible;
    ColumnWidths fixed;
    for (int column = 0, count = model()->columnCount(); column < count; ++column) {
        const QVariant wanted = model()->headerData(column, Qt::Horizontal, Roles::HeaderWidthRole);
        if (isColumnHidden(column) || !wanted.isValid())
            continue;
        const bool isFixed = model()->headerData(column, Qt::Horizontal, Roles::HeaderFixedWidthRole).toBool();
        (isFixed ? fixed : flexible).append({column, wanted.toInt()});
    }

    const QScrollBar* bar = verticalScrollBar();
    m_d->Apply(ShareByWidths(flexible, fixed, width() - (bar->isVisible() ? bar->width() : kScrollBarReserve)));
}

void YvTableView::SetWidths(TableWidthInfo widths)
{
    m_d->m_stuWidthInfo = std::move(widths);
}

void YvTableView::SetEnableDynamicWidth(bool enable)
{
    m_d->m_bEnableDynamicWidth = enable;
}

void YvTableView::SetScrollBarWidth(int width)
{
    m_d->m_iScrollBarWidth = width;
}

void YvTableView::SetEmptyPage(YvEmptyPage* page)
{
    m_d->m_emptyPage.SetPage(page);
}

void YvTableView::SetEmptyNum(int rows)
{
    m_d->m_iEmptyNum = rows;
}

void YvTableView::SetDisplayBorder(bool display)
{
    SetStyleProperty(this, "DisplayBorder", display ? "Yes" : "No");
}

void YvTableView::AddCustomIcon(int column, const QString& svgPath)
{
    if (YvHeaderView* own = m_d->Header())
        own->AddCustomIcon(column, svgPath);
}

void YvTableView::DelCustomIcon(int column)
{
    if (YvHeaderView* own = m_d->Header())
        own->DelCustomIcon(column);
}

void YvTableView::SetOperatorCol(int column, bool active)
{
    if (YvHeaderView* own = m_d->Header())
        own->SetOperatorCol(column, active);
}

void YvTableView::OnTableUpdate()
{
    QWidget* page = m_d->m_emptyPage.Page();
    if (!page || !model())
        return;
    m_d->PlaceEmptyPage();
    page->setVisible(model()->rowCount() <= m_d->m_iEmptyNum);
}

bool YvTableView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        UpdateWidth();
        AdjustTableView();
    }
    return YvBaseView::eventFilter(watched, event);
}

void YvTableView::resizeEvent(QResizeEvent* event)
{
    YvBaseView::resizeEvent(event);
    m_d->PlaceEmptyPage();
}

void YvTableView::showEvent(QShowEvent* event)
{
    YvBaseView::showEvent(event);
    if (std::exchange(m_d->m_bFirstShow, false))
        AdjustTableView();
    UpdateWidth();
}

void YvTableView::scrollContentsBy(int dx, int dy)
{
    YvBaseView::scrollContentsBy(dx, dy);
    // Slots are laid out in the visible part of a cell, so their pixels must not scroll with the rest.
    if (dx != 0)
        viewport()->update();
}

bool YvTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool opensOnPress = trigger == NoEditTriggers && IsLeftPress(event)
                              && (index.data(Roles::EditFlagsRole).toInt() & Qt::ItemIsEditable);
    return YvBaseView::edit(index, opensOnPress ? DoubleClicked : trigger, event);
}

void YvTableView::UpdateWidth()
{
    if (m_d->m_bEnableDynamicWidth)
        m_d->Apply(ShareByWeights(m_d->m_stuWidthInfo, width() - m_d->m_iScrollBarWidth));
}

} // namespace YVGUI

#include "moc_YvTableView.cpp"
