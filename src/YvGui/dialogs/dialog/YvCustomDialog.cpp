/*
 * Adds a bottom row with up to three standard buttons to a dialog. The private class splits the
 * base dialog's central frame into a content frame above and the row below, and the constructor
 * then fills the row. Buttons are kept in a map by their flag, through which the setters find
 * them. A click passes through a slot that only emits the matching signal, so closing the dialog
 * is up to the receiver.
 */
#include <YvGui/dialogs/dialog/YvCustomDialog.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/ButtonOrder_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/dialogs/dialog/DialogForm_p.h>
#include <YvGui/dialogs/window/WindowChrome_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QFrame>
#include <QMap>

#include <vector>

namespace YVGUI {

namespace {

constexpr int kButtonWidth = 80;
constexpr int kSpacing = 12;
constexpr QMargins kRuRowMargins(40, 8, 12, 8);
constexpr QMargins kRowMargins(40, 12, 12, 12);

} // namespace

// Holds the content frame, the bottom row and the buttons. m_hostWidgets starts without a parent
// and is owned by m_row once added to it.
class YvCustomDialogPrivate
{
public:
    YvCustomDialogPrivate(QFrame* centralFrame, bool hasButtons);

    /// Those of \a which that exist.
    std::vector<QPushButton*> Buttons(YvCustomDialog::StandardButtons which) const;

    QFrame* const m_content;
    QHBoxLayout* const m_hostWidgets = MakeRow("", nullptr, kSpacing);
    QHBoxLayout* m_row = nullptr;
    // Holds only the buttons that were asked for.
    QMap<YvCustomDialog::StandardButton, QPushButton*> m_buttons;
    int m_bottomHeight = 0;
    bool m_drawBottomLine = true;
};

YvCustomDialogPrivate::YvCustomDialogPrivate(QFrame* centralFrame, bool hasButtons)
    : m_content(MakeNamed<QFrame>("CentralFrame", centralFrame))
{
    auto& theme = YvStyleConfigMgr::Instance();
    QVBoxLayout* column = MakeColumn("", centralFrame);
    column->addWidget(m_content, 1);

    if (hasButtons && !theme.IsKpStyleType()) {
        auto* line = MakeNamed<QFrame>("BottomLine", centralFrame);
        line->setFrameStyle(QFrame::HLine | QFrame::Plain);
        line->setFixedHeight(1);
        column->addWidget(line);
    }

    const QMargins margins = theme.IsRuStyleType() ? kRuRowMargins : kRowMargins;
    // The height of the row, worked out even without buttons. A component size of 28 gives 12 + 28
    // + 12 = 52, or 8 + 28 + 8 = 44 with the other margins.
    m_bottomHeight = margins.top() + theme.GetCompSizeS() + margins.bottom();
    m_row = MakeRow("", nullptr, kSpacing, margins);
    m_row->addLayout(m_hostWidgets);
    // Pushes whatever is added to the row later to its far end, away from the host widgets.
    m_row->addStretch();
    column->addLayout(m_row);
}

// Flags without a button are skipped, so the setters below do nothing for them. The result is in
// the order of the flag values, not of the row.
std::vector<QPushButton*> YvCustomDialogPrivate::Buttons(YvCustomDialog::StandardButtons which) const
{
    std::vector<QPushButton*> buttons;
    for (auto entry = m_buttons.begin(); entry != m_buttons.end(); ++entry) {
        if (which.testFlag(entry.key()))
            buttons.push_back(entry.value());
    }
    return buttons;
}

// The base class's GetCentralWidget() is named explicitly because the one of this class reads m_d,
// which does not exist yet at that point.
YvCustomDialog::YvCustomDialog(StandardButtons buttons, QWidget* parent, DialogFlags flags)
    : YvDialog(parent, flags)
    , m_d(std::make_unique<YvCustomDialogPrivate>(YvDialog::GetCentralWidget(), buttons != 0))
{
    SetBottomHeight(m_d->m_bottomHeight);
    AddButtons(buttons);
}

YvCustomDialog::~YvCustomDialog() = default;

void YvCustomDialog::AddButtons(StandardButtons buttons)
{
    // Creates and registers one button, or returns null if it was not asked for. Placing it in the
    // row is left to the code below.
    const auto make = [&](StandardButton which, const char* objectName, const QString& text,
                          void (YvCustomDialog::*slot)()) -> QPushButton* {
        if (!buttons.testFlag(which))
            return nullptr;
        // The outer frame, which holds the row; GetCentralWidget() of this class would give the
        // content frame.
        QFrame* frame = YvDialog::GetCentralWidget();
        QPushButton* button =
            which == Ok ? MakeNamed<YvPushButton>(objectName, frame) : MakeNamed<YvSubPushButton>(objectName, frame);
        button->setFixedSize(kButtonWidth, YvStyleConfigMgr::Instance().GetCompSizeS());
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, slot);
        // Has to come before SetButtonText(), which finds the button through this map.
        m_d->m_buttons.insert(which, button);
        SetButtonText(which, text);
        return button;
    };

    if (QPushButton* others = make(Others, "OtherButton", tr("Others"), &YvCustomDialog::OnButtonOtherClicked))
        m_d->m_row->addWidget(others);
    QPushButton* ok = make(Ok, "OkButton", tr("OK"), &YvCustomDialog::OnButtonOkClicked);
    QPushButton* cancel = make(Cancel, "CancelButton", tr("Cancel"), &YvCustomDialog::OnButtonCancelClicked);
    AddInOkCancelOrder(m_d->m_row, {ok}, cancel);
}

// Content normally goes into the inner frame, above the row; with follow set, the base class takes
// it instead. Null is ignored.
void YvCustomDialog::AddCentralWidget(QWidget* widget, bool follow)
{
    if (!widget)
        return;
    if (follow)
        YvDialog::AddCentralWidget(widget, true);
    else
        FillFrame(m_d->m_content, widget);
}

QFrame* YvCustomDialog::GetCentralWidget() const
{
    return m_d->m_content;
}

void YvCustomDialog::AddBottomWidget(QWidget* widget)
{
    if (widget) {
        m_d->m_hostWidgets->addWidget(widget);
        // Each widget brings its own stretch, so several of them spread out instead of sitting
        // side by side.
        m_d->m_hostWidgets->addStretch();
    }
}

int YvCustomDialog::GetBottomButtonHeight() const
{
    return m_d->m_bottomHeight;
}

// Gives the same text to every button named in the flags.
void YvCustomDialog::SetButtonText(StandardButtons buttons, QString text)
{
    // QPushButton would take a single ampersand for a shortcut mark.
    for (QPushButton* button : m_d->Buttons(buttons))
        button->setText(DoubleAmpersands(text));
    // Others gets the text but no tooltip.
    for (QPushButton* button : m_d->Buttons(buttons & ~Others))
        button->setToolTip(PlainToolTip(text));
}

void YvCustomDialog::SetButtonVisible(StandardButtons buttons, bool visible)
{
    for (QPushButton* button : m_d->Buttons(buttons))
        button->setVisible(visible);
}

void YvCustomDialog::SetButtonEnable(StandardButtons buttons, bool enable)
{
    for (QPushButton* button : m_d->Buttons(buttons))
        button->setEnabled(enable);
}

void YvCustomDialog::SetButtonWidth(StandardButtons buttons, int width)
{
    for (QPushButton* button : m_d->Buttons(buttons))
        button->setFixedWidth(width);
}

// Affects only the separator painted by paintEvent(), not the BottomLine frame that the private
// class may have added.
void YvCustomDialog::SetDrawBottomLine(bool draw)
{
    m_d->m_drawBottomLine = draw;
    update();
}

void YvCustomDialog::paintEvent(QPaintEvent* event)
{
    YvDialog::paintEvent(event);
    if (m_d->m_drawBottomLine && !YvStyleConfigMgr::Instance().IsRuStyleType()) {
        // Within the margins, or its ends would stick out into the shadow.
        const QRect body = contentsRect();
        // Lies at the top of the bottom row: a body at y 10 with height 300 and a row of 52 puts
        // it at 258.
        PaintSeparator(this, body, body.y() + body.height() - m_d->m_bottomHeight);
    }
}

void YvCustomDialog::OnButtonOtherClicked()
{
    emit SignalOtherButtonClicked();
}

void YvCustomDialog::OnButtonOkClicked()
{
    emit SignalOkButtonClicked();
}

void YvCustomDialog::OnButtonCancelClicked()
{
    emit SignalCancelButtonClicked();
}

} // namespace YVGUI

#include "moc_YvCustomDialog.cpp"
