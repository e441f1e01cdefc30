/*
 * Shows one gallery page at a time beside a list of them. Choosing a row looks its id up in the
 * catalogue and has ShowPage delete the old page, build the new one and put it into the scroll
 * area; what the page reports goes to the status line. Choosing another skin starts a new process
 * with the same page and ends this one. The measuring methods read the page in the scroll area, so
 * ShowPage must come before them.
 */
#include "GalleryWindow.h"

#include "Catalog.h"
#include "HostSetup.h"
#include "Page.h"

#include <YvGui/theme/TabFocusProperty.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/views/combos/YvComboBox.h>

#include <QApplication>
#include <QBoxLayout>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

namespace Gallery {

namespace {

constexpr QSize kWindowSize(1440, 900);
/// What a window manager may add around the window: a title bar and borders.
constexpr QSize kFrameRoom(16, 48);
constexpr int kSidebarWidth = 232;
constexpr int kPageRowHeight = 32;
// Holds the page's id on a page row; area headings do not carry it.
constexpr int kPageIdRole = Qt::UserRole;

template<typename Widget>
Widget* Named(const char* name, Widget* widget)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace

GalleryWindow::GalleryWindow()
    : m_pages(Named("galleryPages", new QListWidget))
    , m_title(Named("galleryTitle", new QLabel))
    , m_summary(Named("gallerySummary", new QLabel))
    , m_scroller(Named("galleryScroller", new QScrollArea))
    , m_status(Named("galleryStatus", new QLabel))
{
    setObjectName("galleryCanvas");
    setWindowTitle(tr("YvGui gallery"));
    resize(kWindowSize);

    m_scroller->setWidgetResizable(true);
    m_scroller->setFocusPolicy(Qt::NoFocus);
    // Reported text is shown as it is, even where it looks like markup.
    m_status->setTextFormat(Qt::PlainText);
    // With an ignored width, a long summary or status is cut off instead of forcing the window to
    // grow wider.
    for (QLabel* label : {m_summary, m_status})
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* heading = new QVBoxLayout;
    heading->setContentsMargins(24, 20, 24, 16);
    heading->setSpacing(4);
    heading->addWidget(m_title);
    heading->addWidget(m_summary);

    auto* content = new QVBoxLayout;
    content->addLayout(heading);
    content->addWidget(m_scroller, 1);
    content->addWidget(m_status);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(CreateSidebar());
    layout->addLayout(content, 1);
}

bool GalleryWindow::focusNextPrevChild(bool next)
{
    // Where the base class finds no next widget, the focus has not moved and there is nothing to
    // scroll to.
    if (!QFrame::focusNextPrevChild(next))
        return false;
    // The scroll area brings into view only what the keys reach from inside it; Shift+Tab from the
    // list of pages comes to the page's last control from outside.
    QWidget* focused = focusWidget();
    if (focused && m_scroller->widget() && m_scroller->widget()->isAncestorOf(focused))
        m_scroller->ensureWidgetVisible(focused);
    return true;
}

bool GalleryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pages && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus by mouse or by code clears the mark, as does losing the focus. The style has to be
        // polished again below, because a changed property does not by itself make a style sheet
        // match its rules anew.
        YVGUI::SetTabFocusProPerty(m_pages, event->type() == QEvent::FocusIn
                                                && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason));
        m_pages->style()->unpolish(m_pages);
        m_pages->style()->polish(m_pages);
    } else if (watched == m_pages && event->type() == QEvent::Resize) {
        // Once the list has laid itself out at its new height: the window may take its size only
        // after the page is chosen, when the screen has no room for it.
        QMetaObject::invokeMethod(
            m_pages, [list = m_pages] { list->scrollToItem(list->currentItem()); }, Qt::QueuedConnection);
    }
    return QFrame::eventFilter(watched, event);
}

void GalleryWindow::ShowFitted()
{
    const QSize room = screen()->availableGeometry().size() - kFrameRoom;
    // The two are equal just when the window exceeds the room in neither direction. An available
    // area of 1920 x 1040 leaves 1904 x 992, enough for 1440 x 900; one of 1366 x 768 leaves 1350
    // x 720, so the window is maximised.
    if (room.expandedTo(size()) == room)
        show();
    else
        showMaximized();
}

Page* GalleryWindow::ShowPage(const PageInfo& info)
{
    // Selecting the row below would otherwise emit currentItemChanged, whose handler calls
    // ShowPage again.
    const QSignalBlocker blocker(m_pages);
    const QModelIndexList rows =
        m_pages->model()->match(m_pages->model()->index(0, 0), kPageIdRole, info.id, 1, Qt::MatchExactly);
    // Without a match the index is invalid and its row is -1, which leaves the list with no
    // current row.
    m_pages->setCurrentRow(rows.value(0).row());
    m_title->setText(info.title);
    m_summary->setText(info.summary);
    m_status->setText(tr("Ready"));

    // The scroll area gives up its old page here, or null the first time, which delete accepts. A
    // pointer to an earlier page is therefore dead after this call.
    delete m_scroller->takeWidget();
    auto* page = new Page(m_scroller);
    connect(page, &Page::SignalReported, m_status, &QLabel::setText);
    // The page is built before the scroll area takes it over, so it already has its contents when
    // it is first laid out there.
    info.build(*page);
    m_scroller->setWidget(page);
    // Must follow setWidget, which turns the automatic background on and would hide the canvas
    // behind the page.
    page->setAutoFillBackground(false);
    return page;
}

void GalleryWindow::ScrollTo(QWidget* widget)
{
    // A margin of half the height brings the widget towards the middle instead of just inside the
    // edge.
    m_scroller->ensureWidgetVisible(widget, 0, m_scroller->height() / 2);
}

int GalleryWindow::FullHeight() const
{
    // Swaps the visible part of the page for its whole height: a window of 900 with a page of 1500
    // in a viewport of 700 gives 1700.
    return height() + m_scroller->widget()->height() - m_scroller->viewport()->height();
}

QRect GalleryWindow::PageArea() const
{
    const QWidget* page = m_scroller->widget();
    // Takes the lowest edge of the page's visible direct children, in window coordinates, because
    // the page itself is stretched to fill the viewport and may end far below its contents.
    int bottom = 0;
    for (const QWidget* part : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (part->isVisible())
            bottom = std::max(bottom, part->mapTo(this, QPoint(0, part->height())).y());
    }
    // Adds the page's bottom margin but stops at the status line: contents that end at 500 with a
    // margin of 24 give 524, while those of a page that scrolls are cut at the status line.
    bottom = std::min(bottom + page->layout()->contentsMargins().bottom(), m_status->y());
    return {m_scroller->x(), 0, width() - m_scroller->x(), bottom};
}

QWidget* GalleryWindow::CreateSidebar()
{
    auto* sidebar = Named("gallerySidebar", new QFrame);
    sidebar->setFixedWidth(kSidebarWidth);

    auto* brand = new QVBoxLayout;
    brand->setContentsMargins(10, 0, 0, 0);
    brand->setSpacing(4);
    brand->addWidget(Named("galleryName", new QLabel("YvGui")));
    brand->addWidget(Named("galleryTagline", new QLabel(tr("Widgets for video surveillance"))));

    auto* layout = new QVBoxLayout(sidebar);
    layout->setContentsMargins(12, 20, 12, 12);
    layout->setSpacing(12);
    layout->addLayout(brand);
    layout->addWidget(m_pages, 1);
    layout->addWidget(CreateSkinChooser());

    ListPages();
    return sidebar;
}

QWidget* GalleryWindow::CreateSkinChooser()
{
    auto* chooser = new YVGUI::YvComboBox;
    chooser->setToolTip(tr("Skin"));
    for (const Skin& skin : kSkins)
        chooser->addItem(skin.name, skin.type);
    chooser->setCurrentIndex(chooser->findData(YVGUI::YvStyleConfigMgr::Instance().GetStyleType()));
    // Connected after the current skin is selected, since that selection would otherwise restart
    // the gallery as it opens.
    connect(chooser, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, chooser](int index) { RestartWithSkin(chooser->itemData(index).toInt()); });
    return chooser;
}

void GalleryWindow::ListPages()
{
    QFont areaFont;
    areaFont.setPixelSize(11);
    areaFont.setWeight(QFont::DemiBold);
    areaFont.setCapitalization(QFont::AllUppercase);

    const auto addRow = [this](const QString& text) {
        auto* item = new QListWidgetItem(text, m_pages);
        item->setSizeHint({0, kPageRowHeight});
        return item;
    };
    QString area;
    for (const PageInfo& page : Catalog()) {
        // A heading goes in wherever the area changes. This gives one heading per area because the
        // catalogue is sorted by area first.
        if (page.AreaTitle() != area) {
            area = page.AreaTitle();
            QListWidgetItem* heading = addRow(area);
            // Without flags a heading can be neither selected nor clicked, and it takes the look
            // of the disabled items in the sheet.
            heading->setFlags(Qt::NoItemFlags);
            heading->setFont(areaFont);
        }
        addRow(page.title)->setData(kPageIdRole, page.id);
    }

    m_pages->installEventFilter(this);
    m_pages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pages->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(m_pages, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* item) {
        // A null item, or a row whose id is not in the catalogue, leaves the shown page as it is.
        if (const PageInfo* page = item ? FindPage(item->data(kPageIdRole).toString()) : nullptr)
            ShowPage(*page);
    });
}

// A process has one skin, because parsed tokens are kept for good.
void GalleryWindow::RestartWithSkin(int skin)
{
    // Reads the current row, so a page must have been chosen by now.
    const QString page = m_pages->currentItem()->data(kPageIdRole).toString();
    // This process quits once the new one has started; if that fails, the window stays open and
    // says so.
    if (QProcess::startDetached(QApplication::applicationFilePath(), {"--skin", QString::number(skin), "--page", page}))
        QApplication::quit();
    else
        m_status->setText(tr("The gallery could not restart itself in that skin."));
}

} // namespace Gallery

#include "moc_GalleryWindow.cpp"
