#pragma once

#include <YvGui/controls/edits/YvLineEdit.h>

#include <QVariant>
#include <QVector>

namespace YVGUI {

/// A field for an integer or a decimal number, with step buttons that show under the pointer and
/// an optional unit. It starts empty and takes any int.
///
/// While the field has the focus, typing or a step may leave the range; the number is brought back
/// into it when the focus goes.
class YVGUI_EXPORT YvNumberLineEdit : public YvLineEdit
{
    Q_OBJECT

public:
    enum UnitDisplayPosition : int { UnitPositionLeft, UnitPositionRight };

    explicit YvNumberLineEdit(QWidget* parent = nullptr);
    ~YvNumberLineEdit() override;

    /// Takes integers between the two bounds, in either order. Any other text, an empty one too, is
    /// clamped into the range.
    void setRange(int bottom, int top);
    /// The same, but any other text is replaced by \a fixValue.
    void setRange(int bottom, int top, int fixValue);
    /// Takes numbers with up to \a decimals digits after a point.
    void setRange(double bottom, double top, int decimals);

    /// 1 by default.
    void setSingleStep(int step);
    int getSingleStep() const;
    /// Steps up or down and selects the text, unless the number is at that end of its range.
    void DoSigleStep(bool up);
    /// Lets the Up and Down keys step. Off by default.
    void SetUserUpDownKey(bool enable);

    /// At the first show, fixes the width at \a width plus that of the unit.
    void SetInputWidgetWidth(int width);

    /// On the right by default.
    void setUnitDisplayPosition(UnitDisplayPosition position);
    UnitDisplayPosition getUnitDisplayPosition() const;

    /// Shows one unit as a label, or several as a drop-down list whose items carry \a data.
    void setUnits(const QStringList& units, const QVector<QVariant>& data = {});
    QStringList getUnits() const;
    QString getCurrentUnit() const;
    /// The datum of the chosen unit; invalid unless there are several units.
    QVariant getCurrentValue() const;

    /// Includes the step buttons while they are hidden too, so that hovering moves no layout.
    QSize sizeHint() const override;

signals:
    /// The unit at \a index became the current one, also through setUnits().
    void sgnCurrentIndexChanged(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnNumAddBtnClicked();
    void OnNumSubBtnClicked();
    void OnEditChanged(QString text);

private:
    const std::unique_ptr<class YvNumberLineEditPrivate> m_d;
};

} // namespace YVGUI
