#pragma once

#include <QPointF>
#include <QPointer>

#include <functional>

class QEvent;
class QGraphicsLineItem;
class QGraphicsSceneDragDropEvent;
class QGraphicsSceneMouseEvent;
class QMouseEvent;

namespace YVGUI {

class YvGraphicsPageLayout;
class YvTabPanelItem;
class YvTabPanelPrivate;

/// Follows the mouse over a panel's scene: tells clicks from drags, reorders tiles, drags them out
/// and takes drops.
class TileDrag
{
public:
    explicit TileDrag(YvTabPanelPrivate& panel);
    ~TileDrag();
    Q_DISABLE_COPY_MOVE(TileDrag)

    /// Whether the last press was a left one that has not turned into a drag.
    bool IsClickArmed() const { return m_clickArmed; }

    void SetTileHeight(int height);

    /// Takes an event of the scene, and returns whether it is used up. May delete the panel.
    bool Handle(QEvent* event);

    /// Runs \a deliver, the view's handling of \a move, and only then a drag that it called for. The
    /// panel may be deleted during a drag, and QGraphicsView would not notice.
    void DeliverMove(QMouseEvent* move, const std::function<void()>& deliver);

private:
    enum class PageTurn { None, Previous, Next };

    YvGraphicsPageLayout& Layout() const;
    int PressedIndex() const;
    bool IsOnCurrentPage(int index) const;

    void Press(QGraphicsSceneMouseEvent* event);
    void Move(const QGraphicsSceneMouseEvent* event);
    void Release();
    void ForgetStalePress();
    /// Lets go of the pressed tile, and returns it to its cell if it has left that.
    void EndPress();

    void Reorder(const QPointF& pointer);
    void MakeRoomAt(const QPointF& centre);
    void StepTo(int target);
    void TurnPageUnder(const QPointF& pointer);

    void DragOut();
    void Drop(const QGraphicsSceneDragDropEvent* event);
    int DropIndex(const QPointF& point) const;
    QPointF MarkerPosition(const QPointF& point) const;

    YvTabPanelPrivate& m_panel;
    /// A line at the place where a drop would insert. It is kept in position, but hidden.
    QGraphicsLineItem* const m_marker;
    QPointer<YvTabPanelItem> m_pressed;
    /// Moves along with the pressed tile's cell, so that the tile stays under the pointer.
    QPointF m_pressPosition;
    /// The last turn, until the pressed tile is given a place on the new page.
    PageTurn m_pageTurn = PageTurn::None;
    bool m_moveStarted = false;
    bool m_clickArmed = false;
    bool m_deliveringMove = false;
    bool m_pulledOut = false;
    bool m_draggingOut = false;
};

} // namespace YVGUI
