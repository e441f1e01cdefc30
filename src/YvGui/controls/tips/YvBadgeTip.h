#pragma once

#include <YvGui/Export.h>

#include <QLabel>

#include <memory>

namespace YVGUI {

class YvBadgeTipPrivate;

/// A dot or a count on the top right corner of another widget. The skin gives it its size.
///
/// It starts without a parent, and belongs to the caller until ShowBadgeTip() gives it one.
class YVGUI_EXPORT YvBadgeTip : public QLabel
{
    Q_OBJECT

public:
    /// Any other value counts as BadgeNumber.
    enum BadgeType : int { BadgeSimple = 0, BadgeNumber = 1 };

    /// A dot.
    YvBadgeTip();
    explicit YvBadgeTip(BadgeType type);
    ~YvBadgeTip() override;

    /// A number badge shows its number in full and in the smallest shape until the next SetNumber().
    void SetBadgeType(BadgeType type);

    /// Shows \a number, as "99+" above 99. A negative one counts as 0. Ignored by a dot.
    void SetNumber(int number);
    /// Always 0 for a dot.
    int GetNumber() const;

    /// From its next showing or resizing on, the badge stands at \a pos of its parent, for good.
    void SetFixedPos(QPoint pos);

    /// Becomes a sibling of \a target and shows on its corner. It does not follow the target: call
    /// this again when that has moved.
    void ShowBadgeTip(QWidget* target);
    void HideBadgeTip();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetLook(const char* shape, const QString& text);

    const std::unique_ptr<YvBadgeTipPrivate> m_d;
    Q_DECLARE_PRIVATE_D(m_d, YvBadgeTip)
};

} // namespace YVGUI
