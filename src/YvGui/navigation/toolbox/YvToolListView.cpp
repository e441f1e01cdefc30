/*
 * Shows a column of buttons and keeps their order in a vector and in a box layout in step with the
 * index stored in each button. Lookups by a caller's index use QVector::value(), which turns an
 * index outside the list into a null pointer. Inserting, removing, resetting and a style change
 * all renumber the buttons. The selection lives in the buttons themselves, so choosing another one
 * first deselects the old, then selects the new, and only then signals the change.
 */
#include <YvGui/navigation/toolbox/YvToolListView.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/navigation/toolbox/CToolListViewButton.h>

#include <QEvent>
#include <QPointer>

namespace YVGUI {

namespace {

constexpr int kSpacerAtEnd = -1;
constexpr int kSpacerWidth = 20;

} // namespace

class YvToolListViewPrivate
{
public:
    explicit YvToolListViewPrivate(QWidget* owner)
        : m_layout(MakeColumn("", owner))
    {
    }

    void DropSpacer();
    void PlaceSpacer();
    void UpdateIndexes();

    QVBoxLayout* const m_layout;
    QVector<CToolListViewButton*> m_buttons;
    // The index asked for, even if no item has it. It counts positions and does not follow a
    // button: with 2 here, inserting an item at 0 moves the former second button below the spacer.
    int m_spacerIndex = kSpacerAtEnd;
    QSpacerItem* m_spacer = nullptr;
};

/// Afterwards a button's position in the layout is its index.
void YvToolListViewPrivate::DropSpacer()
{
    if (m_spacer) {
        // removeItem() hands the item back without deleting it. Clearing the pointer makes a
        // second call harmless.
        m_layout->removeItem(m_spacer);
        delete std::exchange(m_spacer, nullptr);
    }
}

// Must run after DropSpacer(), since it overwrites m_spacer. If no item has the wanted index,
// nothing is placed until one does: with two items and index 2 there is no spacer, and adding a
// third item puts one above it.
void YvToolListViewPrivate::PlaceSpacer()
{
    const bool atEnd = m_spacerIndex == kSpacerAtEnd;
    if (atEnd || m_buttons.value(m_spacerIndex)) {
        m_spacer = VerticalSpacer(atEnd ? 0 : kSpacerWidth, 0);
        m_layout->insertSpacerItem(m_spacerIndex, m_spacer);
    }
}

void YvToolListViewPrivate::UpdateIndexes()
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        // GetCurrentIndex() returns this stored number, so it must be renewed whenever the order
        // changes.
        m_buttons[i]->SetIndex(i);
        if (m_buttons[i]->backgroundRole() != QPalette::Window)
            m_buttons[i]->setBackgroundRole(QPalette::Window);
    }
    // The first and the last may look different from those between.
    m_layout->parentWidget()->update();
}

YvToolListView::YvToolListView(QWidget* parent)
    : QFrame(parent)
    , m_d(std::make_unique<YvToolListViewPrivate>(this))
{
    setBackgroundRole(QPalette::Button);
    setFrameShape(QFrame::NoFrame);
}

YvToolListView::~YvToolListView() = default;

int YvToolListView::AddItem(const QString& text)
{
    return InsertItem(-1, text);
}

int YvToolListView::AddItem(const QIcon& icon, const QString& text)
{
    return InsertItem(-1, icon, text);
}

int YvToolListView::InsertItem(int index, const QString& text)
{
    return InsertItem(index, QIcon(), text);
}

int YvToolListView::InsertItem(int index, const QIcon& icon, const QString& text)
{
    auto* button = MakeNamed<CToolListViewButton>("tqm_CustomToolBox_toolboxbutton", this);
    button->setText(DoubleAmpersands(text));
    button->setToolTip(PlainToolTip(text));
    button->setIcon(icon);
    connect(button, &QAbstractButton::clicked, this, &YvToolListView::OnButtonClicked);

    // With three buttons, index 1 is kept and the old 1 and 2 become 2 and 3, while -1, 3 or 7
    // turn into 3, the end.
    if (!m_d->m_buttons.value(index))
        index = GetItemCount();
    m_d->m_buttons.insert(index, button);
    // The spacer occupies a position in the layout. Left above the insertion point, it would put
    // the button one place off its index in the vector.
    m_d->DropSpacer();
    m_d->m_layout->insertWidget(index, button);
    m_d->PlaceSpacer();
    m_d->UpdateIndexes();
    button->show();
    return index;
}

void YvToolListView::RemoveItem(int index)
{
    if (!m_d->m_buttons.value(index))
        return;
    // Deleting the button also takes it out of the layout, and the selection goes with it.
    delete m_d->m_buttons.takeAt(index);
    m_d->UpdateIndexes();
}

int YvToolListView::GetItemCount() const
{
    return m_d->m_buttons.size();
}

void YvToolListView::SetCurrentIndex(int index)
{
    CToolListViewButton* button = m_d->m_buttons.value(index);
    if (!button || button->IsSelected())
        return;

    // Has to come before the new selection: with two buttons selected, Reset() would find the
    // upper one, which may be the new one.
    Reset();
    button->SetSelected(true);
    emit SignalCurrentIndexChanged(index);
}

int YvToolListView::GetCurrentIndex() const
{
    for (const CToolListViewButton* button : qAsConst(m_d->m_buttons)) {
        if (button->IsSelected())
            return button->GetIndex();
    }
    return -1;
}

void YvToolListView::Reset()
{
    if (CToolListViewButton* current = m_d->m_buttons.value(GetCurrentIndex()))
        current->SetSelected(false);
    m_d->UpdateIndexes();
}

void YvToolListView::SetItemIcon(int index, const QIcon& icon)
{
    if (QAbstractButton* button = m_d->m_buttons.value(index))
        button->setIcon(icon);
}

QIcon YvToolListView::GetItemIcon(int index) const
{
    const QAbstractButton* button = m_d->m_buttons.value(index);
    return button ? button->icon() : QIcon();
}

void YvToolListView::SetItemText(int index, const QString& text)
{
    if (QAbstractButton* button = m_d->m_buttons.value(index))
        button->setText(text);
}

QString YvToolListView::GetItemText(int index) const
{
    const QAbstractButton* button = m_d->m_buttons.value(index);
    return button ? button->text() : QString();
}

void YvToolListView::SetItemToolTip(int index, const QString& toolTip)
{
    if (QAbstractButton* button = m_d->m_buttons.value(index))
        button->setToolTip(toolTip);
}

QString YvToolListView::GetItemToolTip(int index) const
{
    const QAbstractButton* button = m_d->m_buttons.value(index);
    return button ? button->toolTip() : QString();
}

void YvToolListView::SetItemEnabled(int index, bool enabled)
{
    if (QAbstractButton* button = m_d->m_buttons.value(index))
        button->setEnabled(enabled);
}

bool YvToolListView::IsItemEnabled(int index) const
{
    const QAbstractButton* button = m_d->m_buttons.value(index);
    return button && button->isEnabled();
}

void YvToolListView::SetItemVisible(int index, bool visible)
{
    if (QAbstractButton* button = m_d->m_buttons.value(index))
        button->setVisible(visible);
}

bool YvToolListView::IsItemVisible(int index) const
{
    const QAbstractButton* button = m_d->m_buttons.value(index);
    return button && button->isVisible();
}

void YvToolListView::SetSpacerItem(int index)
{
    m_d->m_spacerIndex = index;
    m_d->DropSpacer();
    m_d->PlaceSpacer();
}

int YvToolListView::GetSpacerItem() const
{
    return m_d->m_spacerIndex;
}

void YvToolListView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        m_d->UpdateIndexes();
    QFrame::changeEvent(event);
}

void YvToolListView::OnButtonClicked()
{
    // A slot of SignalCurrentIndexChanged() may delete this list, after which it must not emit
    // anything.
    const QPointer<QObject> alive = this;
    // Taken before any slot runs, so both signals carry the same index even if a slot inserts or
    // removes items.
    const int index = m_d->m_buttons.indexOf(qobject_cast<CToolListViewButton*>(sender()));
    SetCurrentIndex(index);
    if (alive)
        emit SignalClickedItem(index);
}

} // namespace YVGUI

#include "moc_YvToolListView.cpp"
