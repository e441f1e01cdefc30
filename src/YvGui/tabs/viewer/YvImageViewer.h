#pragma once

#include <YvGui/Export.h>

#include <QPixmap>
#include <QWidget>

#include <memory>
#include <vector>

namespace YVGUI {

/// A frameless window that steps through picture files, with buttons to zoom and download.
///
/// Left and Right step, and Escape closes. A picture that cannot be loaded gives way to a notice
/// with a button to try again. The controls are placed when the viewer is shown, so size it first.
class YVGUI_EXPORT YvImageViewer : public QWidget
{
    Q_OBJECT

public:
    explicit YvImageViewer(QWidget* parent = nullptr);
    ~YvImageViewer() override;

    /// Shows the file at \a index of \a paths. An index outside the list shows the notice, and
    /// leaves nothing to step to or download.
    void SetPicPath(const std::vector<QString>& paths, int index);
    /// Shows \a picture in place of the current file. The list and the step buttons stay as they are.
    void SetPicData(QPixmap picture);
    /// Fixes the window's size. A screen that is too small for it gets a viewer cut down to it.
    void SetSize(const QSize& size);

    /// Each time it opens, the viewer is centred over its parent's window, or the screen without a
    /// parent, and kept within the screen; unless the host has moved it, which keeps it where it is.
    void setVisible(bool visible) override;

signals:
    /// The user wants a copy of the current file. Making it is the host's job.
    void sgnDownloadPic(const QString& strPicPath);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnBtnPreviousClicked();
    void OnBtnNextClicked();
    void OnBtnCloseClicked();
    void OnZoomInImage();
    void OnZoomOutImage();
    void OnResetOrignalImage();
    void OnDownloadImage();
    void OnBtnReloadClicked();

private:
    void AddFloatingButtons();
    void AddEmptyPage();
    void AddToolBar();

    const std::unique_ptr<class YvImageViewerPrivate> m_d;
};

} // namespace YVGUI
