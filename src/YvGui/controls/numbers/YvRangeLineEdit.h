#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// Two YvNumberLineEdit side by side, for a from and a to. It checks no range of its own; the host
/// reaches the two by their names, "YvRangeLineEdit--m_pBeginEdit" and "YvRangeLineEdit--m_pEndEdit".
class YVGUI_EXPORT YvRangeLineEdit : public QWidget
{
    Q_OBJECT

public:
    explicit YvRangeLineEdit(QWidget* parent = nullptr);
    ~YvRangeLineEdit() override;

    /// \name Reserved
    /// The setter does nothing; the getter returns an empty string and leaves its arguments alone.
    ///@{
    void SetValueRange(int begin, int end);
    QString GetValueRange(int& begin, int& end) const;
    ///@}

private:
    const std::unique_ptr<class YvRangeLineEditPrivate> m_d;
};

} // namespace YVGUI
