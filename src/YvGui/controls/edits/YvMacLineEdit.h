#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// A field for a MAC address, in six parts of two hexadecimal digits in either case.
///
/// The focus moves on when a part is full, and back with Backspace. Colons may be typed or left out.
class YVGUI_EXPORT YvMacLineEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool error READ ErrorState WRITE SetErrorState)
    Q_PROPERTY(bool readOnly READ IsReadOnly WRITE SetReadOnly)

public:
    explicit YvMacLineEdit(QWidget* parent = nullptr);
    ~YvMacLineEdit() override;

    /// The parts joined by colons. Empty parts stay empty, so an empty field gives ":::::".
    QString GetMacAddress() const;
    /// Fills the parts as if they were typed, each with at most two digits. Anything but six groups
    /// of hexadecimal digits between colons is ignored.
    void SetMacAddress(const QString& address);

    /// Switches the error look. Only the host ever changes it.
    void SetErrorState(bool error);
    bool ErrorState() const;

    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;

signals:
    /// A part changed; \a strText is GetMacAddress().
    void SgnTextChanged(QString strText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnTextChanged(QString text);

private:
    const std::unique_ptr<class YvMacLineEditPrivate> m_d;
};

} // namespace YVGUI
