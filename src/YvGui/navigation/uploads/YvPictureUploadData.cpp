/*
 * Shows one picture with a delete badge, plus edit and view buttons under the pointer, or an error
 * look if there is no picture. New data, a new mode, the pointer crossing the label and a resize
 * of the label all lead to UpdateLook(), which chooses between the two looks by whether the stored
 * picture is null. The scaled and the faded pixmap are kept, so repeated hovering only swaps them.
 * Clicks are passed on as signals with the key of the tile.
 */
#include <YvGui/navigation/uploads/YvPictureUploadData.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/navigation/uploads/UploadParts_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace YVGUI {

namespace {

constexpr QSize kFormSize(225, 169);
constexpr QSize kGridTileSize(156, 156);
constexpr QSize kHeadTileSize(132, 156);
constexpr QMargins kPictureMargins(0, kPictureInset, kPictureInset, 0);
constexpr int kKpBadgeSize = 24;
constexpr int kBadgeSize = 16;
constexpr int kButtonSize = 32;
constexpr int kButtonInset = 34;
constexpr int kErrorInset = 52;
constexpr int kFadedAlpha = 120;

QPixmap Faded(const QPixmap& picture)
{
    // Without an alpha channel the picture would turn darker instead.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Keeps the colours and multiplies the alpha by that of the fill: an opaque pixel goes from
    // 255 to 120, about 47 per cent.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(image.rect(), QColor(255, 255, 255, kFadedAlpha));
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

class YvPictureUploadDataPrivate
{
public:
    explicit YvPictureUploadDataPrivate(QWidget* owner);

    void ShowPicture(bool faded);
    void SetErrorShown(bool shown);

    QWidget* const m_owner;
    QLabel* const m_picture;
    QPushButton* const m_badge;
    // This button and the next are children of the picture label, so moving the pointer onto them
    // sends the label no Leave event and the hover lasts.
    YvGhostButton* const m_edit;
    YvGhostButton* const m_view;
    QWidget* const m_errorIcon;
    QLabel* const m_errorText;
    UploadPictureParam m_param;
    QPixmap m_scaled; ///< The picture at the label's size, and the same faded; both made on demand.
    QPixmap m_faded;
    int m_mode = PictureModeGrid;
    bool m_hovered = false;
};

YvPictureUploadDataPrivate::YvPictureUploadDataPrivate(QWidget* owner)
    : m_owner(owner)
    , m_picture(MakeNamed<QLabel>("labPicture", owner))
    , m_badge(MakeNamed<QPushButton>("btnPictureDel", owner))
    , m_edit(new YvGhostButton(m_picture))
    , m_view(MakeNamed<YvGhostButton>("btnPictureLook", m_picture))
    , m_errorIcon(MakeSkinImage("labErrorLogo", {kUploadIconSize, kUploadIconSize}, m_picture))
    , m_errorText(MakePlainLabel("labErrorOInfo", m_picture))
{
    // The pixmap follows the label's size, never the other way round.
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    TrackTabFocus(m_badge);
    MakeColumn("verticalLayout", owner, 0, kPictureMargins)->addWidget(m_picture);
}

void YvPictureUploadDataPrivate::ShowPicture(bool faded)
{
    if (m_param.picture.isNull())
        return;

    const qreal ratio = m_picture->devicePixelRatioF();
    // Both sizes are in device pixels: a label of 144 by 144 at ratio 2 needs 288 by 288. By
    // default scaled() ignores the proportions, so the picture fills the label.
    if (const QSize size = m_picture->size() * ratio; m_scaled.size() != size) {
        m_scaled = m_param.picture.scaled(size);
        m_scaled.setDevicePixelRatio(ratio);
        m_faded = {};
    }
    // A label without a size gives a null m_scaled, from which nothing can be faded.
    if (faded && m_faded.isNull() && !m_scaled.isNull())
        m_faded = Faded(m_scaled);

    const QPixmap& wanted = faded ? m_faded : m_scaled;
    // Equal cache keys mean that the label already holds this pixmap, so setting it again would
    // only cost a repaint.
    if (m_picture->pixmap(Qt::ReturnByValue).cacheKey() != wanted.cacheKey())
        m_picture->setPixmap(wanted);
    SetErrorShown(false);
}

void YvPictureUploadDataPrivate::SetErrorShown(bool shown)
{
    // True just when the state is about to change; the owner draws the outline and must then
    // repaint. isHidden() is asked because isVisible() is also false while the tile itself is not
    // shown.
    if (shown == m_errorText->isHidden())
        m_owner->update();
    m_errorIcon->setVisible(shown);
    m_errorText->setVisible(shown);
}

YvPictureUploadData::YvPictureUploadData(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvPictureUploadDataPrivate>(this))
{
    SetUpForm(this, "YvPictureUploadData", kFormSize);
    connect(m_d->m_badge, &QPushButton::clicked, this, &YvPictureUploadData::OnDeleteButtonClicked);
    connect(m_d->m_edit, &QPushButton::clicked, this, &YvPictureUploadData::OnEditButtonClicked);
    connect(m_d->m_view, &QPushButton::clicked, this, &YvPictureUploadData::OnLookButtonClicked);
    Init();
}

YvPictureUploadData::~YvPictureUploadData() = default;

void YvPictureUploadData::Init()
{
    m_d->m_picture->installEventFilter(this);
    m_d->m_mode = PictureModeGrid;

    const bool kp = YvStyleConfigMgr::Instance().IsKpStyleType();
    const int badgeSize = kp ? kKpBadgeSize : kBadgeSize;
    m_d->m_badge->setFixedSize(badgeSize, badgeSize);
    m_d->m_errorText->setText(tr("Upload failed"));
    m_d->m_edit->SetBackgroundImage(":/Style/public/20_upload_edit.svg");
    m_d->m_view->SetBackgroundImage(":/Style/public/20_upload_view.svg");
    for (YvGhostButton* button : {m_d->m_edit, m_d->m_view}) {
        button->setFixedSize(kButtonSize, kButtonSize);
        if (kp)
            button->SetSubStyle();
        else
            button->SetSubStyleWhite();
    }
    // There is no picture at first, so a new tile has the error look until SetPictureUploadData()
    // brings one.
    UpdateLook();
}

void YvPictureUploadData::SetPictureUploadDataType(int mode)
{
    m_d->m_mode = mode;
    // An unknown mode keeps the size. The layout resizes the label in turn, and eventFilter() then
    // updates the look again.
    if (mode == PictureModeGrid || mode == PictureModeHead)
        setFixedSize(mode == PictureModeGrid ? kGridTileSize : kHeadTileSize);
    UpdateLook();
}

void YvPictureUploadData::SetPictureUploadData(UploadPictureParam param)
{
    // A null picture is what makes UpdateLook() choose the error look, so a failed upload gives up
    // its picture here. GetPictureUploadData() returns it without one, too.
    if (!param.bSuccess)
        param.picture = {};
    m_d->m_param = param;
    // A new picture for a label of unchanged size would pass the size test in ShowPicture() and
    // leave the old one on show. Emptying this forces a new scaling, which also drops m_faded.
    m_d->m_scaled = {};
    SetStyleProperty(m_d->m_picture, "type", param.bSuccess ? "true" : "");
    UpdateLook();
}

void YvPictureUploadData::GetPictureUploadData(UploadPictureParam& param) const
{
    param = m_d->m_param;
}

void YvPictureUploadData::LoadPictureData(bool hovered)
{
    m_d->ShowPicture(hovered && m_d->m_mode == PictureModeGrid);
}

void YvPictureUploadData::LoadOperatorBtn(bool show)
{
    const QSize room = m_d->m_picture->size();
    // In a label of 144 by 144 both buttons stand at y 56, one from x 34 to 66, the other from 78
    // to 110, which leaves 34 on either side.
    const int y = (room.height() - kButtonSize) / 2;
    m_d->m_edit->move(kButtonInset, y);
    m_d->m_view->move(room.width() - kButtonInset - kButtonSize, y);
    for (QWidget* button : {m_d->m_edit, m_d->m_view})
        button->setVisible(show && m_d->m_mode == PictureModeGrid);
}

void YvPictureUploadData::LoadErrorInfo()
{
    if (!m_d->m_picture->pixmap(Qt::ReturnByValue).isNull())
        m_d->m_picture->clear();
    LoadOperatorBtn(false);

    const QSize room = m_d->m_picture->size();
    QLabel* text = m_d->m_errorText;
    // The text must have its final size before it is centred. In a label 144 high the icon begins
    // at 52 and the text ends at 92, 52 above the bottom.
    text->adjustSize();
    text->move((room.width() - text->width()) / 2, room.height() - kErrorInset - text->height());
    m_d->m_errorIcon->move((room.width() - kUploadIconSize) / 2, kErrorInset);
    m_d->SetErrorShown(true);
}

void YvPictureUploadData::OnDeleteButtonClicked()
{
    emit SignalDeleteButtonClicked(Key());
}

void YvPictureUploadData::OnEditButtonClicked()
{
    emit SignalEditButtonClicked(Key());
}

void YvPictureUploadData::OnLookButtonClicked()
{
    emit SignalLookButtonClicked(Key());
}

bool YvPictureUploadData::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_d->m_picture) {
        const bool crossing = event->type() == QEvent::Enter || event->type() == QEvent::Leave;
        if (crossing)
            m_d->m_hovered = event->type() == QEvent::Enter;
        if (crossing || event->type() == QEvent::Resize)
            UpdateLook();
    }
    return QWidget::eventFilter(watched, event);
}

void YvPictureUploadData::paintEvent(QPaintEvent*)
{
    if (!m_d->m_errorText->isHidden()) {
        // For a tile of 156 by 156 this is the area of the label, 144 by 144 from (0, 12).
        PaintUploadFrame(this, rect() - kPictureMargins, YvStyleConfigMgr::Instance().GetStatusErrorFg1NormalColor(),
                         FrameLine::Dashed);
    }
}

const QString& YvPictureUploadData::Key() const
{
    return m_d->m_param.strRecordId;
}

void YvPictureUploadData::UpdateLook()
{
    // Either size of badge is centred on the picture's corner.
    const int radius = m_d->m_badge->width() / 2;
    // In a tile 156 wide that corner is at (144, 12), so a badge of 24 goes to (132, 0) and one of
    // 16 to (136, 4).
    m_d->m_badge->move(width() - kPictureInset - radius, kPictureInset - radius);

    if (m_d->m_param.picture.isNull()) {
        LoadErrorInfo();
    } else {
        LoadPictureData(m_d->m_hovered);
        LoadOperatorBtn(m_d->m_hovered);
    }
}

} // namespace YVGUI

#include "moc_YvPictureUploadData.cpp"
