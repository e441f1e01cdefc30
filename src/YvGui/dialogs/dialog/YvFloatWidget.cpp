/*
 * Slides a panel in and out along one edge of a covering widget, and keeps it there when the
 * parent is resized. PlaceDrawer() computes where panel and mask rest and where the panel goes
 * when out; ResizeWidget() applies the resting places and AimSlide() feeds the animation. m_shown
 * holds the direction last asked for, so it has to be set before a slide is aimed. An event filter
 * reacts to the parent's and the labels' resizes and paints the shadow with the panel. The end of
 * a slide and a click on the close button are passed on to the subclass.
 */
#include <YvGui/dialogs/dialog/YvFloatWidget.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/dialogs/window/WindowChrome_p.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>

namespace YVGUI {

namespace {

constexpr QSize kFormSize(909, 830);
// Only the width lasts beyond the constructor: PlaceDrawer() reads it back from the panel until a
// fixed width is set, and replaces position and height for the default right edge.
constexpr QRect kFirstPanelGeometry(548, 0, 311, 811);
// Reserved as the panel's left margin, so a panel 384 wide leaves 363 for its content. The shadow
// is drawn at its image's own width, which this number does not control.
constexpr int kShadowWidth = 21;
constexpr int kTitleHeight = 24;
constexpr int kSubTitleMinimumHeight = 16;
constexpr int kSubTitleMaximumHeight = 40;
constexpr int kOperateHeight = 56;
constexpr int kNarrowWidth = 384;
constexpr int kMediumWidth = 504;
constexpr int kWideWidth = 624;
constexpr int kSlideMs = 500;

// The values are the numbers that SetAnimatioDirection() takes, and its range check uses Right and
// Top as the ends, so the order must stay.
enum class Edge { Right, Left, Bottom, Top };

struct DrawerGeometry
{
    QRect panel;
    QRect mask;
    QPoint outside; ///< Where the panel is when it has slid out.
};

// Left and right drawers keep the panel's width and take the full height; top and bottom ones keep
// its height and take the full width. In an area of 1000 x 600, a panel 384 wide at the right edge
// rests at x = 616, its mask covers x = 0 to 615, and it slides out to x = 1000. The mask's size
// stops at zero when the panel is larger than the area.
DrawerGeometry PlaceDrawer(Edge edge, const QSize& area, const QSize& panel)
{
    const int w = area.width();
    const int h = area.height();
    const int pw = panel.width();
    const int ph = panel.height();
    const QSize beside(qMax(0, w - pw), h);
    const QSize aboveOrBelow(w, qMax(0, h - ph));
    switch (edge) {
    case Edge::Left:
        return {{0, 0, pw, h}, {{pw, 0}, beside}, {-pw, 0}};
    case Edge::Bottom:
        return {{0, h - ph, w, ph}, {{0, 0}, aboveOrBelow}, {0, h}};
    case Edge::Top:
        return {{0, 0, w, ph}, {{0, ph}, aboveOrBelow}, {0, -ph}};
    case Edge::Right:
        break;
    }
    return {{w - pw, 0, pw, h}, {{0, 0}, beside}, {w, 0}};
}

/// \a text elided to the width of \a label. With \a multiLine it is first broken, between any two
/// characters, into two lines or as many more as leave one to spare.
QString GetAdaptiveText(const QLabel* label, QString text, bool multiLine)
{
    const QFontMetrics metrics = label->fontMetrics();
    const int width = label->width();
    if (!multiLine)
        return metrics.horizontalAdvance(text) > width ? metrics.elidedText(text, Qt::ElideRight, width) : text;

    int lines = 1;
    for (int length = 1; length <= text.size(); ++length) {
        const int last = length - 1;
        // The advance is measured from the start of the text, so it is compared with the width of
        // all lines so far together: at width 100 the first break comes past 100, the second past
        // 200. A low surrogate is skipped, because a break before it would split a character in
        // two.
        if (text.at(last).isLowSurrogate() || metrics.horizontalAdvance(text, length) <= width * lines)
            continue;
        if (metrics.height() * (lines + 2) > label->height())
            return text.left(last) + QLatin1Char('\n') + metrics.elidedText(text.mid(last), Qt::ElideRight, width);
        // The break pushes the character that did not fit one place on, and the loop's next step
        // lands on that character, not on the break.
        text.insert(last, QLatin1Char('\n'));
        ++lines;
    }
    return text;
}

/// A label that shows as much of its text as fits, and all of it as its tool tip.
struct FittedLabel
{
    void SetText(const QString& text)
    {
        fullText = text;
        label->setToolTip(PlainToolTip(text));
        Refit();
    }

    // Starts from fullText, not from what the label shows, so that text cut off earlier comes back
    // when the label grows.
    void Refit() const { label->setText(GetAdaptiveText(label, fullText, multiLine)); }

    QLabel* label;
    bool multiLine;
    QString fullText = {};
};

} // namespace

class YvFloatWidgetPrivate
{
public:
    explicit YvFloatWidgetPrivate(QWidget* owner);

    DrawerGeometry Geometry() const { return PlaceDrawer(m_edge, m_owner->size(), m_panel->size()); }
    bool IsSliding() const { return m_slide->state() == QAbstractAnimation::Running; }
    /// Points the slide at where the panel belongs, in or out.
    void AimSlide();

    // The initialisers run in the order of declaration and use the members above them as parents,
    // so a widget must stay below its parent in this list.
    QWidget* const m_owner;
    QWidget* const m_container = MakeNamed<QWidget>("wgtFloatWidget", m_owner);
    QWidget* const m_mask = MakeNamed<QWidget>("wgtBackground", m_container);
    QWidget* const m_panel = MakeNamed<QWidget>("wgtFloat", m_container);
    QWidget* const m_header = MakeNamed<QWidget>("wgtBtnTitle", m_panel);
    FittedLabel m_title{MakePlainLabel("titleText", m_header), false};
    FittedLabel m_subTitle{MakePlainLabel("subTitleText", m_header), true};
    YvGhostButton* const m_closeButton = MakeWindowButton("closeBtn", kCloseIcon, m_header);
    QWidget* const m_centerBackground = MakeNamed<QWidget>("wgtCenterBg", m_panel);
    QWidget* const m_center = MakeNamed<QWidget>("wgtCenter", m_centerBackground);
    QWidget* const m_operations = MakeNamed<QWidget>("wgtOperate", m_panel);

    QPropertyAnimation* const m_slide = new QPropertyAnimation(m_panel, "pos", m_owner);
    Edge m_edge = Edge::Right;
    bool m_shown = false;

private:
    void LayOutHeader();
};

YvFloatWidgetPrivate::YvFloatWidgetPrivate(QWidget* owner)
    : m_owner(owner)
{
    MakeRow("", owner)->addWidget(m_container);
    m_panel->setGeometry(kFirstPanelGeometry);
    LayOutHeader();

    m_centerBackground->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    MakeColumn("", m_centerBackground, 0, {31, 20, 32, 20})->addWidget(m_center);

    m_operations->setFixedHeight(kOperateHeight);
    m_operations->hide();
    // The stretch is the row's first item, so buttons appended later are pushed to the right.
    MakeRow("", m_operations, 12, {11, 12, 12, 12})->addStretch();

    QVBoxLayout* column = MakeColumn("", m_panel, 0, {kShadowWidth, 0, 0, 0});
    column->addWidget(m_header);
    column->addWidget(m_centerBackground, 1);
    column->addWidget(m_operations);

    m_slide->setDuration(kSlideMs);
    m_slide->setEasingCurve(QEasingCurve::InOutCirc);
}

void YvFloatWidgetPrivate::LayOutHeader()
{
    m_header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_title.label->setFixedHeight(kTitleHeight);
    m_subTitle.label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    m_subTitle.label->setMinimumHeight(kSubTitleMinimumHeight);
    m_subTitle.label->setMaximumHeight(kSubTitleMaximumHeight);
    m_subTitle.label->hide();

    QVBoxLayout* texts = MakeColumn("", nullptr, 4, {0, 4, 0, 4});
    for (QLabel* label : {m_title.label, m_subTitle.label}) {
        // The text is fitted to the width, so the width must not depend on the text.
        label->setMinimumWidth(1);
        texts->addWidget(label);
    }
    QVBoxLayout* close = MakeColumn("");
    close->addWidget(m_closeButton);

    QHBoxLayout* row = MakeRow("", m_header, 12, {19, 10, 12, 10});
    // A spacer below each column takes up spare height, which keeps the title and the close button
    // at the top. Only the text column stretches sideways.
    for (QVBoxLayout* column : {texts, close}) {
        column->addItem(VerticalSpacer(20, 0, QSizePolicy::MinimumExpanding));
        row->addLayout(column, column == texts ? 1 : 0);
    }
}

void YvFloatWidgetPrivate::AimSlide()
{
    const DrawerGeometry geometry = Geometry();
    const QPoint inside = geometry.panel.topLeft();
    // Both ends are set anew each time, so the duration and the easing curve are the same in
    // either direction.
    m_slide->setStartValue(m_shown ? geometry.outside : inside);
    m_slide->setEndValue(m_shown ? inside : geometry.outside);
}

YvFloatWidget::YvFloatWidget(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvFloatWidgetPrivate>(this))
{
    SetUpForm(this, QStringLiteral("YvFloatWidget"), kFormSize, QStringLiteral("YvFloatWidget"));
    // The filter goes in only once m_d exists, because eventFilter() uses it. The parent may be
    // null.
    for (QWidget* watched :
         std::initializer_list<QWidget*>{parent, m_d->m_panel, m_d->m_title.label, m_d->m_subTitle.label}) {
        if (watched)
            watched->installEventFilter(this);
    }
    SetFloatGeometry();

    // Queued, because all animations stand still during a tick: a dialog run by the subclass could never close.
    const auto report = [this] {
        // A new slide may have started before the queued call arrives. The report is then dropped,
        // and the new slide sends its own when it ends.
        if (!m_d->IsSliding())
            OnAnimationFinished();
    };
    connect(m_d->m_slide, &QPropertyAnimation::finished, this, report, Qt::QueuedConnection);
    connect(m_d->m_closeButton, &QPushButton::clicked, this, &YvFloatWidget::OnBtnCloseClicked);
}

YvFloatWidget::~YvFloatWidget() = default;

void YvFloatWidget::ShowFloatAnimation(bool show)
{
    if (show == m_d->m_shown)
        return;

    m_d->m_shown = show;
    // Stopping a slide midway does not emit finished(), and ResizeWidget() then sees no running
    // slide and leaves the aiming to the next step.
    m_d->m_slide->stop();
    ResizeWidget();
    m_d->AimSlide();
    m_d->m_slide->start();
    // Comes after start(), which has already moved the panel outside, so the panel is not seen at
    // rest first. Sliding out hides nothing here.
    if (show)
        QWidget::show();
}

bool YvFloatWidget::IsShow() const
{
    return m_d->m_shown;
}

void YvFloatWidget::ShowFloatMask(bool show)
{
    SetStyleProperty(m_d->m_container, "showMask", show ? "True" : "False");
}

void YvFloatWidget::SetAnimatioDirection(int direction)
{
    if (direction >= int(Edge::Right) && direction <= int(Edge::Top))
        m_d->m_edge = Edge(direction);
}

void YvFloatWidget::SetSuggestedFloatWidth(SuggestedFloatWidth width)
{
    SetFixFloatWidth(width == FloatWidthWide ? kWideWidth : width == FloatWidthMedium ? kMediumWidth : kNarrowWidth);
}

void YvFloatWidget::SetFixFloatWidth(int width)
{
    // This changes the panel's size but not its place. The panel and the mask are fitted to the
    // new size by the next ResizeWidget(), which a slide or a resize of the parent also calls.
    m_d->m_panel->setFixedWidth(width);
}

void YvFloatWidget::SetFixFloatHeight(int height)
{
    m_d->m_panel->setFixedHeight(height);
}

void YvFloatWidget::SetTitle(const QString& title)
{
    m_d->m_title.SetText(title);
    // Lets the skin style the content area differently when there is no title; the title label
    // itself stays.
    SetStyleProperty(m_d->m_centerBackground, "Title", title.isEmpty() ? "Hide" : "");
}

void YvFloatWidget::SetSubTitle(const QString& subTitle)
{
    m_d->m_subTitle.SetText(subTitle);
    m_d->m_subTitle.label->setVisible(!subTitle.isEmpty());
}

void YvFloatWidget::AddOperateButton(QPushButton* button)
{
    if (button) {
        // The layout makes the row the button's parent, so the button is deleted with the widget.
        // Buttons hidden by HideOperateButton() stay in the row and reappear here.
        m_d->m_operations->layout()->addWidget(button);
        m_d->m_operations->show();
    }
}

void YvFloatWidget::HideOperateButton()
{
    m_d->m_operations->hide();
}

QWidget* YvFloatWidget::GetCentralWidget() const
{
    return m_d->m_center;
}

void YvFloatWidget::SetFloatGeometry()
{
    // One pixel less than the parent each way, so a parent of 1000 x 600 gives 999 x 599, and
    // never below zero. Without a parent the widget keeps its own size.
    if (const QWidget* covered = parentWidget())
        setGeometry(0, 0, qMax(0, covered->width() - 1), qMax(0, covered->height() - 1));
    ResizeWidget();
}

void YvFloatWidget::ResizeWidget()
{
    const DrawerGeometry geometry = m_d->Geometry();
    m_d->m_panel->setGeometry(geometry.panel);
    m_d->m_mask->setGeometry(geometry.mask);
    // Setting the geometry has just put the panel at rest, and the end points may have moved.
    // Aiming again returns a running slide to its path without restarting it.
    if (m_d->IsSliding())
        m_d->AimSlide();
}

void YvFloatWidget::OnAnimationFinished()
{
    DoAnimationFinished();
}

void YvFloatWidget::OnBtnCloseClicked()
{
    DoCloseClicked();
}

bool YvFloatWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == parent())
            SetFloatGeometry();
        else if (watched == m_d->m_title.label)
            m_d->m_title.Refit();
        else if (watched == m_d->m_subTitle.label)
            m_d->m_subTitle.Refit();
    } else if (event->type() == QEvent::Paint && watched == m_d->m_panel) {
        // Qt lets a painter work on a widget only during that widget's paint event, so the shadow
        // is drawn from here. The event then goes on to the panel as usual.
        DrawLeftBorderShade();
    }
    return QWidget::eventFilter(watched, event);
}

void YvFloatWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
}

void YvFloatWidget::DrawLeftBorderShade()
{
    QPainter painter(m_d->m_panel);
    // Loaded for the pixel ratio of the painter, then stretched to the panel's height while
    // keeping its logical width.
    const QPixmap shadow = SkinPixmap(QStringLiteral(":/Style/public/drawer_shadow_border.svg"), RatioOf(painter));
    painter.drawPixmap(0, 0, LogicalSize(shadow).width(), m_d->m_panel->height(), shadow);
}

} // namespace YVGUI

#include "moc_YvFloatWidget.cpp"
