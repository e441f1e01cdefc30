#pragma once

#include <YvGui/Export.h>

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QMouseEvent>

#include <memory>

namespace YVGUI {

class YvGraphicsLayout;

/// A graphics view with a scene of its own, whose items a YvGraphicsLayout places.
///
/// \code
/// auto* layout = new YvGraphicsGridLayout(browser);
/// browser->SetGraphicsLayout(layout);
/// layout->AddItem(new YvPixmapItem(snapshot, {160, 90}));
/// \endcode
///
/// The item signals name only items that the layout holds: a click on a child item counts for the
/// held item beneath it.
class YVGUI_EXPORT YvPictureBrowser : public QGraphicsView
{
    Q_OBJECT

public:
    explicit YvPictureBrowser(QWidget* parent = nullptr);
    ~YvPictureBrowser() override;

    /// Lets \a layout place its items; null is ignored. An earlier layout and its items stay as they are.
    void SetGraphicsLayout(YvGraphicsLayout* layout);
    YvGraphicsLayout* GetGraphicsLayout() const;

signals:
    /// The selection changed; \a pItem is null when nothing is selected.
    void SignalCurrentChanged(QGraphicsItem* pItem);
    /// Any button was released over \a pItem, wherever it was pressed.
    void SignalClickedItem(QGraphicsItem* pItem, QMouseEvent* pMouseEvent);
    void SignalDoubleClickedItem(QGraphicsItem* pItem);
    /// Any button was pressed over \a pItem.
    void SignalPressItem(QGraphicsItem* pItem);
    /// Follows SignalPressItem() for the right button, unless the item has left the layout meanwhile.
    void SignalRightPressItem(QGraphicsItem* pItem);
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnSelectionChanged();

private:
    QGraphicsItem* HeldItemAt(const QPoint& position) const;
    bool Holds(QGraphicsItem* item) const;

    const std::unique_ptr<class YvPictureBrowserPrivate> m_d;
};

} // namespace YVGUI
