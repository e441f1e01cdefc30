#pragma once

#include <YvGui/Export.h>

#include <QPushButton>
#include <QStyle>

#include <memory>

namespace YVGUI {

/// A checkable chip that paints an SVG icon and a text in the colour of its state, on the skin's plate.
///
/// The size hint knows neither icon nor text: give the tag a size.
class YVGUI_EXPORT YvSelectableImageTag : public QPushButton
{
    Q_OBJECT

public:
    enum ImageTagSelectType_e : int { Plain = 0, WithCornerMark = 1 };

    explicit YvSelectableImageTag(QWidget* parent = nullptr);
    ~YvSelectableImageTag() override;

    /// \a text, which is also the tool tip, starts 4 pixels before the right edge of the SVG at
    /// \a image, so choose a drawing with a margin.
    void SetImageAndText(const QString& image, const QString& text);

    void SetSelectType(ImageTagSelectType_e type);
    /// The corner mark's first picture. Does nothing once the tag has a mark.
    void SetSelectIcon(const QString& svg);

    /// The colour of icon and text in \a state: the accent when checked, hovered or pressed, else that of
    /// body text or of disabled text.
    QColor GetColor(QStyle::State state) const;

    /// Fills \a option as QPushButton does, and shows or hides the corner mark to match.
    void initStyleOption(QStyleOptionButton* option) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::unique_ptr<class YvSelectableImageTagPrivate> m_d;
};

} // namespace YVGUI
