#pragma once

#include <YvGui/timeaxis/core/Time_p.h>

#include <QDialog>

class QLabel;

namespace YVGUI {

/// Shows the start, end and duration of a box selection while one of its edges is dragged.
class YvBoxSelTimeRangeDlgKp : public QDialog
{
    Q_OBJECT

public:
    explicit YvBoxSelTimeRangeDlgKp(QWidget* parent);

    void SetDateTimeFormat(const QString& format);
    /// Ignores a range that ends before it starts.
    void SetTimeRange(qint64 start, qint64 end);

    /// Shows the pop-up right of \a x and halfway down \a area, without leaving it on the right. Both are on the
    /// screen.
    void ShowBeside(int x, const QRect& area);

private:
    void Render();

    QLabel* m_pLabStart = nullptr;
    QLabel* m_pLabEnd = nullptr;
    QLabel* m_pLabDuration = nullptr;
    QString m_format;
    Axis::Span m_range;
};

} // namespace YVGUI
