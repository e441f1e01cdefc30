/*
 * Lays a mask and a view button over a picture label while the pointer is on it, and opens a
 * YvImageViewer on a click. The list and the index are only stored here until the click hands them
 * to the viewer. The viewer belongs to the label's parent and may be deleted with it, so the
 * methods that use it go through Viewer(), which makes a new one when needed.
 */
#include <YvGui/tabs/viewer/YvImageItem.h>

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/tabs/viewer/YvImageViewer.h>

#include <QPointer>
#include <QPushButton>

namespace YVGUI {

namespace {

constexpr QSize kViewButtonSize(32, 32);

} // namespace

class YvImageItemPrivate
{
public:
    explicit YvImageItemPrivate(YvImageItem* owner)
        : m_owner(owner)
        , m_mask(MakeNamed<QWidget>("wgtMaskLayer", owner))
        , m_viewButton(MakeNamed<QPushButton>("btnView", owner))
    {
    }

    /// Makes the viewer anew if it went with an earlier parent of the label.
    YvImageViewer* Viewer();
    void ShowOverlay(bool show);
    void PlaceOverlay();

    YvImageItem* const m_owner;
    // Made before the button, so that the button, as the later sibling, lies above the mask.
    QWidget* const m_mask;
    QPushButton* const m_viewButton;
    std::vector<QString> m_paths;
    int m_index = 0;
    QPointer<YvImageViewer> m_viewer;
    QSize m_viewerSize{1000, 700};
};

YvImageViewer* YvImageItemPrivate::Viewer()
{
    if (!m_viewer) {
        m_viewer = new YvImageViewer(m_owner->parentWidget());
        m_viewer->SetSize(m_viewerSize);
        m_viewer->hide();
    }
    return m_viewer;
}

void YvImageItemPrivate::ShowOverlay(bool show)
{
    m_mask->setVisible(show);
    m_viewButton->setVisible(show);
}

void YvImageItemPrivate::PlaceOverlay()
{
    m_mask->setFixedSize(m_owner->size());
    // A label of 132 x 82 leaves 100 x 50, which puts the button at (50, 25).
    const QSize room = m_owner->size() - kViewButtonSize;
    m_viewButton->move(room.width() / 2, room.height() / 2);
}

YvImageItem::YvImageItem(QWidget* parent)
    : QLabel(parent)
    , m_d(std::make_unique<YvImageItemPrivate>(this))
{
    m_d->m_viewButton->setFixedSize(kViewButtonSize);
    m_d->m_viewButton->setAttribute(Qt::WA_AlwaysStackOnTop);
    m_d->ShowOverlay(false);
    // Made now and not at the first click, so that a host can already find it and connect to it.
    m_d->Viewer();
    connect(m_d->m_viewButton, &QPushButton::clicked, this, &YvImageItem::OnBtnViewClick);
}

YvImageItem::~YvImageItem()
{
    // The label is not the viewer's parent, so Qt would not delete it here. If the parent has
    // already done so, the QPointer is null and nothing happens.
    delete m_d->m_viewer;
}

void YvImageItem::SetImageList(const std::vector<QString>& paths, int index)
{
    m_d->m_paths = paths;
    m_d->m_index = index;
}

void YvImageItem::SetImageViewerSize(const QSize& size)
{
    m_d->m_viewerSize = size;
    m_d->Viewer()->SetSize(size);
}

void YvImageItem::enterEvent(QEvent* event)
{
    m_d->PlaceOverlay();
    m_d->ShowOverlay(true);
    QLabel::enterEvent(event);
}

void YvImageItem::leaveEvent(QEvent* event)
{
    m_d->ShowOverlay(false);
    QLabel::leaveEvent(event);
}

void YvImageItem::resizeEvent(QResizeEvent* event)
{
    m_d->PlaceOverlay();
    QLabel::resizeEvent(event);
}

void YvImageItem::OnBtnViewClick()
{
    YvImageViewer* viewer = m_d->Viewer();
    // Sets the list again at each click, so the viewer opens at m_index wherever the user had
    // stepped to before.
    viewer->SetPicPath(m_d->m_paths, m_d->m_index);
    viewer->show();
    // Window managers do not give a tool window the keyboard by themselves.
    viewer->activateWindow();
}

} // namespace YVGUI

#include "moc_YvImageItem.cpp"
