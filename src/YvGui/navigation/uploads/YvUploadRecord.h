#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// The values of UploadRecordParam::iStatus.
enum UploadStatus : int { UploadDone = 0, Uploading = 1, UploadWait = 2, UploadError = 3 };

/// A file in a YvFileUpload. Its texts are shown as plain text.
struct UploadRecordParam
{
    QString strRecordId; ///< The key by which the host names the file.
    int iStatus = UploadDone;
    QString strFileName;
    /// The icon of a finished or failed upload: 0 video, 1 text, 2 table, 3 RAR, 4 slides, 5 image,
    /// 6 audio, 7 ZIP, 8 document, 9 PDF, 10 program. With any other value the icon shows the status.
    int iFileType = 0;
    QString strErrorInfo; ///< Shown beneath a failed upload in the Kp skin, and in the others as its tool tip.
};

/// One row of a YvFileUpload: an icon, the file's name, a close button and, during the upload, a
/// progress line. The row never changes its own status.
class YVGUI_EXPORT YvUploadRecord : public QWidget
{
    Q_OBJECT

public:
    /// Shows a spinner until it is given a status.
    explicit YvUploadRecord(QWidget* parent = nullptr);
    ~YvUploadRecord() override;

    /// Sets the parts up for the skin. The constructor calls it.
    void Init();

    void SetUploadRecordInfo(UploadRecordParam param);
    void GetUploadRecordInfo(UploadRecordParam& param) const;

    /// Shows \a iStatus, an UploadStatus, with the icon of \a iFileType. Only the status is stored.
    void SetUploadRecordStatus(int iStatus, int iFileType);
    /// In per cent; 25 at first. A \a value outside 0 to 100 is ignored.
    void SetUploadRecordProgress(int value);

public slots:
    /// Emits SignalCloseButtonClicked(), as either close button does.
    void OnCloseButtonClicked();
    /// The spinner moved on.
    void OnIconChanged(int frame);

signals:
    /// The user wants the upload cancelled or deleted. The slot may delete the row.
    void SignalCloseButtonClicked(QString strRecordId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    template<typename>
    friend class KeyedRows;
    const QString& Key() const;

    const std::unique_ptr<class YvUploadRecordPrivate> m_d;
};

} // namespace YVGUI
