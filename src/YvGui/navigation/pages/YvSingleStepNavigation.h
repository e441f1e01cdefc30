#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

class QLabel;

namespace YVGUI {

/// What one step of a wizard shows.
struct SingleStepNavigationParam
{
    int iIndex = 0;         ///< Counts from 0. The step shows the next number, and reports this one.
    bool bSelected = false; ///< The step is the current one.
    bool bHideLine = false; ///< For the last step, whose line would lead nowhere.
    bool bShowSubTitle = false;
    bool bClickable = true; ///< Only stored.
    QString strTitle;
    QString strSubTitle;
};

/// One step of YvStepNavigation: a number, a line to the next step, a title and perhaps a subtitle.
///
/// Once shown, it is 84 pixels high with a subtitle, and without one 56 in the Kp skin. A height
/// that you have fixed goes before these. In the other skins a step without subtitle is always 48 high.
class YVGUI_EXPORT YvSingleStepNavigation : public QWidget
{
    Q_OBJECT

public:
    enum Status : int {
        StatusNormal = 0,
        StatusSelected = 1,
        StatusError = 2,        ///< A mark in place of the number.
        StatusDone = 3,         ///< A tick in place of the number.
        StatusNotClickable = 4, ///< Its buttons are disabled.
    };

    explicit YvSingleStepNavigation(QWidget* parent = nullptr);
    ~YvSingleStepNavigation() override;

    /// Connects the step's parts. The constructor has done so already.
    void Init();

    void SetSingleStepNavigationInfo(SingleStepNavigationParam param);
    /// Takes the look of a Status. Any other value is ignored.
    void SetSingleStepNavigationStatus(int status);

    void ModifyTitle(QString title);
    QString GetSingleStepNavigationTitle() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;

signals:
    /// The step was clicked anywhere, whatever its status.
    void SignalStepButtonClicked(int iIndex);
    /// The left button was pressed beside number and title.
    void sgnBtnSteps();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnClickBtnSteps();

private:
    void FitSubTitle();
    static QString GetAdaptiveText(QLabel* label, const QString& text, bool severalLines);

    const std::unique_ptr<class YvSingleStepNavigationPrivate> m_d;
};

} // namespace YVGUI
