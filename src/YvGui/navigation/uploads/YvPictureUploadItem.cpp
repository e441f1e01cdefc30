/*
 * Shows the upload tile as two stacked pages, a square with prompts and a portrait with an "Add"
 * button, and reports a click on the square or on the button by the same signal.
 * SetPictureUploadType picks the page and the size. SetProgressStatus swaps the prompts for a
 * percentage and runs the spinner, whose steps reach OnIconChanged and end in a repaint. An event
 * filter on both pages brings in the pointer events.
 */
#include <YvGui/navigation/uploads/YvPictureUploadItem.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/controls/buttons/YvPushButton.h>
#include <YvGui/navigation/uploads/UploadParts_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>

namespace YVGUI {

namespace {

constexpr QSize kFormSize(335, 158);
constexpr QSize kGridTileSize(144, 144);
constexpr QSize kHeadTileSize(120, 144);
constexpr QSize kPromptImageSize(52, 22);
constexpr int kPromptSpacing = 4;
constexpr QSize kPortraitSize(84, 81);
constexpr int kPortraitTop = 30;
constexpr QSize kAddButtonSize(96, 24);
constexpr QSize kPercentSize(100, 30);
/// From the centre of the tile: the spinner stands left of it, and the percentage starts right of it.
constexpr QPoint kSpinnerShift(-12, 0);
// Centring puts the label's left edge 50 pixels left of the tile's centre, so 52 moves it to 2
// pixels right of it: x = 22 + 52 = 74 in the square of 144.
constexpr QPoint kPercentShift(52, 0);

// Gives the top left corner of the part. One larger than the whole gets a negative offset and
// sticks out on both sides.
QPoint Centered(const QSize& part, const QSize& whole)
{
    return {(whole.width() - part.width()) / 2, (whole.height() - part.height()) / 2};
}

} // namespace

class YvPictureUploadItemPrivate
{
    Q_DECLARE_TR_FUNCTIONS(YvPictureUploadItem)

public:
    YvPictureUploadItemPrivate(QWidget* owner, std::function<void(int)> onFrame);

    void ShowPrompts() const;
    void FollowHeadPage(const QEvent* event);

    // The members are initialised in the order of their declaration, and later ones take earlier
    // ones as parent or content, so the order must stay.
    QStackedWidget* const m_pages;
    QWidget* const m_picturePage;
    QWidget* const m_promptImage;
    QWidget* const m_promptIcon;
    QLabel* const m_promptText;
    QWidget* const m_types;
    QWidget* const m_headPage;
    QWidget* const m_portrait;
    YvPushButton* const m_add;
    QLabel* const m_percent;
    UploadArea m_area;
    UploadSpinner m_spinner;
    bool m_inProgress = false;

private:
    void FillHeadPage() const;
};

YvPictureUploadItemPrivate::YvPictureUploadItemPrivate(QWidget* owner, std::function<void(int)> onFrame)
    : m_pages(MakeNamed<QStackedWidget>("stackedWidget", owner))
    , m_picturePage(MakeNamed<QWidget>("PagePictureUpload", m_pages))
    , m_promptImage(MakeSkinImage("labUpload", kPromptImageSize, m_picturePage))
    , m_promptIcon(MakeSkinImage("labUploadLogo", {kUploadIconSize, kUploadIconSize}, m_picturePage))
    , m_promptText(MakePlainLabel("labUploadTip", m_picturePage))
    , m_types(FillPrompt(MakeColumn("verticalLayout", m_picturePage, kPromptSpacing),
                         {m_promptImage, m_promptIcon, m_promptText}, tr("jpg ,jpeg ,png")))
    , m_headPage(MakeNamed<QWidget>("PageHeadUpload", m_pages))
    , m_portrait(MakeSkinImage("labHeadIcon", kPortraitSize, m_headPage))
    , m_add(MakeNamed<YvPushButton>("btnAdd", m_headPage))
    , m_percent(MakePlainLabel("PicUploadProgress", owner))
    , m_area(owner)
    , m_spinner(std::move(onFrame))
{
    m_promptText->setText(tr("Upload"));
    FillHeadPage();
    // The order fixes the indexes: 0 for the square and 1 for the portrait, which
    // SetPictureUploadType uses as modes. Having the stack as parent does not yet make a widget
    // one of its pages.
    m_pages->addWidget(m_picturePage);
    m_pages->addWidget(m_headPage);
    MakeColumn("verticalLayout_3", owner)->addWidget(m_pages);

    m_percent->setText(QStringLiteral("40%"));
    m_percent->resize(kPercentSize);
    // The label lies over the pages, outside their layout. Without this it would keep clicks and
    // hovering from the page below.
    m_percent->setAttribute(Qt::WA_TransparentForMouseEvents);
    ShowPrompts();
}

/// Shows either the prompts of both pages or the percentage.
void YvPictureUploadItemPrivate::ShowPrompts() const
{
    const bool kp = YvStyleConfigMgr::Instance().IsKpStyleType();
    m_promptIcon->setVisible(!m_inProgress && kp);
    m_promptText->setVisible(!m_inProgress && kp);
    m_promptImage->setVisible(!m_inProgress && !kp);
    m_types->setVisible(!m_inProgress);
    m_portrait->setVisible(!m_inProgress);
    m_percent->setVisible(m_inProgress);
    // With the portrait gone, the button would move up over the spinner.
    if (m_inProgress)
        m_add->hide();
}

// A press on the portrait page is not passed on, so there only the button asks for an upload.
// Moving the pointer onto the button sends the page no Leave, as the button is its child. Once an
// upload has hidden the button, it takes a new Enter to show it.
void YvPictureUploadItemPrivate::FollowHeadPage(const QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        m_add->setVisible(event->type() == QEvent::Enter && !m_inProgress);
        m_area.Follow(event, {m_headPage});
    }
}

void YvPictureUploadItemPrivate::FillHeadPage() const
{
    m_add->setText(tr("Add"));
    m_add->setMinimumSize(kAddButtonSize);
    m_add->hide();

    QVBoxLayout* column = MakeColumn("verticalLayout_2", m_headPage);
    column->addItem(VerticalSpacer(20, kPortraitTop, QSizePolicy::Fixed));
    column->addLayout(MakeCenteredRow("horizontalLayout_2", {m_portrait}));
    column->addLayout(MakeCenteredRow("horizontalLayout_3", {m_add}));
    column->addItem(VerticalSpacer(20, 13));
}

YvPictureUploadItem::YvPictureUploadItem(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvPictureUploadItemPrivate>(this, [this](int frame) { OnIconChanged(frame); }))
{
    SetUpForm(this, "YvPictureUploadItem", kFormSize);
    m_d->m_picturePage->installEventFilter(this);
    m_d->m_headPage->installEventFilter(this);
    connect(m_d->m_add, &QPushButton::clicked, this, &YvPictureUploadItem::SignalPictureUploadClicked);
}

YvPictureUploadItem::~YvPictureUploadItem() = default;

void YvPictureUploadItem::SetPictureUploadType(int mode)
{
    // Any other mode leaves page and size as they are.
    if (mode == PictureModeGrid || mode == PictureModeHead) {
        m_d->m_pages->setCurrentIndex(mode);
        setFixedSize(mode == PictureModeGrid ? kGridTileSize : kHeadTileSize);
    }
}

void YvPictureUploadItem::SetProgressStatus(bool finished, int percent)
{
    // Set first, since ShowPrompts reads it. Only the flag ends the progress: (false, 100) still
    // shows "100%" beside a running spinner.
    m_d->m_inProgress = !finished;
    m_d->m_percent->setText(QString::number(percent) + QLatin1Char('%'));
    m_d->ShowPrompts();
    m_d->m_spinner.SetRunning(!finished);
    update();
}

void YvPictureUploadItem::OnIconChanged(int)
{
    update();
}

bool YvPictureUploadItem::eventFilter(QObject* watched, QEvent* event)
{
    // A slot of the signal may delete the tile and its pages with it. After the signal no member
    // is touched, and true then keeps Qt from delivering the event to the deleted page.
    const QPointer<QObject> alive(watched);
    if (watched == m_d->m_headPage)
        m_d->FollowHeadPage(event);
    else if (watched == m_d->m_picturePage && m_d->m_area.Follow(event, {m_d->m_picturePage, m_d->m_promptImage}))
        emit SignalPictureUploadClicked();
    return !alive;
}

void YvPictureUploadItem::paintEvent(QPaintEvent*)
{
    // Child widgets are painted over the tile, so the spinner drawn here needs the prompts hidden,
    // as ShowPrompts does.
    m_d->m_area.Paint(m_d->m_pages->currentWidget());
    if (const QPixmap frame = m_d->m_spinner.CurrentFrame(); !frame.isNull())
        QPainter(this).drawPixmap(Centered(frame.size(), size()) + kSpinnerShift, frame);
}

void YvPictureUploadItem::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_d->m_percent->move(Centered(kPercentSize, size()) + kPercentShift);
}

} // namespace YVGUI

#include "moc_YvPictureUploadItem.cpp"
