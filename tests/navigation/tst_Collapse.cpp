/*
 * Checks an accordion of items, of which at most one is open, through its height, its headers and
 * its signal. Each test builds a Panel, whose three items have the types 0 to 2, and opens items
 * by clicks on headers or by SetExend(), which takes a type and not an index. The height tells the
 * state: kClosedHeight with all items closed, openHeight with one open. The later tests cover
 * clearing the items and deleting a content from outside.
 */
#include "TestSupport.h"

#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/navigation/containers/YvCollapse.h>

#include <QPointer>

using namespace YVGUI;

namespace {

// Three headers of 44 pixels and 2 more, 134 in all.
constexpr int kClosedHeight = 3 * 44 + 2;

/// Three items, of the types 0 to 2. The last has no content.
struct Panel
{
    Panel()
    {
        window.resize(500, 500);
        collapse.resize(400, 10);
        for (QWidget* content : {first.data(), second.data()})
            content->setFixedHeight(100);
        collapse.AddCollapseItem({QString(80, 'W'), first, 0, {}});
        collapse.AddCollapseItem({"Second", second, 1, {{"Edit", 7, ":/Style/icons/edit.svg"}, {"Delete", 8, {}}}});
        Test::Show(window);
        // Added after the window is shown, unlike the other two, so an item that comes late is
        // covered as well.
        collapse.AddCollapseItem({"Third", nullptr, 2, {}});
    }

    QPushButton* Header(int index) const
    {
        // Only direct children count, which leaves out the option buttons inside the headers.
        // value() gives null for an index out of range, so a cleared panel has no Header(0).
        return collapse.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly).value(index);
    }

    // The window stands before the collapse, so the collapse is destroyed first and takes itself
    // off its parent. In the other order the window would delete a member.
    QWidget window;
    YvCollapse collapse{&window};
    // A QPointer turns null when its widget is deleted, which lets the tests see whether a content
    // still exists.
    QPointer<QWidget> first = new QWidget;
    QPointer<QWidget> second = new QWidget;
    // 134 + 100 = 234 with one content open, or 244 in the style GuiStyleWhiteBlue.
    const int openHeight = kClosedHeight + (Test::StyleType() == GuiStyleWhiteBlue ? 110 : 100);
};

} // namespace

class TestCollapse : public QObject
{
    Q_OBJECT

private slots:
    void opensOneItemAtATime()
    {
        Panel panel;
        QCOMPARE(panel.collapse.height(), kClosedHeight);

        QTest::mouseClick(panel.Header(0), Qt::LeftButton);
        QCOMPARE(panel.first->geometry(), QRect(40, 44, 340, 100));
        QCOMPARE(panel.collapse.height(), panel.openHeight);

        QTest::mouseClick(panel.Header(1), Qt::LeftButton);
        QVERIFY(!panel.first->isVisible() && panel.second->isVisible());
        // The third header fills the last 44 pixels: at an open height of 234 it starts at 190.
        QCOMPARE(panel.Header(2)->geometry(), QRect(0, panel.openHeight - 44, 400, 44));

        QTest::mouseClick(panel.Header(1), Qt::LeftButton);
        QCOMPARE(panel.collapse.height(), kClosedHeight);

        // Type 2 has no content and type 99 no item, yet both close the open one. Calling
        // SetExend(0) twice shows that it opens and does not toggle, unlike a click.
        for (const int typeWithoutContent : {2, 99}) {
            panel.collapse.SetExend(0);
            panel.collapse.SetExend(0);
            QCOMPARE(panel.collapse.height(), panel.openHeight);
            panel.collapse.SetExend(typeWithoutContent);
            QCOMPARE(panel.collapse.height(), kClosedHeight);
        }
    }

    void dressesItsHeaders()
    {
        Panel panel;
        QVERIFY(panel.Header(2)->isVisible());
        QCOMPARE(panel.Header(0)->property("Position"), "First");
        QCOMPARE(panel.Header(1)->property("Position"), "");
        QCOMPARE(panel.Header(2)->property("Position"), "End");
        QCOMPARE(panel.Header(0)->toolTip(), QString(80, 'W'));
        // The text is shortened to fit 400 - 144 = 256 pixels, while the tool tip keeps it whole.
        QVERIFY(panel.Header(0)->fontMetrics().horizontalAdvance(panel.Header(0)->text()) <= 400 - 144);

        const QImage image = panel.window.grab().toImage();
        const int lineY = Test::StyleType() == GuiStyleWhiteBlue ? 42 : 44;
        QCOMPARE(image.pixelColor(300, lineY), Test::Token("neutral-stroke-2-normal"));

        panel.collapse.Clear(true);
        panel.collapse.AddCollapseItem({});
        // Looked up before FlushDeletes(), so the new header must already be the first, and the
        // only one is both first and last.
        QCOMPARE(panel.Header(0)->property("Position"), "FirstAndEnd");
        Test::FlushDeletes();
    }

    void reportsOptionButtonsWithoutOpening()
    {
        Panel panel;
        QSignalSpy clicks(&panel.collapse, &YvCollapse::sgnClickOptButton);
        const auto buttons = panel.Header(1)->findChildren<YvGhostButton*>();
        QCOMPARE(buttons[0]->geometry(), QRect(312, 6, 32, 32));
        QCOMPARE(buttons[1]->geometry(), QRect(356, 6, 32, 32));

        QTest::mouseClick(buttons[1], Qt::LeftButton);
        // The arguments are the item's type, 1, and the option's id, 8. The click must not reach
        // the header beneath, which would open the item.
        QCOMPARE(clicks, QList<QVariantList>({{1, 8}}));
        QCOMPARE(panel.collapse.height(), kClosedHeight);
    }

    void clearKeepsTheHeight()
    {
        for (const bool deleteContents : {false, true}) {
            Panel panel;
            panel.collapse.SetExend(0);
            panel.collapse.Clear(deleteContents);
            // Deferred deletions and pending events are dealt with first, so that the height is
            // compared once nothing more can change it.
            Test::FlushDeletes();
            QCoreApplication::processEvents();
            QVERIFY(!panel.Header(0));
            QCOMPARE(panel.first.isNull(), deleteContents);
            QCOMPARE(panel.collapse.height(), panel.openHeight);
        }
    }

    void forgetsADeletedContent()
    {
        Panel panel;
        panel.collapse.SetExend(0);
        // The host deletes a content while it is open. The collapse has to close, and the calls
        // after it must not touch the deleted widget.
        delete panel.first;
        QTRY_COMPARE(panel.collapse.height(), kClosedHeight);
        panel.collapse.SetExend(0);
        panel.collapse.Clear(true);
        Test::FlushDeletes();
    }
};

YVGUI_TEST_MAIN(TestCollapse)
#include "tst_Collapse.moc"
