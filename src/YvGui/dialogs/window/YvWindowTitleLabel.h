#pragma once

#include <YvGui/Export.h>

#include <QLabel>

namespace YVGUI {

/// The text of a title bar. It is elided to fit or, if aligned to the centre, centred over the
/// label's parent as far as the label's own room allows.
///
/// The label shows the full text, or its pixmap if it has one; QLabel::text() is not used.
class YVGUI_EXPORT YvWindowTitleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit YvWindowTitleLabel(QWidget* parent = nullptr);

    void SetFullText(const QString& text);
    QString GetFullText() const;

    /// \a color is written as in a style sheet. An empty one changes nothing.
    void SetTextColor(const QString& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_fullText;
};

} // namespace YVGUI
