#include <YvGui/tabs/bars/YvBlockTab_p.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/common/Text_p.h>

#include <QStyleOptionButton>

namespace YVGUI {

namespace {

constexpr char kPositionProperty[] = "Position";
constexpr int kTextMargins = 44;

} // namespace

YvBlockTab::YvBlockTab(QWidget* parent)
    : TabButton(parent)
{
}

void YvBlockTab::SetPosition(Position position)
{
    static const QStringList names{"First", "Mid", "End"};
    if (property(kPositionProperty) != names.at(position))
        SetStyleProperty(this, kPositionProperty, names.at(position));
}

void YvBlockTab::SetBlockText(const QString& text)
{
    setToolTip(PlainToolTip(text));
    SetElidedLabel(text, width() - kTextMargins);
}

void YvBlockTab::SetBlockImage(const QString& path, int role, int checkedRole, const QString& toolTip)
{
    SetImagePath(path);
    m_imageRole = role;
    m_checkedImageRole = checkedRole;
    setToolTip(PlainToolTip(toolTip));
}

void YvBlockTab::paintEvent(QPaintEvent* event)
{
    TabButton::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintImage(this, option, QPoint(kCentered, kCentered));
}

} // namespace YVGUI

#include "moc_YvBlockTab_p.cpp"
