#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>

class QHBoxLayout;
class QMovie;
class QVBoxLayout;

namespace YVGUI {

/// The side of a status, prompt or error icon.
constexpr int kUploadIconSize = 20;

/// The two kinds of picture tile.
enum PictureMode : int { PictureModeGrid = 0, PictureModeHead = 1 };

/// The strip above and to the right of a picture, which its delete badge overlaps.
constexpr int kPictureInset = 12;

enum class FrameLine { Solid, Dashed };

/// Draws a rounded outline on the outermost pixels of \a rect, from the paint event of \a widget.
void PaintUploadFrame(QWidget* widget, const QRect& rect, const QColor& color, FrameLine line);

/// An empty label of a fixed \a size, whose picture comes from the skin.
QWidget* MakeSkinImage(const char* objectName, const QSize& size, QWidget* parent);

/// A row with \a widgets in its middle.
QHBoxLayout* MakeCenteredRow(const char* objectName, const QWidgetList& widgets, int spacing = 0);

/// Fills \a column with a row of \a prompt above the accepted \a types, in the middle of its widget.
/// Returns the label of the types.
QWidget* FillPrompt(QVBoxLayout* column, const QWidgetList& prompt, const QString& types);

/// The look of an area that invites an upload: a dashed outline at rest, the skin's under the pointer.
class UploadArea
{
public:
    explicit UploadArea(QWidget* owner);

    /// Follows the pointer through \a event, and sets "type" of \a parts to "pressed" or to nothing.
    /// Returns whether the event ends a click.
    bool Follow(const QEvent* event, const QWidgetList& parts);
    /// Outlines \a page, from the owner's paint event.
    void Paint(const QWidget* page) const;

private:
    QWidget* const m_owner;
    bool m_hovered = false;
};

/// The spinner of an upload. All that run share one animation, so a long queue decodes it only once.
class UploadSpinner
{
public:
    /// \a onFrame runs at each new frame, and at the start.
    explicit UploadSpinner(std::function<void(int frame)> onFrame);
    ~UploadSpinner();
    Q_DISABLE_COPY_MOVE(UploadSpinner)

    void SetRunning(bool running);
    /// Null unless it is running, and if the animation cannot be read.
    QPixmap CurrentFrame() const;

private:
    const std::function<void(int)> m_onFrame;
    std::shared_ptr<QMovie> m_movie;
    QMetaObject::Connection m_connection;
};

} // namespace YVGUI
