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
namespace NativeEventReaders {

/// When a reader is handed an event, relative to the others.
enum class Stage {
    /// Reads the event as the X server sent it, and changes nothing: the follower lifts.
    Read,
    /// May change the event before Qt reads it, and sees what the amenders before it left: the
    /// windows whose position is kept true mark some notices of their geometry as ones to trust.
    Amend,
    /// May keep the event from Qt by returning true, once every reader has seen it: the watermark
    /// keeps from Qt the notices of child windows that only it asked the server for. A reader that
    /// wants the event as Qt will read it, amended, reads here and returns false: a dialog's place in
    /// the server's pixels.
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
