/*
 * Paints one tab of a title bar and works out how wide it must be. The kind of tab decides its
 * padding and whether it has an image, and the state read from the button's style option picks
 * both image and highlight. The owner sets kind and label before AdjustWidth(), which depends on
 * both.
 */
#include <YvGui/tabs/bars/YvTitleTab_p.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr int kImageLeft = 20;
constexpr int kImageTextGap = 8;
constexpr int kLoginPadding = 12;
constexpr int kHighlightInset = 10;
constexpr int kHighlightRadius = 5;

const char* HighlightToken(TitleTabState state)
{
    switch (state) {
    case TitleTabPressed:
        return "neutral-fg-3-normal";
    case TitleTabHovered:
        return "neutral-fg-4-normal";
    case TitleTabChecked:
        return "neutral-fg-5-normal";
    // Normal and disabled tabs get no highlight.
    default:
        return nullptr;
    }
}

} // namespace

YvTitleTab::YvTitleTab(QWidget* parent)
    : TabButton(parent)
{
    connect(this, &QPushButton::clicked, this, &YvTitleTab::sgnClickTab);
}

void YvTitleTab::SetTitleTabType(int kind)
{
    static const QStringList names{"", "Icon", "Login"};
    m_kind = kind;
    SetStyleProperty(this, "TitleTabType", names.value(kind));
}

void YvTitleTab::SetTabShowType(int showType)
{
    m_showType = showType;
    // Another value leaves the style property as it was.
    if (showType == HorizontalTabs || showType == VerticalTabs)
        SetStyleProperty(this, "TabShowType", showType == HorizontalTabs ? "H" : "V");
}

void YvTitleTab::SetStateImages(const QMap<int, QVariant>& images)
{
    m_images = images;
    update();
}

void YvTitleTab::SetVisibleFlag(bool visible)
{
    // Kept apart from the widget's own visibility, because the bar also hides tabs that go into
    // its more menu.
    m_visibleFlag = visible;
    setVisible(visible);
}

void YvTitleTab::SetEnableFlag(bool enable)
{
    m_enableFlag = enable;
    setEnabled(enable);
}

void YvTitleTab::AdjustWidth(int minimum, int maximum)
{
    const int padding = Padding();
    int width = fontMetrics().horizontalAdvance(Label()) + padding;
    // With a padding of 12 and a maximum of 256, a text of 300 is elided to 244 and the tab is 256
    // wide.
    if (width > maximum && !Label().isEmpty()) {
        SetElidedLabel(Label(), maximum - padding);
        width = maximum;
    }
    // The minimum wins over a smaller maximum.
    setFixedWidth(std::max({0, minimum, width}));
}

void YvTitleTab::paintEvent(QPaintEvent* event)
{
    const TitleTabState state = State();
    // The highlight goes beneath whatever the base class paints.
    if (m_showType == VerticalTabs)
        PaintHighlight(state);

    TabButton::paintEvent(event);

    if (m_kind == IconTab) {
        // A state without an image yields a null pixmap, which draws nothing. The height is in
        // logical pixels: 48 at a ratio of 2 counts as 24.
        const auto image = m_images.value(state).value<QPixmap>();
        const int imageHeight = qRound(image.height() / image.devicePixelRatio());
        QPainter(this).drawPixmap(kImageLeft, (height() - imageHeight) / 2, image);
    }
}

int YvTitleTab::Padding() const
{
    const int spacing = YvStyleConfigMgr::Instance().GetSpacing07();
    if (m_kind == IconTab)
        return 3 * spacing + (Label().isEmpty() ? 0 : kImageTextGap);
    return m_kind == LoginTab ? kLoginPadding : 2 * spacing;
}

TitleTabState YvTitleTab::State() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The first match wins, so a checked tab under the mouse counts as hovered.
    if (!(option.state & QStyle::State_Enabled))
        return TitleTabDisabled;
    if (option.state & QStyle::State_Sunken)
        return TitleTabPressed;
    if (option.state & QStyle::State_MouseOver)
        return TitleTabHovered;
    return option.state & QStyle::State_On ? TitleTabChecked : TitleTabNormal;
}

void YvTitleTab::PaintHighlight(TitleTabState state)
{
    const char* token = HighlightToken(state);
    if (!token)
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(YvStyleConfigMgr::Instance().GetColor(QLatin1String(token)));
    painter.drawRoundedRect(rect().adjusted(kHighlightInset, 0, -kHighlightInset, 0), kHighlightRadius,
                            kHighlightRadius);
}

} // namespace YVGUI

#include "moc_YvTitleTab_p.cpp"
