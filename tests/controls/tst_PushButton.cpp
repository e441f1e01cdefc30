/*
 * Shows each kind of push button in a real window, drives it with the mouse, the keyboard or its
 * setters, and checks mostly what it paints. Fixture puts a plain button before the one under
 * test, so that focus and pointer start elsewhere and the first picture is the one at rest.
 * Colours are checked by counting the pixels that match exactly, and pictures by comparing grabs
 * of the icon's square. The last tests cover size limits, the movies behind an animated button and
 * the address that a link opens.
 */
#include "TestSupport.h"

#include <YvGui/controls/buttons/YvFloatButton.h>
#include <YvGui/controls/buttons/YvGhostButtonEx.h>
#include <YvGui/controls/buttons/YvGifButton.h>
#include <YvGui/controls/buttons/YvHyperlinkButton.h>
#include <YvGui/controls/buttons/YvPageNumButton.h>

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QMovie>

using namespace YVGUI;
using namespace Test;

namespace {

const QString kSolidIcon = ":/Style/icons/star-filled.svg";

/// A window with a button to start from, and the button under test after it.
template<typename Button>
struct Fixture
{
    // The order matters: the tab order leads from the first button to the tested one, and the
    // pointer is put on the first only once the window is shown, so no hover look spoils the first
    // grab.
    explicit Fixture(const QString& text = "Export")
        : button(text, &window)
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(&first);
        layout->addWidget(&button);
        QWidget::setTabOrder(&first, &button);
        Show(window);
        Hover(&first);
    }

    /// Where a 16 pixel icon at the left margin lies.
    QImage IconArea() { return button.grab({12, (button.height() - 16) / 2, 16, 16}).toImage(); }

    // Comes first because both buttons are its children. They are destroyed before it and so are
    // not deleted twice.
    QWidget window;
    QPushButton first{"First", &window};
    Button button;
};

QIcon SolidIcon(const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return pixmap;
}

} // namespace

class tst_PushButton : public QObject
{
    Q_OBJECT

public slots:
    // Called by name through QDesktopServices, so it has to be a slot that takes a QUrl. It is
    // public because Qt Test runs the private slots as tests.
    void OpenUrl(const QUrl& url) { m_opened << url; }

private slots:
    void focusLookFollowsTheKeyboardOnly()
    {
        Fixture<YvSubPushButton> f;
        const QImage atRest = f.button.grab().toImage();
        QSignalSpy clicked(&f.button, &QPushButton::clicked);

        QTest::keyClick(&f.first, Qt::Key_Tab);
        QCOMPARE(f.button.property("TabType").toString(), "True");
        QVERIFY(f.button.grab().toImage() != atRest);

        // The click must take the keyboard's look away again and still count as one click.
        QTest::mouseClick(&f.button, Qt::LeftButton);
        QCOMPARE(f.button.property("TabType").toString(), "");
        QCOMPARE(clicked.count(), 1);
    }

    void iconTakesTheColourOfTheState()
    {
        Fixture<YvSubPushButton> f;
        f.button.SetBackgroundImage(kSolidIcon);
        // The square has 256 pixels. More than 40 in the exact colour are enough, so neither the
        // icon's outline nor its blended edges matter.
        QVERIFY(CountPixels(f.IconArea(), Token("neutral-fg-2-normal")) > 40);

        Hover(&f.button);
        const bool kp = StyleType() == GuiStyleKpDustyBlue;
        QVERIFY(CountPixels(f.IconArea(), Token(kp ? "neutral-fg-1-normal" : "brand-fg-1-hover")) > 40);

        // The pointer is still on the button, so this also shows that the disabled colour wins
        // over the hover one.
        f.button.setEnabled(false);
        QVERIFY(CountPixels(f.IconArea(), Token("neutral-fg-disabled")) > 40);
    }

    void newPictureReplacesEveryPaintedState()
    {
        Fixture<YvSubPushButton> f;
        // Checked from the start, so the grabs show the picture of the checked state, which a new
        // picture must replace as well.
        f.button.setCheckable(true);
        f.button.setChecked(true);
        f.button.SetBackgroundImage(kSolidIcon);
        const QImage star = f.IconArea();

        f.button.SetBackgroundImage(":/Style/icons/minus.svg");
        QVERIFY(f.IconArea() != star);

        f.button.SetBackgroundImageUrl(QUrl::fromLocalFile(kSolidIcon));
        QCOMPARE(f.IconArea(), star);
        // An empty URL keeps the current picture instead of clearing it.
        f.button.SetBackgroundImageUrl({});
        QCOMPARE(f.IconArea(), star);
    }

    void customColourNeedsItsRole()
    {
        Fixture<YvGhostButtonEx> f;
        f.button.SetCustomColor(Qt::red);
        f.button.SetImageType(1);
        // With a custom colour set, the type reads back as 5 although 1 was just passed.
        QCOMPARE(f.button.GetImageType(), 5);
        f.button.SetBackgroundImage(kSolidIcon);
        QCOMPARE(CountPixels(f.IconArea(), Qt::red), 0);

        // The same icon as before, but only with this role does it take the custom colour.
        f.button.SetBackgroundImage(kSolidIcon, BgImageCustom, false);
        QVERIFY(CountPixels(f.IconArea(), Qt::red) > 40);

        // A sheet sets the URL again at every polish, which is no new picture.
        f.button.SetCustomColor(Qt::green);
        // The icon stays red although the custom colour is green by now: the colour is applied
        // when a picture is set, and the same file again does not count as one.
        f.button.SetBackgroundImageUrl(QUrl::fromLocalFile(kSolidIcon));
        QVERIFY(CountPixels(f.IconArea(), Qt::red) > 40);
    }

    void stateIconsReplaceTheIcon()
    {
        Fixture<YvPushButton> f;
        f.button.setIcon(SolidIcon(Qt::red));
        f.button.SetHoverIcon(SolidIcon(Qt::green));
        f.button.SetPressedIcon(SolidIcon(Qt::yellow));
        QVERIFY(CountPixels(f.button, Qt::red) > 100);
        Hover(&f.button);
        QVERIFY(CountPixels(f.button, Qt::green) > 100);
        // Pressed without the mouse while the pointer still hovers, so the pressed icon has to win
        // over the hover icon.
        f.button.setDown(true);
        QVERIFY(CountPixels(f.button, Qt::yellow) > 100);
    }

    void loadingSpinsInPlaceOfTheIcon()
    {
        Fixture<YvPushButton> f;
        f.button.SetLoadStaus(true);
        QCOMPARE(f.button.property("AnimType").toString(), "Load");
        f.button.SetLoadStaus(false);
        QCOMPARE(f.button.property("AnimType").toString(), "");

        // The same calls as above, now with a picture: the property then reads LoadWithText
        // instead of Load.
        f.button.SetBackgroundImage(kSolidIcon);
        const QImage icon = f.IconArea();
        f.button.SetLoadStaus(true);
        QCOMPARE(f.button.property("AnimType").toString(), "LoadWithText");
        const QImage firstFrame = f.IconArea();
        QVERIFY(firstFrame != icon);
        // This is the second loading of this button, so a movie left over from the first would
        // make two.
        QCOMPARE(f.button.findChildren<QMovie*>().size(), 1);

        f.button.SetLoadStaus(false);
        QCOMPARE(f.IconArea(), icon);
    }

    void sizesSurviveTheSkin()
    {
        QCOMPARE(YvPushButton().maximumWidth(), 256);

        Fixture<YvPushButton> push;
        QCOMPARE(push.button.sizeHint().height(), 32);
        push.button.SetDefalutMimMaxHeight(true);
        push.button.SetDefaultMinWidth(true);
        // The click makes the button change its state, and the limits set just before must outlast
        // that.
        QTest::mouseClick(&push.button, Qt::LeftButton);
        QCOMPARE(push.button.minimumSize(), QSize(60, 24));

        YvFloatButton floating;
        QCOMPARE(floating.size(), QSize(40, 32));
        floating.SetCircleStyle();
        QCOMPARE(floating.size(), QSize(42, 42));

        YvPageNumButton number;
        number.setMinimumSize(32, 32);
        // Two digits fit into the minimum of 32, so the number stays square. Five do not, and the
        // width becomes that of the text plus 16.
        number.SetAdaptiveText("99");
        QCOMPARE(number.maximumSize(), QSize(32, 32));
        number.SetAdaptiveText("10000");
        QCOMPARE(number.maximumWidth(), number.fontMetrics().horizontalAdvance("10000") + 16);
    }

    void gifButtonKeepsOnePairOfMovies()
    {
        // Declared before the button, so the files outlive the movies that read them.
        QTemporaryDir folder;
        const auto picture = [&](const char* name) {
            const QString path = folder.filePath(QString(name) + ".png");
            SolidIcon(QColor(name)).pixmap(16).save(path);
            return path;
        };

        YvGifButton button;
        // One picture of the pair is missing, so switching the animation on shows no icon at all.
        button.SetGifImage(picture("red"), {});
        button.SetGifStatus(true);
        QVERIFY(button.icon().isNull());

        button.SetGifImage(picture("red"), picture("lime"));
        button.SetGifStatus(true);
        QTRY_VERIFY(CountPixels(button, Qt::red) > 100);
        // Replaced while the button is running: the new picture must appear without another
        // SetGifStatus, and two movies, not four, may remain.
        button.SetGifImage(picture("blue"), picture("lime"));
        QTRY_VERIFY(CountPixels(button, Qt::blue) > 100);
        QCOMPARE(button.findChildren<QMovie*>().size(), 2);

        button.SetGifStatus(false);
        QVERIFY(button.icon().isNull());
    }

    void hyperlinkOpensItsAddress()
    {
        QDesktopServices::setUrlHandler("https", this, "OpenUrl");
        YvHyperlinkButton link("Manual");
        // Without an address the click must open nothing. The comparison at the end covers this
        // too, as it allows exactly one URL.
        link.click();
        link.SetHyperlinkAddr("https://camera.example/help");
        link.click();
        // Removed before the comparison, because a failing QCOMPARE returns at once and would
        // leave the handler pointing at this object.
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(m_opened, QList<QUrl>{QUrl("https://camera.example/help")});
    }

private:
    QList<QUrl> m_opened;
};

YVGUI_TEST_MAIN(tst_PushButton)

#include "tst_PushButton.moc"
