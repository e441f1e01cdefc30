#pragma once

#include <YvGui/Export.h>

#include <QTime>
#include <QWidget>

#include <memory>

namespace YVGUI {

/// A field for a time of day: hours, minutes and seconds, each of which takes only its own numbers.
///
/// A key in a full part moves the focus on and is not carried over, so a time is typed with its
/// colons. Backspace goes back.
class YVGUI_EXPORT YvTimeLineEdit : public QWidget
{
    Q_OBJECT

public:
    explicit YvTimeLineEdit(QWidget* parent = nullptr);
    ~YvTimeLineEdit() override;

    /// An empty part counts as 0.
    QTime GetTime() const;
    /// Signals once for each part that changes. An invalid \a time is ignored.
    void SetTime(const QTime& time);

    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;

    /// \name Reserved
    /// The field enforces no range: the setters do nothing and the getters return a null time.
    ///@{
    void SetMinimumTime(const QTime& time);
    QTime GetMinimumTime() const;
    void SetMaximumTime(const QTime& time);
    QTime GetMaximumTime() const;
    ///@}

signals:
    /// A part changed; \a time is GetTime().
    void SgnTimeChanged(QTime time);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnTextChanged(QString text);

private:
    const std::unique_ptr<class YvTimeLineEditPrivate> m_d;
};

} // namespace YVGUI
