/*
 * A click is reported first and then opens the popup list; a chosen row travels from the popup
 * through OnItemSelect() to SignalBtnClicked(). When the popup hides, the event filter unchecks
 * the button. Two child labels show an icon and an arrow, whose pixmaps are drawn in advance for
 * the states and swapped in paintEvent(). As a listener may delete the button during a signal, the
 * code watches its own pointer and leaves a popup that is still at work to the event loop.
 */
#include <YvGui/controls/dropbuttons/YvMultiSelectButton.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/buttons/ButtonLook_p.h>
#include <YvGui/controls/dropbuttons/ButtonDropPlacement_p.h>
#include <YvGui/controls/dropbuttons/CMultiButtonPopView_p.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <array>

namespace YVGUI {

namespace {

using State = ItemPixmapValue::StateFlag;

// Sizes the arrays that are indexed by state, which relies on Checked being the highest state
// value used here.
constexpr int kStateCount = State::Checked + 1;
constexpr int kWidthBesideText = 70;

constexpr const char* kArrows[kStateCount] = {
    ":/Style/public/DropDown-Secondary-n.svg", ":/Style/public/DropDown-Secondary-h.svg",
    ":/Style/public/DropDown-Secondary-p.svg", ":/Style/public/DropDown-Secondary-d.svg",
    ":/Style/public/DropUp-Secondary-n.svg",
};

// Disabled outranks checked, and checked outranks hover.
State StateOf(const QStyleOptionButton& option)
{
    if (!(option.state & QStyle::State_Enabled))
        return State::Disabled;
    if (option.state & QStyle::State_On)
        return State::Checked;
    return option.state & QStyle::State_MouseOver ? State::Hover : State::Normal;
}

// A string is taken as the path of a skin image, anything else as a ready pixmap, which is null if
// the variant holds none.
QPixmap ToPixmap(const QVariant& image, qreal ratio)
{
    return image.userType() == QMetaType::QString ? SkinPixmap(image.toString(), ratio) : image.value<QPixmap>();
}

/// Setting a pixmap asks for another paint, even if it is the same one.
void ShowPixmap(QLabel* label, const QPixmap& pixmap)
{
    // paintEvent() calls this, so without the comparison one paint would keep causing the next.
    if (label->pixmap(Qt::ReturnByValue).cacheKey() != pixmap.cacheKey())
        label->setPixmap(pixmap);
}

} // namespace

class YvMultiSelectButtonPrivate
{
public:
    CMultiButtonPopView* m_popup = nullptr;
    bool m_popupAllowed = true;
    // True while OnItemSelect() is running; the destructor reads it to decide how the popup has to
    // go.
    bool m_reportingChoice = false;
    QLabel* const m_iconLabel = MakeNamed<QLabel>("labelIcon");
    QLabel* const m_arrowLabel = MakeNamed<QLabel>("labelArrow");
    std::array<QPixmap, kStateCount> m_icons;
    std::array<QPixmap, kStateCount> m_arrows;
    std::array<QColor, kStateCount> m_tints;

    /// Draws the labels' pictures for the device pixel ratio \a ratio.
    void DrawPictures(qreal ratio);

    ItemPixmapValue m_images;
    /// The tints as they were when the images were given.
    std::array<QColor, kStateCount> m_imageTints;
    qreal m_ratio = 0;
};

void YvMultiSelectButtonPrivate::DrawPictures(qreal ratio)
{
    m_ratio = ratio;
    const QString normalPath = m_images.value(State::Normal).toString();
    for (int state = 0; state < kStateCount; ++state) {
        // A state without an image of its own gets the normal one in that state's tint. If just a
        // normal path is given, the hover icon is that image in the hover tint.
        const QVariant given = m_images.value(state);
        m_icons[state] =
            given.isValid() ? ToPixmap(given, ratio) : TintedPixmap(m_imageTints[state], normalPath, ratio);
        m_arrows[state] = SkinPixmap(QLatin1String(kArrows[state]), ratio);
    }
}

YvMultiSelectButton::YvMultiSelectButton(QWidget* parent)
    : QPushButton(parent)
    , m_d(std::make_unique<YvMultiSelectButtonPrivate>())
{
    m_d->m_iconLabel->setFixedSize(20, 20);
    m_d->m_arrowLabel->setFixedSize(16, 16);
    QHBoxLayout* layout = MakeRow("", this, 4, {12, 0, 12, 0});
    layout->addWidget(m_d->m_iconLabel);
    layout->addItem(HorizontalSpacer(10, 20));
    layout->addWidget(m_d->m_arrowLabel);
    // Fills the arrows, so that a button which never gets SetBtnParams() still shows one.
    m_d->DrawPictures(ScreenRatioOf(*this));

    setCheckable(true);
    TrackTabFocus(this);
    connect(this, &QPushButton::clicked, this, &YvMultiSelectButton::OnMainBtnClicked);
    InitView();
}

YvMultiSelectButton::~YvMultiSelectButton()
{
    // Deleted by a listener: the list is still inside its mouse handler, and has to outlive that.
    if (m_d->m_reportingChoice) {
        // Without a parent, the popup is not destroyed along with the button's children. The flags
        // are passed again because setParent() would otherwise reset them.
        m_d->m_popup->setParent(nullptr, m_d->m_popup->windowFlags());
        m_d->m_popup->deleteLater();
    }
}

void YvMultiSelectButton::SetBtnParams(const MultiSelectBtnParam& params)
{
    // A width of 0 means fit to the text, which must therefore be set beforehand; the given height
    // is then ignored. A text of 100 pixels wants 170, and a maxWidth of 150 cuts that to 150,
    // while 0 or less sets no limit.
    if (params.width != 0) {
        setFixedSize(params.width, params.height);
    } else {
        const int wanted = fontMetrics().horizontalAdvance(text()) + kWidthBesideText;
        setFixedSize(params.maxWidth > 0 ? std::min(wanted, params.maxWidth) : wanted, kButtonHeight);
    }

    m_d->m_images = params.icon.value<ItemPixmapValue>();
    // A copy, so that a redraw for another pixel ratio keeps the colours of this call. Tints set
    // later count from the next call on.
    m_d->m_imageTints = m_d->m_tints;
    m_d->DrawPictures(ScreenRatioOf(*this));

    m_d->m_popup->SetItems(params.items);
    update();
}

void YvMultiSelectButton::SetMenuEnable(bool enable, const QString& key)
{
    if (!key.isEmpty())
        m_d->m_popup->SetItemEnabled(key, enable);
}

void YvMultiSelectButton::SetPopMenuWidgetShow(bool show)
{
    m_d->m_popupAllowed = show;
}

void YvMultiSelectButton::InitView()
{
    // A repeated call must not make a second popup or connect the signal twice.
    if (m_d->m_popup)
        return;
    m_d->m_popup = new CMultiButtonPopView(this);
    m_d->m_popup->installEventFilter(this);
    connect(m_d->m_popup, &CMultiButtonPopView::SignalItemClicked, this, &YvMultiSelectButton::OnItemSelect);
}

QPixmap YvMultiSelectButton::PixmapColorChange(const QColor& color, const QString& path)
{
    return TintedPixmap(color, path, ImageRatio());
}

QColor YvMultiSelectButton::GetImageHoverColor() const
{
    return m_d->m_tints[State::Hover];
}

void YvMultiSelectButton::SetImageHoverColor(const QColor& color)
{
    m_d->m_tints[State::Hover] = color;
}

QColor YvMultiSelectButton::GetImagePressColor() const
{
    return m_d->m_tints[State::Pressed];
}

void YvMultiSelectButton::SetImagePressColor(const QColor& color)
{
    m_d->m_tints[State::Pressed] = color;
}

QColor YvMultiSelectButton::GetImageDisableColor() const
{
    return m_d->m_tints[State::Disabled];
}

void YvMultiSelectButton::SetImageDisableColor(const QColor& color)
{
    m_d->m_tints[State::Disabled] = color;
}

QColor YvMultiSelectButton::GetImageCheckColor() const
{
    return m_d->m_tints[State::Checked];
}

void YvMultiSelectButton::SetImageCheckColor(const QColor& color)
{
    m_d->m_tints[State::Checked] = color;
}

bool YvMultiSelectButton::eventFilter(QObject* watched, QEvent* event)
{
    // Covers a popup closed by a choice as well as one closed by a click elsewhere.
    if (event->type() == QEvent::Hide && watched == m_d->m_popup)
        setChecked(false);
    return QPushButton::eventFilter(watched, event);
}

void YvMultiSelectButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStylePainter(this).drawControl(QStyle::CE_PushButton, option);

    // Qt paints a window anew when it goes to another screen.
    if (const qreal ratio = ScreenRatioOf(*this); !qFuzzyCompare(ratio, m_d->m_ratio))
        m_d->DrawPictures(ratio);
    ShowPixmap(m_d->m_iconLabel, m_d->m_icons[StateOf(option)]);
    ShowPixmap(m_d->m_arrowLabel, m_d->m_arrows[StateOf(option)]);
}

void YvMultiSelectButton::OnMainBtnClicked()
{
    const QPointer<QObject> alive(this);
    emit SignalMainBtnClicked();
    // If the popup is not allowed, the button keeps the checked state that the click gave it.
    if (!alive || !m_d->m_popupAllowed)
        return;

    // Until it is first shown, a window's size says nothing of its content.
    if (!m_d->m_popup->testAttribute(Qt::WA_Resized))
        m_d->m_popup->adjustSize();
    // Comes after the size is settled, because the size decides on which side of the button the
    // popup fits.
    m_d->m_popup->move(PlaceButtonDrop(kMultiSelectButtonRule, this, m_d->m_popup->size()));
    m_d->m_popup->show();
    m_d->m_popup->setFocus(Qt::OtherFocusReason);
    // Set before Repolish(), since Qt style sheets do not follow a property change until the
    // widget is polished again.
    m_d->m_arrowLabel->setProperty("DropDown", "Down");
    Repolish(this);
}

void YvMultiSelectButton::OnItemSelect(QString strName)
{
    const QPointer<QObject> alive(this);
    // Set before hide(), because hiding already unchecks the button, and a listener to that change
    // could delete it.
    m_d->m_reportingChoice = true;
    m_d->m_popup->hide();
    if (alive)
        emit SignalBtnClicked(strName);
    // The flag lives in m_d, which is gone if a listener has deleted the button.
    if (alive)
        m_d->m_reportingChoice = false;
}

} // namespace YVGUI

#include "moc_YvMultiSelectButton.cpp"
