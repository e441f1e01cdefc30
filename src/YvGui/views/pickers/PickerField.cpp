/*
 * Builds the line edit, button and pop-up of a picker and keeps the three in step. Toggle() flips
 * m_open and opens or closes the pop-up to match. However the pop-up closes, NoteClosed() runs and
 * leaves m_open set until m_closeDelay fires, so the press that closed it can still be told from
 * one that should open it. The event filter keeps the button at the end of the line edit, on which
 * it lies without a layout.
 */
#include <YvGui/views/pickers/PickerField_p.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/controls/edits/Placeholder_p.h>
#include <YvGui/controls/edits/YvComboBoxLineEdit.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/views/combos/PickerText_p.h>
#include <YvGui/views/pickers/FieldButton_p.h>

#include <QDebug>
#include <QToolButton>

namespace YVGUI {

namespace {

constexpr int kFieldHeight = 32;
constexpr int kMinimumEditHeight = 30;
constexpr QSize kButtonSize(16, 16);
constexpr int kCloseDelayMs = 1;

} // namespace

QString PickerButtonSheet(const char* name, const char* normal, const char* hover, const char* checked)
{
    const auto rule = [name](const char* state, const char* image) {
        return QString::asprintf("QToolButton#%s%s{border-image: url(:/Style/public/%s);}", name, state, image);
    };
    // The order matters: of equally specific rules the last one wins, so a checked button keeps
    // its checked image under the pointer.
    const QStringList rules{rule("", normal), rule(":hover", hover), rule(":checked", checked)};
    return rules.join(QLatin1String("\t\t\t\t\t\t"));
}

QString PickerArrowSheet(const char* hover)
{
    return PickerButtonSheet("btnArrowDrop", "combobox_arrow_down_n.svg", hover, "combobox_arrow_up.svg");
}

PickerField::PickerField(QWidget* box, const Traits& traits)
    : m_traits(traits)
    , m_box(box)
    , m_frame(MakeNamed<QWidget>("wgtComboBox", box))
    , m_edit(MakeNamed<YvComboBoxLineEdit>("lineEdit", m_frame))
    , m_button(MakeNamed<QToolButton>(traits.buttonName, m_frame))
    , m_popup(box, m_edit, traits.rule, traits.look)
{
    MakeRow("horizontalLayout_2", box)->addWidget(m_frame);
    MakeRow("horizontalLayout", m_frame)->addWidget(m_edit);
    box->setFixedHeight(kFieldHeight);
    m_frame->setFixedHeight(kFieldHeight);

    m_edit->setMinimumHeight(kMinimumEditHeight);
    m_edit->setReadOnly(true);
    ApplyPlaceholderColor(m_edit, YvStyleConfigMgr::Instance().GetNeutralFg5NormalColor());
    // m_popup has already installed its own filter on the line edit. This one comes later, so it
    // sees each event first, and what it swallows never reaches the pop-up's filter.
    m_edit->installEventFilter(this);

    m_button->resize(kButtonSize);
    m_button->setCheckable(true);
    // A click on the button leaves the focus where it is, so the line edit does not lose it.
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setFocusProxy(m_edit);
    connect(m_button, &QToolButton::clicked, this, &PickerField::SignalButtonClicked);

    m_closeDelay.setSingleShot(true);
    m_closeDelay.setInterval(kCloseDelayMs);
    // The button acts only when it is released, so a closing press on it lasts until then.
    connect(&m_closeDelay, &QTimer::timeout, this, [this] { m_open = m_open && m_button->isDown(); });
    // A button emits released() before clicked(). Starting the timer here, rather than clearing
    // m_open at once, lets a Toggle() run by that click still find the pop-up open, and so close
    // it instead of opening it again.
    connect(m_button, &QToolButton::released, this, [this] {
        if (!m_popup.IsVisible())
            m_closeDelay.start();
    });

    connect(&m_popup, &PickerPopup::SignalClosed, this, &PickerField::NoteClosed);
    connect(&m_popup, &PickerPopup::SignalKeyOnBox, &m_popup, &PickerPopup::Open);
}

void PickerField::SetFixedHeight(int height)
{
    m_box->setFixedHeight(height);
    m_frame->setFixedHeight(height);
    m_edit->setFixedHeight(height);
}

void PickerField::SetHoldsChips()
{
    m_holdsChips = true;
}

void PickerField::ResetButton(int inset)
{
    // The size comes first, because the place is worked out from the button's width.
    m_button->resize(kButtonSize);
    PlaceAtRightEnd(m_button, m_edit, inset);
    // Setting a style sheet makes Qt style the widget anew even if the text is the same, and this
    // runs at many pointer moves in and out.
    if (m_button->styleSheet() != m_traits.buttonSheet)
        m_button->setStyleSheet(m_traits.buttonSheet);
}

void PickerField::Toggle()
{
    qDebug() << "Picker pop-up open:" << m_open;
    // From here on m_open is the new state, which the branch below acts on.
    SetOpen(!m_open);
    if (m_open)
        m_popup.Open();
    else
        m_popup.Close();
}

void PickerField::ShowChoice(const QString& text, int margin)
{
    ResetButton();
    SetOpen(false);
    // The line fills the box. The room that the box leaves for the text may be more than the skin's
    // padding leaves of the line, and the text is not to run under the button or be cut off.
    const int width = m_box->width();
    // In a box 200 wide with a 16-pixel button and a margin of 10, the first bound is 174.
    // TextRoom() counts 6 + 16 = 22 pixels as covered, so its text ends at 174 at most, less
    // whatever lies left of the text. The smaller bound wins.
    const int room =
        std::min(width - m_button->width() - margin, TextRoom(m_edit, width, kButtonInset + m_button->width()));
    // Should showing the text lead to the deletion of this field, m_popup is gone too and must not
    // be touched.
    const QPointer<PickerField> alive = this;
    ShowInField(m_edit, text, m_edit->fontMetrics(), room);
    if (alive)
        m_popup.Close();
}

void PickerField::NoteClosed()
{
    // The button is checkable, so a click checks it even when buttonShowsOpen is false; it is
    // unchecked here in either case.
    m_button->setChecked(false);
    m_closeDelay.start();
}

void PickerField::HandleClosingPress()
{
    const QPointer<PickerField> alive = this;
    m_popup.Close();
    if (!alive)
        return;

    // A press near the line edit but not handled as a click matches neither branch. m_open is then
    // left to the close delay, so a Toggle() that follows from the same press closes rather than
    // reopens.
    if (!m_popup.KeysClose() && IsPointerNear(m_button)) {
        emit SignalButtonClicked();
        if (alive)
            m_popup.Open();
    } else if (!IsPointerNear(m_edit)) {
        SetOpen(false);
        ResetButton();
    }
}

void PickerField::SetOpen(bool open)
{
    // A timeout still pending from the last close would otherwise clear a freshly set m_open as
    // soon as it found the button not held down.
    m_closeDelay.stop();
    m_open = open;
    if (m_traits.buttonShowsOpen)
        m_button->setChecked(open);
}

bool PickerField::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        PlaceAtRightEnd(m_button, m_edit, kButtonInset);
        return false;
    case QEvent::Enter:
        if (m_resetsOnEnter && !m_edit->text().isEmpty())
            ResetButton(m_traits.hoverInset);
        return false;
    case QEvent::Leave:
        // The pointer also leaves the line edit for the button that lies on it.
        if (!m_open && !m_edit->rect().contains(m_edit->mapFromGlobal(QCursor::pos())))
            ResetButton();
        return false;
    case QEvent::FocusIn:
        m_edit->update();
        // Swallowing the event skips the line edit's own focus handling, which would start the
        // cursor, so the repaint is asked for above.
        return m_holdsChips;
    default:
        return false;
    }
}

} // namespace YVGUI

#include "moc_PickerField_p.cpp"
