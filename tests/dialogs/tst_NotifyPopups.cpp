// The windows of the notification program, within this process.

#include "Desktop.h"
#include "Popup.h"
#include "TestSupport.h"

#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace Notifier;
using namespace Test;
using YVGUI::GuiStyleNoSkin;
using YVGUI::YvStyleConfigMgr;
using YVGUI::Notify::Message;

Q_DECLARE_METATYPE(Message)

namespace {

/// The cards that show, from top to bottom.
QList<Card*> Cards()
{
    // The application's other top-level windows are skipped, and so are cards that exist but are
    // hidden.
    QList<Card*> cards;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* card = qobject_cast<Card*>(window); card && card->isVisible())
            cards << card;
    }
    // topLevelWidgets() promises no order, so the position on the screen decides.
    std::sort(cards.begin(), cards.end(), [](const Card* a, const Card* b) { return a->y() < b->y(); });
    return cards;
}

/// The leading lines of the cards, or their labels of another \a label.
QString Texts(const char* label = "title")
{
    QStringList texts;
    for (const Card* card : Cards())
        texts << Child<QLabel>(*card, label)->text();
    return texts.join(' ');
}

// A text that stays on top, and that neither the limit nor the time removes in the tests below.
Message Pinned(const QString& text)
{
    Message message{"Text", text};
    message.topFixed = true;
    return message;
}

} // namespace

// Each test hands messages straight to a Desktop, with no channel or client between, and then
// judges the cards that show.
class tst_NotifyPopups : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { FlushDeletes(); }

    void aClickRepliesOnceAndCloses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reply");

        // Each reply is its code, extData, string and function type, joined by commas.
        // "9,ext,,fun" is code 9 with "ext", no string and "fun".
        const std::pair<const char*, const char*> rows[] = {
            {"Image upload", "1,,value,"}, {"Record", "4,value,,"},     {"Detail", "5,ext,,"},
            {"ModuleJump", "8,ext,,"},     {"CommonFun", "9,ext,,fun"}, {"GetHotSpareWarning", "10,,,"}};
        for (const auto& [kind, reply] : rows)
            QTest::newRow(kind) << kind << reply;
    }

    void aClickRepliesOnceAndCloses()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reply);

        Desktop desktop(6);
        QStringList replies;
        connect(&desktop, &Desktop::SignalReply, [&](const YVGUI::UserMsg& m) {
            replies << QStringList{QString::number(m.iType), m.strExtData, m.strString, m.strFunType}.join(',');
        });
        // Each click closes its card, so each target gets a new one.
        for (const char* target : {"action", "title", "close"}) {
            desktop.Handle({kind, "text", "value", {}, "ext", "fun", "Run"});
            QTest::mouseClick(Child(*Cards().at(0), target), Qt::LeftButton);
            QVERIFY(Cards().isEmpty());
        }
        // Two replies for three clicks: the action and the title answer, while "close" only
        // closes.
        QCOMPARE(replies, (QStringList{reply, reply}));
    }

    void showsEveryKindAndNoOther()
    {
        const QString kinds = "Alert,CommonFun,Csv,Detail,Error,Excel,Excel_XLS,File,FileEx,GetHotSpareWarning,Image,"
                              "Image upload,ModuleJump,Pdf,Record,Success,Text,TextFile,Txt,Zip,Unheard of,Point";
        // The limit is far above the number of kinds, so it cannot be what keeps a card away.
        Desktop desktop(100);
        for (const QString& kind : kinds.split(','))
            desktop.Handle({kind, "text"});
        // Of the 22 names, "Unheard of" is no kind and "Point" only sets the anchor, which leaves
        // 20.
        QCOMPARE(Cards().size(), 20);
        // A pop-up must not take the keyboard from the window the user is working in.
        QVERIFY(Cards().first()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    }

    void textsArePlainAndStayInside()
    {
        Desktop desktop(6);
        desktop.Handle({"Title", "VMS", "ignored"});
        desktop.Handle({"Text", "<b>a</b>"});
        // Markup in a message is shown letter by letter, not rendered.
        QCOMPARE(Child<QLabel>(*Cards().first(), "text")->textFormat(), Qt::PlainText);
        desktop.Handle({"Alert", "b", {}, "Own"});
        // The heading set by "Title" is used until a message brings its own. The newer card stands
        // first.
        QCOMPARE(Texts("title"), "Own VMS");

        const QString endless(100000, 'W');
        desktop.Handle({"CommonFun", endless, QString("a\n").repeated(500), endless, {}, {}, endless});
        const Card* card = Cards().first();
        // Neither 100000 letters without a break nor 500 lines may make the card grow without end.
        QVERIFY(card->height() < 250);
        for (const char* name : {"title", "text", "detail", "action"}) {
            const QWidget* part = Child(*card, name);
            // A part smaller than its size hint would have its text cut off, so the texts must be
            // shortened to fit instead.
            QVERIFY2(part->width() >= part->sizeHint().width() && part->height() >= part->sizeHint().height(), name);
        }
    }

    void everyToastLeadsWithOneBoldLine()
    {
        Desktop desktop(6);
        const QString longText = "The recorder in the east stair well stopped answering, and the cameras on it "
                                 "have gone to the spare recorder";
        desktop.Handle({"Error", "Recorder 2 went offline"});
        desktop.Handle({"Error", longText});
        desktop.Handle({"Alert", "The disk is nearly full", {}, "Storage"});
        QCOMPARE(Cards().size(), 3);
        // Without a skin, nothing is bold.
        const bool skinned = YvStyleConfigMgr::Instance().GetStyleType() != GuiStyleNoSkin;
        for (const Card* card : Cards()) {
            const auto* lead = Child<QLabel>(*card, "title");
            QVERIFY2(!skinned || lead->font().weight() > QFont::Normal, qPrintable(lead->text()));
            QVERIFY(!lead->text().contains('\n'));
            // Only a card whose text did not fit into the lead has this second label, and it is
            // not bold.
            if (const auto* text = card->findChild<QLabel*>("text"))
                QCOMPARE(text->font().weight(), QFont::Normal);
        }
        // The newest stands first.
        const Card* split = Cards().at(1);
        // The long text is split over both labels. Joined again, with line breaks turned into
        // spaces, it must be complete.
        QCOMPARE(Child<QLabel>(*split, "title")->text() + ' '
                     + Child<QLabel>(*split, "text")->text().replace('\n', ' '),
                 longText);
        QVERIFY(!Cards().at(2)->findChild<QLabel*>("text"));
    }

    void keepsToTheLimitWithoutLosingWhatNeedsTheUser()
    {
        Desktop desktop(3);
        desktop.Handle(Pinned("pinned"));
        desktop.Handle({"GetHotSpareWarning", "spare"});
        for (const char* text : {"a", "b", "c"})
            desktop.Handle({"Text", text});
        // With room for three, the pinned card and the two newest texts show. The spare warning is
        // hidden, while "a" is gone for good.
        QCOMPARE(Texts(), "pinned c b");

        // Closing "c" frees a place, and the warning returns because it still waits for the user.
        QTest::mouseClick(Child(*Cards().at(1), "close"), Qt::LeftButton);
        QCOMPARE(Texts(), "pinned b spare");
    }

    void passingOnesGoUnlessPointedAt()
    {
        // The small second argument lets cards that are not pinned go while the test waits.
        Desktop desktop(6, 50);
        desktop.Handle({"Point", "700", "100"});
        desktop.Handle(Pinned("pinned"));
        desktop.Handle({"Text", "held"});
        // The pinned card stands above, so the last one is "held".
        Card* held = Cards().last();
        // Sent by hand, so the test does not depend on where the real pointer is.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(held, &enter);
        desktop.Handle({"Text", "passing"});
        // "passing" came later and still goes first, because the pointer rests on "held".
        QTRY_COMPARE(Texts(), "pinned held");

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(held, &leave);
        QTRY_COMPARE(Texts(), "pinned");
    }

    void theColumnFollowsTheAnchorAndStaysOnScreen()
    {
        Desktop desktop(6);
        desktop.Handle({"Point", "700", "100"});
        desktop.Handle({"Text", "a"});
        desktop.Handle({"Text", "b"});
        QCOMPARE(Texts(), "b a");
        // The column keeps 16 pixels from the anchor. QRect counts its last pixel as inside, so
        // the right side is 700 - 16 - 1 = 683.
        QCOMPARE(Cards().first()->geometry().topRight(), QPoint(683, 100));
        QVERIFY(!Cards().first()->geometry().intersects(Cards().last()->geometry()));

        desktop.Handle({"UpdateType", "1"});
        desktop.Handle({"Move", "600", "500"});
        // At the bottom the column grows upwards, so the newest card is now the lowest.
        QCOMPARE(Texts(), "a b");
        // The same sum at the other corner: 600 - 16 - 1 = 583 and 500 - 1 = 499.
        QCOMPARE(Cards().last()->geometry().bottomRight(), QPoint(583, 499));

        // The ends of the int range: adding a card's size or the gap to them must not overflow and
        // throw the cards off the screen.
        for (const char* far : {"-2147483648", "2147483647"}) {
            desktop.Handle({"Move", far, far});
            for (const Card* card : Cards())
                QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(card->geometry()));
        }
    }

    void busyCardsComeAndGo()
    {
        Desktop desktop(6);
        // A "hide" with nothing to hide must not create a card.
        desktop.Handle({"LoadingWaitUI", {}, "hide"});
        desktop.Handle({"LoadingWaitUI", {}, "show", {}, "0;0;10;10"});
        desktop.Handle({"LoadingWaitUI", {}, "show", {}, "-10;20;300;200"});
        // The second "show" takes the place of the first, so one "hide" is enough later.
        QCOMPARE(Cards().size(), 1);
        QCOMPARE(Cards().first()->geometry().center(), QRect(-10, 20, 300, 200).center());

        desktop.Handle({"ProgressBar", {}, "show"});
        // The two kinds are counted apart: hiding the waiting card leaves that of the progress
        // bar.
        desktop.Handle({"LoadingWaitUI", {}, "hide"});
        QCOMPARE(Texts("text"), "Please wait...");
        desktop.Handle({"ProgressBar", {}, "hide"});
        QVERIFY(Cards().isEmpty());
    }
};

YVGUI_TEST_MAIN(tst_NotifyPopups)

#include "tst_NotifyPopups.moc"
