/*
 * Checks how YvBaseViewItemDelegate paints an item and how it answers tool tips and hovering.
 * Fixture shows a list of two items, and its helpers either call the delegate directly, with an
 * option and state of the test's choice, or send events through the view. Painting goes to an
 * image with a blue ground, so blue at a spot means that the delegate left it alone.
 */
#include "ViewTestSupport.h"

#include <YvGui/views/delegates/YvBaseViewItemDelegate.h>

#include <QPainter>
#include <QStandardItemModel>

using namespace YVGUI;
using Roles = struTreeViewData;

namespace {

// The view is declared last and so destroyed first, while the model and delegate it uses still
// exist.
struct Fixture
{
    Fixture()
    {
        model.appendRow(item);
        model.appendRow(new QStandardItem("Lobby"));
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        Test::Show(view);
    }

    QPoint Center(int row) const { return view.visualRect(model.index(row, 0)).center(); }

    /// The first item in \a state, on blue.
    QImage Paint(QStyle::State state) const
    {
        QImage image(120, 32, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        // The option is always enabled, so a disabled look can come only from the item's own data
        // and flags.
        option.state = state | QStyle::State_Enabled;
        QPainter painter(&image);
        delegate.paint(&painter, option, item->index());
        return image;
    }

    void SendHover(QEvent::Type type, int row)
    {
        // Moves the real cursor as well, so that the event and the cursor's position agree.
        QCursor::setPos(view.viewport()->mapToGlobal(Center(row)));
        QStyleOptionViewItem option;
        option.rect = view.visualRect(model.index(row, 0));
        QHoverEvent event(type, Center(row), {});
        delegate.hoverEvent(&event, &view, option, model.index(row, 0));
    }

    QStandardItemModel model;
    QStandardItem* const item = new QStandardItem("Gate");
    YvBaseViewItemDelegate delegate;
    QListView view;
};

} // namespace

class tst_BaseDelegate : public QObject
{
    Q_OBJECT

private slots:
    void fillsDisabledItemsOnlyWithSetColours();
    void drawsInactiveTextFaintly();
    void showsWrappedToolTips();
    void handsToolTipsToHost();
};

void tst_BaseDelegate::fillsDisabledItemsOnlyWithSetColours()
{
    Fixture f;
    // x = 110 is near the right end of the 120 pixel image, clear of the short text, so it shows
    // the fill alone.
    const auto background = [&f](QStyle::State state) { return f.Paint(state).pixelColor(110, 16); };
    // Flags of 0 in this role disable the item for the delegate, while its Qt flags stay enabled.
    f.item->setData(0, Roles::ItemFlagsRole);
    QCOMPARE(background(QStyle::State_Selected), Qt::blue);
    QCOMPARE(background(QStyle::State_MouseOver), Qt::blue);

    f.delegate.SetItemSelectedColor(Qt::red);
    f.delegate.SetItemHoverColor(Qt::green);
    f.delegate.SetHoverItemEnabledColor(Qt::yellow);
    // Selection wins when the item is also hovered.
    QCOMPARE(background(QStyle::State_Selected | QStyle::State_MouseOver), Qt::red);
    QCOMPARE(background(QStyle::State_MouseOver), Qt::green);

    // Without the role the item is enabled again and gets no hover fill, though both hover colours
    // are set. Disabled through Qt's own flag, it takes the third colour, yellow.
    f.item->setData({}, Roles::ItemFlagsRole);
    QCOMPARE(background(QStyle::State_MouseOver), Qt::blue);
    f.item->setEnabled(false);
    QCOMPARE(background(QStyle::State_MouseOver), Qt::yellow);
}

void tst_BaseDelegate::drawsInactiveTextFaintly()
{
    Fixture f;
    const QColor ink = QPalette().color(QPalette::Text);
    QVERIFY(Test::CountPixels(f.Paint({}), ink, 40) > 0);

    f.item->setData(false, Roles::ItemActiveRole);
    QCOMPARE(Test::CountPixels(f.Paint({}), ink, 40), 0);
    // The faint ink lets the ground through, so the text comes out as a bluish mixture instead of
    // the ink.
    QVERIFY(Test::CountPixels(f.Paint({}), QColor(67, 76, 246), 16) > 0);
}

void tst_BaseDelegate::showsWrappedToolTips()
{
    Fixture f;
    const auto toolTip = [&f] { return Test::ToolTipAt(f.view.viewport(), f.Center(0)); };
    QCOMPARE(toolTip(), "Gate");

    // Markup in an item's text has to appear as typed, so the tool tip carries it escaped.
    f.item->setText("<b>Gate</b>");
    QVERIFY(toolTip().contains("&lt;b&gt;"));

    // 210 characters without a line break must be wrapped into three lines or more.
    f.item->setToolTip(QString("camera ").repeated(30));
    QVERIFY(toolTip().count('\n') >= 2);

    f.item->clearData();
    QCOMPARE(toolTip(), "");
}

void tst_BaseDelegate::handsToolTipsToHost()
{
    Fixture f;
    QSignalSpy notices(&f.delegate, &YvBaseViewItemDelegate::SignalShowToolTip);
    f.delegate.setIsSupportVideoThumbnai(true);
    f.SendHover(QEvent::HoverMove, 0);
    Test::ToolTipAt(f.view.viewport(), f.Center(0));
    QCOMPARE(notices.count(), 0);

    // From here the delegate shows no tool tip itself but hands the text to the host in the
    // signal's third argument.
    f.delegate.setToolTipVisible(false);
    Test::ToolTipAt(f.view.viewport(), f.Center(0));
    QCOMPARE(notices.takeFirst().at(2), "Gate");

    // Two moves on one row make a single notice; the three events on row 1 below add two more. The
    // last one carries an empty text, unlike that of the tool tip request.
    f.SendHover(QEvent::HoverMove, 0);
    f.SendHover(QEvent::HoverMove, 0);
    QCOMPARE(notices.count(), 1);
    f.SendHover(QEvent::HoverMove, 1);
    f.SendHover(QEvent::HoverLeave, 1);
    f.SendHover(QEvent::HoverMove, 1);
    QCOMPARE(notices.count(), 3);
    QCOMPARE(notices.last().at(0), f.model.index(1, 0));
    QCOMPARE(notices.last().at(2), "");
}

YVGUI_TEST_MAIN(tst_BaseDelegate)

#include "tst_BaseDelegate.moc"
