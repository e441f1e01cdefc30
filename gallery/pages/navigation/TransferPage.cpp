/*
 * Builds a page with one transfer box, for which the host keeps both lists. The ticks in the
 * candidate list hold the state: a transfer rebuilds the chosen list from them, and a clear
 * unticks every row and transfers the empty result. After each change UpdateCounts compares the
 * ticked names with the chosen ones to set the counts and the buttons. Searching hides rows and
 * touches nothing else.
 */
#include "Page.h"
#include "pages/SampleScenes.h"

#include <YvGui/navigation/containers/YvTransfer.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/views/lists/YvListWidget.h>
#include <YvGui/views/pickers/YvSearchEdit.h>

#include <QLayout>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr int kMostCameras = 16;
constexpr QMargins kPaneMargins(12, 12, 12, 12);

/// A transfer box with what its host has to supply: the two lists and the moves between them.
class CameraPicker : public YvTransfer
{
public:
    explicit CameraPicker(QWidget* parent);

private:
    void FillLists();
    void Filter(const QString& text);
    void TakeTicked();
    void Clear();
    void UpdateCounts();
    QStringList Ticked() const;

    YvListWidget* const m_candidates = new YvListWidget(this);
    YvListWidget* const m_chosen = new YvListWidget(this);
};

CameraPicker::CameraPicker(QWidget* parent)
    : YvTransfer(parent)
{
    auto* search = new YvSearchEdit(this);
    search->SetImmediatelySearch(true);
    SetTitle("Cameras");
    SetCandidateWidgetMargins(kPaneMargins);
    SetSelectedWidgetMargins(kPaneMargins);
    AddCandidateWidget(search);
    AddCandidateWidget(m_candidates);
    AddSelectedWidget(m_chosen);
    // Comes after the field is added, as the pane's layout is reached through the field's parent.
    search->parentWidget()->layout()->setSpacing(8);

    connect(search, &YvSearchEdit::SignalSearchBtnClicked, this, &CameraPicker::Filter);
    connect(this, &YvTransfer::SignalTransferBtnClicked, this, &CameraPicker::TakeTicked);
    connect(this, &YvTransfer::SignalClearBtnClicked, this, &CameraPicker::Clear);
    // The Kp skin has no transfer button, so there a tick moves the camera at once.
    connect(m_candidates, &QListWidget::itemChanged, this,
            YvStyleConfigMgr::Instance().IsKpStyleType() ? &CameraPicker::TakeTicked : &CameraPicker::UpdateCounts);
    // Filled after the connections, so that the late tick in FillLists reaches the itemChanged
    // slot.
    FillLists();
}

void CameraPicker::FillLists()
{
    for (int camera = 0; camera < kMostCameras; ++camera) {
        auto* item = new QListWidgetItem(QString("%1 %2").arg(SampleSceneName(camera)).arg(camera / kSampleScenes + 1));
        // Set before the item joins the list, so these three ticks send no itemChanged; the
        // TakeTicked below picks them up.
        item->setCheckState(camera < 3 ? Qt::Checked : Qt::Unchecked);
        m_candidates->addItem(item);
    }
    TakeTicked();
    // Ticked after the transfer: four are now ticked and three chosen, which leaves something to
    // transfer. Under the Kp skin this tick moves at once. Needs kMostCameras to be above 4.
    m_candidates->item(4)->setCheckState(Qt::Checked);
}

// A hidden row keeps its tick, so Ticked still returns it and a transfer still moves it.
void CameraPicker::Filter(const QString& text)
{
    for (int row = 0; row < m_candidates->count(); ++row)
        m_candidates->setRowHidden(row, !m_candidates->item(row)->text().contains(text, Qt::CaseInsensitive));
}

void CameraPicker::TakeTicked()
{
    m_chosen->clear();
    m_chosen->addItems(Ticked());
    UpdateCounts();
}

void CameraPicker::Clear()
{
    for (int row = 0; row < m_candidates->count(); ++row)
        m_candidates->item(row)->setCheckState(Qt::Unchecked);
    // Needed for the skins where unticking just updates the counts and leaves the chosen list
    // filled.
    TakeTicked();
}

void CameraPicker::UpdateCounts()
{
    // The ticked cameras of all of them, as "(4/16)". The Kp skin joins the two with a dash, which
    // reads as a range, so there the head gives the number of cameras alone.
    const QStringList ticked = Ticked();
    SetRange(YvStyleConfigMgr::Instance().IsKpStyleType() ? 0 : static_cast<int>(ticked.size()), kMostCameras);
    SetSelectNum(m_chosen->count());
    SetCleanEnabled(m_chosen->count() > 0);

    QStringList chosen;
    for (int row = 0; row < m_chosen->count(); ++row)
        chosen << m_chosen->item(row)->text();
    // Both lists are in candidate order, so they differ exactly when ticks were changed since the
    // last transfer.
    SetTransferBtnProperty(ticked == chosen ? TransferUnEnable : TransferEnable);
}

QStringList CameraPicker::Ticked() const
{
    QStringList names;
    for (int row = 0; row < m_candidates->count(); ++row) {
        const QListWidgetItem* item = m_candidates->item(row);
        if (item->checkState() == Qt::Checked)
            names << item->text();
    }
    return names;
}

void Build(Page& page)
{
    page.AddSection("Cameras of a patrol", "The box is the frame; the lists in it are the host's.")
        ->AddWidget(new CameraPicker(&page));
}

const PageRegistration registration("navigation/transfer", "Transfer box",
                                    "Candidates on the left, the selection on the right.", Build);

} // namespace
