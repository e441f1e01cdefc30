#pragma once

#include <YvGui/views/pickers/PickerPopup_p.h>

#include <QTimer>

class QToolButton;

namespace YVGUI {

class YvComboBoxLineEdit;

/// The style sheet of the button \a name with an image of ":/Style/public/" for each state.
QString PickerButtonSheet(const char* name, const char* normal, const char* hover, const char* checked);

/// The style sheet of the arrow "btnArrowDrop".
QString PickerArrowSheet(const char* hover = "combobox_arrow_down_n.svg");

/// The inside of a picker that looks like a combo box: a read-only line edit, a button in its right
/// end, and a pop-up that they toggle.
///
/// The box connects its own slots, through which hosts and subclasses know these steps:
/// the line edit's clicked() to Toggle(), SignalButtonClicked() to whatever the button does, and the
/// pop-up's SignalHidePopup() to HandleClosingPress().
class PickerField : public QObject
{
    Q_OBJECT

public:
    static constexpr int kButtonInset = 6;

    /// What the pickers differ in.
    struct Traits
    {
        DropDownRule rule;
        PickerPopup::Look look;
        /// The button takes this at its first reset; until then it looks as the skin says.
        QString buttonSheet;
        const char* buttonName = "btnArrowDrop";
        /// Whether the button is checked while the pop-up is toggled open.
        bool buttonShowsOpen = true;
        /// Where a pointer that enters a filled line edit puts the button.
        int hoverInset = kButtonInset;
    };

    /// Fills \a box, which is 32 pixels high from then on.
    PickerField(QWidget* box, const Traits& traits);

    YvComboBoxLineEdit* Edit() const { return m_edit; }
    QToolButton* Button() const { return m_button; }
    PickerPopup& Popup() { return m_popup; }

    void SetFixedHeight(int height);
    /// Makes the line edit the ground for chips, on which it shows no cursor when it gets the focus.
    void SetHoldsChips();
    /// Whether a pointer that enters a filled line edit resets the button, as it does at first.
    void SetResetsOnEnter(bool resets) { m_resetsOnEnter = resets; }

    /// Gives the button its size, its place and its style sheet.
    void ResetButton(int inset = kButtonInset);

    /// Opens the pop-up, or closes it if this opened it.
    void Toggle();
    /// Closes the pop-up and shows \a text, elided to leave room for the button and \a margin.
    void ShowChoice(const QString& text, int margin);

    /// Unchecks the button. Toggle() goes on taking the pop-up for open until the press that closed
    /// it is over, so that a press on the field does not open it again. Runs by itself at every close.
    void NoteClosed();
    /// A press has closed the container. If keys do not close the pop-up, one near the button acts
    /// as a click on it, and the pop-up opens again.
    void HandleClosingPress();

signals:
    void SignalButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetOpen(bool open);

    const Traits m_traits;
    QWidget* const m_box;
    QWidget* const m_frame;
    YvComboBoxLineEdit* const m_edit;
    QToolButton* const m_button;
    PickerPopup m_popup;
    QTimer m_closeDelay;
    bool m_open = false;
    bool m_holdsChips = false;
    bool m_resetsOnEnter = true;
};

} // namespace YVGUI
