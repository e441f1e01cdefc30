#include "TableTestSupport.h"

#include <QSortFilterProxyModel>

using namespace YVGUI;
using namespace Test;

Q_DECLARE_METATYPE(Qt::CheckState)

namespace {

constexpr QPoint kCheckBox(21, 20);

struct CheckTable : TableWindow
{
    explicit CheckTable(int rows = 5)
        : TableWindow(rows)
    {
        SetHeader(0, Qt::CheckStateRole, Qt::Unchecked);
        SetHeader(0, Roles::HeaderCheckColumnRole, true);
        for (int row = 0; row < rows; ++row)
            Check(row, Qt::Unchecked);
    }

    void Check(int row, Qt::CheckState state) { Set(row, 0, Qt::CheckStateRole, state); }
    int Box() const { return model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(); }
    int CheckedRows() const { return model.match(model.index(0, 0), Qt::CheckStateRole, Qt::Checked, -1, {}).size(); }
};

/// The rectangle around the pixels of \a color in the header.
QRect Find(const TableWindow& t, const QColor& color)
{
    const QImage image = t.Header()->grab().toImage();
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

/// Where the title of \a column ends, given the skin's padding.
int TitleEnd(const TableWindow& t, int column)
{
    return t.Header()->sectionViewportPosition(column) + 13
           + t.Header()->fontMetrics().horizontalAdvance(t.model.horizontalHeaderItem(column)->text());
}

} // namespace

class tst_HeaderView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Qt::CheckState>(); }

    void widthsAreKept()
    {
        TableWindow t(1, 4);
        t.SetHeader(0, Qt::DisplayRole, "");
        t.SetHeader(0, Roles::HeaderCheckColumnRole, true);
        t.SetHeader(1, Roles::HeaderMinWidthRole, 120);
        const auto applyWidths = [&t] {
            t.table->setModel(nullptr);
            for (int column = 0; column < 3; ++column)
                t.SetHeader(column, Roles::HeaderWidthRole, 60);
            t.table->setModel(&t.model);
            return t.Widths().mid(0, 3);
        };
        QCOMPARE(applyWidths(), QVector<int>({44, 120, 80}));

        t.Show();
        t.table->setColumnWidth(0, 200);
        t.table->setColumnWidth(1, 200);
        Drag(t.Header()->viewport(), {243, 20}, {130, 20});
        t.table->setColumnWidth(2, 0);
        QTRY_COMPARE(t.Widths().mid(0, 3), QVector<int>({44, 120, 80}));

        t.table->setHeaderHidden(true);
        QCOMPARE(applyWidths(), QVector<int>({60, 60, 60}));
    }

    void negativeSizeHintIsMeasured()
    {
        TableWindow t;
        t.SetHeader(0, Qt::DisplayRole, "A rather long title");
        t.SetHeader(0, Qt::SizeHintRole, QSize(-1, 40));
        struct : YvHeaderView
        {
            using YvHeaderView::sectionSizeFromContents;
            using YvHeaderView::YvHeaderView;
        } header(Qt::Horizontal);
        header.setModel(&t.model);
        const int plain = header.sectionSizeFromContents(0).width();
        QVERIFY(plain > t.Header()->fontMetrics().horizontalAdvance("A rather long title"));
        t.SetHeader(0, Qt::CheckStateRole, Qt::Unchecked);
        QCOMPARE(header.sectionSizeFromContents(0), QSize(plain + 18, 40));
    }

    void checkBoxSetsAndFollowsTheRows()
    {
        CheckTable t;
        t.Show();
        QSignalSpy clicked(t.Header(), &YvHeaderView::SignalHeadClicked);
        QSignalSpy changed(t.Header(), &YvHeaderView::SignalCheckStateChanged);
        QSignalSpy sectionClicked(t.Header(), &QHeaderView::sectionClicked);

        t.ClickHeader(kCheckBox);
        QCOMPARE(clicked.takeFirst().first().value<Qt::CheckState>(), Qt::Checked);
        QCOMPARE(t.CheckedRows(), 5);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(sectionClicked.count(), 0);
        QVERIFY(Find(t, Token("brand-bg-1-normal")).contains(kCheckBox));

        t.Check(0, Qt::Unchecked);
        t.Check(1, Qt::PartiallyChecked);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().first().value<Qt::CheckState>(), Qt::PartiallyChecked);
        t.model.removeRows(0, 2);
        QCOMPARE(t.Box(), 2);

        t.Header()->SetAutoChangeCheckbox(false);
        QTest::mouseClick(t.Header()->viewport(), Qt::LeftButton, {}, kCheckBox);
        QCOMPARE(clicked.takeFirst().first().value<Qt::CheckState>(), Qt::Unchecked);
        QCOMPARE(t.CheckedRows(), 3);
        QTest::mouseClick(t.Header()->viewport(), Qt::LeftButton, {}, {150, 20});
        QCOMPARE(sectionClicked.count(), 1);
    }

    void totalAndSilentChangesInALongTable()
    {
        CheckTable t(200);
        t.SetHeader(0, Roles::HeaderCheckTotalRole, 2);
        t.Check(7, Qt::Checked);
        QCOMPARE(t.Box(), 1);
        t.Check(150, Qt::Checked);
        QCOMPARE(t.Box(), 2);

        QSignalBlocker blocker(t.model);
        t.Check(8, Qt::Checked);
        blocker.unblock();
        t.Check(7, Qt::Unchecked);
        QCOMPARE(t.Box(), 2);
    }

    void checkBoxReachesRowsThatAFilterRemoves()
    {
        CheckTable t;
        QSortFilterProxyModel unchecked;
        unchecked.setSourceModel(&t.model);
        unchecked.setFilterRole(Qt::CheckStateRole);
        unchecked.setFilterFixedString("0");
        t.table->setModel(&unchecked);
        t.Show();
        t.ClickHeader(kCheckBox);
        QCOMPARE(t.CheckedRows(), 5);
    }

    void arrowsAndFilterIcon()
    {
        TableWindow t;
        t.Header()->setDefaultSectionSize(180);
        t.SetHeader(1, Roles::HeaderSortableRole, true);
        t.table->setSortingEnabled(true);
        t.table->sortByColumn(0, Qt::AscendingOrder);
        t.Show();
        const QMap<QByteArray, QColor> colors{
            {"sortNormal", Qt::red},     {"sortNormalHover", Qt::darkRed},   {"sortAscend", Qt::green},
            {"sortDecend", Qt::magenta}, {"sortAscendHover", Qt::darkGreen}, {"filterExpand", Qt::yellow}};
        for (auto entry = colors.begin(); entry != colors.end(); ++entry)
            QVERIFY(t.Header()->setProperty(entry.key(), Swatch(entry.value())));
        const auto after = [&t](int column) { return QRect(TitleEnd(t, column) + 12, 12, 16, 16); };

        QCOMPARE(Find(t, Qt::green), after(0));
        QCOMPARE(Find(t, Qt::red), after(1));
        Hover(t.Header()->viewport(), after(1).center());
        QCOMPARE(Find(t, Qt::darkRed), after(1));
        QVERIFY(Find(t, Token("neutral-bg-1-hover-2")).contains(after(1)));
        t.ClickHeader(after(1).center());
        QCOMPARE(Find(t, Qt::darkGreen), after(1));

        t.table->sortByColumn(0, Qt::DescendingOrder);
        t.Header()->SetFilterCondition({{1, true, false, {}}});
        Hover(&t.window, t.Elsewhere());
        QCOMPARE(Find(t, Qt::magenta), after(0));
        QCOMPARE(Find(t, Qt::yellow), after(1));
        QVERIFY(Find(t, Qt::red).isNull());

        // Beside a check box the title starts further right, and so does its icon.
        t.SetHeader(0, Qt::CheckStateRole, Qt::Unchecked);
        QVERIFY(Find(t, Qt::magenta).left() >= after(0).left() + 16);
    }

    void infoTipShowsOnlyOverItsIcon()
    {
        TableWindow t;
        t.table->setColumnWidth(1, 200);
        t.SetHeader(1, Roles::HeaderInfoTipRole, "More about it");
        t.SetHeader(1, Qt::ToolTipRole, "The host's");
        t.Show();
        const QRect icon = t.model.headerData(1, Qt::Horizontal, Roles::HeaderInfoIconRectRole).toRect();
        QCOMPARE(icon, QRect(TitleEnd(t, 1) + 8, 10, 20, 20));
        const auto tipAt = [&t](const QPoint& position) {
            Hover(t.Header()->viewport(), position);
            return ToolTipAt(t.Header()->viewport(), position);
        };

        QCOMPARE(tipAt({30, 20}), "Title 0");
        QCOMPARE(tipAt(icon.topLeft()), "More about it");
        QCOMPARE(tipAt(icon.center()), "More about it");
        QCOMPARE(tipAt(icon.center() + QPoint(40, 0)), "The host's");
        tipAt(icon.center());
        Hover(&t.window, t.Elsewhere());
        QCOMPARE(t.model.headerData(1, Qt::Horizontal, Qt::ToolTipRole), "The host's");
    }

    void paintingWritesTheInfoRectOnce()
    {
        struct : QStandardItemModel
        {
            bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override
            {
                writes += role == Roles::HeaderInfoIconRectRole;
                return QStandardItemModel::setHeaderData(section, orientation, value, role);
            }
            int writes = 0;
        } model;
        model.setColumnCount(1);
        model.setHeaderData(0, Qt::Horizontal, "tip", Roles::HeaderInfoTipRole);

        TableWindow t;
        t.table->setModel(&model);
        t.Show();
        t.Paint();
        QCOMPARE(model.writes, 1);
    }

    void customIcon()
    {
        TableWindow t;
        t.table->setColumnWidth(1, 200);
        t.table->AddCustomIcon(1, SomeSvg());
        t.Show();
        QSignalSpy iconClicked(t.table, &YvTableView::SignalHeadPixmapClicked);
        QSignalSpy sectionClicked(t.Header(), &QHeaderView::sectionClicked);
        const QPoint icon(TitleEnd(t, 1) + 10, 22);

        const QImage atRest = t.Header()->grab().toImage();
        t.table->SetOperatorCol(1, true);
        QCOMPARE(t.Header()->grab().toImage() != atRest,
                 t.Header()->GetColor(ItemPixmapValue::Pressed) != t.Header()->GetColor(ItemPixmapValue::Normal));

        t.ClickHeader(icon);
        QCOMPARE(iconClicked.takeFirst().first(), 1);
        QCOMPARE(sectionClicked.count(), 0);
        t.table->hideColumn(1);
        t.ClickHeader(icon);
        QCOMPARE(sectionClicked.takeFirst().first(), 2);
        t.table->showColumn(1);
        t.table->DelCustomIcon(1);
        t.ClickHeader(icon);
        QCOMPARE(sectionClicked.takeFirst().first(), 1);
        QCOMPARE(iconClicked.count(), 0);
    }
};

YVGUI_TEST_MAIN(tst_HeaderView)
#include "tst_HeaderView.moc"
