#include "ViewTestSupport.h"

#include <YvGui/dialogs/status/YvEmptyPage.h>
#include <YvGui/views/delegates/YvListViewDelegate.h>
#include <YvGui/views/lists/YvListView.h>

#include <QStandardItemModel>

using namespace YVGUI;
using Roles = struTreeViewData;

namespace {

QVariant Image(const QVariant& normal)
{
    return QVariant::fromValue(
        ItemPixmapValue{{ItemPixmapValue::Normal, normal}, {ItemPixmapValue::IconSizeKey, QSize(16, 16)}});
}

QVariant RedImage()
{
    QPixmap red(4, 4);
    red.fill(Qt::red);
    return Image(red);
}

/// A list of one row with the buttons 1 and 3.
struct Fixture
{
    explicit Fixture(int type = YvListViewDelegate::PermanentButtons)
        : delegate(nullptr, YvListViewDelegate::DelegateBtnType_e(type))
    {
        item->setData(Image(":/Style/public/Close-Secondary-n.svg"), Roles::PixmapRole1);
        item->setData(RedImage(), Roles::PixmapRole3);
        model.appendRow(item);
        view.SetModel(&model);
        view.setItemDelegate(&delegate);
        view.resize(300, 200);
        Test::Show(view);
        Test::Hover(view.viewport(), Nowhere());
    }

    static QPoint Nowhere() { return {20, 150}; }

    /// The point of the row that lies \a distance left of its visible right edge.
    QPoint FromRight(int distance) const
    {
        const QRect row = view.visualRect(item->index()) & view.viewport()->rect();
        return {row.right() - distance, row.center().y()};
    }

    int ButtonClickedAt(int distance)
    {
        QSignalSpy clicks(&view, &YvListView::SignalPixmapClicked);
        Test::ClickAt(view.viewport(), FromRight(distance));
        return clicks.isEmpty() ? Roles::NoPixmapRole : clicks.last().at(1).value<Roles::YvItemDataRole>();
    }

    int Pixels(const QColor& color) { return Test::CountPixels(view, color, 0); }

    QStandardItemModel model;
    QStandardItem* const item = new QStandardItem("Gate");
    YvListViewDelegate delegate;
    YvListView view;
};

/// Replaces a slot as a host does, by declaring it again.
class HostDelegate : public YvBaseViewItemDelegate
{
    Q_OBJECT

public slots:
    struTreeViewData::YvItemDataRole mouseEvent(QMouseEvent*, QAbstractItemView*, QStyleOptionViewItem, QModelIndex)
    {
        return Roles::PixmapRole5;
    }
};

} // namespace

class tst_ListView : public QObject
{
    Q_OBJECT

private slots:
    void hitsButtons_data();
    void hitsButtons();
    void callsHostSlotsByName();
    void showsHoverButtonsOnRowInHand();
    void paintsButtonsOfWideRowWhereTheyAreHit();
    void followsPressAndRelease();
    void setsCursorAndToolTips();
    void emptyPageFollowsRows();
    void emptyPageIsHostsOwn();
    void keysPassOverTheListUnderItsEmptyPage();
};

void tst_ListView::hitsButtons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("role");

    const auto row = [](int type, int distance, int role) {
        QTest::addRow("type %d at %d", type, distance) << type << distance << role;
    };
    row(0, 0, Roles::NoPixmapRole);
    row(0, 1, Roles::PixmapRole3);
    row(0, 32, Roles::PixmapRole3);
    row(0, 36, Roles::NoPixmapRole);
    row(0, 41, Roles::PixmapRole1);
    row(0, 72, Roles::PixmapRole1);
    row(0, 73, Roles::NoPixmapRole);
    row(1, 4, Roles::NoPixmapRole);
    row(1, 28, Roles::PixmapRole3);
    row(1, 29, Roles::PixmapRole1);
    row(2, 16, Roles::NoPixmapRole);
}

void tst_ListView::hitsButtons()
{
    QFETCH(int, type);
    QFETCH(int, distance);

    Fixture f(type);
    QTEST(f.ButtonClickedAt(distance), "role");
    f.item->setData(false, Roles::ItemButtonsVisibleRole);
    QCOMPARE(f.ButtonClickedAt(distance), Roles::NoPixmapRole);
}

void tst_ListView::callsHostSlotsByName()
{
    HostDelegate delegate;
    Fixture f;
    f.view.setItemDelegate(&delegate);
    QCOMPARE(f.ButtonClickedAt(200), Roles::PixmapRole5);
    f.view.setEnabled(false);
    QCOMPARE(f.ButtonClickedAt(200), Roles::NoPixmapRole);
}

void tst_ListView::showsHoverButtonsOnRowInHand()
{
    Fixture f(YvListViewDelegate::HoverButtons);
    f.item->setData("Remove", Roles::PixmapToolTipRole3);
    QCOMPARE(f.Pixels(Qt::red), 0);

    Test::Hover(f.view.viewport(), f.FromRight(16));
    QCOMPARE(f.Pixels(Qt::red), 16 * 16);
    QCOMPARE(f.view.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(Test::ToolTipAt(f.view.viewport(), f.FromRight(16)), "Remove");

    f.delegate.ShowBtnByHover(false);
    QCOMPARE(f.Pixels(Qt::red), 0);
    f.view.setCurrentIndex(f.item->index());
    QCOMPARE(f.Pixels(Qt::red), 16 * 16);
}

void tst_ListView::paintsButtonsOfWideRowWhereTheyAreHit()
{
    Fixture f;
    f.item->setSizeHint({900, 32});
    f.view.doItemsLayout();
    QCOMPARE(f.view.viewport()->grab().toImage().pixelColor(f.FromRight(16)), Qt::red);
    QCOMPARE(f.ButtonClickedAt(16), Roles::PixmapRole3);
}

void tst_ListView::followsPressAndRelease()
{
    constexpr int kMostOfAButton = 500;
    Fixture f;
    const auto shows = [&f](const char* token) { return f.Pixels(Test::Token(token)) > kMostOfAButton; };
    QWidget* viewport = f.view.viewport();

    Test::Hover(viewport, f.FromRight(16));
    QVERIFY(shows("neutral-bg-2-hover"));
    QTest::mousePress(viewport, Qt::LeftButton, {}, f.FromRight(16));
    QVERIFY(shows("neutral-bg-2-active"));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, f.Nowhere());
    QVERIFY(shows("neutral-bg-2-hover"));

    Test::Hover(viewport, f.FromRight(56));
    QVERIFY(Test::CountPixels(f.view, Test::Token("brand-fg-1-normal"), 24) > 0);
}

void tst_ListView::setsCursorAndToolTips()
{
    Fixture f;
    const auto cursorAt = [&f](int distance) {
        Test::Hover(f.view.viewport(), f.FromRight(distance));
        return f.view.cursor().shape();
    };
    f.item->setData(false, Roles::PixmapEnabledRole3);
    f.item->setData("Play", Roles::PixmapToolTipRole1);

    QCOMPARE(cursorAt(50), Qt::PointingHandCursor);
    QCOMPARE(cursorAt(16), Qt::ArrowCursor);
    QCOMPARE(f.ButtonClickedAt(16), Roles::PixmapRole3);
    QCOMPARE(cursorAt(200), Qt::ArrowCursor);
    f.item->setData(false, Roles::HandCursorRole);
    QCOMPARE(cursorAt(201), Qt::PointingHandCursor);

    QCOMPARE(Test::ToolTipAt(f.view.viewport(), f.FromRight(50)), "Play");
    QCOMPARE(Test::ToolTipAt(f.view.viewport(), f.FromRight(16)), "Gate");
}

void tst_ListView::emptyPageFollowsRows()
{
    QStandardItemModel empty;
    Fixture f;
    auto* page = new YvEmptyPage(&f.view);
    f.view.SetEmptyPage(page);
    QVERIFY(!page->isVisible());

    f.model.removeRow(0);
    QVERIFY(page->isVisible());
    QCOMPARE(page->size(), f.view.size());
    f.model.appendRow(new QStandardItem("Lobby"));
    QVERIFY(!page->isVisible());

    f.view.SetModel(&empty);
    QVERIFY(page->isVisible());
    f.view.SetModel(&f.model);
    QVERIFY(!page->isVisible());
    f.model.clear();
    QVERIFY(page->isVisible());

    f.view.resize(400, 350);
    QTRY_COMPARE(page->size(), QSize(400, 350));
}

void tst_ListView::emptyPageIsHostsOwn()
{
    Fixture f;
    auto* first = new YvEmptyPage(&f.view);
    auto* second = new YvEmptyPage(&f.view);
    QSignalSpy clicks(&f.view, &YvListView::SignalBtnClicked);
    for (YvEmptyPage* page : {first, second, second})
        f.view.SetEmptyPage(page);
    emit first->SignalBtnClicked();
    emit second->SignalBtnClicked();
    QCOMPARE(clicks.count(), 1);

    delete second;
    f.model.clear();
    f.view.resize(400, 350);
    QVERIFY(!first->isVisible());
}

void tst_ListView::keysPassOverTheListUnderItsEmptyPage()
{
    Fixture f;
    f.view.setFocusPolicy(Qt::TabFocus);
    auto* page = new YvEmptyPage(&f.view);
    f.view.SetEmptyPage(page);
    QCOMPARE(f.view.focusPolicy(), Qt::TabFocus);

    f.model.removeRow(0);
    QCOMPARE(f.view.focusPolicy(), Qt::NoFocus);
    f.model.clear();
    QCOMPARE(f.view.focusPolicy(), Qt::NoFocus);
    f.model.appendRow(new QStandardItem("Lobby"));
    QCOMPARE(f.view.focusPolicy(), Qt::TabFocus);

    f.model.clear();
    f.view.SetEmptyPage(nullptr);
    QCOMPARE(f.view.focusPolicy(), Qt::TabFocus);
}

YVGUI_TEST_MAIN(tst_ListView)

#include "tst_ListView.moc"
