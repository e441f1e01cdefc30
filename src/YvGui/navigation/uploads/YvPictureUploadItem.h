#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// The tile that the user clicks to upload another picture. It picks no file itself.
class YVGUI_EXPORT YvPictureUploadItem : public QWidget
{
    Q_OBJECT

public:
    explicit YvPictureUploadItem(QWidget* parent = nullptr);
    ~YvPictureUploadItem() override;

    /// Mode 0 is a square of 144 pixels with a prompt. Mode 1 is a portrait placeholder of
    /// 120 x 144, with an "Add" button while the pointer is on it.
    void SetPictureUploadType(int mode);

    /// Shows a spinner and \a percent in place of the prompt or, once \a finished, the prompt again.
    void SetProgressStatus(bool finished, int percent);

public slots:
    /// The spinner moved on.
    void OnIconChanged(int frame);

signals:
    /// The user clicked the square, also during an upload, or "Add".
    void SignalPictureUploadClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const std::unique_ptr<class YvPictureUploadItemPrivate> m_d;
};

} // namespace YVGUI
