#include "TestSupport.h"

#include <YvGui/views/model/YvSortFilterProxyModel.h>
#include <YvGui/views/model/YvStandardItemModel.h>

#include <QAbstractItemModelTester>

using namespace YVGUI;
using Roles = struTreeViewData;
using Proxy = YvSortFilterProxyModel;

class tst_ItemModels : public QObject
{
    Q_OBJECT

private slots:
    void mapsReads();
    void itemsAnswerFromOverrides();
    void disabledLookLeavesFlags();
    void valuesTravelInVariants();
    void filters_data();
    void filters();
    void modeCountsFromNextRun();
};

void tst_ItemModels::mapsReads()
{
    YvStandardItemModel model;
    QAbstractItemModelTester tester(&model);
    auto* site = new CStandardItem("site");
    model.appendRow(site);
    site->appendRow({new CStandardItem("a"), new CStandardItem("b"), new CStandardItem("c")});
    const auto read = [site](int column, int role) { return site->child(0, column)->index().data(role); };

    model.AddKeyMapping(-1, Qt::ToolTipRole, 1, Qt::DisplayRole);
    model.AddKeyMapping(0, Qt::ToolTipRole, 0, Qt::DisplayRole);
    model.AddKeyMapping(0, Qt::ToolTipRole, 1, Qt::DisplayRole);
    model.AddKeyMapping(-1, Qt::ToolTipRole, 2, Qt::DisplayRole);
    QCOMPARE(read(0, Qt::ToolTipRole), "a");
    QCOMPARE(read(1, Qt::ToolTipRole), "c");

    model.AddKeyMapping(2, Qt::DisplayRole, 7, Qt::DisplayRole);
    QCOMPARE(read(2, Qt::DisplayRole), QVariant());
    QCOMPARE(read(2, Qt::EditRole), "c");
    QCOMPARE(read(1, Qt::ToolTipRole), "c");
}

void tst_ItemModels::itemsAnswerFromOverrides()
{
    YvStandardItemModel model;
    model.insertColumn(0);
    model.insertRow(0);
    const QModelIndex index = model.index(0, 0);
    model.setData(index, "stored");
    auto* item = dynamic_cast<CStandardItem*>(model.item(0));
    QVERIFY(item);

    item->SetItemData({{Roles::DisplayOverrideRole, "shown"}, {Roles::DecorationOverrideRole, QColor(Qt::red)}});
    QCOMPARE(index.data(), "shown");
    QCOMPARE(index.data(Qt::EditRole), "stored");
    QCOMPARE(index.data(Qt::DecorationRole), QColor(Qt::red));
    QCOMPARE(std::unique_ptr<QStandardItem>(item->clone())->text(), "shown");
}

void tst_ItemModels::disabledLookLeavesFlags()
{
    CStandardItem item("camera");
    item.setForeground(Qt::red);
    item.SetEnabled(false);
    QCOMPARE(item.data(Roles::ItemFlagsRole), 0);
    QCOMPARE(item.foreground(), QPalette().brush(QPalette::Disabled, QPalette::WindowText));
    QVERIFY(item.isEnabled());

    item.setData(int(Qt::ItemIsSelectable), Roles::ItemFlagsRole);
    item.SetEnabled(true);
    QCOMPARE(item.data(Roles::ItemFlagsRole), int(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    QCOMPARE(item.foreground().color(), Qt::red);
}

void tst_ItemModels::valuesTravelInVariants()
{
    QCOMPARE(QVariant::fromValue(ItemPixmapValue()).typeName(), "YVGUI::ItemPixmapValue");
    QCOMPARE(QVariant::fromValue(QList<YvVariantMap>()).typeName(), "QList<YVGUI::YvVariantMap>");
    QVERIFY(QVariant(QPixmap(4, 4)).value<ItemPixmapValue>().isEmpty());
    QCOMPARE(QMetaType::type("struTreeViewData::YvItemDataRole"), qMetaTypeId<Roles::YvItemDataRole>());
}

void tst_ItemModels::filters_data()
{
    QTest::addColumn<int>("filterMode");
    QTest::addColumn<int>("matchMode");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("keptRows");

    const auto row = [](const char* name, int filter, int match, int column, const char* pattern, const char* kept) {
        QTest::newRow(name) << filter << match << column << pattern << kept;
    };
    row("expression", Proxy::FilterInclude, Proxy::MatchContains, 0, "^Gate", "03");
    row("exclude", Proxy::FilterExclude, Proxy::MatchContains, 0, "^Gate", "123");
    row("exact", Proxy::FilterInclude, Proxy::MatchExact, 0, "Gate north", "03");
    row("exact minds case", Proxy::FilterInclude, Proxy::MatchExact, 0, "gate north", "3");
    row("any case", Proxy::FilterInclude, Proxy::MatchIgnoreCase, 0, "GATE", "013");
    row("literal dot", Proxy::FilterInclude, Proxy::MatchIgnoreCase, 0, ".", "23");
    row("keywords", Proxy::FilterKeywords, Proxy::MatchExact, 0, "north  Gate", "03");
    row("only spaces", Proxy::FilterKeywords, Proxy::MatchContains, 0, "  ", "3");
    row("empty text", Proxy::FilterExclude, Proxy::MatchContains, 0, "", "0123");
    row("unknown filter", 0, Proxy::MatchContains, 0, "zzz", "0123");
    row("unknown match", Proxy::FilterInclude, 9, 0, "Gate", "3");
    row("any column", Proxy::FilterInclude, Proxy::MatchContains, -1, "Gate", "02");
    row("no column", Proxy::FilterExclude, Proxy::MatchContains, -1, "Gate", "13");
}

void tst_ItemModels::filters()
{
    QFETCH(int, filterMode);
    QFETCH(int, matchMode);
    QFETCH(int, column);
    QFETCH(QString, pattern);

    // The last row has no values.
    QStandardItemModel source(4, 2);
    source.setItem(0, 0, new QStandardItem("Gate north"));
    source.setItem(1, 0, new QStandardItem("north gate"));
    source.setItem(2, 0, new QStandardItem("Hall 1.2"));
    source.setItem(2, 1, new QStandardItem("Gatehouse"));

    Proxy proxy;
    proxy.setSourceModel(&source);
    QAbstractItemModelTester tester(&proxy);
    proxy.SetFilterMode(Proxy::FilterMode(filterMode));
    proxy.SetMatchMode(Proxy::MatchMode(matchMode));
    proxy.setFilterKeyColumn(column);
    proxy.setFilterRegExp(pattern);

    QString kept;
    for (int row = 0; row < proxy.rowCount(); ++row)
        kept += QString::number(proxy.mapToSource(proxy.index(row, 0)).row());
    QTEST(kept, "keptRows");
}

void tst_ItemModels::modeCountsFromNextRun()
{
    QStandardItemModel source;
    source.appendRow(new QStandardItem("Gate"));
    Proxy proxy;
    proxy.setSourceModel(&source);
    proxy.setFilterFixedString("Gate");
    QCOMPARE(proxy.rowCount(), 1);

    proxy.SetFilterMode(Proxy::FilterExclude);
    QCOMPARE(proxy.rowCount(), 1);
    proxy.setFilterFixedString("Gate");
    QCOMPARE(proxy.rowCount(), 0);
}

YVGUI_TEST_MAIN(tst_ItemModels)

#include "tst_ItemModels.moc"
