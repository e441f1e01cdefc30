#pragma once

#include <YvGui/Export.h>
#include <YvGui/navigation/uploads/YvPictureUploadData.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// A tile for each uploaded picture, followed by a YvPictureUploadItem to add another. The panel
/// keeps its size to its tiles.
///
/// It picks no file and deletes no picture: it reports clicks, and the host adds and deletes
/// pictures by their keys, which are case-sensitive.
class YVGUI_EXPORT YvPictureUpload : public QWidget
{
    Q_OBJECT

public:
    explicit YvPictureUpload(QWidget* parent = nullptr);
    ~YvPictureUpload() override;

    /// 0 is a grid of two columns, whose add tile goes at eight pictures; 1 is a row of portraits,
    /// whose add tile goes at four. There is no add tile until one of the two is chosen.
    void SetPictureUploadGroupType(int type);

    /// Appends a picture, also beyond eight or four, unless its key is listed already.
    void AddPictureUpload(UploadPictureParam param);
    /// May be called from a slot of any of the signals. An empty or unknown key is ignored.
    void DelPictureUpload(QString strRecordId);

    QSize sizeHint() const override;

signals:
    /// The user wants to add a picture.
    void SignalPictureUploadClicked();
    void SignalDeleteButtonClicked(QString strRecordId);
    void SignalEditButtonClicked(QString strRecordId);
    void SignalLookButtonClicked(QString strRecordId);

private:
    const std::unique_ptr<class YvPictureUploadPrivate> m_d;
};

} // namespace YVGUI
