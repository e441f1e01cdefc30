#pragma once

#include <YvGui/controls/edits/YvLineEdit.h>

namespace YVGUI {

/// A field for a path, with a button that opens the file dialog. A local file can be dropped on it.
///
/// The length of the path is tested when the field loses the focus and when a folder is chosen.
/// Taking the focus removes any error.
class YVGUI_EXPORT YvFileSelectEdit : public YvLineEdit
{
    Q_OBJECT

public:
    explicit YvFileSelectEdit(QWidget* parent = nullptr);
    ~YvFileSelectEdit() override;

    /// With \a selectFile, the default, the button asks for one file that passes \a filter. Without,
    /// it asks for a folder, whose path then ends with a separator.
    void SetFileFilter(QString filter, bool selectFile = true);
    /// Shows \a message for a path of more than \a maximumLength code units; 168 by default.
    void SetMaxInputParam(int maximumLength, const QString& message);
    /// The widget inside which that message is shown.
    void SetTipParentWidget(QWidget* tipParent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void OnFilePathClicked();

private:
    const std::unique_ptr<class YvFileSelectEditPrivate> m_d;
};

} // namespace YVGUI
