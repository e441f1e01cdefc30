/*
 * Builds a gallery page that shows the current skin's design tokens: colours as swatches, font
 * sizes as sample lines, and the icons as a grid. Swatch and IconTile keep a token's name, not its
 * colour, and ask YvStyleConfigMgr for the value at each paint. The icon grid is filled from a
 * resource folder, so it follows that folder's contents without a list here.
 */
#include "Page.h"

#include <YvGui/theme/SvgRecolor.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr int kIconsPerRow = 24;

/// A token's colour above its name.
class Swatch : public QWidget
{
public:
    explicit Swatch(const QString& token)
        : m_token(token)
    {
        setFixedSize(164, 56);
        // The tool tip is read once, here, whereas paintEvent() looks the colour up again each
        // time.
        setToolTip(YvStyleConfigMgr::Instance().GetColorStr(token));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& theme = YvStyleConfigMgr::Instance();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(theme.GetNeutralStroke1Normal());
        painter.setBrush(theme.GetColor(m_token));
        // The half pixel puts the one pixel outline on pixel centres, which keeps its straight
        // edges sharp. The box ends at 31.5, clear of the text that starts at 36.
        painter.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, 31), theme.GetRadiusM(), theme.GetRadiusM());

        QFont small = font();
        small.setPixelSize(12);
        painter.setFont(small);
        painter.setPen(theme.GetNeutralFg3NormalColor());
        painter.drawText(rect().adjusted(0, 36, 0, 0), Qt::AlignLeft, m_token);
    }

private:
    const QString m_token;
};

void AddColours(Page& page)
{
    Section* section = page.AddSection("Colours", "Every colour of every widget is a named token of the skin.");
    const auto addRow = [section](const char* caption, const QStringList& tokens) {
        QList<QWidget*> swatches;
        // The swatches are made without a parent and rely on the row to take them in.
        for (const QString& token : tokens)
            swatches << new Swatch(token);
        section->AddRow(caption, swatches);
    };
    addRow("Surfaces", {"neutral-bg-0-normal", "neutral-bg-1-normal", "neutral-bg-2-normal", "neutral-bg-3-normal"});
    addRow("Text", {"neutral-fg-1-normal", "neutral-fg-2-normal", "neutral-fg-3-normal", "neutral-fg-disabled"});
    addRow("Accent", {"brand-bg-1-normal", "brand-bg-1-active", "brand-bg-2-normal", "brand-fg-1-normal"});
    addRow("States", {"status-success-fg-1-normal", "status-warning-fg-1-normal", "status-error-fg-1-normal"});
}

void AddType(Page& page)
{
    Section* section = page.AddSection("Type");
    for (const char* token : {"font-title-l", "font-title-m", "font-body-m", "font-body-s"}) {
        auto* sample = new QLabel("Motion at the loading bay, 23:41:07");
        QFont font = sample->font();
        // QFont refuses a pixel size of zero or less, so a token that yields no usable size is
        // shown at one pixel instead of at the label's default size.
        font.setPixelSize(std::max(1, YvStyleConfigMgr::Instance().GetFontSize(token)));
        sample->setFont(font);
        section->AddRow(token, {sample});
    }
}

/// One drawing of the skin, shown within one box of the icon grid so that the larger ones do not
/// stand out; the tool tip gives its own size. It is drawn at each paint for the ratio of the screen
/// that shows it.
class IconTile : public QWidget
{
public:
    IconTile(const QString& path, const char* token)
        : m_path(path)
        , m_token(token)
    {
        setFixedSize(28, 28);
        // At a ratio of 1, pixels and logical units are the same, so this is the drawing's own
        // size before any fitting to the box.
        const QSize own = Drawing(1).size();
        setToolTip(QString("%1, %2 x %3").arg(QFileInfo(path).baseName()).arg(own.width()).arg(own.height()));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr QSize kBox(16, 16);
        const qreal ratio = devicePixelRatioF();
        QPixmap drawing = Drawing(ratio);
        // Sizes are compared in logical units. At a ratio of 2, a drawing of 24 x 24 arrives with
        // 48 pixels a side, is larger than the box, and is scaled to 32 pixels, which show as 16.
        // Smaller drawings are not enlarged.
        const QSize own = drawing.size() / ratio;
        if (own.width() > kBox.width() || own.height() > kBox.height()) {
            drawing = drawing.scaled(kBox * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // Marks the scaled pixels with the screen's ratio, so that 32 of them cover 16 units
            // at a ratio of 2. The centring below divides by the same ratio.
            drawing.setDevicePixelRatio(ratio);
        }
        const QSize shown = drawing.size() / ratio;
        QPainter(this).drawPixmap((width() - shown.width()) / 2, (height() - shown.height()) / 2, drawing);
    }

private:
    QPixmap Drawing(qreal ratio) const
    {
        return PixmapColorChange(YvStyleConfigMgr::Instance().GetColor(m_token), m_path, "path", ratio);
    }

    const QString m_path;
    // Holds the pointer, not a copy, so the text must outlive the tile. The string literal passed
    // in AddIcons() does.
    const char* const m_token;
};

void AddIcons(Page& page)
{
    Section* section = page.AddSection("Icons", "One drawing each, recoloured at run time.");
    auto* grid = new QGridLayout;
    // Keeps the columns together at the left instead of spreading them over the section's width.
    grid->setAlignment(Qt::AlignLeft);
    // Sorted by name, so the grid's order is stable. If the folder is missing or empty, the list
    // is empty and the grid has no tiles.
    const QFileInfoList drawings = QDir(":/Style/icons").entryInfoList(QDir::Files, QDir::Name);
    // Fills row by row: drawing 25 goes to row 25 / 24 = 1, column 25 % 24 = 1.
    for (int i = 0; i < drawings.size(); ++i)
        grid->addWidget(new IconTile(drawings[i].filePath(), "neutral-fg-2-normal"), i / kIconsPerRow,
                        i % kIconsPerRow);
    section->AddLayout(grid);
}

void Build(Page& page)
{
    AddColours(page);
    AddType(page);
    AddIcons(page);
}

const PageRegistration registration("theme/tokens", "Design tokens", "The colours, type and icons of this skin.",
                                    Build);

} // namespace
