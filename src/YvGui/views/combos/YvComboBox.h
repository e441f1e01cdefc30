#pragma once

#include <YvGui/Export.h>

#include <QComboBox>

#include <memory>

namespace YVGUI {

/// The skinned drop-down box. Its list shows seven rows, grows out of the box when it opens and
/// shrinks back when it closes. The wheel never changes the current item, so a page of boxes
/// scrolls safely.
class YVGUI_EXPORT YvComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QColor comboxPlaceholderText READ GetPlaceholderTextColor WRITE SetPlaceholderTextColor)

public:
    explicit YvComboBox(QWidget* parent = nullptr);
    ~YvComboBox() override;

    /// Turns the arrow into a clear button while the pointer is over a box with a text. A press on
    /// it sets the current index to -1, and opens the list or leaves it open.
    void SetClearButtonVisible(bool visible);

    /// Whether hovering a YvListView given to SetListView() keeps the box's item current in it, as
    /// it does by default.
    void SetViewSelectFixed(bool fixed);

    void SetDisplayBorder(bool display);

    /// Disables the box, but keeps its text as legible as that of an enabled one.
    void SetReadOnly(bool readOnly);

    void SetPlaceholderTextColor(const QColor& color);
    QColor GetPlaceholderTextColor() const;

    /// Like setView(), and a YvListView keeps the box's item selected while it is hovered.
    void SetListView(QAbstractItemView* view);

    /// Like setView(), with \a view on a shadowed label. Does nothing while such a view is installed.
    void SetView(QAbstractItemView* view);

    void showPopup() override;
    /// A list takes 200 ms to close.
    void hidePopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    /// Whether the list is on the screen and has not begun to close.
    bool IsListOpen() const;
    /// Opens the list as QComboBox does, even while it is closing, and returns its window for the
    /// caller to place. Returns null if there is nothing to show.
    QWidget* OpenList();

private:
    const std::unique_ptr<class YvComboBoxPrivate> m_d;
};

} // namespace YVGUI
