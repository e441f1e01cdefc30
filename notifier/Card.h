#pragma once

#include <QWidget>

class QFrame;

namespace Notifier {

/// A skinned window that floats above the host's and never takes the keyboard from it.
class Card : public QWidget
{
    Q_OBJECT

public:
    Card();

    /// The surface on which to lay out the contents.
    QFrame* Body() const { return m_body; }

    void ShowCentredIn(const QRect& area);

private:
    QFrame* const m_body;
};

} // namespace Notifier
