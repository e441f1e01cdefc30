#pragma once

#include <YvGui/Export.h>

#include <QDoubleSpinBox>

#include <memory>

namespace YVGUI {

/// A spin box for decimals whose arrows show only under the pointer.
class YVGUI_EXPORT YvDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit YvDoubleSpinBox(QWidget* parent = nullptr);
    ~YvDoubleSpinBox() override;

    /// \name As in YvSpinBox
    ///@{
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;
    void SetDoubleSpinBoxValidate(const QString& pattern);
    ///@}

    QValidator::State validate(QString& input, int& pos) const override;

private:
    const std::unique_ptr<class SpinBoxBehavior> m_d;
};

} // namespace YVGUI
