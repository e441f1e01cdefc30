/*
 * Shows the title, arrow and option buttons of one item and remembers whether the item is open. A
 * click changes nothing here: it is reported with the item's type, and the owner answers by
 * calling SetExpand() on its headers. FitToWidth() elides the title and places the buttons, and
 * runs again on each resize and show. The content is held by a guarded pointer, so one that has
 * been deleted reads as null.
 */
#include <YvGui/navigation/containers/YvCollapseHeader_p.h>

#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QPainter>

namespace YVGUI {

namespace {

constexpr int kArrowLeft = 20;
/// The width that the title leaves to the arrow and the option buttons.
constexpr int kReservedWidth = 144;
constexpr int kOptionSize = 32;
constexpr int kOptionGap = 12;

} // namespace

YvCollapseHeader::YvCollapseHeader(QWidget* parent)
    : QPushButton(parent)
    , m_whiteBlue(YvStyleConfigMgr::Instance().GetStyleType() == GuiStyleWhiteBlue)
{
    setMouseTracking(true);
    TrackTabFocus(this);
    connect(this, &QPushButton::clicked, this, &YvCollapseHeader::OnClick);
}

void YvCollapseHeader::SetItemInfo(const CollapseItemInfo& info)
{
    m_title = info.strTitle;
    m_type = info.iType;
    m_content = info.pWidget;
    setToolTip(PlainToolTip(m_title));
    // Options are only appended, so a second call would leave those of the first in place.
    for (const CollapseOptButtonInfo& option : info.vecOptButton)
        AddOption(option);
    FitToWidth();
}

int YvCollapseHeader::GetType() const
{
    return m_type;
}

QWidget* YvCollapseHeader::GetContentWidget() const
{
    return m_content;
}

QWidget* YvCollapseHeader::OpenContent() const
{
    // An expanded item whose content was deleted also gives null, so the panel sets no room aside
    // for it.
    return m_expanded ? GetContentWidget() : nullptr;
}

void YvCollapseHeader::SetExpand(bool expand)
{
    // An item without a content can still expand; then only its arrow turns.
    if (m_content)
        m_content->setVisible(expand);
    m_expanded = expand;
    update();
}

bool YvCollapseHeader::IsExpand() const
{
    return m_expanded;
}

void YvCollapseHeader::OnClick()
{
    emit sgnClickItem(m_type);
}

void YvCollapseHeader::OnOptButtonClick()
{
    // clicked() does not tell which button it came from. sender() does, but only while this runs
    // as a slot.
    const auto option = std::find_if(m_options.begin(), m_options.end(),
                                     [this](const Option& candidate) { return candidate.button == sender(); });
    if (option != m_options.end())
        emit sgnClickOptButton(m_type, option->type);
}

void YvCollapseHeader::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    QPushButton::enterEvent(event);
}

void YvCollapseHeader::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QPushButton::leaveEvent(event);
}

void YvCollapseHeader::paintEvent(QPaintEvent* event)
{
    // The base class draws the background and the title, so it must come before the arrow.
    QPushButton::paintEvent(event);

    QPainter painter(this);
    const QPixmap arrow = SkinPixmap(m_expanded ? QStringLiteral(":/Style/public/Arrow-Expend.svg")
                                                : QStringLiteral(":/Style/public/Arrow-Collapse.svg"),
                                     RatioOf(painter));
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_whiteBlue) {
        // The arrow keeps its own colour and takes only the token's opacity.
        painter.setOpacity(YvStyleConfigMgr::Instance().GetNeutralFg3NormalColor().alphaF());
        painter.translate(0, 1);
    }
    // Centred by its logical size, because on a dense screen the pixmap has more pixels than it
    // covers. An arrow 20 high in a header of 44 is drawn at 12.
    painter.drawPixmap(kArrowLeft, (height() - LogicalSize(arrow).height()) / 2, arrow);
}

void YvCollapseHeader::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    FitToWidth();
}

void YvCollapseHeader::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    FitToWidth();
}

void YvCollapseHeader::AddOption(const CollapseOptButtonInfo& info)
{
    auto* button = new YvGhostButton(this);
    if (m_whiteBlue)
        button->SetSubStyleEx();
    button->setFixedSize(kOptionSize, kOptionSize);
    button->setToolTip(info.strToolTip);
    button->SetBackgroundImage(info.strImagePath, false);
    button->show();
    connect(button, &QPushButton::clicked, this, &YvCollapseHeader::OnOptButtonClick);
    m_options.push_back({button, info.iButtonType});
}

void YvCollapseHeader::FitToWidth()
{
    // Ampersands are doubled only after eliding, so that no pair is cut in two and the second one
    // is not measured. A header 300 wide leaves 156 for the text.
    setText(DoubleAmpersands(fontMetrics().elidedText(m_title, Qt::ElideRight, width() - kReservedWidth)));

    int x = width();
    // Placed from the right end backwards, which keeps the first option leftmost. In a header of
    // 300 by 44, two buttons of 32 go to x 256 and 212, both at y 6.
    for (auto option = m_options.rbegin(); option != m_options.rend(); ++option) {
        x -= kOptionGap + option->button->width();
        option->button->move(x, (height() - option->button->height()) / 2);
    }
}

} // namespace YVGUI

#include "moc_YvCollapseHeader_p.cpp"
