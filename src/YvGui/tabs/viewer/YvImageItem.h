#pragma once

#include <YvGui/Export.h>

#include <QLabel>

#include <memory>
#include <vector>

namespace YVGUI {

/// A picture label that offers, under the pointer, a button to open a YvImageViewer.
///
/// Give the label its thumbnail with setPixmap(). The viewer is a child window of the label's
/// parent, where a host finds it to connect YvImageViewer::sgnDownloadPic(). It goes with the label.
class YVGUI_EXPORT YvImageItem : public QLabel
{
    Q_OBJECT

public:
    explicit YvImageItem(QWidget* parent = nullptr);
    ~YvImageItem() override;

    /// The files that the viewer steps through, and the one at which it opens.
    void SetImageList(const std::vector<QString>& paths, int index);
    /// 1000 x 700 at first.
    void SetImageViewerSize(const QSize& size);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnBtnViewClick();

private:
    const std::unique_ptr<class YvImageItemPrivate> m_d;
};

} // namespace YVGUI
