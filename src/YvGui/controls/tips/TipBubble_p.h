#pragma once

#include <QBasicTimer>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPainterPath;
class QPropertyAnimation;
class QTextEdit;

namespace YVGUI {

/// The side of its target on which a bubble stands. The values are those of the fields' public enums.
enum TipSide : int { TipRight = 0, TipLeft = 1, TipAbove = 2, TipBelow = 3 };

/// How far the arrow of a bubble reaches out of its body.
constexpr int kTipArrowDepth = 5;

/// The outline of a bubble of \a size on \a side of its target. Empty for an unknown side.
QPainterPath TipOutline(const QSize& size, int side, bool withArrow);

/// What the error bubble and the sliders' value bubble share: a text box in a painted outline that
/// takes neither mouse nor focus, and fades out.
///
/// A subclass shows itself with Attach(), then its widths and text, show(), FitHeight(), move() and
/// StartHideTimer(). The bubble hides when its target is destroyed.
class TipBubble : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor BGColor MEMBER m_backgroundColor)
    Q_PROPERTY(QColor BorderColor MEMBER m_borderColor)

protected:
    /// \a showTime is in milliseconds.
    explicit TipBubble(int showTime);

    /// The library's one \a Bubble, made anew if a parent took the last one with it. \a Bubble
    /// befriends this class.
    template<typename Bubble>
    static Bubble* Shared()
    {
        static QPointer<Bubble> bubble;
        if (!bubble) {
            bubble = new Bubble;
            const QtCleanUpFunction cleanUp = [] { delete bubble.data(); };
            qRemovePostRoutine(cleanUp);
            qAddPostRoutine(cleanUp);
        }
        return bubble;
    }

    /// Becomes a child of \a parent, or a tool-tip window if that is null, for \a side of \a target.
    /// Ends any fade and count-down.
    void Attach(QWidget* target, QWidget* parent, int side);
    /// Fixes the heights of bubble and text box around the text, and cuts an opaque bubble to its
    /// outline. Both must be shown and have their widths.
    void FitHeight();
    /// Fades out once the show time has passed.
    void StartHideTimer();
    /// Fades out now.
    void FadeOut();

    int Side() const { return m_side; }

    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QLabel* const m_iconLabel;
    QTextEdit* const m_tipLabel;
    int m_showTime;
    bool m_arrowVisible = true;

private slots:
    void OnFadeOutFinished();

private:
    QPropertyAnimation* const m_fade;
    QBasicTimer m_hideTimer;
    QMetaObject::Connection m_targetWatch;
    int m_side = TipRight;
    QColor m_backgroundColor;
    QColor m_borderColor;
};

} // namespace YVGUI
