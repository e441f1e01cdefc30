#pragma once

#include <YvGui/Export.h>

#include <QDialog>

#include <memory>

class QFrame;

namespace YVGUI {

/// A plain frameless dialog with a title, a close button and the watermark. Unlike YvDialog it
/// cannot be moved or resized, closes at once, and treats keys as any QDialog does.
///
/// Derive from it to say what the close button does.
class YVGUI_EXPORT YvMessageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit YvMessageDialog(QWidget* parent = nullptr);
    ~YvMessageDialog() override;

    void SetTitle(const QString& title);
    /// The frame for the content.
    QFrame* GetCentralWidget() const;

    void setVisible(bool visible) override;

public slots:
    /// The close button was clicked. An override may call this implementation, which closes the dialog.
    virtual void OnCloseBtmClicked() = 0;

private:
    void Init();

    const std::unique_ptr<class CMessageDialogUI> m_ui;
};

} // namespace YVGUI
