#pragma once

#include <YvGui/Export.h>

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace YVGUI {

/// A picture in a YvPictureUpload.
struct UploadPictureParam
{
    bool bSuccess = true; ///< False drops the picture and shows that the upload failed.
    QString strRecordId;  ///< The key by which the host names the picture.
    int iUserValue = 0;   ///< Kept for the host.
    QPixmap picture;      ///< Stretched to fill its tile.
};

/// The tile of one uploaded picture, with a delete badge on its corner. Without a picture it reads
/// "Upload failed". Its buttons only report; their slots may delete the tile.
class YVGUI_EXPORT YvPictureUploadData : public QWidget
{
    Q_OBJECT

public:
    explicit YvPictureUploadData(QWidget* parent = nullptr);
    ~YvPictureUploadData() override;

    /// Sets the parts up for the skin, and the mode to 0. The constructor calls it.
    void Init();

    /// Mode 0 is a square of 156 pixels, whose picture fades under the pointer to show an edit and
    /// a view button. Mode 1 is a portrait of 132 x 156, without them.
    void SetPictureUploadDataType(int mode);

    void SetPictureUploadData(UploadPictureParam param);
    void GetPictureUploadData(UploadPictureParam& param) const;

    /// \name The steps by which the tile updates its look
    /// It takes them itself whenever its data, its size or the pointer call for it.
    ///@{
    /// Shows the picture; in mode 0 faded if \a hovered.
    void LoadPictureData(bool hovered);
    /// Shows the edit and view buttons, in mode 0 only, or hides them.
    void LoadOperatorBtn(bool show);
    /// Shows the failure in place of the picture and the two buttons.
    void LoadErrorInfo();
    ///@}

public slots:
    /// \name The buttons
    /// Each emits its signal with the picture's key, as a click does.
    ///@{
    void OnDeleteButtonClicked();
    void OnEditButtonClicked();
    void OnLookButtonClicked();
    ///@}

signals:
    void SignalDeleteButtonClicked(QString strRecordId);
    void SignalEditButtonClicked(QString strRecordId);
    void SignalLookButtonClicked(QString strRecordId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    template<typename>
    friend class KeyedRows;
    const QString& Key() const;
    void UpdateLook();

    const std::unique_ptr<class YvPictureUploadDataPrivate> m_d;
};

} // namespace YVGUI
