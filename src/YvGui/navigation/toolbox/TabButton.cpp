#include <YvGui/navigation/toolbox/TabButton_p.h>

#include <QAbstractButton>
#include <QApplication>
#include <QStyle>

namespace YVGUI {

namespace {

constexpr int kPadding = 8;

QSize PaddedIconSize(const QAbstractButton& button)
{
    const int extent = button.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, button.parentWidget());
    return {extent + kPadding, extent + kPadding};
}

} // namespace

void SetUpTabButton(QAbstractButton& button)
{
    button.setBackgroundRole(QPalette::Window);
    button.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    button.setFocusPolicy(Qt::NoFocus);
}

QStyleOptionToolBox TabButtonOption(const QAbstractButton& button, bool selected)
{
    QStyleOptionToolBox option;
    option.initFrom(&button);
    option.state.setFlag(QStyle::State_Selected, selected);
    option.text = button.text();
    option.icon = button.icon();
    return option;
}

QSize TabButtonSizeHint(const QAbstractButton& button, int iconGap)
{
    const QSize icon = button.icon().isNull() ? QSize(kPadding, kPadding) : PaddedIconSize(button) + QSize(iconGap, 0);
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()) + QSize(0, kPadding);
    const QSize hint(icon.width() + text.width(), qMax(icon.height(), text.height()));

    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return hint.expandedTo(QApplication::globalStrut());
    QT_WARNING_POP
}

QSize TabButtonMinimumSizeHint(const QAbstractButton& button)
{
    return button.icon().isNull() ? QSize() : PaddedIconSize(button);
}

} // namespace YVGUI
