/*
 * Checks how a tree view keeps check boxes consistent between parents and children, reports
 * expansion, and paints branches and selection. Each test builds its own small site, changes items
 * directly or through the view, and reads the result back as a compact string, a number or a pixel
 * count. The propagation runs only while the model is set on the view, so the check state tests
 * need the tree even where it is never shown.
 */
#include "ViewTestSupport.h"

#include <YvGui/views/model/YvStandardItemModel.h>
#include <YvGui/views/tables/YvTreeView.h>

#include <QPainter>

using namespace YVGUI;
using namespace Test;

namespace {

// The state is set before the row is attached, so the insertion itself already carries it. The
// parent takes ownership of the new item.
QStandardItem* Append(QStandardItem* parent, Qt::CheckState state = Qt::Unchecked)
{
    auto* item = new CStandardItem("item");
    item->setCheckable(true);
    item->setCheckState(state);
    parent->appendRow(item);
    return item;
}

/// The check states from \a item down, such as "1(2 0)".
QString States(const QStandardItem* item)
{
    QStringList children;
    for (int row = 0; row < item->rowCount(); ++row)
        children.append(States(item->child(row)));
    // Digits are Qt::CheckState values: 0 unchecked, 1 partly checked, 2 checked. A leaf has no
    // parentheses.
    return QString::number(item->checkState()) + (children.isEmpty() ? "" : "(" + children.join(' ') + ")");
}

/// Keeps the check state of the items that are not enabled.
struct RefusingModel : YvStandardItemModel
{
    // Only writes made through the model come here. QStandardItem::setCheckState changes the item
    // directly, so a test can still set a disabled item itself.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        return itemFromIndex(index)->isEnabled() && YvStandardItemModel::setData(index, value, role);
    }
};

/// A site with two buildings of two cameras each.
struct Site
{
    Site()
    {
        for (QStandardItem* building : {first, second}) {
            Append(building);
            Append(building);
        }
        tree.setModel(&model);
    }

    // Declaration order matters: each item is appended to one initialized above it, and the tree
    // is destroyed before the model it shows.
    RefusingModel model;
    QStandardItem* const top = Append(model.invisibleRootItem());
    QStandardItem* const first = Append(top);
    QStandardItem* const second = Append(top);
    YvTreeView tree;
};

} // namespace

class tst_TreeView : public QObject
{
    Q_OBJECT

private slots:
    void checksTravelDownAndUp()
    {
        Site s;
        // An invalid index expands the whole tree. Without this the building's row would have no
        // visual rectangle to click.
        s.tree.ExpandAll({});
        Show(s.tree);
        const QRect row = s.tree.visualRect(s.first->index());
        ClickAt(s.tree.viewport(), {row.left() + 12, row.center().y()});
        QCOMPARE(States(s.top), "1(2(2 2) 0(0 0))");

        s.second->child(0)->setCheckState(Qt::Checked);
        QCOMPARE(States(s.top), "1(2(2 2) 1(2 0))");
        s.second->child(1)->setCheckState(Qt::Checked);
        QCOMPARE(States(s.top), "2(2(2 2) 2(2 2))");
        s.first->child(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(States(s.top), "1(1(0 2) 2(2 2))");
        s.second->setCheckState(Qt::Unchecked);
        s.first->child(1)->setCheckState(Qt::Unchecked);
        QCOMPARE(States(s.top), "0(0(0 0) 0(0 0))");

        s.tree.SetAutoChangeCheckbox(false);
        // With propagation off, the press still checks the building itself, but its cameras and
        // the site stay at 0.
        QVERIFY(QMetaObject::invokeMethod(&s.tree, "OnSectionPressed", Q_ARG(QModelIndex, s.first->index())));
        QCOMPARE(States(s.top), "0(2(0 0) 0(0 0))");
    }

    void parentsFollowInsertionsAndRemovals()
    {
        Site s;
        s.first->child(0)->setCheckState(Qt::Checked);
        s.top->removeRow(1);
        QCOMPARE(States(s.top), "1(1(2 0))");
        s.first->removeRow(1);
        QCOMPARE(States(s.top), "2(2(2))");
        Append(s.first);
        QCOMPARE(States(s.top), "1(1(2 0))");
        // A parent that loses its last child falls back to unchecked, here from 1 to 0.
        s.first->removeRows(0, 2);
        QCOMPARE(States(s.top), "0(0)");

        // Without a model on the view nothing updates the parents, so the checked camera leaves
        // its building at 0.
        s.tree.setModel(nullptr);
        Append(s.first, Qt::Checked);
        QCOMPARE(States(s.top), "0(0(2))");
    }

    void refusedWriteLeavesTheParentPartlyChecked()
    {
        Site s;
        s.first->child(1)->setEnabled(false);
        // The building is set to 2, one camera follows and the disabled one stays 0, so the
        // building drops back to 1.
        s.first->setCheckState(Qt::Checked);
        QCOMPARE(States(s.top), "1(1(2 0) 0(0 0))");
    }

    void largeFamilyStaysTrueUnderRandomChanges()
    {
        Site s;
        QStandardItem* parent = s.first;
        for (int row = 0; row < 150; ++row)
            Append(parent);

        // The fixed seed makes every run repeat the same steps.
        QRandomGenerator random(7);
        for (int step = 0; step < 4000; ++step) {
            // Long runs towards one state, so that the ends are reached and left again.
            const Qt::CheckState goal = step / 400 % 2 ? Qt::Unchecked : Qt::Checked;
            const int row = random.bounded(parent->rowCount());
            switch (random.bounded(12)) {
            case 0:
                parent->insertRow(row, parent->child(random.bounded(parent->rowCount()))->clone());
                break;
            case 1:
                parent->removeRow(row);
                break;
            // Renaming and sorting move rows without touching check states, so the parent must
            // keep its state.
            case 2:
                parent->child(row)->setText(QString::number(random.generate()));
                parent->sortChildren(0);
                break;
            default:
                // Searches from a random row, wrapping round, for a child not yet at the goal, so
                // the run can reach all checked or all unchecked.
                for (int i = 0; i < parent->rowCount(); ++i) {
                    if (QStandardItem* child = parent->child((row + i) % parent->rowCount());
                        child->checkState() != goal) {
                        child->setCheckState(goal);
                        break;
                    }
                }
            }

            // Dropping the first character removes the parent's own digit: "1(2 0)" gives one
            // checked child.
            const int checked = States(parent).mid(1).count('2');
            QCOMPARE(int(parent->checkState()), checked == 0 ? 0 : checked == parent->rowCount() ? 2 : 1);
        }
    }

    void expandState()
    {
        Site s;
        // Gives -1 where the view reports no state, as for a camera without children; otherwise 0
        // collapsed, 1 mixed, 2 expanded.
        const auto stateOf = [&s](const QStandardItem* item) {
            auto state = YvTreeView::AllCollapsed;
            return s.tree.GetExpandState(state, item->index()) ? int(state) : -1;
        };
        QCOMPARE(stateOf(s.first->child(0)), -1);
        QCOMPARE(stateOf(s.top), 0);
        s.tree.ExpandAll(s.first->index());
        QCOMPARE(stateOf(s.first), 2);
        QCOMPARE(stateOf(s.top), 1);
        s.tree.ExpandAll({});
        QCOMPARE(stateOf(s.top), 2);
        s.tree.collapse(s.second->index());
        QCOMPARE(stateOf(s.top), 1);
        s.tree.CollapseAll(s.top->index());
        QCOMPARE(stateOf(s.top), 0);
    }

    void hostDrawsBranches()
    {
        struct : YvDrawTreeViewBranchesDelegate
        {
            bool draw(QPainter* painter, const QRect& rect, const QModelIndex&) const override
            {
                if (draws)
                    painter->fillRect(rect, Qt::red);
                return draws;
            }
            bool draws = false;
        } hook;

        // Declared after the hook, so the tree that is given its address is destroyed first.
        Site s;
        Show(s.tree);
        const QImage standard = s.tree.grab().toImage();
        s.tree.SetDrawBranchesDelegate(&hook);
        QCOMPARE(s.tree.grab().toImage(), standard);
        hook.draws = true;
        // Only the collapsed top row is visible, so the red area is one indentation wide and one
        // row high.
        QCOMPARE(CountPixels(s.tree, Qt::red), s.tree.indentation() * s.tree.visualRect(s.top->index()).height());
    }

    void selectionLook()
    {
        Site s;
        s.tree.setCurrentIndex(s.top->index());
        Show(s.tree);
        Unhover(&s.tree);
        const auto marked = [&s](const QColor& color) { return CountPixels(s.tree, color, 0) > 1000; };
        QVERIFY(marked(Token("brand-bg-2-normal")));
        s.tree.EnableHighlightSelectedItem(false);
        QVERIFY(!marked(Token("brand-bg-2-normal")));

        s.tree.setProperty("itemSelectedColor", QColor(Qt::green));
        // The cast holds because Append creates every item as a CStandardItem. Highlighting is
        // still off, yet the selected, disabled row must show the green.
        static_cast<CStandardItem*>(s.top)->SetEnabled(false);
        QVERIFY(marked(Qt::green));
    }
};

YVGUI_TEST_MAIN(tst_TreeView)
#include "tst_TreeView.moc"
