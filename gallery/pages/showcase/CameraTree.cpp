/*
 * Fills a two-level model with groups of cameras and shows it in a tree through a filtering proxy.
 * The search field sets the proxy's filter, and a click on a camera sends its number to the host.
 */
#include "CameraTree.h"

#include "../SampleScenes.h"
#include "Page.h"

#include <YvGui/views/model/YvSortFilterProxyModel.h>
#include <YvGui/views/model/YvStandardItemModel.h>
#include <YvGui/views/pickers/YvSearchEdit.h>
#include <YvGui/views/tables/YvTreeView.h>

#include <QVBoxLayout>

using namespace YVGUI;

namespace Gallery {

namespace {

// Carried by camera rows alone; the click handler tells them from groups by it.
constexpr int kCameraRole = Qt::UserRole + 1000;

// Takes the cameras from firstCamera up to, but not including, firstCamera + count. The group owns
// its rows, and the caller's model takes over the group.
QStandardItem* MakeGroup(const QString& name, int firstCamera, int count)
{
    auto* group = new CStandardItem(QIcon(Icon("folder")), name);
    for (int camera = firstCamera; camera < firstCamera + count; ++camera) {
        auto* item = new CStandardItem(QIcon(Icon("dome")), SampleSceneName(camera));
        item->setData(camera, kCameraRole);
        group->appendRow(item);
    }
    return group;
}

} // namespace

CameraTree::CameraTree(QWidget* parent)
    : QWidget(parent)
{
    auto* cameras = new YvStandardItemModel(this);
    cameras->appendRow(MakeGroup("Head office", 0, kSampleScenes));
    cameras->appendRow(MakeGroup("North depot", kSampleScenes, kSampleScenes));

    auto* found = new YvSortFilterProxyModel(this);
    found->SetMatchMode(YvSortFilterProxyModel::MatchIgnoreCase);
    // Keeps a group whose own name does not match as long as one of its cameras does; otherwise
    // the cameras would vanish with it.
    found->setRecursiveFilteringEnabled(true);
    found->setSourceModel(cameras);

    auto* tree = new YvTreeView(this);
    tree->setModel(found);
    tree->setHeaderHidden(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->expandAll();
    connect(tree, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        // The proxy passes the role through, so its index needs no mapping to the source model.
        if (const QVariant camera = index.data(kCameraRole); camera.isValid())
            emit SignalCameraChosen(camera.toInt());
    });

    auto* search = new YvSearchEdit(this);
    search->SetBackgroundText("Find a camera");
    search->SetPlaceholderTextColor(palette().color(QPalette::PlaceholderText));
    search->SetImmediatelySearch(true);
    connect(search, &YvSearchEdit::SignalSearchBtnClicked, tree, [=](const QString& text) {
        found->setFilterFixedString(text);
        // Groups that the filter brings back come up collapsed, so they are opened again.
        tree->expandAll();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(8);
    layout->addWidget(search);
    layout->addWidget(tree, 1);
}

} // namespace Gallery

#include "moc_CameraTree.cpp"
