/*
 * Shows a list that swaps in an empty-state page while it has no rows, and that passes mouse,
 * hover and tool tip events on to the delegate's row buttons. Changes of page, model or row count
 * all end up in OnListUpdate(), which shows or hides the page and has the private class switch the
 * list's focus policy to match. Events reach the delegate from viewportEvent(), mostly after
 * QListView has handled them.
 */
#include <YvGui/views/lists/YvListView.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/containers/ScrollBars_p.h>
#include <YvGui/views/delegates/DelegateRouting_p.h>
#include <YvGui/views/delegates/YvListViewDelegate.h>
#include <YvGui/views/lists/EmptyPageBinding_p.h>

#include <optional>
#include <utility>

namespace YVGUI {

namespace {

constexpr int kItemSpacing = 2;

} // namespace

class YvListViewPrivate
{
public:
    // The callbacks need the view's m_d, which is not set until this constructor has returned, so
    // neither may run during it.
    explicit YvListViewPrivate(YvListView* view)
        : m_view(view)
        , m_emptyPage([view] { emit view->SignalBtnClicked(); }, [view] { view->OnListUpdate(); })
    {
    }

    void SetCovered(bool covered);

    YvListView* const m_view;
    EmptyPageBinding m_emptyPage;
    /// The list's own focus policy, while its empty page covers it.
    std::optional<Qt::FocusPolicy> m_uncoveredFocus;
};

void YvListViewPrivate::SetCovered(bool covered)
{
    // Without rows the list has nothing for the keys, and its page's button takes the focus in its place.
    if (covered && !m_uncoveredFocus) {
        // Saved on the first call alone. A second call while covered would store Qt::NoFocus as
        // the list's own policy, and uncovering could not bring the real one back.
        m_uncoveredFocus = m_view->focusPolicy();
        m_view->setFocusPolicy(Qt::NoFocus);
    } else if (!covered && m_uncoveredFocus) {
        m_view->setFocusPolicy(*std::exchange(m_uncoveredFocus, std::nullopt));
    }
}

YvListView::YvListView(QWidget* parent)
    : QListView(parent)
    , m_d(std::make_unique<YvListViewPrivate>(this))
{
    InstallScrollBars(this);
    ensurePolished();
    setSpacing(kItemSpacing);
    viewport()->setAttribute(Qt::WA_Hover);
    TrackTabFocus(this, OnPress::KeepLook);
}

YvListView::~YvListView() = default;

void YvListView::SetModel(QAbstractItemModel* model)
{
    // The view must have the new model before the binding does, since the binding's update runs
    // OnListUpdate(), which counts the rows of model().
    setModel(model);
    m_d->m_emptyPage.SetModel(model);
}

void YvListView::SetEmptyPage(YvEmptyPage* page)
{
    m_d->m_emptyPage.SetPage(page);
    if (QWidget* attached = m_d->m_emptyPage.Page())
        attached->resize(size());
}

void YvListView::SetSupportMultiSelect()
{
    SetStyleProperty(this, "MultiSelect", "True");
}

void YvListView::OnListUpdate()
{
    QWidget* page = m_d->m_emptyPage.Page();
    if (!page) {
        // A page that was detached or deleted while it covered the list must not leave the list
        // without focus.
        m_d->SetCovered(false);
        return;
    }
    if (!model())
        return;
    // Only rows directly under the root index count.
    const bool empty = model()->rowCount(rootIndex()) <= 0;
    page->setVisible(empty);
    m_d->SetCovered(empty);
}

void YvListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    if (QWidget* page = m_d->m_emptyPage.Page())
        page->resize(size());
}

bool YvListView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // Qt would leave out the row's state, on which it depends whether the row has buttons.
        const ItemUnderEvent item = FindItemUnder(event, this, viewOptions());
        // With any other delegate the event goes on to QListView below.
        if (auto* delegate = qobject_cast<YvListViewDelegate*>(itemDelegate(item.index))) {
            event->setAccepted(delegate->helpEvent(static_cast<QHelpEvent*>(event), this, item.option, item.index));
            return event->isAccepted();
        }
    }

    // A slot or handler that runs during the base call may delete the view. The pointer turns null
    // then, and no member may be touched any more.
    const QPointer<YvListView> alive = this;
    const bool handled = QListView::viewportEvent(event);
    if (!alive)
        return handled;

    if (IsButtonEvent(event)) {
        const ItemUnderEvent item = FindItemUnder(event, this, viewOptions());
        // The delegate's handler may also end the view's life, so alive is tested again before the
        // signal. After the signal only local variables are used.
        const ItemRole role = SendButtonEvent(itemDelegate(item.index), event, this, item);
        if (alive && isEnabled() && event->type() == QEvent::MouseButtonRelease && role != Roles::NoPixmapRole)
            emit SignalPixmapClicked(item.index, role);
    } else if (IsHoverEvent(event)) {
        const ItemUnderEvent item = FindItemUnder(event, this, viewOptions());
        SendHoverEvent(qobject_cast<YvListViewDelegate*>(itemDelegate(item.index)), event, this, item);
    }
    return handled;
}

void YvListView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    // Row buttons stay at the viewport's edge, so their pixels must not scroll with the rest.
    if (dx != 0)
        viewport()->update();
}

} // namespace YVGUI

#include "moc_YvListView.cpp"
