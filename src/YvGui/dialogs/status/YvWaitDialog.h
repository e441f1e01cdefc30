#pragma once

#include <YvGui/Export.h>

#include <QDialog>

#include <memory>

namespace YVGUI {

/// The busy indicator of a long operation: a spinner, with a line of text and a Cancel button that
/// are both hidden at first.
///
/// Show it, and call OnStopWaitImmediately() when the work is done. Escape cancels at any time.
class YVGUI_EXPORT YvWaitDialog : public QDialog
{
    Q_OBJECT

public:
    /// \a large wins over \a medium, which differs only in a smaller spinner. With neither, the
    /// dialog is compact: a small spinner with the text beside it, and never a button.
    explicit YvWaitDialog(QWidget* parent = nullptr, bool large = true, bool medium = false);
    ~YvWaitDialog() override;

    /// Replaces "Loading...", without showing the line.
    void SetLoadingTip(const QString& tip);

    /// Shows the Cancel button and the text in ten seconds. The next call starts that wait anew,
    /// unless it was asked for with \a once.
    void SetShowCancel(bool once);

    /// Shows or hides the text. With \a delayed it is shown in ten seconds instead, whatever \a show
    /// says, and \a once is as for SetShowCancel(). A compact dialog never delays.
    void SetTipsShow(bool show, bool delayed = false, bool once = false);

    void setVisible(bool visible) override;

signals:
    /// The dialog was rejected, by whatever means.
    void SignalCancelWait();

public slots:
    /// Rejects the dialog.
    void OnCancelWait();
    /// Accepts the dialog.
    void OnStopWaitImmediately();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnTimeout();
    void OnShowCancel();
    void OnShowTips();

private:
    void timerEvent(QTimerEvent* event) override;

    const std::unique_ptr<class YvWaitDialogPrivate> m_d;
};

/// The compact wait dialog, under a class name of its own for the skin.
class YVGUI_EXPORT YvLocalWaitDialog : public YvWaitDialog
{
    Q_OBJECT

public:
    explicit YvLocalWaitDialog(QWidget* parent = nullptr);
};

/// A process-wide object without state or duties, kept for hosts that refer to it.
class YVGUI_EXPORT YvWaitDialogWatcher
{
public:
    static YvWaitDialogWatcher& Instance();

private:
    YvWaitDialogWatcher() = default;
    ~YvWaitDialogWatcher() = default;
    Q_DISABLE_COPY_MOVE(YvWaitDialogWatcher)
};

} // namespace YVGUI
