#pragma once

#include <YvGui/Export.h>

#include <QSpinBox>

#include <memory>

namespace YVGUI {

/// A spin box for integers whose arrows show only under the pointer. With a minimum above zero it
/// refuses leading zeros.
class YVGUI_EXPORT YvSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit YvSpinBox(QWidget* parent = nullptr);
    ~YvSpinBox() override;

    /// Like setReadOnly(), and has the skin show it.
    void SetReadOnly(bool readOnly);
    /// What SetReadOnly() was last given.
    bool IsReadOnly() const;

    /// Tests what is typed against the QRegExp \a pattern instead of the range. An empty pattern
    /// brings the range back; an invalid one accepts nothing.
    void SetSpinBoxValidate(const QString& pattern);
    void SetSpinBoxPlaceholderText(const QString& text);

    QValidator::State validate(QString& input, int& pos) const override;

private:
    const std::unique_ptr<class YvSpinBoxPrivate> m_d;
};

} // namespace YVGUI
