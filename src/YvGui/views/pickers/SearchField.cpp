/*
 * Runs the inside of a search box: a line edit and a search button side by side in a row, and a
 * clear button that floats over the end of the line edit. The event filter on the line edit moves
 * the clear button along and marks the frame while the line edit has the focus. The constructor
 * connects nothing to changes of the text, so UpdateClearButton() has to be called after them.
 */
#include <YvGui/views/pickers/SearchField_p.h>

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/controls/edits/Placeholder_p.h>
#include <YvGui/views/pickers/FieldButton_p.h>

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace YVGUI {

namespace {

constexpr int kSearchButtonSize = 24;
constexpr int kClearButtonSize = 20;
constexpr int kClearButtonInset = 5;

YvGhostButton* MakeButton(const char* objectName, QWidget* frame, int size)
{
    auto* button = MakeNamed<YvGhostButton>(objectName, frame);
    button->setFixedSize(size, size);
    // Return in another field of a dialog must neither search nor clear.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The row must already be set on a widget, since that widget becomes the frame and the parent of
// the line edit and both buttons.
SearchField::SearchField(QBoxLayout* row, const QString& placeholder)
    : m_frame(row->parentWidget())
    , m_edit(MakeNamed<QLineEdit>("editFilter", m_frame))
    , m_searchButton(MakeButton("btnSearch", m_frame, kSearchButtonSize))
    , m_clearButton(MakeButton("btnClear", m_frame, kClearButtonSize))
{
    row->addWidget(m_edit);
    row->addWidget(m_searchButton);

    m_edit->setPlaceholderText(placeholder);
    ApplyPlaceholderColor(m_edit, kSearchPlaceholderColor);
    m_edit->installEventFilter(this);
    // A click on the clear button leaves the focus, and with it the typing, in the line edit.
    m_clearButton->setFocusPolicy(Qt::NoFocus);
    m_clearButton->hide();
}

void SearchField::UpdateClearButton()
{
    PlaceClearButton();
    m_clearButton->setVisible(!m_edit->text().isEmpty());
}

void SearchField::PlaceClearButton()
{
    PlaceAtRightEnd(m_clearButton, m_edit, kClearButtonInset);
}

void SearchField::SetButtonsShown(bool shown)
{
    m_searchButton->setVisible(shown);
    // Showing the buttons again does not force the clear button into view; it still appears only
    // if there is text.
    if (shown)
        UpdateClearButton();
    else
        m_clearButton->hide();
}

void SearchField::SetReadOnly(bool readOnly)
{
    m_edit->setReadOnly(readOnly);
    SetStyleProperty(m_frame, "readOnly", readOnly ? "true" : "");
}

void SearchField::SetFixedHeight(QWidget* owner, int height)
{
    owner->setFixedHeight(height);
    m_frame->setFixedHeight(height);
    m_edit->setFixedHeight(height);
}

bool SearchField::IsSearchKey(const QKeyEvent& event) const
{
    // Return and the keypad's Enter are separate keys in Qt. The focus check leaves out presses
    // made while another widget, such as a button, has the focus.
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && m_edit->hasFocus();
}

bool SearchField::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        // No layout holds the clear button, so it has to follow each time the row moves or resizes
        // the line edit.
        PlaceClearButton();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        SetStyleProperty(m_frame, "childFocus", event->type() == QEvent::FocusIn);
        break;
    default:
        break;
    }
    // The events are only observed, and the line edit still handles them itself.
    return false;
}

} // namespace YVGUI
