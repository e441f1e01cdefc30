#pragma once

#include <YvGui/controls/edits/SegmentedField_p.h>

namespace YVGUI {

/// What the IP and the MAC address edit share: frameless parts inside one container, on which the
/// skin draws the frame and shows focus, error and read-only state.
class AddressField : public SegmentedField
{
public:
    /// A part of \a fullLength characters hands the focus on.
    AddressField(QWidget* owner, const char* containerName, int fullLength, const Form& form);

    bool HasError() const { return m_error; }
    void SetError(bool error);
    /// SetReadOnly() with the look that goes with it.
    void ShowReadOnly(bool readOnly);

    /// To be called when the text of \a part has become \a text: repairs it and moves the focus on.
    void FinishPart(QLineEdit* part, const QString& text);
    /// Gives the focus to the part after \a part with its text selected, so that typing replaces it.
    void MoveOn(QLineEdit* part);
    /// Whether FinishPart() has moved the focus to \a part, and nothing has been typed there since.
    bool WasReachedByItself(const QLineEdit* part) const { return part == m_reachedByItself; }
    /// To be called with every event of \a part.
    void Watch(QLineEdit* part, const QEvent& event);

private:
    AddressField(QWidget* owner, QWidget* container, int fullLength, const Form& form);

    void ShowFocus(bool focus, bool byTab);

    QWidget* const m_container;
    const int m_fullLength;
    bool m_error = false;
    const QLineEdit* m_reachedByItself = nullptr;
};

} // namespace YVGUI
