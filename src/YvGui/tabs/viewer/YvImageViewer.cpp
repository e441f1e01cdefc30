/*
 * Steps through a list of picture files in a window of its own. The step and reload slots all lead
 * to SetPicPath(), which stores list and index, loads the file and passes the pixmap to
 * SetPicData(); there a null pixmap brings up the notice and disables the tool bar. Clicks on the
 * tool bar arrive as signals and go on to the picture area, except for the download, which leaves
 * as a signal for the host. Positions of the floating controls are worked out in showEvent() from
 * the size that the window has by then.
 */
#include <YvGui/tabs/viewer/YvImageViewer.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/ReshownPosition_p.h>
#include <YvGui/common/WindowPlacement_p.h>
#include <YvGui/controls/buttons/YvFloatButton.h>
#include <YvGui/dialogs/status/YvEmptyPage.h>
#include <YvGui/tabs/viewer/YvImageGraphView.h>
#include <YvGui/tabs/viewer/YvImageViewerToolBar.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QCoreApplication>
#include <QKeyEvent>

namespace YVGUI {

namespace {

constexpr QSize kDefaultSize(729, 504);
constexpr QSize kSquareButtonSize(40, 40);
constexpr int kSideMargin = 24;
constexpr int kCloseButtonTop = 20;
constexpr int kToolBarBottomMargin = 40;

/// The room that \a child leaves in its parent.
QSize RoomAround(const QWidget* child)
{
    // A 40 x 40 button in a 1000 x 700 viewer leaves 960 x 660. The child must have a parent.
    return child->parentWidget()->size() - child->size();
}

} // namespace

class YvImageViewerPrivate
{
public:
    // The index is stored unchecked, so test this before using it on m_paths. With three paths,
    // index 0 has only a next, 2 only a previous, and 3 or -1 has neither; an empty list has no
    // current file at any index.
    bool HasCurrent() const { return m_index >= 0 && size_t(m_index) < m_paths.size(); }
    bool HasPrevious() const { return HasCurrent() && m_index > 0; }
    bool HasNext() const { return HasCurrent() && size_t(m_index) + 1 < m_paths.size(); }
    void CentreEmptyPage();

    YvImageGraphView* m_pictureArea = nullptr;
    YvFloatButton* m_previous = nullptr;
    YvFloatButton* m_next = nullptr;
    YvFloatButton* m_close = nullptr;
    YvImageViewerToolBar* m_toolBar = nullptr;
    YvEmptyPage* m_emptyPage = nullptr;
    std::vector<QString> m_paths;
    int m_index = 0;
    /// The size that SetSize() asked for, which a small screen may cut down.
    QSize m_askedSize;
};

void YvImageViewerPrivate::CentreEmptyPage()
{
    // Half the free room on each side. It is worked out again for each picture and each show,
    // because the window may have been resized in between.
    const QSize room = RoomAround(m_emptyPage);
    m_emptyPage->move(room.width() / 2, room.height() / 2);
}

YvImageViewer::YvImageViewer(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_d(std::make_unique<YvImageViewerPrivate>())
{
    SetUpForm(this, "YvImageViewer", kDefaultSize, QCoreApplication::translate("YvImageViewer", "TestTag"));
    m_d->m_pictureArea = MakeNamed<YvImageGraphView>("wgtImageViewer", this);
    MakeRow("horizontalLayout", this)->addWidget(m_d->m_pictureArea);

    // The order matters: AddEmptyPage() stacks the page under m_previous, which must exist by
    // then, and the findChildren() below reaches only buttons that have already been made, those
    // inside the tool bar included.
    AddFloatingButtons();
    AddEmptyPage();
    AddToolBar();
    setFocusPolicy(Qt::StrongFocus);
    KeepPositionTrueWhenReshown(this);
    // A button that took the focus when clicked would keep Left and Right for itself.
    const auto buttons = findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons)
        button->setFocusPolicy(Qt::TabFocus);
    setFocus();
}

YvImageViewer::~YvImageViewer() = default;

void YvImageViewer::AddFloatingButtons()
{
    const auto add = [this](const char* name, const char* icon, void (YvImageViewer::*slot)()) {
        auto* button = MakeNamed<YvFloatButton>(name, this);
        button->SetBackgroundImage(icon, false);
        button->SetRectStyle();
        if (!YvStyleConfigMgr::Instance().IsKpStyleType())
            button->setFixedSize(kSquareButtonSize);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    m_d->m_previous =
        add("btnPrevious", ":/Style/public/40_imageviewer_arrow_left.svg", &YvImageViewer::OnBtnPreviousClicked);
    m_d->m_next = add("btnNext", ":/Style/public/40_imageviewer_arrow_right.svg", &YvImageViewer::OnBtnNextClicked);
    m_d->m_close = add("btnClose", ":/Style/public/40_imageviewer_cross.svg", &YvImageViewer::OnBtnCloseClicked);
}

void YvImageViewer::AddEmptyPage()
{
    auto* page = m_d->m_emptyPage = new YvEmptyPage(this, EmptyDataV2, LargeMode);
    page->SetImgLabPixmapAndDisplayMode(EmptyPicture, LargeMode);
    page->SetLabShowText(QStringLiteral("Image cannot be displayed"));
    page->SetBtnShowText(QStringLiteral("Reload"));
    page->SetDisplayBorder(false);
    page->hide();
    // In a small viewer the page reaches beneath the floating buttons.
    page->stackUnder(m_d->m_previous);
    connect(page, &YvEmptyPage::SignalBtnClicked, this, &YvImageViewer::OnBtnReloadClicked);
}

void YvImageViewer::AddToolBar()
{
    auto* bar = m_d->m_toolBar = new YvImageViewerToolBar(this);
    connect(bar, &YvImageViewerToolBar::sgnBtnZoomInClicked, this, &YvImageViewer::OnZoomInImage);
    connect(bar, &YvImageViewerToolBar::sgnBtnZoomOutClicked, this, &YvImageViewer::OnZoomOutImage);
    connect(bar, &YvImageViewerToolBar::sgnBtnOrignalClicked, this, &YvImageViewer::OnResetOrignalImage);
    connect(bar, &YvImageViewerToolBar::sgnBtnDownloadClicked, this, &YvImageViewer::OnDownloadImage);
}

void YvImageViewer::SetPicPath(const std::vector<QString>& paths, int index)
{
    // The step and reload slots pass m_paths itself. That makes this a self-assignment, which
    // leaves the list as it is, so paths can still be read below.
    m_d->m_paths = paths;
    m_d->m_index = index;
    // QPixmap is also null for a file that it cannot load, so a bad index and a bad file end in
    // the same notice.
    SetPicData(m_d->HasCurrent() ? QPixmap(paths[size_t(index)]) : QPixmap());
    m_d->m_previous->setVisible(m_d->HasPrevious());
    m_d->m_next->setVisible(m_d->HasNext());
}

void YvImageViewer::SetPicData(QPixmap picture)
{
    // A null picture is passed on too; otherwise the previous one would stay visible behind the
    // notice.
    m_d->m_pictureArea->SetPixmap(picture);
    m_d->m_emptyPage->setVisible(picture.isNull());
    m_d->CentreEmptyPage();
    m_d->m_toolBar->SetButtonDisable(picture.isNull());
}

void YvImageViewer::SetSize(const QSize& size)
{
    m_d->m_askedSize = size;
    setFixedSize(size);
}

void YvImageViewer::setVisible(bool visible)
{
    // Centres by the size asked for, not the present one, which a small screen may have cut down;
    // without a SetSize() the asked size is invalid and size() stands in. The second function must
    // name QWidget::setVisible(), since a plain setVisible() would call this override again
    // without end.
    SetVisiblePlacedFirst(
        this, visible, [this] { CentreOverParentWindow(this, m_d->m_askedSize.isValid() ? m_d->m_askedSize : size()); },
        [this](bool shown) { QWidget::setVisible(shown); });
}

void YvImageViewer::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        return OnBtnCloseClicked();
    case Qt::Key_Left:
        // Keys arrive even while the step buttons are hidden, so the slots check for a neighbour
        // themselves; at the first picture Left does nothing.
        return OnBtnPreviousClicked();
    case Qt::Key_Right:
        return OnBtnNextClicked();
    default:
        return QWidget::keyPressEvent(event);
    }
}

void YvImageViewer::showEvent(QShowEvent* event)
{
    // Without this, a frameless window that is shown again may not be repainted.
    setAttribute(Qt::WA_Mapped);

    // Measured on m_next but used for all three buttons, so they need to be equal in size. In a
    // 1000 x 700 viewer with 40 x 40 buttons, previous goes to (24, 330), next to (936, 330) and
    // close to (936, 20).
    const QSize buttonRoom = RoomAround(m_d->m_next);
    m_d->m_previous->move(kSideMargin, buttonRoom.height() / 2);
    m_d->m_next->move(buttonRoom.width() - kSideMargin, buttonRoom.height() / 2);
    m_d->m_close->move(buttonRoom.width() - kSideMargin, kCloseButtonTop);
    // A bar of 186 x 50 in a 1000 x 700 viewer leaves 814 x 650 and goes to (407, 610), 40 above
    // the lower edge.
    const QSize barRoom = RoomAround(m_d->m_toolBar);
    m_d->m_toolBar->move(barRoom.width() / 2, barRoom.height() - kToolBarBottomMargin);
    m_d->CentreEmptyPage();
    QWidget::showEvent(event);
}

void YvImageViewer::OnBtnPreviousClicked()
{
    if (m_d->HasPrevious())
        SetPicPath(m_d->m_paths, m_d->m_index - 1);
}

void YvImageViewer::OnBtnNextClicked()
{
    if (m_d->HasNext())
        SetPicPath(m_d->m_paths, m_d->m_index + 1);
}

void YvImageViewer::OnBtnCloseClicked()
{
    close();
}

void YvImageViewer::OnZoomInImage()
{
    m_d->m_pictureArea->ZoomInImage();
}

void YvImageViewer::OnZoomOutImage()
{
    m_d->m_pictureArea->ZoomOutImage();
}

void YvImageViewer::OnResetOrignalImage()
{
    m_d->m_pictureArea->ResetOrignalImage();
}

void YvImageViewer::OnDownloadImage()
{
    // An enabled download button does not prove that there is a file: SetPicData() enables the bar
    // for any picture, even with an empty list.
    if (!m_d->HasCurrent())
        return;
    // A copy, because a slot may replace the list.
    const QString path = m_d->m_paths[size_t(m_d->m_index)];
    emit sgnDownloadPic(path);
}

void YvImageViewer::OnBtnReloadClicked()
{
    // Goes by the path and not by the picture held, so a file that has become readable since is
    // shown now.
    SetPicPath(m_d->m_paths, m_d->m_index);
}

} // namespace YVGUI

#include "moc_YvImageViewer.cpp"
