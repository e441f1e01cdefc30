#pragma once

#include <functional>

class QByteArray;
class QObject;

namespace YVGUI {

/// One native event filter on the application, which hands each native event, before Qt handles
/// it, to every reader that the library's parts have added, and passes it on to Qt whatever they
/// do. So the application's filters do not grow by one for each window that wants to read them.
namespace NativeEventReaders {

/// Reads \a message, a native event as Qt hands it to a QAbstractNativeEventFilter. It may mark the
/// event for Qt, but must neither add nor remove readers, nor destroy a key.
using Reader = std::function<void(const QByteArray& eventType, void* message)>;

/// Hands each native event to \a reader until Remove() of \a key, or until \a key is destroyed; true
/// if it will. False, and nothing done, for a key that has a reader already, which it keeps, and
/// where there is no application yet.
bool Add(const QObject* key, Reader reader);

/// Hands nothing more to the reader of \a key, if it has one.
void Remove(const QObject* key);

} // namespace NativeEventReaders

} // namespace YVGUI
