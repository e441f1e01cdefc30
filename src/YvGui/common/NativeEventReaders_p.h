#pragma once

#include <qwindowdefs.h>

#include <functional>

class QByteArray;
class QObject;
class QWidget;

namespace YVGUI {

/// One native event filter on the application, which hands each native event, before Qt handles
/// it, to the readers that the library's parts have added, in a fixed order: stage by stage, in the
/// order of Stage, and within a stage in the order in which they were added. So the application's
/// filters do not grow by one for each window that wants to read them, and a reader knows what the
/// readers before it may have done to an event.
///
/// The library's readers, stage by stage (within a stage, a reader added earlier comes first):
///
/// | stage    | reader                                              | reads through                            |
/// |----------|-----------------------------------------------------|------------------------------------------|
/// | Read     | FollowerLift::ReadNativeEvent()                     | NativePressOrFocusWindow()               |
/// | Read     | KeepSizesExact(), ExactSizes_p.h                    | SizeStepNotices, SizeSteps_p.h           |
/// | Amend    | KeepPositionTrueWhenReshown(), ReshownPosition_p.h  | WindowOriginNotices, WindowOrigin_p.h    |
/// | Withhold | ServerPlace, ServerPlace_p.h                        | ServerOriginNotices, WindowOrigin_p.h    |
/// | Withhold | YvWaterMarkWidget::ReadNativeEvent()                | TellsOfCompositor(), Compositing_p.h;    |
/// |          |                                                     | NativeWindowOfNewFlags();                |
/// |          |                                                     | LetterWindow::IsErrorForGoneLetters();   |
/// |          |                                                     | ChildWindows::Read(), ChildWindows_p.h   |
///
/// (NativePressOrFocusWindow() and NativeWindowOfNewFlags() are in platform/NativeEvents_p.h.) The
/// lift and the exact sizes change no event: the lift raises a dialog's followers after a press or
/// a change of focus, the exact sizes ask the server again for the size that Qt wanted. The reshown
/// position makes Qt trust some notices of a window's place and hands the moves of its frame, once
/// the frame holds the whole window, on as the window's own notices. The server place reads those
/// notices as Qt will, so it comes after that amender, at the last stage, and keeps none. The
/// watermark keeps from Qt the notices of child windows that only it asked the server for, and the
/// errors of Qt's requests on letters that are gone.
namespace NativeEventReaders {

/// When a reader is handed an event, relative to the others.
enum class Stage {
    /// Reads the event as the X server sent it, and changes nothing.
    Read,
    /// May change the event before Qt reads it, and sees what the amenders before it left.
    Amend,
    /// May keep the event from Qt by returning true, once every reader has seen it. A reader that
    /// wants the event as Qt will read it, amended, reads here and returns false.
    Withhold,
};

/// Reads \a message, a native event as Qt hands it to a QAbstractNativeEventFilter; true keeps it
/// from Qt, where the reader is of Stage::Withhold, and is not heeded from any other. It must
/// neither add nor remove readers, nor destroy a key.
using Reader = std::function<bool(const QByteArray& eventType, void* message)>;

/// Hands each native event to \a reader, at \a stage, until Remove() of \a key, or until \a key is
/// destroyed; true if it will. False, and nothing done, for a key that has a reader already, which
/// it keeps, and where there is no application yet.
bool Add(const QObject* key, Stage stage, Reader reader);

/// Hands nothing more to the reader of \a key, if it has one.
void Remove(const QObject* key);

/// Keeps \a native, the native window of the top-level \a window whose events a reader reads, the one
/// that Qt has now (NativeWindowNow()), which it may make anew without telling the widget; 0 while
/// there is none. True where it became another window than the last one.
bool FollowNativeWindow(const QWidget* window, WId& native);

} // namespace NativeEventReaders

} // namespace YVGUI
