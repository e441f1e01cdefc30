/*
 * Builds a modal message box, runs it and tells which button ended it. All constructors lead to
 * the one with a subtitle, which fills the labels and adds either standard buttons or buttons with
 * custom texts. The static functions end up creating a box on the heap and handing it to Run(),
 * which sizes it, sets its icon, executes it and deletes it. A click first accepts or rejects the
 * dialog and then stores its button in m_result; other ways of closing leave NoButton there. The
 * countdown and the check box are therefore set up before Run().
 */
#include <YvGui/dialogs/dialog/YvMessageBox.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/ButtonOrder_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/controls/toggles/YvCheckBox.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace YVGUI {

namespace {

constexpr int kBoxWidth = 508;
constexpr int kEmptyBoxHeight = 172;
// Added to the measured height of the text: a text 40 high gives a box of 200, or 240 with a check
// box, and a subtitle adds another 24.
constexpr int kHeightAroundText = 160;
constexpr QSize kTextRoom(400, 800);
constexpr int kTextSlack = 8;
// The size at which GetContentHeight() measures. It has to agree with the font size in
// StyleTexts(), or the box will not fit its text.
constexpr int kTextPixelSize = 14;
constexpr QSize kIconSize(36, 36);
constexpr int kLineHeight = 20;
constexpr int kLineSpacing = 4;
constexpr int kCheckBoxSpacing = 20;

constexpr int kCountdownSeconds = 5;
constexpr int kSecondMs = 1000;
/// What QDialog::exec() returns when it is already running.
constexpr int kExecRefused = -1;

QString IconPath(YvMessageBox::IconType type)
{
    switch (type) {
    case YvMessageBox::IconPrompt:
        return QStringLiteral(":/Style/FixedImage/MessageBox/BigPrompt.svg");
    case YvMessageBox::IconError:
        return QStringLiteral(":/Style/FixedImage/MessageBox/BigError.svg");
    case YvMessageBox::IconSuccess:
        return QStringLiteral(":/Style/FixedImage/MessageBox/BigSuccess.svg");
    default:
        return QStringLiteral(":/Style/FixedImage/MessageBox/BigWarning.svg");
    }
}

QLabel* MakeTextLabel(const char* objectName, QWidget* parent)
{
    QLabel* label = MakePlainLabel(objectName, parent);
    label->setWordWrap(true);
    // The policy is changed rather than replaced, because word wrap has marked it as
    // height-for-width, and the layout needs that to give wrapped text enough height.
    QSizePolicy policy = label->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    label->setSizePolicy(policy);
    return label;
}

} // namespace

class YvMessageBoxPrivate
{
public:
    using Button = YvMessageBox::StandardButton;
    using Buttons = YvMessageBox::StandardButtons;

    YvMessageBoxPrivate(YvMessageBox* owner, QWidget* frame);

    /// Sizes \a box to its text, runs it modally, and deletes it.
    static YvMessageBox::RetParam Run(QPointer<YvMessageBox> box, YvMessageBox::IconType icon);

    void SetIconImage(const QPixmap& icon);
    /// Shows the skin's image at \a path, if there is one, for the screen of the box.
    void SetIconImage(const QString& path);
    void SetCheckboxText(const QString& text);
    bool GetCheckState() const;
    void AddDefaultButtons(Buttons buttons);
    void AddCustomTextButtons(Buttons buttons, const QString& okText, const QString& cancelText);
    void StartCountdown();
    void CountDown();
    void Report(Button button);

    // The two pointers come first because the initialisers below use them as parents.
    YvMessageBox* const m_owner;
    QWidget* const m_frame;
    QLabel* const m_icon = MakeNamed<QLabel>("msgbox_icon_label", m_frame);
    QLabel* const m_subTitle = MakeTextLabel("msgSub_label", m_frame);
    QLabel* const m_text = MakeTextLabel("msgbox_label", m_frame);
    YvCheckBox* const m_checkBox = MakeNamed<YvCheckBox>("msgbox_checkbox", m_frame);
    QHBoxLayout* const m_buttonRow = MakeRow("", nullptr, 12, {0, 12, 12, 12});
    bool m_dangerous = false;
    // Stays NoButton unless a button's slot reports, which is how closing by the title bar or the
    // countdown is told from a click.
    Button m_result = YvMessageBox::NoButton;

    QTimer* const m_countdownTimer = new QTimer(m_owner);
    // Set only by AddDefaultButtons(), and only if there is an Ok button. While it is null, the
    // countdown does nothing.
    QPushButton* m_countdownButton = nullptr;
    int m_secondsLeft = kCountdownSeconds;

private:
    void StyleTexts();
    void LayOut();
    int GetContentHeight(const QString& text, bool withCheckBox);
    QPushButton* MakeButton(Button button, const QString& customText = {});
    QPushButton* AddPair(Buttons buttons, Button accepting, Button rejecting);
    void ShowSecondsLeft();

    // What sets one standard button apart: its default text, the object name by which the skin
    // finds it, and the slot that reports it.
    struct ButtonInfo
    {
        QString text;
        const char* objectName;
        void (YvMessageBox::*slot)();
    };
    static ButtonInfo InfoOf(Button button);
};

YvMessageBoxPrivate::YvMessageBoxPrivate(YvMessageBox* owner, QWidget* frame)
    : m_owner(owner)
    , m_frame(frame)
{
    m_icon->setFixedSize(kIconSize);
    m_icon->setAlignment(Qt::AlignCenter);
    m_subTitle->setFixedHeight(kLineHeight);
    m_subTitle->hide();
    m_checkBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_checkBox->setFixedHeight(kLineHeight);
    m_checkBox->hide();
    StyleTexts();
    LayOut();
    QObject::connect(m_countdownTimer, &QTimer::timeout, owner, &YvMessageBox::OnTimeOut);
}

void YvMessageBoxPrivate::StyleTexts()
{
    // A widget's own sheet beats the skin, so it may force white only where the skin is known to be dark.
    if (YvStyleConfigMgr::Instance().IsKpStyleType()) {
        // The selectors name the labels by the object names given where they are created, so both
        // have to change together.
        m_subTitle->setStyleSheet("QLabel#msgSub_label{color:#FFFFFF;font-size:14px;font-weight:bold;}");
        m_text->setStyleSheet("QLabel#msgbox_label{color:rgba(255,255,255,230);font-size:14px;}");
    } else {
        m_subTitle->setStyleSheet("QLabel#msgSub_label{font-size:14px;font-weight:bold;}");
    }
}

void YvMessageBoxPrivate::LayOut()
{
    QVBoxLayout* iconColumn = MakeColumn("");
    iconColumn->addWidget(m_icon);
    iconColumn->addItem(VerticalSpacer(0, 20));

    QVBoxLayout* textColumn = MakeColumn("", nullptr, kLineSpacing, {0, 8, 0, 0});
    textColumn->addWidget(m_subTitle);
    textColumn->addWidget(m_text);
    textColumn->addItem(VerticalSpacer(0, 20));

    QHBoxLayout* topRow = MakeRow("", nullptr, 8);
    topRow->addLayout(iconColumn);
    topRow->addLayout(textColumn);

    QHBoxLayout* checkRow = MakeRow("", nullptr, 0, {40, 0, 0, 0});
    checkRow->addWidget(m_checkBox);

    QVBoxLayout* content = MakeColumn("", nullptr, 0, {32, 20, 32, 0});
    content->addLayout(topRow);
    content->addLayout(checkRow);

    // Goes in before any button, so that the buttons line up to the right of it.
    m_buttonRow->addItem(HorizontalSpacer(20, 0));
    QVBoxLayout* column = MakeColumn("", m_frame);
    column->addLayout(content);
    column->addLayout(m_buttonRow);
}

// Takes over the box, which must have been created with new. The result is NoButton and unchecked
// if the box did not survive its own run.
YvMessageBox::RetParam YvMessageBoxPrivate::Run(QPointer<YvMessageBox> box, YvMessageBox::IconType icon)
{
    YvMessageBoxPrivate& d = *box->m_d;
    // The box is not on screen yet, so isVisible() would be false for every child. isHidden()
    // tells whether the label itself was hidden.
    const int subTitleHeight = d.m_subTitle->isHidden() ? 0 : kLineHeight + kLineSpacing;
    box->resize(kBoxWidth, d.GetContentHeight(d.m_text->text(), !d.m_checkBox->isHidden()) + subTitleHeight);
    d.SetIconImage(IconPath(icon));

    const int code = box->exec();
    // The parent may have died meanwhile, and taken the box with it.
    const std::unique_ptr<YvMessageBox> survivor(box);
    if (!survivor)
        return {};
    // The box was not run by this call, so there is no click to report, and the caller gets the
    // answer that changes least.
    if (code == kExecRefused)
        return {YvMessageBox::Cancel, false};
    return {d.m_result, d.GetCheckState()};
}

// Returns the height of the whole box without a subtitle, and also limits the text label to the
// measured height plus a little slack. An empty text gives a fixed height and leaves the label
// alone.
int YvMessageBoxPrivate::GetContentHeight(const QString& text, bool withCheckBox)
{
    if (text.isEmpty())
        return kEmptyBoxHeight;

    QFont font = m_text->font();
    font.setPixelSize(kTextPixelSize);
    // The shadow takes its margins out of the label's width.
    const QMargins shadow = m_owner->contentsMargins();
    // With shadow margins of 10 on either side, for example, the text is wrapped at 380 instead of
    // 400.
    const QRect room(0, 0, kTextRoom.width() - shadow.left() - shadow.right(), kTextRoom.height());
    const int height = QFontMetrics(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text).height();
    m_text->setMaximumHeight(height + kTextSlack);
    return height + kHeightAroundText + (withCheckBox ? kLineHeight + kCheckBoxSpacing : 0);
}

void YvMessageBoxPrivate::SetIconImage(const QPixmap& icon)
{
    // A null pixmap leaves the icon as it is. The same pixmap is used for every screen ratio,
    // since there is no other to choose from.
    if (!icon.isNull())
        ShowPixmapForScreen(m_icon, [icon](qreal) { return icon; });
}

void YvMessageBoxPrivate::SetIconImage(const QString& path)
{
    // The image is loaded once just to see whether it exists, so that a missing one does not clear
    // the icon already shown.
    if (!SkinPixmap(path, ScreenRatioOf(*m_icon)).isNull())
        ShowSkinPixmap(m_icon, path);
}

void YvMessageBoxPrivate::SetCheckboxText(const QString& text)
{
    // The frame's layout holds the content and the button row, so this opens a gap between the
    // check box and the buttons. GetContentHeight() adds the same 20 when it finds the check box
    // shown, which is why this has to come before Run().
    m_frame->layout()->setSpacing(kCheckBoxSpacing);
    m_checkBox->setText(DoubleAmpersands(text));
    m_checkBox->show();
}

bool YvMessageBoxPrivate::GetCheckState() const
{
    return m_checkBox->isChecked();
}

YvMessageBoxPrivate::ButtonInfo YvMessageBoxPrivate::InfoOf(Button button)
{
    switch (button) {
    case YvMessageBox::Ok:
        return {YvMessageBox::tr("OK"), "MsgBtnOk", &YvMessageBox::OnButtonOkClicked};
    case YvMessageBox::Yes:
        return {YvMessageBox::tr("Yes"), "MsgBtnOk", &YvMessageBox::OnButtonYesClicked};
    case YvMessageBox::Cancel:
        return {YvMessageBox::tr("Cancel"), "MsgBtnCancel", &YvMessageBox::OnButtonCancelClicked};
    case YvMessageBox::No:
        return {YvMessageBox::tr("No"), "MsgBtnCancel", &YvMessageBox::OnButtonNoClicked};
    // Close ends up here, and so would any value without a case of its own.
    default:
        return {YvMessageBox::tr("Close"), "", &YvMessageBox::OnButtonCloseClicked};
    }
}

QPushButton* YvMessageBoxPrivate::MakeButton(Button button, const QString& customText)
{
    const ButtonInfo info = InfoOf(button);
    // Custom text has its ampersands doubled, so that they appear as written and do not mark a
    // shortcut key.
    const QString text = customText.isEmpty() ? info.text : DoubleAmpersands(customText);
    const bool accepts = button == YvMessageBox::Ok || button == YvMessageBox::Yes;

    YvPushButton* made = accepts ? MakeNamed<YvPushButton>(info.objectName, text, m_frame)
                                 : MakeNamed<YvSubPushButton>(info.objectName, text, m_frame);
    made->SetDefaultMinWidth(false);
    made->SetDefalutMimMaxHeight(false);
    // Read while the button is made, so m_dangerous has to be set before any button is added.
    if (accepts && m_dangerous)
        SetStyleProperty(made, "bDangerousPrompt", "True");
    // Slots run in the order they were connected, so the dialog begins to close before the button
    // is reported. exec() still returns only after both have run, so Run() finds the result in
    // place.
    QObject::connect(made, &QPushButton::clicked, m_owner, accepts ? &QDialog::accept : &QDialog::reject);
    QObject::connect(made, &QPushButton::clicked, m_owner, info.slot);
    return made;
}

/// Adds those of the two that \a buttons names, and returns the accepting one or null.
QPushButton* YvMessageBoxPrivate::AddPair(Buttons buttons, Button accepting, Button rejecting)
{
    // NoButton is zero and matches nothing, so a pair can be asked for with only one real button.
    const auto make = [&](Button button) { return buttons & button ? MakeButton(button) : nullptr; };
    QPushButton* accept = make(accepting);
    QPushButton* reject = make(rejecting);
    AddInOkCancelOrder(m_buttonRow, {accept}, reject);
    // The accepting button is preferred for the focus, and the rejecting one gets it only when it
    // is alone.
    if (QPushButton* focused = accept ? accept : reject)
        focused->setFocus();
    return accept;
}

void YvMessageBoxPrivate::AddDefaultButtons(Buttons buttons)
{
    // Only an Ok button can carry the countdown, so the results of the other two calls are not
    // kept.
    m_countdownButton = AddPair(buttons, YvMessageBox::Ok, YvMessageBox::Cancel);
    AddPair(buttons, YvMessageBox::Yes, YvMessageBox::No);
    AddPair(buttons, YvMessageBox::NoButton, YvMessageBox::Close);
}

// Offers at most one accepting and one rejecting button, which report Ok and Cancel. Yes | No with
// an empty OK text and the Cancel text "Later" gives "Yes", reporting Ok, and "Later", reporting
// Cancel. Close is not looked at here.
void YvMessageBoxPrivate::AddCustomTextButtons(Buttons buttons, const QString& okText, const QString& cancelText)
{
    const auto add = [&](Button reported, Button synonym, const QString& text) -> QPushButton* {
        if (!(buttons & (reported | synonym)))
            return nullptr;
        // An empty text falls back to the synonym's own wording if the synonym was asked for, and
        // otherwise MakeButton() supplies that of the reported button.
        QPushButton* button = MakeButton(reported, text.isEmpty() && (buttons & synonym) ? InfoOf(synonym).text : text);
        m_buttonRow->addWidget(button);
        return button;
    };

    if (QPushButton* accept = add(YvMessageBox::Ok, YvMessageBox::Yes, okText))
        accept->setFocus();
    add(YvMessageBox::Cancel, YvMessageBox::No, cancelText);
}

void YvMessageBoxPrivate::StartCountdown()
{
    if (m_countdownButton) {
        m_countdownTimer->start(kSecondMs);
        ShowSecondsLeft();
    }
}

void YvMessageBoxPrivate::CountDown()
{
    if (!m_countdownButton)
        return;

    // The button starts at 5 and shows 4, 3, 2 and 1 on the next four ticks. The fifth tick
    // reaches zero and rejects the box without reporting a button.
    if (--m_secondsLeft > 0) {
        ShowSecondsLeft();
    } else {
        m_countdownTimer->stop();
        m_owner->reject();
    }
}

void YvMessageBoxPrivate::ShowSecondsLeft()
{
    // Both callers have checked that the button exists. The text is built from the standard
    // wording each time, so the counts do not pile up.
    m_countdownButton->setText(YvMessageBox::tr("OK") + QStringLiteral(" (%1)").arg(m_secondsLeft));
}

void YvMessageBoxPrivate::Report(Button button)
{
    m_result = button;
    emit m_owner->SignalButtonClicked(button);
}

YvMessageBox::YvMessageBox(QWidget* parent)
    : YvMessageBox(QString(), QString(), NoButton, parent, {})
{
}

YvMessageBox::YvMessageBox(const QString& title, const QString& text, StandardButtons buttons, QWidget* parent,
                           DialogFlags flags, const QString& okText, const QString& cancelText, bool dangerous)
    : YvMessageBox(title, QString(), text, buttons, parent, flags, okText, cancelText, dangerous)
{
}

YvMessageBox::YvMessageBox(const QString& title, const QString& subTitle, const QString& text, StandardButtons buttons,
                           QWidget* parent, DialogFlags flags, const QString& okText, const QString& cancelText,
                           bool dangerous)
    : YvDialog(parent, flags)
    , m_d(std::make_unique<YvMessageBoxPrivate>(this, GetCentralWidget()))
{
    SetTitle(title);
    m_d->m_subTitle->setText(subTitle);
    m_d->m_subTitle->setVisible(!subTitle.isEmpty());
    m_d->m_text->setText(text);

    // Has to come before the buttons are added, since they are marked as they are made.
    m_d->m_dangerous = dangerous;
    // One custom text is enough to choose the second way, and it changes what is reported: Yes
    // then comes back as Ok.
    if (okText.isEmpty() && cancelText.isEmpty())
        m_d->AddDefaultButtons(buttons);
    else
        m_d->AddCustomTextButtons(buttons, okText, cancelText);
}

YvMessageBox::YvMessageBox(QPixmap icon, const QString& title, const QString& text, StandardButtons buttons,
                           QWidget* parent, DialogFlags flags, bool dangerous)
    : YvMessageBox(title, text, buttons, parent, flags, {}, {}, dangerous)
{
    // Runs after the delegated constructor has finished, so m_d and the icon label exist.
    m_d->SetIconImage(icon);
}

YvMessageBox::~YvMessageBox() = default;

YvMessageBox::StandardButton YvMessageBox::ShowError(QWidget* parent, const QString& title, const QString& text)
{
    // Both button texts are empty, so the standard buttons are used and a click is reported as
    // Yes, not Ok.
    return ShowInformation(parent, IconError, title, text, Yes, {}, {}, false);
}

YvMessageBox::StandardButton YvMessageBox::ShowSuccess(QWidget* parent, const QString& title, const QString& text)
{
    return ShowInformation(parent, IconSuccess, title, text, Yes, {}, {}, false);
}

YvMessageBox::StandardButton YvMessageBox::ShowWarning(QWidget* parent, const QString& title, const QString& text,
                                                       bool dangerous)
{
    return ShowInformation(parent, IconWarning, title, text, Yes, {}, {}, dangerous);
}

YvMessageBox::StandardButton YvMessageBox::ShowInformation(QWidget* parent, const QString& title, const QString& text,
                                                           bool dangerous)
{
    return ShowInformation(parent, IconPrompt, title, text, Yes, {}, {}, dangerous);
}

YvMessageBox::StandardButton YvMessageBox::ShowQuestion(QWidget* parent, const QString& title, const QString& text)
{
    return ShowInformation(parent, IconWarning, title, text, Yes | No, {}, {}, false);
}

YvMessageBox::StandardButton YvMessageBox::ShowInformation(QWidget* parent, const QString& title, const QString& text,
                                                           const StandardButtons& buttons, bool autoClose,
                                                           bool dangerous)
{
    auto* box = new YvMessageBox(title, text, buttons, parent, CloseButtonHint, {}, {}, dangerous);
    // Without Ok among the buttons this has no effect, and the box waits for the user.
    if (autoClose)
        box->m_d->StartCountdown();
    return YvMessageBoxPrivate::Run(box, IconWarning).button;
}

YvMessageBox::StandardButton YvMessageBox::ShowInformation(QWidget* parent, IconType icon, const QString& title,
                                                           const QString& text, const StandardButtons& buttons,
                                                           const QString& okText, const QString& cancelText,
                                                           bool dangerous)
{
    return ShowInformation(parent, icon, title, {}, text, buttons, okText, cancelText, dangerous);
}

YvMessageBox::StandardButton YvMessageBox::ShowInformation(QWidget* parent, IconType icon, const QString& title,
                                                           const QString& subTitle, const QString& text,
                                                           StandardButtons buttons, const QString& okText,
                                                           const QString& cancelText, bool dangerous)
{
    auto* box =
        new YvMessageBox(title, subTitle, text, buttons, parent, CloseButtonHint, okText, cancelText, dangerous);
    return YvMessageBoxPrivate::Run(box, icon).button;
}

YvMessageBox::StandardButton YvMessageBox::ShowInformationWithOutCloseButton(QWidget* parent, const QString& title,
                                                                             const QString& text,
                                                                             StandardButtons buttons)
{
    // Empty flags leave out the close button that the other static functions ask for with
    // CloseButtonHint.
    return YvMessageBoxPrivate::Run(new YvMessageBox(title, text, buttons, parent, {}), IconWarning).button;
}

YvMessageBox::RetParam YvMessageBox::ShowInformationWithCheckbox(QWidget* parent, const QString& title,
                                                                 const QString& text, const QString& okText,
                                                                 const QString& cancelText, const QString& checkText,
                                                                 bool dangerous)
{
    // Ok and Cancel are reported with or without custom texts, so callers need not tell the two
    // cases apart. The check state is returned for either button, so a caller that cares only
    // about acceptance has to look at the button first.
    auto* box = new YvMessageBox(title, text, Ok | Cancel, parent, CloseButtonHint, okText, cancelText, dangerous);
    box->m_d->SetCheckboxText(checkText);
    return YvMessageBoxPrivate::Run(box, IconWarning);
}

void YvMessageBox::OnButtonOkClicked()
{
    m_d->Report(Ok);
}

void YvMessageBox::OnButtonYesClicked()
{
    m_d->Report(Yes);
}

void YvMessageBox::OnButtonCancelClicked()
{
    m_d->Report(Cancel);
}

void YvMessageBox::OnButtonNoClicked()
{
    m_d->Report(No);
}

void YvMessageBox::OnButtonCloseClicked()
{
    m_d->Report(Close);
}

void YvMessageBox::OnTimeOut()
{
    m_d->CountDown();
}

} // namespace YVGUI

#include "moc_YvMessageBox.cpp"
