#pragma once

#include <QLayout>
#include <QPixmap>
#include <QWidget>

class QAbstractAnimation;
class QStackedLayout;

namespace YVGUI {

/// The picture of a closing dialog. It shrinks without laying anything out again.
class YvDialogFlash : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void SetPixmap(const QPixmap& pixmap);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
};

/// Shrinks and fades a dialog, and afterwards undoes that.
class CloseAnimation
{
public:
    /// Lays \a body out in \a dialog, as one of two pages; the other is the picture that shrinks.
    CloseAnimation(QWidget* dialog, QWidget* body);

    /// True from Start() until Restore().
    bool IsRunning() const { return m_running; }
    /// Returns the running animation, which deletes itself.
    QAbstractAnimation* Start();
    /// Gives the dialog back its body, opacity, minimum size and geometry.
    void Restore();

private:
    QWidget* const m_dialog;
    QWidget* const m_body;
    YvDialogFlash* const m_flash;
    QStackedLayout* const m_pages;

    bool m_running = false;
    QRect m_geometry;
    QSize m_minimumSize;
    qreal m_opacity = 1;
    QLayout::SizeConstraint m_constraint = QLayout::SetDefaultConstraint;
};

} // namespace YVGUI
