#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// A field for an IPv4 address, in four parts.
///
/// The focus moves on after three digits or at a ".", and back with Backspace. An octet outside
/// its range is clamped as it is typed; the first one is at least 1.
class YVGUI_EXPORT YvIpLineEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool error READ ErrorState WRITE SetErrorState)
    Q_PROPERTY(bool readOnly READ IsReadOnly WRITE SetReadOnly)

public:
    explicit YvIpLineEdit(QWidget* parent = nullptr);
    ~YvIpLineEdit() override;

    /// The parts joined by dots. Empty parts stay empty, so an empty field gives "...".
    QString GetIpAddress() const;
    /// Fills the parts as if they were typed, which moves the focus and signals once for each.
    /// Anything but four numbers up to 255 is ignored.
    void SetIpAddress(const QString& address);

    /// Switches the error look. Only the host ever changes it.
    void SetErrorState(bool error);
    bool ErrorState() const;

    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;

signals:
    /// A part changed; \a strText is GetIpAddress().
    void SgnTextChanged(QString strText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnTextChanged(QString text);

private:
    const std::unique_ptr<class YvIpLineEditPrivate> m_d;
};

} // namespace YVGUI
