/*
 * Checks the plain styled combo box: where its list opens, how it opens and closes over time, what
 * the arrow does, and which colours are drawn. The list does not vanish at the moment it is told
 * to close, so tests wait for it with QTRY_VERIFY, or deliberately act in between. Several tests
 * hide, reopen or delete the box halfway, as those are the moments when a running change could
 * touch the wrong state.
 */
#include "ViewTestSupport.h"

#include <YvGui/views/combos/YvComboBox.h>
#include <YvGui/views/lists/YvListView.h>

#include <QScreen>
#include <QTreeView>

using namespace YVGUI;

namespace {

struct Fixture : Test::ComboWindow<YvComboBox>
{
    // QComboBox makes the first item current when an empty box is filled, so tests start at index
    // 0.
    Fixture() { box->addItems({"A", "B", "C"}); }

    QRect Row(int row) const { return box->view()->visualRect(box->model()->index(row, 0)); }
};

} // namespace

class tst_ComboBox : public QObject
{
    Q_OBJECT

private slots:
    void picksByClicksButNotByWheel();
    void opensAboveNearScreenBottom();
    void centresCurrentItemAmongSeven();
    void arrowClears();
    void keepsItemWhenHiddenUnderPointer();
    void reopensWhileClosing();
    void mayBeDeletedAtAnyMoment();
    void takesOtherViews();
    void hoverKeepsItemSelected();
    void looksFollowSettings();
};

void tst_ComboBox::picksByClicksButNotByWheel()
{
    Fixture f;
    QCOMPARE(f.box->sizeHint().height(), 32);
    Test::ClickAt(f.box, {50, 16});
    QTRY_VERIFY(f.IsListFullyOpen());
    // QRect::bottomLeft() is the last row inside the box, so adding 5 leaves four pixels free: a
    // bottom of 131 puts the list at 136, with 132 to 135 between.
    const QRect below(f.BoxOnScreen().bottomLeft() + QPoint(0, 5), QSize(200, f.ListWindow()->height()));
    QCOMPARE(f.ListWindow()->geometry(), below);
    QVERIFY(f.box->view()->viewport()->rect().contains(f.Row(2)));

    Test::ClickAt(f.box->view()->viewport(), f.Row(1).center());
    QCOMPARE(f.box->currentIndex(), 1);
    // The item is chosen at once, while the list is still on its way out.
    QVERIFY(f.ListWindow()->isVisible());
    QTRY_VERIFY(!f.ListWindow()->isVisible());
    QVERIFY(f.IsListAtRest());

    // Row 1 has a neighbour on either side, so a wheel step in either direction would show as a
    // change.
    Test::Wheel(f.box, {50, 16}, -1);
    QCOMPARE(f.box->currentIndex(), 1);
}

void tst_ComboBox::opensAboveNearScreenBottom()
{
    Fixture f;
    f.window.move(100, f.window.screen()->availableGeometry().bottom() - 80);
    const int edge = f.BoxOnScreen().top() - 5;
    f.Open();
    QCOMPARE(f.ListWindow()->geometry().bottom(), edge);
    QTRY_VERIFY(f.IsListFullyOpen());
    // The lower edge is the same at the start and at the end of opening: the list grows upwards
    // from the box.
    QCOMPARE(f.ListWindow()->geometry().bottom(), edge);

    f.Close();
    QTRY_VERIFY(!f.ListWindow()->isVisible());
    // On closing, the top edge has come down to within 16 pixels of that lower edge.
    QVERIFY(f.ListWindow()->y() > edge - 16);
}

void tst_ComboBox::centresCurrentItemAmongSeven()
{
    Fixture f;
    f.box->addItems(QString("D E F G H I J K L M N O P").split(' '));
    // Sixteen rows with row 8 current: seven fit, so rows 5 to 11 show, three on each side.
    f.box->setCurrentIndex(8);
    f.Open();
    QTRY_VERIFY(f.IsListFullyOpen());
    const QRect viewport = f.box->view()->viewport()->rect();
    QVERIFY(viewport.contains(f.Row(5)) && viewport.contains(f.Row(11)));
    QVERIFY(!viewport.contains(f.Row(4)) && !viewport.contains(f.Row(12)));
}

void tst_ComboBox::arrowClears()
{
    Fixture f;
    Test::ClickAt(f.box, f.Arrow());
    QCOMPARE(f.box->currentIndex(), 0);
    QCOMPARE(f.box->property("type"), "NoText");
    f.Close();
    QTRY_VERIFY(!f.ListWindow()->isVisible());
    // The pointer has to leave the arrow, so that the next hover arrives there anew with clearing
    // switched on.
    Test::Hover(&f.window, f.Elsewhere());

    f.box->SetClearButtonVisible(true);
    Test::Hover(f.box, f.Arrow());
    QCOMPARE(f.box->property("type"), "HasText");
    Test::ClickAt(f.box, f.Arrow());
    QCOMPARE(f.box->currentIndex(), -1);
    QCOMPARE(f.box->property("type"), "NoText");
    QTRY_VERIFY(f.IsListFullyOpen());

    // With the list open, the first click only clears. The next one finds nothing to clear and
    // closes the list.
    f.box->setCurrentIndex(2);
    Test::ClickAt(f.box, f.Arrow());
    QCOMPARE(f.box->currentIndex(), -1);
    QVERIFY(f.IsListFullyOpen());
    Test::ClickAt(f.box, f.Arrow());
    QTRY_VERIFY(!f.ListWindow()->isVisible());
}

void tst_ComboBox::keepsItemWhenHiddenUnderPointer()
{
    Fixture f;
    f.box->SetClearButtonVisible(true);
    f.Open();
    Test::Hover(f.box, f.Arrow());
    // The pointer is still on the arrow, where a click would clear, but hiding the box must cost
    // it no item.
    f.box->hide();
    QTRY_VERIFY(!f.ListWindow()->isVisible());
    f.box->show();
    f.Close();
    QCOMPARE(f.box->currentIndex(), 0);
}

void tst_ComboBox::reopensWhileClosing()
{
    Fixture f;
    f.Open();
    QTRY_VERIFY(f.IsListFullyOpen());
    const QRect open = f.ListWindow()->geometry();

    // A second request to close and a reopening halfway must not make the shrunken list the
    // measure for the next one: it returns to its full rectangle.
    f.Close();
    f.Close();
    f.Open();
    QTRY_VERIFY(f.IsListFullyOpen());
    QCOMPARE(f.ListWindow()->geometry(), open);
}

void tst_ComboBox::mayBeDeletedAtAnyMoment()
{
    for (const bool closing : {false, true}) {
        Fixture f;
        f.Open();
        if (closing)
            f.Close();
        delete f.box;
        QVERIFY(!QApplication::activePopupWidget());
    }

    Fixture f;
    f.box->SetClearButtonVisible(true);
    Test::Hover(f.box, f.Arrow());
    // Opening with the pointer on the arrow clears the item, so the box is marked for deletion in
    // the middle of its own opening.
    connect(f.box, &QComboBox::currentTextChanged, f.box, &QObject::deleteLater);
    const QPointer<QWidget> list = f.ListWindow();
    f.Open();
    QTRY_VERIFY(!list);
}

void tst_ComboBox::takesOtherViews()
{
    Fixture f;
    auto* shadowed = new YvListView;
    // Lives on the stack, so the box must not adopt it: the second SetView leaves the first view
    // in place.
    YvListView ignored;
    f.box->SetView(shadowed);
    f.box->SetView(&ignored);
    QCOMPARE(f.box->view(), shadowed);
    QCOMPARE(shadowed->parentWidget()->objectName(), "m_pLbShadow");
    f.Open();
    QTRY_VERIFY(f.IsListFullyOpen());
    QCOMPARE(shadowed->size(), f.ListWindow()->size());
    f.Close();
    QTRY_VERIFY(!f.ListWindow()->isVisible());

    f.box->SetListView(new QTreeView);
    // The shadow widget is removed by a deferred delete, which has to run before the search.
    Test::FlushDeletes();
    QVERIFY(!f.box->findChild<QWidget*>("m_pLbShadow"));
    f.Open();
    QCOMPARE(f.ListWindow()->y(), f.BoxOnScreen().bottom() + 5);
    f.Close();
    // With this view there is no gradual closing, so the check does not wait.
    QVERIFY(!f.ListWindow()->isVisible());
}

void tst_ComboBox::hoverKeepsItemSelected()
{
    for (const bool fixed : {true, false}) {
        Fixture f;
        auto* list = new YvListView;
        f.box->SetListView(list);
        f.box->SetViewSelectFixed(fixed);
        list->setCurrentIndex(f.box->model()->index(2, 0));

        QHoverEvent hover(QEvent::HoverMove, {5, 5}, {});
        QCoreApplication::sendEvent(list, &hover);
        // The flag decides whether hovering moves the current row to row 0 or leaves it at 2; the
        // hovered row is selected in both cases.
        QCOMPARE(list->currentIndex().row(), fixed ? 0 : 2);
        QVERIFY(list->selectionModel()->isRowSelected(0));
    }
}

void tst_ComboBox::looksFollowSettings()
{
    Fixture f;
    const auto shows = [&f](const char* token) { return Test::CountPixels(*f.box, Test::Token(token), 4) > 4; };
    f.box->setPlaceholderText("||||||||||||||||||||");
    // Item and placeholder have the same text, so only the colour tells which of them is drawn.
    f.box->setItemText(0, f.box->placeholderText());
    QVERIFY(shows("neutral-fg-2-normal"));
    f.box->SetReadOnly(true);
    QVERIFY(!f.box->isEnabled());
    QVERIFY(shows("neutral-fg-2-normal"));
    f.box->SetReadOnly(false);

    f.box->setCurrentIndex(-1);
    QCOMPARE(f.box->GetPlaceholderTextColor(), Test::Token("neutral-fg-5-normal"));
    QVERIFY(!shows("neutral-fg-2-normal"));
    f.box->SetPlaceholderTextColor(Qt::red);
    QVERIFY(Test::CountPixels(*f.box, Qt::red, 60) > 0);

    // Samples the top border halfway along, away from the corners.
    const auto edge = [&f] { return f.box->grab().toImage().pixelColor(100, 0); };
    QCOMPARE(edge(), Test::Token("neutral-stroke-1-normal"));
    f.box->SetDisplayBorder(false);
    QVERIFY(edge() != Test::Token("neutral-stroke-1-normal"));
}

YVGUI_TEST_MAIN(tst_ComboBox)

#include "tst_ComboBox.moc"
