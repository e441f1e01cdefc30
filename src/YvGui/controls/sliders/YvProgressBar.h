#pragma once

#include <YvGui/Export.h>

#include <QProgressBar>

namespace YVGUI {

/// What a bar's progress means, from which the skin picks its colours.
enum ProgressBarType : int {
    ProgressNormal = 0,
    ProgressSafe = 1,
    ProgressWarning = 2,
    ProgressDanger = 3,
    ProgressInverted = 4, ///< For a bar on a picture or another dark ground.
};

/// A thin progress bar without text. The skin selects on its property "type".
class YVGUI_EXPORT YvProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit YvProgressBar(QWidget* parent = nullptr, ProgressBarType type = ProgressNormal);

    void SetProgressBarType(ProgressBarType type);

    /// The property "type" for \a type: "normal", "safe", "warning", "danger" or "inverted".
    /// Empty for any other value.
    static QString ConvertProgressType2String(const ProgressBarType& type);

    QSize minimumSizeHint() const override;
};

/// A progress bar that shows its percentage.
class YVGUI_EXPORT YvProgressBarEx : public YvProgressBar
{
    Q_OBJECT

public:
    explicit YvProgressBarEx(QWidget* parent = nullptr);
};

} // namespace YVGUI
