/*
 * Shows a short value in a narrow bubble centred above an anchor. ShowTip() remembers the anchor,
 * by which IsShownFor() tells whose value is showing, and places the bubble again after fitting
 * its height, because the height decides how far up it stands.
 */
#include <YvGui/controls/tips/YvTipLabelEx_p.h>

#include <YvGui/common/DropDownPlacement_p.h>
#include <YvGui/theme/services/Screens_p.h>

#include <QLabel>
#include <QTextEdit>

namespace YVGUI {

namespace {

constexpr int kShowTime = 500;
constexpr int kWidth = 43;
constexpr int kBorder = 1;

} // namespace

YvTipLabelEx::YvTipLabelEx()
    : TipBubble(kShowTime)
{
    m_iconLabel->hide();
    setFixedWidth(kWidth);
    // 43 - 2 * 1 = 41 pixels, which leaves one pixel of border on either side.
    m_tipLabel->setFixedWidth(kWidth - 2 * kBorder);
    m_tipLabel->move(kBorder, kBorder);
}

YvTipLabelEx* YvTipLabelEx::Instance()
{
    return Shared<YvTipLabelEx>();
}

void YvTipLabelEx::ShowTip(QWidget* anchor, QWidget* parent, const QString& text, int position, bool autoHide)
{
    if (!anchor)
        return;

    m_anchor = anchor;
    Attach(anchor, parent, position);
    m_tipLabel->setPlainText(text);
    // QTextEdit aligns the current paragraph, so this follows the text.
    m_tipLabel->setAlignment(Qt::AlignCenter);
    // Once before it shows, so that it does not flash up over the last slider.
    MoveAbove(*anchor);
    show();
    FitHeight();
    MoveAbove(*anchor);
    if (autoHide)
        StartHideTimer();
}

void YvTipLabelEx::HideTip()
{
    if (isVisible())
        FadeOut();
}

void YvTipLabelEx::MoveAbove(const QWidget& anchor)
{
    // An anchor without a parent leaves the bubble where it is.
    if (!anchor.parentWidget())
        return;
    const QPoint global = anchor.mapToGlobal({(anchor.width() - width()) / 2, -height()});
    if (parentWidget())
        move(parentWidget()->mapFromGlobal(global));
    else
        move(MovedWithin({global, size()}, ScreenAreaAt(anchor.mapToGlobal(anchor.rect().center()))));
}

} // namespace YVGUI

#include "moc_YvTipLabelEx_p.cpp"
