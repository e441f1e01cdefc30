#pragma once

#include <YvGui/Export.h>

#include <QFrame>

#include <memory>

namespace YVGUI {

/// A thin bar of three segments that shows how strong a password is.
class YVGUI_EXPORT YvPasswordStrength : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int strength READ GetStrength WRITE SetStrength)

public:
    explicit YvPasswordStrength(QWidget* parent = nullptr);
    ~YvPasswordStrength() override;

    /// 1 is weak, 2 medium and 3 strong. Any other \a level is kept, and shown as an empty bar.
    void SetStrength(int level);
    int GetStrength() const;

private:
    const std::unique_ptr<class YvPasswordStrengthPrivate> m_d;
};

} // namespace YVGUI
