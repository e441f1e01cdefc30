#pragma once

#include <QColor>
#include <QRegion>
#include <QWindow>

#include <cstdint>
#include <optional>

namespace YVGUI {

/// A native child window of one colour, cut to a shape in the X server's pixels: where a
/// watermark lays its letters into the native window of what it covers, above that window's
/// native children, such as video. It takes neither the mouse nor the focus: Qt gives a window
/// flagged Qt::WindowTransparentForInput an empty input region, and no window manager frames a
/// child window.
///
/// The X server clips it to its parent, so a cut larger than the parent holds while the parent
/// moves or grows within it. An exposure is filled in one request, which the server checks against
/// the cut once, where painting a background costs it each exposed rectangle against each of the
/// cut's; the pixel of the colour is found once, when the native window is made.
///
/// Off X11, or without the shape extension, Available() is false and Lay() shows nothing: the
/// watermark paints its letters instead.
class LetterWindow : public QWindow
{
public:
    /// Whether letter windows show here.
    static bool Available();
    /// Whether \a window is the native window of a letter window.
    static bool IsLetters(quintptr window);
    /// Whether \a message, a native event as Qt hands it to a QAbstractNativeEventFilter, is the X
    /// server's error for a native window of a letter window that went with its parent's, on which
    /// Qt's own requests then fail.
    static bool IsErrorForGoneLetters(const QByteArray& eventType, const void* message);

    explicit LetterWindow(QWindow* parent);
    ~LetterWindow() override;

    /// Shows the window over \a area of its parent, cut to \a shape, in device pixels from the
    /// area's top left, filled with \a color, and just above the sibling native window \a above, or
    /// above all its siblings for 0. It is cut only where \a shape differs from its cut, or its native
    /// window is new. Its native window is made anew where Qt has made the parent's anew since, in
    /// place, without telling its children: the X server destroys a child window with its parent.
    void Lay(const QRect& area, const QRegion& shape, const QColor& color, quintptr above = 0);

    /// How many times its native windows have been cut.
    int Cuts() const { return m_cuts; }

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;

private:
    /// Where the bits of red, green, blue and alpha lie in a pixel of the native window.
    struct PixelLayout
    {
        uint32_t red = 0;
        uint32_t green = 0;
        uint32_t blue = 0;
        uint32_t alpha = 0;
    };

    void TakeNativeWindow();
    void ReleaseNativeWindow();
    /// The pixel of the colour in the native window.
    uint32_t Pixel() const;
    void Fill();

    std::optional<QRegion> m_cut;
    int m_cuts = 0;
    QColor m_color;
    PixelLayout m_layout;
    /// The native window, while it has one.
    quintptr m_native = 0;
    /// The parent's native window when the native window was made.
    quintptr m_parentNative = 0;
    /// The X server's graphics context that fills the native window; 0 while it has none.
    uint32_t m_context = 0;
};

} // namespace YVGUI
