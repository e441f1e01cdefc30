// Texts that a host gives a widget, shown on its buttons and menu entries as they are: an "&" is
// a character there, never a mnemonic.

#include "TestSupport.h"

#include <YvGui/controls/dropbuttons/YvDropButton.h>
#include <YvGui/controls/popups/YvMenu.h>
#include <YvGui/controls/popups/YvPopConfirm.h>
#include <YvGui/controls/tags/YvColorTag.h>
#include <YvGui/controls/tags/YvIconTag.h>
#include <YvGui/dialogs/dialog/YvCustomDialog.h>
#include <YvGui/dialogs/dialog/YvMessageBox.h>
#include <YvGui/dialogs/status/YvEmptyPage.h>
#include <YvGui/navigation/containers/YvCollapse.h>
#include <YvGui/navigation/containers/YvOperBarWidget.h>
#include <YvGui/navigation/toolbox/YvCustomToolBox.h>
#include <YvGui/tabs/items/YvImageCard.h>

#include <QAbstractButton>
#include <QMenu>
#include <QVBoxLayout>

using namespace YVGUI;
using namespace Test;

namespace {

// Put on a button as it stands, this would show "RD" and make Alt+D a shortcut. A widget has to
// double the "&" to show it.
const QString kText = QStringLiteral("R&D");

/// What Qt shows of a button's or an action's \a raw text: "&&" is an "&", and an "&" before
/// another character only marks that character.
QString Shown(const QString& raw)
{
    // "R&&D" becomes "R&D": at the first "&" the loop steps on and takes the second. "R&D" becomes
    // "RD". An "&" at the very end has nothing to mark and is kept.
    QString shown;
    for (int i = 0; i < raw.size(); ++i) {
        if (raw.at(i) == QLatin1Char('&') && i + 1 < raw.size())
            ++i;
        shown += raw.at(i);
    }
    return shown;
}

/// The raw texts of every button and menu entry under \a roots.
QStringList RawTexts(const QList<QObject*>& roots)
{
    QStringList texts;
    for (const QObject* root : roots) {
        for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
            texts << button->text();
        // findChildren() looks below the root but not at the root itself, so a root that is a
        // button, or a menu further down, is added by hand.
        if (const auto* button = qobject_cast<const QAbstractButton*>(root))
            texts << button->text();
        QList<QMenu*> menus = root->findChildren<QMenu*>();
        if (auto* menu = qobject_cast<QMenu*>(const_cast<QObject*>(root)))
            menus << menu;
        // Without qAsConst the loop could detach, and so copy, the shared list.
        for (const QMenu* menu : qAsConst(menus)) {
            for (const QAction* action : menu->actions())
                texts << action->text();
        }
    }
    return texts;
}

/// Builds widgets on \a host that show kText, and gives them back.
using Build = std::function<QList<QObject*>(QWidget& host)>;

/// Menus and drop-downs are windows of their own, some without a parent.
QList<QObject*> TopLevelMenus()
{
    // Takes the menus of the whole application, not those of one host, so a menu that outlived its
    // row would be counted in the next. A menu that is also found under a root gives its texts
    // twice, which does no harm to the checks.
    QList<QObject*> menus;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMenu*>(widget))
            menus << widget;
    }
    return menus;
}

} // namespace

// Lets a std::function travel in a QVariant, as a column of test data must.
Q_DECLARE_METATYPE(Build)

class tst_HostTexts : public QObject
{
    Q_OBJECT

private slots:
    // The rows store recipes, not widgets: each lambda captures nothing and runs later, on the
    // host that the test makes for its row.
    void anAmpersandIsShownAndMakesNoMnemonic_data()
    {
        QTest::addColumn<Build>("build");
        QTest::addRow("collapse title") << Build([](QWidget& host) -> QList<QObject*> {
            auto* collapse = new YvCollapse(&host);
            collapse->AddCollapseItem({kText, new QLabel("Budget", &host), 1, {}});
            return {collapse};
        });
        QTest::addRow("drop button item") << Build([](QWidget& host) -> QList<QObject*> {
            auto* button = new YvDropButton(&host);
            button->AddActionItem({1, kText, "rd"});
            return {button};
        });
        // Renaming goes through another setter than adding, and it too must escape the text.
        QTest::addRow("drop button item renamed") << Build([](QWidget& host) -> QList<QObject*> {
            auto* button = new YvDropButton(&host);
            button->AddActionItem({1, "Plain", "rd"});
            button->SetActionItemText(1, kText);
            return {button};
        });
        // Two buttons with the same text in a bar held to 120 pixels, so that the row covers both
        // a button and the entries under More.
        QTest::addRow("operation bar, button and More") << Build([](QWidget& host) -> QList<QObject*> {
            auto* bar = new YvOperBarWidget(&host);
            PushButtonParam param;
            param.objectName = "first";
            param.text = kText;
            bar->AddButton(param);
            param.objectName = "second";
            bar->AddButton(param);
            bar->setFixedWidth(120);
            return {bar};
        });
        QTest::addRow("menu") << Build([](QWidget& host) -> QList<QObject*> {
            auto* menu = new YvMenu(&host);
            menu->AddAction(kText);
            return {menu};
        });
        QTest::addRow("image card menu") << Build([](QWidget& host) -> QList<QObject*> {
            auto* card = new YvImageCard;
            // The card has no parent, so it is tied to the host by hand; otherwise it would live
            // on into the next rows.
            QObject::connect(&host, &QObject::destroyed, [card] { delete card; });
            card->SetMenuShow({{kText, 1}});
            // The card is not handed back, so its entry must be found through TopLevelMenus().
            return {};
        });
        QTest::addRow("pop-confirm buttons") << Build([](QWidget& host) -> QList<QObject*> {
            auto* confirm = new YvPopConfirm(&host);
            confirm->SetOkBtnText(kText);
            confirm->SetCancelBtnText(kText);
            return {confirm};
        });
        QTest::addRow("custom dialog buttons") << Build([](QWidget& host) -> QList<QObject*> {
            auto* dialog = new YvCustomDialog({YvCustomDialog::Ok, YvCustomDialog::Cancel}, &host);
            // Both buttons are named in one call, their flags joined with "|".
            dialog->SetButtonText(YvCustomDialog::Ok | YvCustomDialog::Cancel, kText);
            return {dialog};
        });
        QTest::addRow("message box buttons") << Build([](QWidget& host) -> QList<QObject*> {
            return {new YvMessageBox("Title", "Text", YvMessageBox::Ok | YvMessageBox::Cancel, &host,
                                     YvMessageBox::CloseButtonHint, kText, kText)};
        });
        QTest::addRow("empty page button") << Build([](QWidget& host) -> QList<QObject*> {
            auto* page = new YvEmptyPage(&host);
            page->SetBtnShowText(kText);
            return {page};
        });
        QTest::addRow("tool box header") << Build([](QWidget& host) -> QList<QObject*> {
            auto* box = new YvCustomToolBox(&host);
            box->AddItem(new QLabel("Budget"), "Plain");
            // The second item gets the text on being added, the first by renaming, so both ways
            // are covered.
            box->AddItem(new QLabel("Budget"), kText);
            box->SetItemText(0, kText);
            return {box};
        });
        QTest::addRow("colour tag") << Build(
            [](QWidget& host) -> QList<QObject*> { return {new YvColorTag("#3880ff", kText, &host)}; });
        QTest::addRow("icon tag") << Build([](QWidget& host) -> QList<QObject*> {
            // One tag gets its text from the constructor, the other from SetTagIcon().
            auto* tag = new YvIconTag(kText, &host);
            auto* other = new YvIconTag(&host);
            other->SetTagIcon(QIcon(), kText);
            return {tag, other};
        });
    }

    // Builds one row's widgets, shows the host, and then judges the raw texts twice: none may hold
    // a mnemonic, and at least one must read "R&D" to the user.
    void anAmpersandIsShownAndMakesNoMnemonic()
    {
        QFETCH(Build, build);
        QWidget host;
        host.resize(600, 400);
        auto* layout = new QVBoxLayout(&host);
        const QList<QObject*> roots = build(host);
        for (QObject* root : roots) {
            // Dialogs and menus are windows of their own and stay out of the host's layout.
            if (auto* widget = qobject_cast<QWidget*>(root); widget && !widget->isWindow())
                layout->addWidget(widget);
        }
        Show(host);

        // Read after Show(), once the layout has given the widgets their sizes.
        const QStringList raw = RawTexts(roots + TopLevelMenus());
        QStringList shown;
        for (const QString& text : raw) {
            // For "R&D" mnemonic() gives Alt+D, for "R&&D" an empty sequence.
            QVERIFY2(QKeySequence::mnemonic(text).isEmpty(), qPrintable(text));
            shown << Shown(text);
        }
        // The loop alone would also pass if a widget dropped the "&" or showed no text.
        QVERIFY2(shown.contains(kText), qPrintable(raw.join(", ")));
        // Alt and the marked letter reach nothing.
        for (const QAbstractButton* button : host.findChildren<QAbstractButton*>())
            QVERIFY2(button->shortcut().isEmpty(), qPrintable(button->text()));
    }

    void gettersGiveTheHostsText()
    {
        YvCustomToolBox box;
        box.AddItem(new QLabel("Budget"), kText);
        QCOMPARE(box.GetItemText(0), kText);
        // A host's own "&&" is two characters. The getter must give both back, neither the escaped
        // text nor one with a pair folded into a single "&".
        box.SetItemText(0, "A&&B");
        QCOMPARE(box.GetItemText(0), "A&&B");
    }
};

YVGUI_TEST_MAIN(tst_HostTexts)

#include "tst_HostTexts.moc"
