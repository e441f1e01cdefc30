#pragma once

#include <YvGui/navigation/pages/YvSingleStepNavigation.h>

#include <QVector>

#include <vector>

namespace YVGUI {

/// The steps of a wizard in a row: those before the current one done, those after it still to come.
///
/// Steps count from 0. An index outside the row is ignored.
class YVGUI_EXPORT YvStepNavigation : public QWidget
{
    Q_OBJECT

public:
    explicit YvStepNavigation(QWidget* parent = nullptr);
    ~YvStepNavigation() override;

    /// Replaces the steps with one for each of \a params, whose indexes should be their positions.
    void CreateStepNavigation(std::vector<SingleStepNavigationParam> params);
    /// Replaces the steps with one for each of \a titles, selects the first, and fixes the row's
    /// width at 200 pixels a step. The second argument has no effect.
    void CreateStepButton(const QVector<QString>& titles, bool = false);

    /// Makes \a current the current step. Emits nothing.
    void SetStepNavigationChecked(int current);
    /// Makes \a index the current step and emits SignalStepButtonClicked(), even if clicks are ignored.
    void SetButtonChecked(int index);
    /// Whether a click chooses a step, as it does by default. If not, the next change of the current
    /// step shows all others as not clickable.
    void SetButtonResponseClicked(bool respond);

    void SetButtonVisible(int index, bool visible);
    QString GetTitleByIndex(int index) const;
    void ModifyTitleByIndex(int index, const QString& title);

    /// Fixes the widths of the first steps.
    void SetButtonFixWidth(const std::vector<int>& widths);
    /// Fixes the height of every step, as far as YvSingleStepNavigation allows.
    void SetStepNavigationHeight(int height);
    /// Fixes the width of the row.
    void SetStepNavigationWidth(int width);

    /// Has no effect.
    void SetMaxWidth(int);
    /// Always 0.
    int GetButtonMaxWidth() const;

signals:
    /// The user or SetButtonChecked() chose a step, possibly the current one again.
    void SignalStepButtonClicked(int iIndex);

private slots:
    void OnSignalStepButtonClicked(int nIndex);

private:
    const std::unique_ptr<class YvStepNavigationPrivate> m_d;
};

} // namespace YVGUI
