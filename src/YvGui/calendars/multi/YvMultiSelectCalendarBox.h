#pragma once

#include <YvGui/Export.h>

#include <QDate>
#include <QSet>
#include <QWidget>

#include <memory>

namespace YVGUI {

class YvComboBoxPopupContainer;
class YvTimeCalendar;

/// A field for a set of days, each shown as a chip; those that do not fit are counted in a last one.
///
/// The button at its right end opens a calendar in which days are picked and dropped. A click on the
/// field lists them in a YvAddItemTableWidget. Call SetMaxSelectDays() first: until then the calendar
/// refuses every day.
class YVGUI_EXPORT YvMultiSelectCalendarBox : public QWidget
{
    Q_OBJECT

public:
    explicit YvMultiSelectCalendarBox(QWidget* parent = nullptr);
    ~YvMultiSelectCalendarBox() override;

    QSet<QDate> GetSelectedDays() const;
    /// Adds \a days, earliest first, to those picked already. The limit does not apply.
    void SetSelectDays(const QSet<QDate>& days);
    void ClearSelectDays();
    /// How many days the user may pick.
    void SetMaxSelectDays(int days);

    /// \name The list of days
    ///@{
    void showPopup();
    void hidePopup();
    /// Whether Escape, Return and Enter close the list, as at first. If not, they open it while the box
    /// itself has the focus.
    void SetKeyPressShowPopWnd(bool close);
    /// See YvAddItemTableWidget::SetPopWidget().
    void SetPopWidget(QWidget* widget);
    ///@}

    /// \name The line edit beneath the chips
    ///@{
    /// Shown while no day is picked; "Select..." by default.
    void SetBackgroundText(const QString& text);
    /// Stops typing. Days can still be picked and dropped.
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;
    void SetMaxLength(int length);
    int MaxLength() const;
    /// The height of the whole box, 32 by default.
    void SetFixedHeight(int height);
    ///@}

    /// \name Pop-ups of the host's own
    /// The box takes the new one and deletes the one before. Null and the current one change nothing.
    ///@{
    /// Opens \a container in place of the list. The box does not fill it.
    void SetPopupContainer(YvComboBoxPopupContainer* container);
    YvComboBoxPopupContainer* GetPopupContainer() const;
    /// Opens \a calendar and keeps the days in it. The box neither sets it up nor listens to its picks.
    void SetPopupCalendar(YvTimeCalendar* calendar);
    YvTimeCalendar* GetPopupCalendar() const;
    ///@}

signals:
    /// The user picked a day beyond the limit of \a nDays, and it was refused.
    void SgnExceedMaxDays(int nDays);

protected slots:
    /// A mouse button was released in the list.
    void OnArrowMouseRelease(QEvent* event);
    /// A press closed the list.
    void OnHidePopup();
    /// The list is being hidden, for whatever reason.
    void OnHideWidget();
    /// The calendar has gained \a date if \a bAdd, else lost it.
    void OnUpdateSelectedDays(QDate date, bool bAdd);
    /// The user deleted the row \a strText from the list.
    void OnRemoveItemClicked(QString strText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    /// Typed text picks no day.
    void OnTextChanged(QString text);
    void OnBtnClearClicked();
    void OnLineEditPress();
    void OnTagClicked(int state);

private:
    friend class YvMultiSelectCalendarBoxPrivate;
    const std::unique_ptr<class YvMultiSelectCalendarBoxPrivate> m_d;
};

} // namespace YVGUI
