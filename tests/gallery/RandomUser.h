#pragma once

#include <QRandomGenerator>
#include <QWidget>

class QUrl;

/// Uses a window without sense: clicks, drags, wheels, keys, resizes, hides and shows, all drawn
/// from one seed. It follows pop-ups and modal dialogs, also those that block in exec().
class RandomUser : public QObject
{
    Q_OBJECT

public:
    RandomUser(QWidget& window, quint32 seed);
    ~RandomUser() override;

    /// Sends \a count events, then closes whatever they have opened.
    void Run(int count);

private slots:
    /// Stands in for the desktop's browser.
    void IgnoreUrl(const QUrl&) {}

private:
    void Step();
    void Act(QWidget* window);
    void PressKey(QWindow* window);
    void ReleaseButton(const QPoint& point = {});
    QWidget* ChooseWindow();
    QPoint ChoosePoint(QWidget* window);
    void CloseOtherWindows();

    QWidget& m_window;
    QRandomGenerator m_random;
    int m_loopLevel = 0;
    int m_remaining = 0;
    Qt::MouseButton m_heldButton = Qt::NoButton;
};
