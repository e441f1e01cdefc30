#pragma once

#include <YvGui/Export.h>

#include <QPushButton>

#include <memory>

namespace YVGUI {

/// A checkable colour swatch, with a ring under the pointer and a check mark while checked.
///
/// A click emits toggled(), but never clicked().
class YVGUI_EXPORT YvColorTag : public QPushButton
{
    Q_OBJECT

public:
    /// A white swatch.
    explicit YvColorTag(QWidget* parent = nullptr);
    YvColorTag(const QString& color, const QString& text, QWidget* parent = nullptr);
    ~YvColorTag() override;

    /// \a color is in the notation of YvStyleConfigMgr::StringChangeToColor(). \a text names it, as
    /// button text and tool tip.
    void SetTagColor(const QString& color, const QString& text);

    /// Gives a pale swatch a grey outline and a black check mark, from its next paint on.
    void SetIsWhite(bool white);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const std::unique_ptr<class YvColorTagPrivate> m_d;
};

} // namespace YVGUI
