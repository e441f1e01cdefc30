#pragma once

class QFrame;
class QWidget;

namespace YVGUI {

/// The visible body of a frameless dialog: a title bar above the frame for the content.
struct DialogBody
{
    /// Also sets \a dialog up as the form \a formName. Laying the body out in it is left to the caller.
    DialogBody(QWidget* dialog, const char* formName, QWidget* titleBar);

    QWidget* const pBackgroundWidget;
    QFrame* const pCentralFrame;
};

/// Lets \a content fill \a frame, or join the layout that \a frame already has.
void FillFrame(QFrame* frame, QWidget* content);

} // namespace YVGUI
