#pragma once

#include <QFrame>

class QLabel;
class QListWidget;
class QScrollArea;

namespace Gallery {

class Page;
struct PageInfo;

/// The list of pages and the skin chooser on the left, the chosen page on the right.
class GalleryWindow : public QFrame
{
    Q_OBJECT

public:
    GalleryWindow();

    /// Shows the window at its own size where the screen has room for it, and else maximised.
    void ShowFitted();

    /// Builds \a info afresh and shows it.
    Page* ShowPage(const PageInfo& info);
    void ScrollTo(QWidget* widget);
    /// The height at which the current page would need no scrolling.
    int FullHeight() const;
    /// The part of the window that shows the current page, with its title, down to the end of its
    /// contents, without the list of pages and the status line.
    QRect PageArea() const;

protected:
    bool focusNextPrevChild(bool next) override;
    /// Gives the list of pages the focus look while Tab or Shift+Tab has given it the focus, and keeps
    /// the chosen page in its view when the list changes its size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateSidebar();
    QWidget* CreateSkinChooser();
    void ListPages();
    void RestartWithSkin(int skin);

    QListWidget* const m_pages;
    QLabel* const m_title;
    QLabel* const m_summary;
    QScrollArea* const m_scroller;
    QLabel* const m_status;
};

} // namespace Gallery
