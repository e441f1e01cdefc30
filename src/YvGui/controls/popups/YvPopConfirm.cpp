/*
 * Fills a pop-over with an icon, two texts and a row of buttons, and turns a click into one
 * answer. The private class makes the widgets and lays them out in the central widget of the base;
 * the public class connects the buttons and sets type and texts. Each button has its own slot, and
 * the slots end in Answer(), which hides the bubble before it emits.
 */
#include <YvGui/controls/popups/YvPopConfirm.h>

#include <YvGui/common/ButtonOrder_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/buttons/YvErrorButton.h>
#include <YvGui/controls/buttons/YvSubPushButton.h>

#include <QBoxLayout>
#include <QLabel>

namespace YVGUI {

namespace {

constexpr int kTextSpacing = 8;
constexpr int kButtonSpacing = 12;

// WarnErrOk shares the icon of Warn and differs from it only in its OK button. Info has no case of
// its own and takes the default.
const char* IconName(YvPopConfirm::PopConfirmType type)
{
    switch (type) {
    case YvPopConfirm::Warn:
    case YvPopConfirm::WarnErrOk:
        return "Warn";
    case YvPopConfirm::Error:
        return "Error";
    case YvPopConfirm::Question:
        return "Question";
    default:
        return "Info";
    }
}

} // namespace

class YvPopConfirmPrivate
{
public:
    void SetupUi(QWidget* center);

    QLabel* const m_icon = MakeNamed<QLabel>("m_labIcon");
    QLabel* const m_title = MakeNamed<QLabel>("m_labTitle");
    QLabel* const m_content = MakeNamed<QLabel>("m_labContent");
    YvPushButton* const m_ok = MakeNamed<YvPushButton>("m_btnOk");
    YvErrorButton* const m_errorOk = MakeNamed<YvErrorButton>("m_btnErrOk");
    YvSubPushButton* const m_cancel = MakeNamed<YvSubPushButton>("m_btnCancel");
};

void YvPopConfirmPrivate::SetupUi(QWidget* center)
{
    m_content->setWordWrap(true);
    m_ok->setText(QObject::tr("OK"));
    m_errorOk->setText(QObject::tr("OK"));
    m_cancel->setText(QObject::tr("Cancel"));

    auto* iconColumn = new QVBoxLayout;
    iconColumn->addWidget(m_icon);
    iconColumn->addStretch();

    auto* textColumn = new QVBoxLayout;
    textColumn->setSpacing(kTextSpacing);
    textColumn->addWidget(m_title);
    textColumn->addWidget(m_content);

    auto* topRow = new QHBoxLayout;
    topRow->setSpacing(kTextSpacing);
    topRow->addLayout(iconColumn);
    topRow->addLayout(textColumn);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(kButtonSpacing);
    buttonRow->addStretch();
    // Both OK buttons have a place in the row, but SetPopConfirmType() keeps one of them hidden,
    // and a layout gives a hidden widget no room.
    AddInOkCancelOrder(buttonRow, {m_ok, m_errorOk}, m_cancel);

    auto* layout = new QVBoxLayout(center);
    layout->setContentsMargins({});
    layout->setSpacing(kButtonSpacing);
    layout->addLayout(topRow);
    layout->addLayout(buttonRow);
}

YvPopConfirm::YvPopConfirm(QWidget* parent)
    : YvPopOver(parent)
    , m_d(std::make_unique<YvPopConfirmPrivate>())
{
    m_d->SetupUi(GetCentralWidget());
    connect(m_d->m_ok, &QPushButton::clicked, this, &YvPopConfirm::OnBtnOkClicked);
    connect(m_d->m_errorOk, &QPushButton::clicked, this, &YvPopConfirm::OnBtnErrOkClicked);
    connect(m_d->m_cancel, &QPushButton::clicked, this, &YvPopConfirm::OnBtnCancelClicked);
    // Comes after SetupUi(): a button made visible before the layout has given it a parent would
    // open as a window of its own.
    SetPopConfirmType(Info);
    // The base starts with Hover, which would hide the question as soon as the pointer left the
    // target for the buttons.
    SetTriggerAction(Manual);
}

YvPopConfirm::YvPopConfirm(PopConfirmType type, const QString& title, const QString& content, QWidget* parent)
    : YvPopConfirm(parent)
{
    m_d->m_title->setTextFormat(Qt::RichText);
    m_d->m_content->setTextFormat(Qt::RichText);
    SetTitle(title);
    SetContent(content);
    SetPopConfirmType(type);
}

YvPopConfirm::~YvPopConfirm() = default;

void YvPopConfirm::SetPopConfirmType(PopConfirmType type)
{
    m_d->m_ok->setVisible(type != WarnErrOk);
    m_d->m_errorOk->setVisible(type == WarnErrOk);
    SetStyleProperty(m_d->m_icon, "Type", IconName(type));
}

void YvPopConfirm::SetTitle(const QString& title)
{
    m_d->m_title->setText(title);
    update();
}

void YvPopConfirm::SetContent(const QString& content)
{
    m_d->m_content->setText(content);
    update();
}

void YvPopConfirm::SetOkBtnText(const QString& text)
{
    // A push button reads a single ampersand as the mark of a shortcut key. Both OK buttons get
    // the text, so that a later change of type keeps it.
    m_d->m_ok->setText(DoubleAmpersands(text));
    m_d->m_errorOk->setText(DoubleAmpersands(text));
}

void YvPopConfirm::SetCancelBtnText(const QString& text)
{
    m_d->m_cancel->setText(DoubleAmpersands(text));
}

void YvPopConfirm::OnBtnOkClicked()
{
    Answer(Ok);
}

void YvPopConfirm::OnBtnErrOkClicked()
{
    Answer(ErrOk);
}

void YvPopConfirm::OnBtnCancelClicked()
{
    Answer(Cancel);
}

void YvPopConfirm::Answer(OperationButton button)
{
    // Hide first, because a slot may open the bubble again or delete it. Nothing here touches the
    // object after the signal.
    hide();
    emit SignalButtonClicked(button);
}

} // namespace YVGUI

#include "moc_YvPopConfirm.cpp"
