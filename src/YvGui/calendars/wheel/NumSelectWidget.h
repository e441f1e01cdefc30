#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// A vertical wheel of numbers: the current one on a band at the top, and the next six beneath it.
///
/// The mouse wheel steps by one, and a click makes the clicked number current. The widget has no
/// size hint; its seven rows share whatever height it is given.
class YVGUI_EXPORT NumSelectWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NumSelectWidget(QWidget* parent = nullptr);
    ~NumSelectWidget() override;

    /// Limits what the user can choose, 0 to 0 at first. The current value stays as it is.
    void setRange(int min, int max);

    /// Shows \a value, even one outside the range. Emits nothing.
    void setCurrentVlaue(int value);
    int getCurrentVlaue() const;

signals:
    /// The user clicked or turned the mouse wheel, whether or not that changed the value.
    void SignCurrentValue(int icurValue);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Choose(int value);

    const std::unique_ptr<class NumSelectWidgetPrivate> m_d;
};

} // namespace YVGUI
