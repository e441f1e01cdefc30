/*
 * Checks how two table delegates lay out, paint and hit-test the pictures in a cell. Geometry
 * derives from a delegate to call its layout functions directly on a model with one cell, without
 * a table. Its expected numbers follow from a cell of x 100 to 299 and y 40 to 79, a space of 6
 * and a margin of 10. The later tests show a whole table, send it mouse events and count the
 * pixels of a colour in a grab of cell 0,2. Some sizes and frames depend on the skin, so those
 * tests ask for the style first.
 */
#include "TableTestSupport.h"

#include <YvGui/views/tables/YvTableViewItemDelegateSvg.h>

using namespace YVGUI;
using namespace Test;

namespace {

using Value = ItemPixmapValue;

/// Opens up the geometry of a delegate, with a space of 6 and a margin of 10.
template<typename Delegate>
struct Geometry : Delegate
{
    Geometry()
    {
        this->SetPixmapSpace(6);
        this->SetPixmapMargin(10);
        option.rect = {100, 40, 200, 40};
    }

    QRect Of(int role, Qt::Alignment alignment) const
    {
        // The functions called here and below are reached through the base class, and this-> is
        // needed because that base depends on the template parameter.
        return this->GetItemPixmapRect(Roles::YvItemDataRole(role), option, model.index(0, 0), alignment);
    }
    QRect Strip(Qt::Alignment alignment) const
    {
        return this->GetAllItemPixmapRect(option, model.index(0, 0), alignment);
    }
    int HitAt(const QPoint& position) const { return this->CheckMouse(position, option, model.index(0, 0)); }
    void Set(int role, const QVariant& value) { model.setData(model.index(0, 0), value, role); }

    QStandardItemModel model{1, 1};
    QStyleOptionViewItem option;
};

QVariant PixmapSlot(const QSize& size = {16, 16})
{
    // The value maps a state to its picture and also holds the size of the icon under IconSizeKey.
    // Just the normal picture is given here.
    return QVariant::fromValue(Value{{Value::Normal, Swatch(Qt::red, size)}, {Value::IconSizeKey, size}});
}

bool IsRu()
{
    return YvStyleConfigMgr::Instance().IsRuStyleType();
}

QImage CellImage(const TableWindow& t)
{
    return t.table->viewport()->grab(t.Cell(0, 2)).toImage();
}

/// A point of the first slot of either delegate, in every skin.
QPoint FirstSlot(const TableWindow& t)
{
    // 22 pixels in and 20 down lies within the slot whether it is 20 or 32 pixels wide, and
    // whether it begins at a margin or a space.
    return t.Cell(0, 2).topLeft() + QPoint(22, 20);
}

} // namespace

class tst_TableDelegates : public QObject
{
    Q_OBJECT

private slots:
    void plainLayouts_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("second");
        QTest::addColumn<QPoint>("lefts");
        // The point holds two left edges, x for PixmapRole1 and y for the second role. The first
        // slot begins at 100 + 6 = 106 and its last pixel is 145, so the next begins at 145 + 6 =
        // 151. Left wins when both directions are set.
        QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignRight) << 437 << QPoint(106, 151);
        QTest::newRow("right") << int(Qt::AlignRight) << 437 << QPoint(207, 252);
        // Both slots lie 4 pixels further left than in the row above, still 45 apart.
        QTest::newRow("right, later slot") << int(Qt::AlignRight | Qt::AlignVCenter) << 441 << QPoint(203, 248);
        QTest::newRow("centred") << int(Qt::AlignHCenter) << 438 << QPoint(147, 192);
    }

    void plainLayouts()
    {
        QFETCH(int, alignment);
        QFETCH(int, second);
        QFETCH(QPoint, lefts);
        Geometry<YvTableViewItemDelegate> g;
        g.Set(Roles::PixmapRole1, PixmapSlot());
        g.Set(second, PixmapSlot());
        g.Set(Roles::PixmapAlignmentRole, alignment);

        // A slot is 40 by 32 here, larger than its icon of 16 by 16, and centred in the height of
        // the cell: 40 + (40 - 32) / 2 = 44.
        QCOMPARE(g.Of(Roles::PixmapRole1, Qt::Alignment(alignment)), QRect(lefts.x(), 44, 40, 32));
        QCOMPARE(g.Of(second, Qt::Alignment(alignment)), QRect(lefts.y(), 44, 40, 32));
        // A role without a value has no rectangle.
        QVERIFY(g.Of(Roles::PixmapRole5, Qt::Alignment(alignment)).isNull());
        QCOMPARE(g.HitAt({lefts.y(), 44}), second);
        // The first row of pixels in the slot still hits its role. One pixel higher the result is
        // 354, which is none of the slots.
        QCOMPARE(g.HitAt({lefts.y(), 43}), 354);
    }

    void extraPictureAndValuesWithoutAPixmap()
    {
        Geometry<YvTableViewItemDelegate> g;
        g.Set(Roles::PixmapRole1, "no pixmap value");
        g.Set(Roles::PixmapRole2, PixmapSlot());
        g.Set(Roles::ExtraPixmapRole, PixmapSlot({30, 24}));

        // The text in PixmapRole1 is no picture, yet on the left it still takes up its slot from
        // 106 to 145. The extra picture begins on that last pixel and ends at 174, so PixmapRole2
        // follows at 174 + 6 = 180.
        QCOMPARE(g.Of(Roles::ExtraPixmapRole, Qt::AlignLeft), QRect(145, 40, 30, 24));
        QCOMPARE(g.Of(Roles::PixmapRole2, Qt::AlignLeft).left(), 180);
        // Both the slot and the extra picture cover x 145, and the slot wins. The next pixel
        // belongs to the extra picture alone and gives 360.
        QCOMPARE(g.HitAt({145, 50}), 436);
        QCOMPARE(g.HitAt({146, 50}), 360);
        QVERIFY(g.Of(Roles::PixmapRole1, Qt::AlignRight).isNull());
        QVERIFY(g.Of(Roles::ExtraPixmapRole, Qt::AlignRight).isNull());
        // On the right the strip reaches back 22 pixels from the edge at 299, as much as the
        // icon's 16 and the space of 6. It takes the full height of the cell.
        QCOMPARE(g.Strip(Qt::AlignRight), QRect(QPoint(277, 40), QPoint(299, 79)));
        QVERIFY(g.Strip(Qt::AlignHCenter).isNull());
    }

    void svgLayouts()
    {
        const int side = IsRu() ? 20 : 32;
        const auto slotAt = [side](int x) { return QRect(x, 60 - side / 2, side, side); };
        Geometry<YvTableViewItemDelegateSvg> g;
        // Without any picture the strip is still one pixel wide, not null.
        QCOMPARE(g.Strip(Qt::AlignRight).width(), 1);
        // This value has no IconSizeKey. It gets a slot on the left, but none on the right.
        g.Set(Roles::PixmapRole2, QVariant::fromValue(Value{{Value::Normal, SomeSvg()}}));
        g.Set(Roles::PixmapRole3, SvgSlot());
        g.Set(Roles::ExtraPixmapRole, PixmapSlot());

        // The first slot begins after the margin, at 100 + 10, and the empty PixmapRole1 takes no
        // place before it. With a side of 32 it ends at 141, and the next begins at 141 + 6 = 147,
        // which is 115 + 32.
        QCOMPARE(g.Of(Roles::PixmapRole2, Qt::AlignLeft), slotAt(110));
        QCOMPARE(g.Of(Roles::PixmapRole3, Qt::AlignLeft), slotAt(115 + side));
        // The margin counts on the right as well: with a side of 32 the slot begins at 257 and
        // ends at 288.
        QCOMPARE(g.Of(Roles::PixmapRole3, Qt::AlignRight), slotAt(289 - side));
        QCOMPARE(g.Of(Roles::PixmapRole3, Qt::AlignCenter), slotAt(190 - side / 2));
        QVERIFY(g.Of(Roles::PixmapRole2, Qt::AlignRight).isEmpty());
        QVERIFY(g.Of(Roles::ExtraPixmapRole, Qt::AlignLeft).isEmpty());
        // The side does not enter into this, so the number is the same in every skin.
        QCOMPARE(g.Strip(Qt::AlignRight).left(), 273);
    }

    void svgBadgeFollowsTheText()
    {
        QTreeView view;
        Geometry<YvTableViewItemDelegateSvg> g;
        g.option.widget = &view;
        const auto badge = [&g] { return g.Of(Roles::PixmapRole6, Qt::AlignLeft); };
        QVERIFY(badge().isEmpty());

        // This role takes a bare pixmap and not a map of states. Without text the badge begins at
        // 100 + 10 + 6 = 116.
        g.Set(Roles::PixmapRole6, Swatch(Qt::red));
        QCOMPARE(badge().left(), 116);
        g.Set(Qt::DisplayRole, "Lobby");
        const int afterText = badge().left();
        // The text moves the badge by about its own width. The 4 pixels allow for a measurement
        // that differs a little from horizontalAdvance.
        QVERIFY(qAbs(afterText - 116 - g.option.fontMetrics.horizontalAdvance("Lobby")) <= 4);
        g.Set(Qt::DecorationRole, Swatch(Qt::blue));
        QCOMPARE(badge().left(), afterText + 28);
        QVERIFY(g.Of(Roles::PixmapRole6, Qt::AlignRight).isEmpty());
    }

    void rightAlignedSlotsStayInTheViewport()
    {
        TableWindow t;
        t.Header()->setStretchLastSection(false);
        // The column is wider than the viewport, so its right end is out of sight. The slot has to
        // stand at the right edge of the viewport to be hit 22 pixels from there.
        t.table->setColumnWidth(2, 900);
        t.Set(0, 2, Roles::PixmapRole1, SvgSlot());
        t.Set(0, 2, Roles::PixmapAlignmentRole, int(Qt::AlignRight));
        t.Show();
        QSignalSpy clicked(t.table, &YvTableView::SignalPixmapClicked);
        t.ClickBody({t.table->viewport()->width() - 22, 20});
        QCOMPARE(clicked.count(), 1);
    }

    void rowHeight()
    {
        TableWindow t;
        // The role is set in column 1 and counts for the whole row, so the height is read from
        // column 0. A height of 0 is ignored, and that row is as high as one without the role.
        t.Set(0, 1, Roles::RowHeightRole, 72);
        t.Set(1, 1, Roles::RowHeightRole, 0);
        t.Show();
        QCOMPARE(t.Cell(0, 0).height(), 72);
        QCOMPARE(t.Cell(1, 0).height(), t.Cell(2, 0).height());
    }

    void imageFollowsTheState_data()
    {
        QTest::addColumn<int>("delegate");
        QTest::newRow("plain") << int(YvTableView::ItemDelegateNormal);
        QTest::newRow("svg") << int(YvTableView::ItemDelegateSvg);
    }

    void imageFollowsTheState()
    {
        QFETCH(int, delegate);
        TableWindow t(1, 3, YvTableView::ItemDelegateEnum(delegate));
        t.Set(0, 2, Roles::PixmapRole1,
              QVariant::fromValue(Value{{Value::Normal, Swatch(Qt::red)},
                                        {Value::Hover, Swatch(Qt::green)},
                                        {Value::Pressed, Swatch(Qt::magenta)},
                                        {Value::Disabled, Swatch(Qt::yellow)},
                                        {Value::IconSizeKey, QSize(16, 16)}}));
        t.Show();
        // The count must be exact: 256 pixels mean that the picture of this state is painted
        // whole, unscaled and with nothing over it.
        const auto shows = [&t](Qt::GlobalColor color) { return CountPixels(CellImage(t), color) == 16 * 16; };

        QVERIFY(shows(Qt::red));
        Hover(t.table->viewport(), FirstSlot(t));
        QVERIFY(shows(Qt::green));
        QTest::mousePress(t.table->viewport(), Qt::LeftButton, {}, FirstSlot(t));
        QVERIFY(shows(Qt::magenta));
        QTest::mouseRelease(t.table->viewport(), Qt::LeftButton, {}, FirstSlot(t));
        t.table->setEnabled(false);
        QVERIFY(shows(Qt::yellow));
        // The slot's own role beats the disabled table. The mouse is still over it, so the hover
        // picture is back and not the normal one.
        t.Set(0, 2, Roles::PixmapEnabledRole1, true);
        QVERIFY(shows(Qt::green));
    }

    void svgMakesMissingImages()
    {
        TableWindow t(1);
        // The text and the frame are taken away, so that the pixels counted below come from the
        // picture alone.
        t.Set(0, 2, Qt::DisplayRole, {});
        t.Set(0, 2, Roles::PixmapRole1, SvgSlot());
        t.Set(0, 2, Roles::PixmapFrameRole1, false);
        t.Show();
        const QImage atRest = CellImage(t);
        // The slot has no picture for the disabled state that the test supplies, so the delegate
        // has to paint the SVG in the disabled colour.
        t.Set(0, 2, Roles::PixmapEnabledRole1, false);
        QVERIFY(CellImage(t) != atRest);
        QVERIFY(CountPixels(CellImage(t), Token("neutral-fg-disabled"), 16) > 0);

        // A pixmap cannot be recoloured, and stays.
        t.Set(0, 2, Roles::PixmapRole1, PixmapSlot());
        QCOMPARE(CountPixels(CellImage(t), Qt::red), 16 * 16);
    }

    void svgFrameDependsOnSkinAndRole()
    {
        TableWindow t(1);
        t.Set(0, 2, Qt::DisplayRole, {});
        t.Set(0, 2, Roles::PixmapRole1, PixmapSlot());
        t.Show();
        const auto framed = [&t] { return CountPixels(CellImage(t), Token("neutral-stroke-1-normal"), 2) > 30; };

        // Without the role, just one skin draws a frame. With true, every skin but
        // GuiStyleWhiteBlue does, and false removes it in each.
        QCOMPARE(framed(), StyleType() == GuiStyleKpDustyBlue);
        t.Set(0, 2, Roles::PixmapFrameRole1, true);
        QCOMPARE(framed(), StyleType() != GuiStyleWhiteBlue);
        t.Set(0, 2, Roles::PixmapFrameRole1, false);
        QVERIFY(!framed());
    }

    void toolTipsAndCursor()
    {
        TableWindow t(2);
        t.Set(0, 2, Roles::PixmapRole1, SvgSlot());
        t.Set(1, 0, Roles::HandCursorRole, false);
        t.Show();
        QWidget* viewport = t.table->viewport();
        const auto handAt = [&](const QPoint& position) {
            // The step from one pixel beside makes sure that the mouse moves, even if it is
            // already at this position.
            Hover(viewport, position + QPoint(1, 0));
            Hover(viewport, position);
            return t.table->cursor().shape() == Qt::PointingHandCursor;
        };

        QCOMPARE(ToolTipAt(viewport, FirstSlot(t)), "0,2");
        t.Set(0, 2, Roles::PixmapToolTipRole1, "Live view");
        // The slot's own tip replaces that of the cell, also close to the top edge of the cell.
        QCOMPARE(ToolTipAt(viewport, {FirstSlot(t).x(), 1}), "Live view");

        QVERIFY(handAt(FirstSlot(t)));
        QVERIFY(!handAt(t.Cell(0, 2).center()));
        // The role gives the hand at the centre of a cell without a slot, even with the value
        // false.
        QVERIFY(handAt(t.Cell(1, 0).center()));
        t.Set(0, 2, Roles::PixmapEnabledRole1, false);
        QVERIFY(!handAt(FirstSlot(t)));
    }
};

YVGUI_TEST_MAIN(tst_TableDelegates)
#include "tst_TableDelegates.moc"
