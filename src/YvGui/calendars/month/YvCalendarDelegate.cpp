/*
 * Draws a day in three layers of space: the cell as the view passes it, the smaller area for the
 * number, and the ring for today inside that. The margins come from initStyleOption(), which the
 * base class also goes through when it paints.
 */
#include <YvGui/calendars/month/YvCalendarDelegate.h>

#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QPainter>

namespace YVGUI {

namespace {

constexpr QMargins kRingInset(2, 2, 2, 2);
constexpr qreal kRingRadius = 3;

} // namespace

YvCalendarDelegate::YvCalendarDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void YvCalendarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(kTodayRole).toBool() || option.state.testFlag(QStyle::State_Selected))
        return;

    // The option passed in still has the full cell, so the margins are applied to a copy for the
    // ring.
    QStyleOptionViewItem day = option;
    initStyleOption(&day, index);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(YvStyleConfigMgr::Instance().GetBrandStroke2SelectedWX(), 1));
    painter->setBrush(Qt::NoBrush);
    // Through the middle of the outermost pixels, so that the straight parts stay sharp.
    const QRectF ring = QRectF(day.rect - kRingInset).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->drawRoundedRect(ring, kRingRadius, kRingRadius);
    painter->restore();
}

void YvCalendarDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void YvCalendarDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // A cell of 40 by 40 pixels leaves 32 by 32 for the day, with the free strip of 8 at the
    // bottom.
    option->rect.adjust(m_hMargin, 0, -m_hMargin, -m_bottomMargin);
}

} // namespace YVGUI

#include "moc_YvCalendarDelegate.cpp"
