#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// The tool bar of YvImageViewer: shrink, enlarge, one-to-one size and download.
class YVGUI_EXPORT YvImageViewerToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit YvImageViewerToolBar(QWidget* parent = nullptr);
    ~YvImageViewerToolBar() override;

    /// Disables or enables all four buttons.
    void SetButtonDisable(bool disable);

signals:
    /// From the button with the minus.
    void sgnBtnZoomInClicked();
    /// From the button with the plus.
    void sgnBtnZoomOutClicked();
    void sgnBtnOrignalClicked();
    void sgnBtnDownloadClicked();

private slots:
    void OnBtnZoomInClicked();
    void OnBtnZoomOutClicked();
    void OnBtnOrignalClicked();
    void OnBtnDownloadClicked();

private:
    const std::unique_ptr<class YvImageViewerToolBarPrivate> m_d;
};

} // namespace YVGUI
