/*
 * Paints a skinned button in layers: the style's background and text, the helper's image, the
 * border and, while loading, a spinner frame. The setters store icons and paths, and paintEvent()
 * picks what suits the current state. Loading has two sides: the spinner asks for a repaint at
 * each frame, and the style property AnimType tells the skin which loading look to use.
 */
#include <YvGui/controls/buttons/YvPushButton.h>

#include <YvGui/common/LoadingMovie_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/buttons/ButtonLook_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QStyleOptionButton>
#include <QStylePainter>

namespace YVGUI {

namespace {

constexpr int kMaximumWidth = 256;
constexpr int kSmallMinimumWidth = 60;
constexpr int kMinimumWidth = 80;

} // namespace

class YvPushButtonPrivate
{
public:
    YvPushButtonPrivate(QWidget* owner, std::function<void(int)> onFrame)
        : m_spinner(owner, std::move(onFrame))
    {
    }

    LoadingMovie m_spinner;
    bool m_smallSpinner = false;
    QUrl m_imageUrl;
    QUrl m_checkedImageUrl;
    StateIcons m_icons;
};

// The width limit also reaches derived classes that build on this constructor, such as
// YvSubPushButton with only a parent.
YvPushButton::YvPushButton(QWidget* parent)
    : YvPushButton(QString(), parent)
{
    setMaximumWidth(kMaximumWidth);
}

YvPushButton::YvPushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
    , m_d(std::make_unique<YvPushButtonPrivate>(this, [this](int frame) { OnIconChanged(frame); }))
{
    InitPainterAttr();
    setAutoDefault(true);
    TrackTabFocus(this);
}

YvPushButton::YvPushButton(const QIcon& icon, const QString& text, QWidget* parent)
    : YvPushButton(text, parent)
{
    setIcon(icon);
}

YvPushButton::~YvPushButton() = default;

void YvPushButton::SetBackgroundImageUrl(const QUrl& url)
{
    // Stored even without a path, so the getter can return a URL other than that of the icon on
    // show. Only the path is passed on; the scheme is dropped.
    m_d->m_imageUrl = url;
    if (!url.path().isEmpty()) {
        SetImagePath(url.path());
        update();
    }
}

QUrl YvPushButton::GetBackgroundImageUrl() const
{
    return m_d->m_imageUrl;
}

void YvPushButton::SetBackgroundCheckedImageUrl(const QUrl& url)
{
    m_d->m_checkedImageUrl = url;
    if (!url.path().isEmpty()) {
        SetCheckedImagePath(url.path());
        update();
    }
}

QUrl YvPushButton::GetBackgroundCheckedImageUrl() const
{
    return m_d->m_checkedImageUrl;
}

void YvPushButton::SetHoverIcon(const QIcon& icon)
{
    // Only stored, like the other state icons: initStyleOption() picks it up at the next repaint,
    // which is not requested here.
    m_d->m_icons.hover = icon;
}

QIcon YvPushButton::GetHoverIcon() const
{
    return m_d->m_icons.hover;
}

void YvPushButton::SetPressedIcon(const QIcon& icon)
{
    m_d->m_icons.pressed = icon;
}

QIcon YvPushButton::GetPressedIcon() const
{
    return m_d->m_icons.pressed;
}

void YvPushButton::SetDisabledIcon(const QIcon& icon)
{
    m_d->m_icons.disabled = icon;
}

QIcon YvPushButton::GetDisabledIcon() const
{
    return m_d->m_icons.disabled;
}

void YvPushButton::SetCheckedIcon(const QIcon& icon)
{
    m_d->m_icons.checked = icon;
}

QIcon YvPushButton::GetCheckedIcon() const
{
    return m_d->m_icons.checked;
}

void YvPushButton::SetLoadStaus(bool loading)
{
    // Keeps a repeated call from starting the spinner and restyling again.
    if (loading == m_loading)
        return;

    m_loading = loading;
    if (loading) {
        m_d->m_spinner.Start(LoadingMovie::ButtonSpinner(m_d->m_smallSpinner));
        // Decided once, when loading starts. An image set during loading does not change the
        // property, though paintEvent() asks afresh.
        SetStyleProperty(this, "AnimType", IsHaveImage() ? "LoadWithText" : "Load");
    } else {
        m_d->m_spinner.Stop();
        SetStyleProperty(this, "AnimType", "");
    }
}

bool YvPushButton::GetLoadStaus() const
{
    return m_loading;
}

void YvPushButton::SetDefalutMimMaxHeight(bool small)
{
    setFixedHeight(small ? kSmallButtonHeight : kButtonHeight);
}

void YvPushButton::SetDefaultMinWidth(bool small)
{
    setMinimumWidth(small ? kSmallMinimumWidth : kMinimumWidth);
}

void YvPushButton::OnIconChanged(int)
{
    update();
}

void YvPushButton::initStyleOption(QStyleOptionButton* option) const
{
    if (!option)
        return;
    // The base fills in text, state and icon() first; the icon for the state then takes the place
    // of icon() in the finished option.
    QPushButton::initStyleOption(option);
    ChooseStateIcon(*this, *option, m_d->m_icons);
}

void YvPushButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // This painter is a temporary that ends with the statement. Only one painter may be active on
    // a widget at a time, and the spinner below opens another.
    QStylePainter(this).drawControl(QStyle::CE_PushButton, option);
    PaintImage(this, option);
    DrawBorder(this, option);

    if (m_loading) {
        const QPixmap frame = m_d->m_spinner.CurrentFrame();
        // A button no wider than the small control size has no room beside a text, so its spinner
        // is centred. At a width of 80 a frame 16 wide starts at 32.
        const bool besideText = IsHaveImage() && width() > YvStyleConfigMgr::Instance().GetCompSizeS();
        const int x = besideText ? m_imageMargin : (width() - frame.width()) / 2;
        QPainter(this).drawPixmap(x, (height() - frame.height()) / 2, frame);
    }
}

void YvPushButton::SetSmallSpinner(bool small)
{
    m_d->m_smallSpinner = small;
}

// Not virtual: YvSubPushButton has its own method of this name, which its constructors call after
// this one has run.
void YvPushButton::InitPainterAttr()
{
    SetRoles(BgImageMain, BgImageNone, BorderMain, BorderNone);
}

} // namespace YVGUI

#include "moc_YvPushButton.cpp"
