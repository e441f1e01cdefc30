#pragma once

#include <YvGui/tabs/panel/TabItemInfo.h>

#include <QFont>

class QPainter;
class QStyleOptionGraphicsItem;

namespace YVGUI {

class YvTabPanelItem;
struct TileLook;

/// One painting of a tile that has entries, in the tile's style.
class TilePainter
{
public:
    /// \a panel is null when the scene is rendered without a view.
    TilePainter(YvTabPanelItem& tile, QPainter& painter, const QStyleOptionGraphicsItem& option, QWidget* panel);

    void Paint();

private:
    void PaintLauncher();
    void PaintRow();
    void PaintDetailed();
    void PaintCentred();
    void PaintSmallIcon();

    void PaintBackground(bool needsOwnHover = true);
    void PaintIcon(const QRect& box);
    void PaintSingleIcon(const QRect& box);
    void PaintFolderGrid();
    void PaintPieces(const QStringList& pieces, QRect box, int flags);
    /// One elided line of the title, \a width wide. Returns whether it was shortened.
    bool PaintTitleLine(const QPoint& corner, int width, int alignment);
    void UseFont(int pixelSize, int weight = -1);
    void UseTitleColor();
    void OfferAsToolTip(const QString& text);

    YvTabPanelItem& m_tile;
    const TileLook& m_look;
    QPainter& m_painter;
    const QStyleOptionGraphicsItem& m_option;
    QWidget* const m_panel;
    const TabItemInfo m_entry;
    const QSize m_size;
    /// The icon's size at the panel's icon extent; empty if there is no icon.
    QSize m_iconSize;
};

} // namespace YVGUI
