#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// A plain help text of up to two lines, with a "Show More" button if there is more.
///
/// The tip fixes its own height to its text and width, whenever it is painted.
class YVGUI_EXPORT YvHelpTip : public QWidget
{
    Q_OBJECT

public:
    explicit YvHelpTip(QWidget* parent = nullptr);
    ~YvHelpTip() override;

    /// Shows \a text, collapsed.
    void SetTip(const QString& text);
    /// Fixes the height, until the next paint.
    void SetLimitHeight(int height);
    /// What the button says now: "Show More" or "Show Less".
    QString GetShowMoreText() const;

protected slots:
    /// Expands or collapses the text.
    void OnClickShowMoreBtn();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetExpanded(bool expanded);

    const std::unique_ptr<class YvHelpTipPrivate> m_d;
};

} // namespace YVGUI
