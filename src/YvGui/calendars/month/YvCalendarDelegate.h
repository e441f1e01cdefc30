#pragma once

#include <YvGui/Export.h>

#include <QStyledItemDelegate>

namespace YVGUI {

/// Paints the days of a YvCalendar: each keeps room beneath it for a record mark, and today has a
/// ring while it is not selected.
class YVGUI_EXPORT YvCalendarDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    /// The role that is true for today's cell.
    static constexpr int kTodayRole = Qt::UserRole + 272;

    explicit YvCalendarDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// Gives a record mark the whole of its cell.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const int m_hMargin = 4;
    const int m_bottomMargin = 8;
};

} // namespace YVGUI
