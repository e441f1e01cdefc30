/*
 * Runs a combo box whose arrow can clear it and whose list slides open and shut. showPopup() lets
 * QComboBox open the list, finds its place and grows the window from a one-pixel edge; hidePopup()
 * runs the slide backwards, and QComboBox closes the list only when that has ended. In between,
 * m_bHiding is set and the list counts as closed though its window is still visible. A view that
 * is not a QListView is placed and closed without a slide. Clearing runs the host's slots, so the
 * box may be gone afterwards.
 */
#include <YvGui/views/combos/YvComboBox.h>

#include <YvGui/common/DropDownPlacement_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/edits/Placeholder_p.h>
#include <YvGui/views/combos/ComboInput_p.h>
#include <YvGui/views/combos/PopupShadow_p.h>
#include <YvGui/views/delegates/DelegateRouting_p.h>
#include <YvGui/views/delegates/YvBaseViewItemDelegate.h>
#include <YvGui/views/lists/YvListView.h>

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QStylePainter>
#include <QTimer>

namespace YVGUI {

namespace {

constexpr int kVisibleItems = 7;
constexpr int kSlideMs = 200;

/// The edge of \a popup that faces the box. It keeps one row of pixels, because a window without
/// any is unmapped and loses its grab of the mouse.
QRect EdgeAtBox(const QRect& popup, bool above)
{
    // For a pop-up at y 100 with a height of 50, this is row 149 if it lies above the box and row
    // 100 if below.
    return {popup.x(), above ? popup.bottom() : popup.top(), popup.width(), 1};
}

} // namespace

class YvComboBoxPrivate
{
public:
    explicit YvComboBoxPrivate(YvComboBox* box);

    QWidget* Window() const { return m_box->view()->window(); }
    bool HasListView() const { return qobject_cast<QListView*>(m_box->view()); }
    QModelIndex CurrentItem() const { return m_box->model()->index(m_box->currentIndex(), 0); }

    void ShowClearButton(bool wanted);
    bool ClearIfPointedAt();
    void KeepCurrentItemSelected();
    void CenterCurrentItem();

    void StartSlide(const QRect& from, const QRect& to);
    void StopSlide();
    void OnSlideFinished();
    void Close();

    YvComboBox* const m_box;
    QColor m_placeholderColor;
    // Whether the host allows the clear button. Whether it shows at the moment is up to
    // ShowClearButton().
    bool m_bClearBtnVisible = false;
    bool m_bViewSelectFixed = true;
    // Set from the start of the closing slide until Close().
    bool m_bHiding = false;
    // Kept from the opening, so that the closing slide shrinks towards the box.
    bool m_bShowAbove = false;

    QPropertyAnimation m_slide;
    /// The list whose scroll bar is held off during the slide, and the policy that it gets back.
    QPointer<QAbstractItemView> m_slidingList;
    Qt::ScrollBarPolicy m_scrollBarPolicy = Qt::ScrollBarAsNeeded;
};

YvComboBoxPrivate::YvComboBoxPrivate(YvComboBox* box)
    : m_box(box)
{
    m_slide.setPropertyName("geometry");
    m_slide.setDuration(kSlideMs);
    m_slide.setEasingCurve(QEasingCurve::InCubic);
    QObject::connect(&m_slide, &QAbstractAnimation::finished, box, [this] { OnSlideFinished(); });
}

void YvComboBoxPrivate::ShowClearButton(bool wanted)
{
    // The button shows only if it is asked for, allowed and has a text to clear.
    const bool shown = wanted && m_bClearBtnVisible && !m_box->currentText().isEmpty();
    SetStyleProperty(m_box, "type", shown ? "HasText" : "NoText");
}

/// Returns whether it emptied the box, in which case a slot may have deleted the box and this object.
bool YvComboBoxPrivate::ClearIfPointedAt()
{
    if (!m_bClearBtnVisible || !IsPointerOnClearButton(m_box))
        return false;

    // Done first, because the slots that the next calls run may delete this object.
    ShowClearButton(false);
    const QPointer<YvComboBox> box = m_box;
    // This empties the line of an editable box; for any other box only the index below has an
    // effect.
    box->clearEditText();
    if (box)
        box->setCurrentIndex(-1);
    return true;
}

void YvComboBoxPrivate::KeepCurrentItemSelected()
{
    QAbstractItemView* view = m_box->view();
    // Setting the current index may scroll the view, which would move the rows under the pointer,
    // so the position is put back at the end.
    const int scrolled = view->verticalScrollBar()->value();
    if (m_bViewSelectFixed)
        view->setCurrentIndex(CurrentItem());
    // Adds to the selection without clearing it, so the box's item stays marked even where the
    // view's current row is left alone.
    view->selectionModel()->select(CurrentItem(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->verticalScrollBar()->setValue(scrolled);
}

void YvComboBoxPrivate::CenterCurrentItem()
{
    m_box->view()->scrollTo(CurrentItem(), QAbstractItemView::PositionAtCenter);
}

void YvComboBoxPrivate::StartSlide(const QRect& from, const QRect& to)
{
    // Ends a slide that is still running, or the policy saved below would be its AlwaysOff and the
    // scroll bar would never come back.
    StopSlide();
    m_slidingList = m_box->view();
    m_scrollBarPolicy = m_slidingList->verticalScrollBarPolicy();
    m_slidingList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_slide.setTargetObject(Window());
    m_slide.setStartValue(from);
    m_slide.setEndValue(to);
    m_slide.start();
}

void YvComboBoxPrivate::StopSlide()
{
    // A slide stopped before its end does not emit finished(), so OnSlideFinished() does not run
    // for it.
    m_slide.stop();
    if (m_slidingList)
        m_slidingList->setVerticalScrollBarPolicy(m_scrollBarPolicy);
    m_slidingList = nullptr;
}

void YvComboBoxPrivate::OnSlideFinished()
{
    if (m_bHiding) {
        Close();
    } else {
        StopSlide();
        // Waits for the end of the slide, since only then has the list its full height.
        CenterCurrentItem();
    }
}

void YvComboBoxPrivate::Close()
{
    StopSlide();
    m_bHiding = false;
    m_bShowAbove = false;
    // Named in full, because the virtual hidePopup() would find the window still visible and start
    // another slide.
    m_box->QComboBox::hidePopup();
}

YvComboBox::YvComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_d(std::make_unique<YvComboBoxPrivate>(this))
{
    setView(new YvListView);
    MakeBarePopup(m_d->Window());
    setItemDelegate(new YvBaseViewItemDelegate(this));
    setMaxVisibleItems(kVisibleItems);
    m_d->ShowClearButton(false);
    TrackTabFocus(this, OnPress::KeepLook);
    // The box filters its own events too, which is how Enter and Leave reach eventFilter().
    installEventFilter(this);
}

YvComboBox::~YvComboBox() = default;

void YvComboBox::SetClearButtonVisible(bool visible)
{
    m_d->m_bClearBtnVisible = visible;
}

void YvComboBox::SetViewSelectFixed(bool fixed)
{
    m_d->m_bViewSelectFixed = fixed;
}

void YvComboBox::SetDisplayBorder(bool display)
{
    SetStyleProperty(this, "DisplayBorder", display ? "Yes" : "No");
}

void YvComboBox::SetReadOnly(bool readOnly)
{
    setEnabled(!readOnly);
    SetStyleProperty(this, "Readonly", readOnly);
}

void YvComboBox::SetPlaceholderTextColor(const QColor& color)
{
    m_d->m_placeholderColor = color;
    ApplyPlaceholderColor(this, color);
}

QColor YvComboBox::GetPlaceholderTextColor() const
{
    return m_d->m_placeholderColor;
}

void YvComboBox::SetListView(QAbstractItemView* view)
{
    if (!view)
        return;
    // Qt deletes the old view even if it is the new one.
    if (view != this->view())
        setView(view);
    // Installing the same filter again does not make it run twice.
    view->installEventFilter(this);
}

void YvComboBox::SetView(QAbstractItemView* view)
{
    // Once the current view lies in a shadow label, further calls do nothing.
    if (!view || this->view()->parentWidget()->objectName() == QLatin1String(kShadowLabelName))
        return;
    if (view != this->view())
        setView(view);

    QWidget* window = m_d->Window();
    QLabel* label = MakeShadowLabel(window);
    label->setSizePolicy(view->sizePolicy());
    // replaceWidget() hands the old layout item to the caller, who has to delete it; the view
    // itself lives on.
    delete window->layout()->replaceWidget(view, label);

    auto* layout = new QVBoxLayout(label);
    layout->setContentsMargins({});
    layout->addWidget(view);
    // A later setView() deletes the view but does not know the label, which therefore goes with
    // it. It is deleted later because it is still the parent of the dying view.
    connect(view, &QObject::destroyed, label, &QObject::deleteLater);
}

void YvComboBox::showPopup()
{
    const QPointer<YvComboBox> alive = this;
    // A press that clears the box still opens the list, provided that the box has survived.
    m_d->ClearIfPointedAt();
    QWidget* window = alive ? OpenList() : nullptr;
    if (!window)
        return;

    // The list has to be open by now, since the height and position that QComboBox gave its window
    // go into the placement.
    const DropDownPlace place = PlaceDropDown(DropDownRules::kComboBox, this, window->height(), window->y());
    m_d->m_bShowAbove = place.above;
    if (m_d->HasListView()) {
        m_d->StartSlide(EdgeAtBox(place.geometry, place.above), place.geometry);
    } else {
        window->setGeometry(place.geometry);
        // Bound to the box, so the timer does not fire once the box is gone.
        QTimer::singleShot(kSlideMs, this, [this] { m_d->CenterCurrentItem(); });
    }
}

void YvComboBox::hidePopup()
{
    // Qt also calls this for a closed box that is hidden or disabled, which must keep its item.
    const bool open = IsListOpen();
    // A call during the closing slide is ignored. A press that clears leaves the list open, and
    // returning at once also keeps off a box that a slot has deleted.
    if (m_d->m_bHiding || (open && m_d->ClearIfPointedAt()))
        return;

    m_d->ShowClearButton(false);
    if (open && m_d->HasListView()) {
        const QRect geometry = m_d->Window()->geometry();
        m_d->m_bHiding = true;
        m_d->StartSlide(geometry, EdgeAtBox(geometry, m_d->m_bShowAbove));
    } else {
        m_d->Close();
    }
}

bool YvComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (qobject_cast<YvListView*>(watched) && watched == view()) {
        if (event->type() == QEvent::MouseMove || IsHoverEvent(event))
            m_d->KeepCurrentItemSelected();
    } else if (event->type() == QEvent::Enter) {
        m_d->ShowClearButton(true);
    } else if (event->type() == QEvent::Leave) {
        // While the list is open the clear button stays, although the pointer has left the box.
        m_d->ShowClearButton(IsListOpen());
    }
    return QComboBox::eventFilter(watched, event);
}

void YvComboBox::wheelEvent(QWheelEvent* event)
{
    // Leaves the wheel to the parent, so that scrolling a page does not change the item.
    event->ignore();
}

void YvComboBox::paintEvent(QPaintEvent* event)
{
    if (isEditable() || currentIndex() >= 0) {
        QComboBox::paintEvent(event);
        return;
    }

    // Under a style sheet Qt would draw the placeholder like a chosen text.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.drawItemText(field.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                         placeholderText(), QPalette::PlaceholderText);
}

bool YvComboBox::IsListOpen() const
{
    return !m_d->m_bHiding && m_d->Window()->isVisible();
}

QWidget* YvComboBox::OpenList()
{
    // With m_bHiding still set, the list would count as closed and the end of the next slide would
    // hide it.
    if (m_d->m_bHiding)
        m_d->Close();
    QComboBox::showPopup();
    // QComboBox opens no list for a box without rows, so whether it did has to be asked.
    return IsListOpen() ? m_d->Window() : nullptr;
}

} // namespace YVGUI

#include "moc_YvComboBox.cpp"
