#pragma once

#include "Card.h"
#include "Content.h"

#include <QTimer>

class QLabel;
class QLayout;

namespace Notifier {

/// One notification. A click anywhere on it is as good as one on its action button.
class Popup : public Card
{
    Q_OBJECT

public:
    /// Unless \a content is lasting, it asks to go after \a lifeMs without the pointer on it.
    Popup(const Content& content, int lifeMs);

    bool IsPinned() const { return m_content.pinned; }
    bool IsLasting() const { return m_content.lasting; }

signals:
    void SignalReply(const YVGUI::UserMsg& reply);
    /// It was closed, was acted on, or has had its time.
    void SignalDone();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLayout* MakeTexts();
    QLabel* MakeLabel(const char* name, const QString& text, int maximumLines, Qt::TextElideMode elision);
    QWidget* MakeActionButton();
    QWidget* MakeCloseButton();
    void StartLife();
    void Act();

    const Content m_content;
    QTimer m_life;
};

} // namespace Notifier
