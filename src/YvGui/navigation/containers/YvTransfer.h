#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// The states of the button between the panes of a YvTransfer.
enum TransferStatus_e : int {
    TransferUnEnable = 0,
    TransferEnable = 1,
    TransferLoading = 2, ///< Enabled, with a spinner.
};

/// The frame of a two-pane picker, 432 pixels high: candidates on the left, the selection on the
/// right, and a transfer button between them.
///
/// The box holds no items. The host puts its own views into the panes, moves items between them,
/// and keeps the count and the button up to date. The Kp skin has an arrow in place of the button,
/// so there the host moves an item as soon as it is chosen.
class YVGUI_EXPORT YvTransfer : public QWidget
{
    Q_OBJECT

public:
    explicit YvTransfer(QWidget* parent = nullptr);
    ~YvTransfer() override;

    /// \name Filling the panes
    /// Each puts \a widget beneath those that the pane has, and owns it. Null is ignored.
    ///@{
    void AddCandidateWidget(QWidget* widget);
    void AddSelectedWidget(QWidget* widget);
    ///@}

    /// \name The room around the widgets of a pane, none at first
    ///@{
    void SetCandidateWidgetMargins(const QMargins& margins);
    void setCandidateWidgetMargins(int left, int top, int right, int bottom);
    void SetSelectedWidgetMargins(const QMargins& margins);
    void setSelectedWidgetMargins(int left, int top, int right, int bottom);
    ///@}

    /// The heading of the candidates, as plain text.
    void SetTitle(QString title);
    /// Shows "(min/max)" after the title, "(min-max)" in the Kp skin, or "(max)" if \a min is below 1.
    void SetRange(int min, int max);
    /// The count in the heading of the selection.
    void SetSelectNum(int count);

    /// The button starts as TransferUnEnable. An unknown \a state is ignored.
    void SetTransferBtnProperty(TransferStatus_e state);
    /// Chooses between the button and the arrow. Does nothing in the Kp skin.
    void SetTransferBtnVisible(bool visible);
    void SetCleanEnabled(bool enabled);

signals:
    void SignalTransferBtnClicked();
    /// The user wants the selection emptied.
    void SignalClearBtnClicked();

private:
    void InitUI();

    const std::unique_ptr<class YvTransferPrivate> m_d;
};

} // namespace YVGUI
