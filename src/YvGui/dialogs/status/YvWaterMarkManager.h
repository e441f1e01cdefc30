#pragma once

#include <YvGui/Export.h>

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace YVGUI {

/// Lays a text, repeated, turned and half transparent, over every registered widget, so that
/// screenshots carry it. The library's dialogs register themselves.
///
/// \code
/// YvWaterMarkManager::WaterMarkData mark;
/// mark.bEnable = true;
/// mark.strText = operatorName;
/// YvWaterMarkManager::Instance().SetWaterMark(mark);
/// \endcode
///
/// The overlay of a window is a translucent window of its own, and so needs a compositor. On X11
/// without one, the letters are laid into the window itself, and into the window that follows a
/// dialog, in the watermark's colour without its opacity. So are they over a child widget that is
/// native, such as one whose winId() the host hands to a decoder, or that holds a native window at
/// any depth, such as a video surface; they stay above the windows made in it later, those that a
/// decoder makes there without Qt among them. Elsewhere, and off X11, the overlay is a child
/// widget that paints the text, and stays above the children that the host adds later. The form
/// is chosen when the widget shows, and again when a native window is made in it or goes, and,
/// over a window, when a compositor starts or stops.
class YVGUI_EXPORT YvWaterMarkManager : public QObject
{
    Q_OBJECT

public:
    struct WaterMarkData
    {
        bool bEnable = false;
        QString strText;    ///< Line feeds separate its lines.
        int nFontSize = 16; ///< In pixels.
        int nOpacity = 50;  ///< In percent.
        int nAngle = 30;    ///< In degrees, counter-clockwise.
        int nVSpace = 80;   ///< The gap between a copy and the one below.
        int nHSpace = 80;   ///< The gap between a copy and the one beside it.
        int nRed = 187;
        int nGreen = 187;
        int nBlue = 187;
    };

    /// The manager with which the library's dialogs register.
    static YvWaterMarkManager& Instance();

    /// A manager with a watermark of its own, owned by \a parent.
    explicit YvWaterMarkManager(QObject* parent);

    /// Gives \a widget an overlay, unless it has one. The overlay takes no input, and follows the
    /// widget's geometry and visibility for as long as that lives.
    void CreateWaterMarkWidget(QWidget* widget);
    /// Removes the overlay of \a widget, if any.
    void DestroyWaterMarkWidget(QWidget* widget);

    /// Applies \a data to every overlay, present and future.
    void SetWaterMark(WaterMarkData data);

private:
    YvWaterMarkManager();
    ~YvWaterMarkManager() override;

    const std::unique_ptr<class YvWaterMarkManagerPrivate> m_d;
};

} // namespace YVGUI
