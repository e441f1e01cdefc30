#include "SkinStyle.h"
#include "StyleDpi.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>

namespace YVGUI {

namespace {

struct PaletteEntry
{
    QPalette::ColorRole role;
    const char* token;
    const char* disabledToken = nullptr;
};

constexpr PaletteEntry kPalette[] = {
    {QPalette::Window, "neutral-bg-1-normal"},
    {QPalette::WindowText, "neutral-fg-2-normal", "neutral-fg-disabled"},
    {QPalette::Base, "neutral-bg-2-normal", "neutral-bg-disabled"},
    {QPalette::AlternateBase, "neutral-bg-2-hover"},
    {QPalette::Text, "neutral-fg-2-normal", "neutral-fg-disabled"},
    {QPalette::PlaceholderText, "neutral-fg-5-normal", "neutral-fg-disabled"},
    {QPalette::Button, "neutral-bg-2-normal", "neutral-bg-disabled"},
    {QPalette::ButtonText, "neutral-fg-2-normal", "neutral-fg-disabled"},
    {QPalette::BrightText, "neutral-fg-oncolor"},
    {QPalette::Highlight, "brand-bg-1-normal", "brand-bg-1-disabled"},
    {QPalette::HighlightedText, "neutral-fg-oncolor"},
    {QPalette::Link, "brand-fg-1-normal", "neutral-fg-disabled"},
    {QPalette::LinkVisited, "brand-fg-1-active", "neutral-fg-disabled"},
    {QPalette::ToolTipBase, "neutral-bg-tooltip"},
    {QPalette::ToolTipText, "neutral-fg-tooltip"},
    {QPalette::Light, "neutral-bg-3-normal"},
    {QPalette::Midlight, "neutral-stroke-2-normal"},
    {QPalette::Mid, "neutral-stroke-1-normal"},
    {QPalette::Dark, "neutral-stroke-1-normal"},
    {QPalette::Shadow, "neutral-stroke-1-hover"},
};

/// Lets \a edit lay its text out in logical pixels on every screen. Qt gives the document's layout the
/// edit's viewport for its device and scales the document's margins, indents and borders by that
/// screen's logical DPI over the primary screen's, so that on a monitor whose scale differs from the
/// first one's they grow or shrink. Without a device they keep their sizes, as on a desktop of one
/// scale, where that ratio is 1.
void LayOutInLogicalPixels(QTextEdit& edit)
{
    QTextDocument& document = *edit.document();
    if (!document.documentLayout()->paintDevice())
        return;
    document.documentLayout()->setPaintDevice(nullptr);
    document.markContentsDirty(0, document.characterCount());
}

} // namespace

SkinStyle::SkinStyle()
    : QProxyStyle(QStringLiteral("Fusion"))
{
}

void SkinStyle::polish(QApplication* application)
{
    QProxyStyle::polish(application);

    const int size = ParseTokenSize(m_tokens.value(QStringLiteral("font-body-m")));
    if (size <= 0)
        return;
    QFont font(m_tokens.value(QStringLiteral("font-body-family")));
    font.setPixelSize(size);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

void SkinStyle::polish(QPalette& palette)
{
    QProxyStyle::polish(palette);
    if (m_tokens.isEmpty())
        return;

    const auto color = [this](const char* token) { return ParseTokenColor(m_tokens.value(QLatin1String(token))); };
    for (const PaletteEntry& entry : kPalette) {
        palette.setColor(entry.role, color(entry.token));
        if (entry.disabledToken)
            palette.setColor(QPalette::Disabled, entry.role, color(entry.disabledToken));
    }
}

void SkinStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);

    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        // The delegate that Qt gives a combo box ignores the sheets' rules for items.
        if (box->itemDelegate()->inherits("QComboBoxDelegate") || box->itemDelegate()->inherits("QComboMenuDelegate"))
            box->setItemDelegate(new QStyledItemDelegate(box));
    } else if (auto* list = qobject_cast<QListView*>(widget)) {
        // Rows may have been measured before the sheets applied. This schedules another layout.
        list->setSpacing(list->spacing());
    } else if (auto* tree = qobject_cast<QTreeView*>(widget)) {
        // Likewise.
        tree->setRootIndex(tree->rootIndex());
    } else if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
        LayOutInLogicalPixels(*edit);
    }
}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    const OptionAtStyleDpi at(option, widget);
    QProxyStyle::drawPrimitive(element, at.get(), painter, widget);
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    const OptionAtStyleDpi at(option, widget);
    QProxyStyle::drawControl(element, at.get(), painter, widget);
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const OptionAtStyleDpi at(option, widget);
    QProxyStyle::drawComplexControl(control, at.as(option), painter, widget);
}

QSize SkinStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const
{
    const OptionAtStyleDpi at(option, widget);
    return QProxyStyle::sizeFromContents(type, at.get(), size, widget);
}

QRect SkinStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const OptionAtStyleDpi at(option, widget);
    return QProxyStyle::subElementRect(element, at.get(), widget);
}

QRect SkinStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                const QWidget* widget) const
{
    const OptionAtStyleDpi at(option, widget);
    return QProxyStyle::subControlRect(control, at.as(option), subControl, widget);
}

void SkinStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                             const QString& text, QPalette::ColorRole role) const
{
    // Controls get their height from padding. In one that a host has made lower, the text may use it.
    const int lack = (flags & Qt::AlignVCenter) ? std::max(0, painter->fontMetrics().height() - rect.height()) : 0;
    QProxyStyle::drawItemText(painter, rect.adjusted(0, -lack, 0, lack), flags, palette, enabled, text, role);
}

int SkinStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Graphics views ask for this, not for the size that the sheet gives their scroll bars.
    if (metric == PM_ScrollBarExtent && !m_tokens.isEmpty())
        return ParseTokenSize(m_tokens.value(QStringLiteral("scroll-bar-size")));
    const OptionAtStyleDpi at(option, widget);
    return QProxyStyle::pixelMetric(metric, at.get(), widget);
}

int SkinStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
        return false;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

} // namespace YVGUI

#include "moc_SkinStyle.cpp"
