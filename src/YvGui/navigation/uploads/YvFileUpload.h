#pragma once

#include <YvGui/Export.h>
#include <YvGui/navigation/uploads/YvUploadRecord.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// The box through which the user hands files to the host, above one row for each file. It is at
/// most 420 pixels wide, and keeps its height to what it shows.
///
/// The box opens no dialog and reads no file. It reports clicks and drops; the host adds, updates
/// and deletes rows by their keys, which are case-sensitive. An unknown key is ignored.
class YVGUI_EXPORT YvFileUpload : public QWidget
{
    Q_OBJECT

public:
    explicit YvFileUpload(QWidget* parent = nullptr);
    ~YvFileUpload() override;

    /// 0 shows an area to click or drop on, 144 pixels high; 1 a button above a hint, 52 pixels high.
    void SetFileUploadType(int type);
    /// The hint beneath the button.
    void SetLabClickTypeText(const QString& text);
    /// Disables the button while there are \a count rows, from the next change of the rows on; 0 is
    /// no limit. It stops neither AddFileUpload(), nor drops, nor clicks on the area.
    void SetMaxFileNum(int count);

    /// Appends a row, unless its key is listed already.
    void AddFileUpload(UploadRecordParam param);
    /// May be called from a slot of SignalCloseButtonClicked(). An empty key is ignored.
    void DelFileUpload(QString strRecordId);
    void ClearAll();

    /// \a value is in per cent.
    void SetUploadRecordProgress(QString strRecordId, int value);
    /// \a status is an UploadStatus.
    void SetUploadRecordStatus(QString strRecordId, int status);

signals:
    /// The user clicked the button or the area.
    void SignalUploadButtonClicked();
    /// The user dropped files. \a strFileName is the name of the first, without its folders.
    void SignalUploadButtonDrag(QString strFileName);
    /// The user clicked the close button of a row, which stays until the host deletes it.
    void SignalCloseButtonClicked(QString strRecordId);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    const std::unique_ptr<class YvFileUploadPrivate> m_d;
};

} // namespace YVGUI
