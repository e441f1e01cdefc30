#pragma once

#include <QSize>

#include <array>
#include <cstdint>
#include <optional>

class QByteArray;

namespace YVGUI {

/// Keeps a window manager from rounding the sizes that Qt asks for a top-level native window to steps
/// of more than one of the X server's pixels.
///
/// Qt 5.15 asks in the window's size hints for steps of one of its own pixels where it scales
/// (QPlatformWindow::windowSizeIncrement() in qplatformwindow.cpp, as of Qt 5.15.8), and rounds them
/// to the server's: two at a scale of 1.5. A window manager that keeps to the steps, as openbox does,
/// then rounds each size that the window asks for down to them, counted from the base size in the
/// hints: a window of 650 of Qt's pixels gets 974 of the server's for 975, and a maximised one may fall
/// a pixel short of the screen. Qt writes the hints again at each show, at each size that it asks for
/// and at each change of the least or greatest size; the manager may read them before they are set to
/// one. A new window's first hints give a base size of -1 x -1, and those that Qt writes once the
/// widget has handed its limits to the window give 0 x 0: the manager may round a size once from each,
/// by less than a step each time.
///
/// Only what answers Qt's own request is asked again: a size that another client or the user asks the
/// manager for is kept, even where it lies within a step of the last size that Qt wanted. A request is
/// answered once the window has the size wanted, and gives way to Qt's next one; hints that Qt writes
/// without a new size, and that a manager keeping to their steps would leave as they are, ask nothing.
class SizeStepNotices
{
public:
    /// Reads \a message, a native event as Qt hands it to a QAbstractNativeEventFilter, for the native
    /// window \a window, for which Qt now asks \a asked of the server's pixels, and which is to have
    /// \a wanted, no more than that. Where Qt has written size hints that ask for steps of more than one
    /// pixel, asks for steps of one instead; where the manager answers Qt's request with a size that
    /// such steps rounded down, or with more than is wanted, asks for what is wanted.
    void Read(quintptr window, const QSize& asked, const QSize& wanted, const QByteArray& eventType, void* message);

    /// The fields of WM_SIZE_HINTS, as the ICCCM lays them out.
    using SizeHints = std::array<uint32_t, 18>;

private:
    /// A size that Qt has asked for, which the manager has not yet given.
    struct Request
    {
        QSize asked;
        QSize wanted;
        /// The steps that Qt's hints asked for, which the manager may have rounded to.
        QSize step;
        /// How often the size wanted has been asked for again.
        int asks = 0;
    };

    /// Asks again for the size wanted where \a given answers the request.
    void AskAgain(quintptr window, const QSize& given);

    std::optional<Request> m_request;
    /// The hints as this reader last wrote them, with steps of one.
    SizeHints m_written{};
};

} // namespace YVGUI
