/*
 * Stacks headers and their open contents from top to bottom and fixes the panel's height at the
 * result. A click or SetExend() only changes which headers are expanded; ReLayout() then places
 * everything. Painting reads the same ItemBottom() as the layout, so its lines fall where the
 * items really end. The panel keeps the headers in order of insertion and reaches each content
 * through its header.
 */
#include <YvGui/navigation/containers/YvCollapse.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/navigation/containers/YvCollapseHeader_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QPainter>

namespace YVGUI {

namespace {

constexpr int kHeaderHeight = 44;
constexpr int kItemGap = 1;
constexpr int kContentLeft = 40;
constexpr int kContentRight = 20;
/// The room under a content in the skin that draws an outline.
constexpr int kOutlinedContentPadding = 10;
/// How far that outline stays inside the bottom and right edges.
constexpr int kOutlineInset = 2;

QString PositionName(size_t index, size_t count)
{
    // Three items get First, an empty name and End.
    if (count == 1)
        return QStringLiteral("FirstAndEnd");
    if (index == 0)
        return QStringLiteral("First");
    return index + 1 == count ? QStringLiteral("End") : QLatin1String("");
}

void Discard(QWidget* widget)
{
    // Leaves the panel at once but is deleted only from the event loop, since the call may come
    // from one of the widget's own signals.
    widget->setParent(nullptr);
    widget->deleteLater();
}

} // namespace

class YvCollapsePrivate
{
public:
    /// The first row under the item of \a header.
    int ItemBottom(const YvCollapseHeader& header) const
    {
        const int bottom = header.y() + header.height();
        const QWidget* content = header.OpenContent();
        if (!content)
            return bottom;
        // An open item whose header is at 45 and 44 high, with a content of 100, ends at 189, or
        // at 199 in the outlined skin.
        return bottom + content->height() + (m_styleType == GuiStyleWhiteBlue ? kOutlinedContentPadding : 0);
    }

    void FillGaps(QPainter& painter, int width) const
    {
        const QColor color = YvStyleConfigMgr::Instance().GetNeutralStroke2SubtleWexColor();
        // There is no gap after the last item. Adding 1 to i, rather than taking 1 from the size,
        // keeps an empty list from wrapping round.
        for (size_t i = 0; i + 1 < m_headers.size(); ++i)
            painter.fillRect(0, ItemBottom(*m_headers[i]), width, kItemGap, color);
    }

    void DrawOutline(QPainter& painter, int width) const
    {
        // Filled, because on a dense screen half of a pen's stroke would fall outside the edges.
        const QColor color = YvStyleConfigMgr::Instance().GetNeutralStroke2Normal();
        // After the loop this is the line of the last item, where the side edges end. A single
        // closed header of 44 gives a line at row 42 and edges over rows 0 to 41.
        int y = 0;
        for (const YvCollapseHeader* header : m_headers) {
            y = ItemBottom(*header) - kOutlineInset;
            painter.fillRect(0, y, width, 1, color);
        }
        painter.fillRect(0, 0, width, 1, color);
        painter.fillRect(0, 0, 1, y, color);
        painter.fillRect(width - kOutlineInset, 0, 1, y, color);
    }

    std::vector<YvCollapseHeader*> m_headers;
    // Read once, so a panel keeps the skin type it was created with.
    const GuiStyleType m_styleType = YvStyleConfigMgr::Instance().GetStyleType();
};

YvCollapse::YvCollapse(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvCollapsePrivate>())
{
}

YvCollapse::~YvCollapse() = default;

void YvCollapse::AddCollapseItem(const CollapseItemInfo& info)
{
    auto* header = new YvCollapseHeader(this);
    connect(header, &YvCollapseHeader::sgnClickItem, this, &YvCollapse::OnClickItem);
    connect(header, &YvCollapseHeader::sgnClickOptButton, this, &YvCollapse::sgnClickOptButton);
    header->setFixedHeight(kHeaderHeight);
    header->SetItemInfo(info);

    if (info.pWidget) {
        info.pWidget->setParent(this);
        // setParent() does not hide a widget that is already a child of the panel, and an explicit
        // hide also keeps the content closed when the panel is shown.
        info.pWidget->hide();
        // Queued, because the header's guard is still set while its content announces its end.
        const auto closeGap = [this, header] {
            // After Clear() a header has no parent while it waits for its deletion, and has no
            // place in the layout any more. Once it is gone the call is dropped, as the header is
            // the connection's context.
            if (header->parent())
                ReLayout();
        };
        connect(info.pWidget, &QObject::destroyed, header, closeGap, Qt::QueuedConnection);
    }

    m_d->m_headers.push_back(header);
    ReLayout();
    // A child created after its parent was shown does not appear by itself.
    header->show();
}

void YvCollapse::Clear(bool deleteContents)
{
    // The list is emptied first, so nothing that runs meanwhile finds a header that is being
    // discarded.
    for (YvCollapseHeader* header : std::exchange(m_d->m_headers, {})) {
        if (deleteContents && header->GetContentWidget())
            Discard(header->GetContentWidget());
        Discard(header);
    }
    update();
}

void YvCollapse::SetExend(int type)
{
    for (YvCollapseHeader* header : m_d->m_headers)
        header->SetExpand(header->GetType() == type);
    ReLayout();
}

void YvCollapse::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Without items the outline would still leave a line along the top.
    if (m_d->m_headers.empty())
        return;

    QPainter painter(this);
    if (m_d->m_styleType == GuiStyleKpDustyBlue)
        m_d->FillGaps(painter, width());
    else if (m_d->m_styleType == GuiStyleWhiteBlue)
        m_d->DrawOutline(painter, width());
}

void YvCollapse::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ReLayout();
}

void YvCollapse::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ReLayout();
}

void YvCollapse::OnClickItem(int iType)
{
    // The clicked item toggles, so a click on the open one leaves it closed as well.
    for (YvCollapseHeader* header : m_d->m_headers)
        header->SetExpand(header->GetType() == iType && !header->IsExpand());
    ReLayout();
}

void YvCollapse::ReLayout()
{
    const auto& headers = m_d->m_headers;
    int bottom = 0;
    // Three closed items are placed at 0, 45 and 90, which makes the panel 134 high.
    for (size_t i = 0; i < headers.size(); ++i) {
        YvCollapseHeader* header = headers[i];
        header->setFixedWidth(width());
        header->move(0, i == 0 ? 0 : bottom + kItemGap);

        const QVariant position = PositionName(i, headers.size());
        if (header->property("Position") != position)
            SetStyleProperty(header, "Position", position);

        if (QWidget* content = header->OpenContent()) {
            // The two margins take 60, so a narrower panel would give a negative width.
            content->setFixedWidth(qMax(0, width() - kContentLeft - kContentRight));
            content->move(kContentLeft, header->y() + header->height());
        }
        // Read after the content got its width, as its height may depend on that.
        bottom = m_d->ItemBottom(*header);
    }
    // The new height brings a resize event and so another pass. That one arrives at the same
    // height, which ends the recursion.
    setFixedHeight(bottom);
    update();
}

} // namespace YVGUI

#include "moc_YvCollapse.cpp"
