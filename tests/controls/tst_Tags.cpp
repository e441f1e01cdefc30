/*
 * Drives the tag widgets with pointer and keyboard and judges them by the pixels they paint,
 * compared with the colours that the skin's tokens name. Most tests use one fixture, which starts
 * with the pointer on a neighbouring button, so that a tag is first seen at rest. Sample points
 * are given in the tag's own coordinates and belong to the size passed to the fixture; changing
 * that size moves what they hit.
 */
#include "TestSupport.h"

#include <YvGui/controls/tags/YvCloseableTag.h>
#include <YvGui/controls/tags/YvColorTag.h>
#include <YvGui/controls/tags/YvIconTag.h>
#include <YvGui/controls/tags/YvSelectableImageTag.h>
#include <YvGui/controls/tags/YvSelectableTag.h>
#include <YvGui/controls/tags/YvTag.h>

using namespace YVGUI;
using namespace Test;

namespace {

const QString kSolidIcon = ":/Style/icons/star-filled.svg";

/// A window with a button that has the focus, and the tag under test after it.
template<typename Tag>
struct Fixture
{
    explicit Fixture(const QSize& size = {100, 40})
    {
        window.resize(300, 200);
        tag.setGeometry(QRect({20, 80}, size));
        Show(window);
        Hover(&first);
    }

    // Grabs the window and not the tag, so that whatever shows through the tag's transparent parts
    // is in the picture, and cuts out the tag's rectangle to make x and y count from its corner.
    QColor Pixel(int x, int y) { return window.grab(tag.geometry()).toImage().pixelColor(x, y); }

    // Must stay the first member: button and tag are then destroyed before it and leave its list
    // of children. Otherwise the window would try to delete two objects that were never allocated
    // with new.
    QWidget window;
    QPushButton first{"First", &window};
    Tag tag{&window};
};

} // namespace

class tst_Tags : public QObject
{
    Q_OBJECT

private slots:
    void typesReachTheSkin()
    {
        YvTag tag("<b>Gate</b>", YvTag::Yellow);
        // Markup in a caption is to be shown as typed, not rendered as bold text.
        QCOMPARE(tag.textFormat(), Qt::PlainText);
        QVERIFY(CountPixels(tag, Token("tag-yellow-bg"), 0) > 100);
        tag.SetLabelType(YvTag::Red);
        QVERIFY(CountPixels(tag, Token("status-error-bg-2-normal"), 0) > 100);
        tag.SetLabelType(YvTag::TagType_e(6));
        QCOMPARE(tag.property("type").toString(), "");

        YvIconTag iconTag(QIcon(), "Gate");
        // A tag made with an icon cannot be checked, even if that icon is null, whereas one made
        // from text alone can.
        QVERIFY(!iconTag.isCheckable() && YvIconTag("Gate").isCheckable());
        iconTag.SetLabelType(YvIconTag::Green);
        QVERIFY(CountPixels(iconTag, Token("status-success-bg-2-normal"), 0) > 100);
        iconTag.SetLabelType(YvIconTag::TagType_e(5));
        QCOMPARE(iconTag.property("type").toString(), "");
    }

    void closeableTagReactsOnlyToItsMark()
    {
        Fixture<YvCloseableTag> f({100, 24});
        f.tag.setText("Main gate");
        QSignalSpy changed(&f.tag, &QCheckBox::stateChanged);
        QTest::mouseClick(&f.tag, Qt::LeftButton, {}, {40, 12});
        QCOMPARE(changed.size(), 0);
        // The mark lies near the right edge: x = 87 is 13 pixels from the end of a tag 100 wide.
        // The click before it, on the text, must leave the state alone.
        QTest::mouseClick(&f.tag, Qt::LeftButton, {}, {87, 12});
        QCOMPARE(changed.size(), 1);
    }

    void colorTagTogglesWithoutAClick()
    {
        Fixture<YvColorTag> f({28, 28});
        f.tag.SetTagColor("#ff0000", "Red");
        // Samples the middle of the top edge, where the tag shows its own colour only while
        // hovered or checked.
        const auto ringed = [&f] { return f.Pixel(14, 0) == Qt::red; };
        QCOMPARE(f.Pixel(14, 14), QColor(Qt::red));
        QVERIFY(!ringed());
        Hover(&f.tag);
        QVERIFY(ringed());
        Hover(&f.first);
        QVERIFY(!ringed());

        QSignalSpy clicked(&f.tag, &QPushButton::clicked);
        QTest::mouseClick(&f.tag, Qt::LeftButton);
        // The pointer leaves first, so that the ring seen next can come only from the checked
        // state and not from hovering.
        Hover(&f.first);
        QVERIFY(f.tag.isChecked() && !f.tag.isDown() && clicked.isEmpty() && ringed());

        f.tag.SetTagColor("#ffffff", "White");
        f.tag.SetIsWhite(true);
        // The tag is still checked from the step above. A white one gets a gray ring, which
        // reaches at least from row 0 to row 2, and a dark mark.
        QCOMPARE(f.Pixel(14, 0), QColor(Qt::gray));
        QCOMPARE(f.Pixel(14, 2), QColor(Qt::gray));
        QVERIFY(CountPixels(f.tag, Qt::black, 60) > 0);
    }

    void selectableTextTagIsTintedByAClick()
    {
        Fixture<YvSelectableTag> f;
        f.tag.setText("Helmet");
        // Taken before the first click, as the colour to which the second click must return.
        const QColor rest = f.Pixel(6, 20);
        QTest::mouseClick(&f.tag, Qt::LeftButton);
        QCOMPARE(f.Pixel(6, 20), Token("brand-bg-2-normal"));
        QTest::mouseClick(&f.tag, Qt::LeftButton);
        QCOMPARE(f.Pixel(6, 20), rest);
    }

    void selectablePictureTagKeepsOnePictureAndOneMark()
    {
        Fixture<YvSelectableTag> f;
        // Setting the type and the picture twice must reuse the labels: two remain, one for the
        // picture and one for the mark. The filled star comes last, so that the centre of the tag
        // lies on its ink.
        for (const QString& picture : {QString(":/Style/icons/car.svg"), kSolidIcon}) {
            f.tag.SetSelectType(YvSelectableTag::WithCornerMark);
            f.tag.SetBackgroundImage(picture);
        }
        QCOMPARE(f.tag.findChildren<QLabel*>().size(), 2);
        QCOMPARE(f.Pixel(50, 20), Token("neutral-fg-2-normal"));

        QWidget* mark = Child(f.tag, "IconImage");
        QVERIFY(!mark->isVisible());
        QTest::mouseClick(&f.tag, Qt::LeftButton);
        QCOMPARE(f.Pixel(12, 2), Token("brand-bg-1-normal"));

        f.tag.SetEnable(false);
        QVERIFY(f.Pixel(12, 2) != Token("brand-bg-1-normal"));
        // The mark's colour comes back without another click, so disabling the tag must not lose
        // its checked state.
        f.tag.SetEnable(true);
        QCOMPARE(f.Pixel(12, 2), Token("brand-bg-1-normal"));
        QTest::mouseClick(&f.tag, Qt::LeftButton);
        QVERIFY(!mark->isVisible());
    }

    void imageTagInkIsLegibleOnItsPlate_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("ink");
        // The state's name is also the instruction: the test reads its start and end, so "checked,
        // disabled" sets both, and a renamed row may silently test another state.
        const auto row = [](const char* state, const char* ink) {
            QTest::newRow(state) << QString(state) << QString(ink);
        };
        row("rest", "neutral-fg-2-normal");
        row("hovered", "brand-fg-1-hover");
        row("pressed", "brand-fg-1-active");
        row("checked", "brand-fg-1-normal");
        row("checked, disabled", "brand-fg-1-normal");
        row("disabled", "neutral-fg-disabled");
    }

    void imageTagInkIsLegibleOnItsPlate()
    {
        QFETCH(QString, state);
        QFETCH(QString, ink);
        Fixture<YvSelectableImageTag> f;
        f.tag.SetImageAndText(kSolidIcon, {});
        if (state == "hovered" || state == "pressed")
            Hover(&f.tag);
        if (state == "pressed")
            QTest::mousePress(&f.tag, Qt::LeftButton);
        f.tag.setChecked(state.startsWith("checked"));
        f.tag.setEnabled(!state.endsWith("disabled"));

        // Both colours are read while the button is still held: x = 48 lies on the star, x = 6 on
        // the bare plate beside it.
        const QColor painted = f.Pixel(48, 20);
        const QColor plate = f.Pixel(6, 20);
        // Released before the comparisons, because a failed one returns at once and would leave
        // the button down for the tests that follow.
        if (state == "pressed")
            QTest::mouseRelease(&f.tag, Qt::LeftButton);

        QCOMPARE(painted, Token(qPrintable(ink)));
        // Asked with no flag for hover, press or check, GetColor() gives the resting ink even in
        // the rows where the tag paints another one.
        QCOMPARE(f.tag.GetColor(f.tag.isEnabled() ? QStyle::State_Enabled : QStyle::State_None),
                 Token(f.tag.isEnabled() ? "neutral-fg-2-normal" : "neutral-fg-disabled"));
        // Disabled text is as faint as elsewhere in the library; all other text must be read.
        if (f.tag.isEnabled())
            QVERIFY2(Contrast(painted, plate) >= 4.5, qPrintable(painted.name() + " on " + plate.name()));
    }

    void imageTagMarkShowsTheFocusUnlessHovered()
    {
        Fixture<YvSelectableImageTag> f;
        f.tag.SetSelectType(YvSelectableImageTag::WithCornerMark);
        f.tag.SetSelectIcon(kSolidIcon);
        f.tag.setChecked(true);
        QTRY_COMPARE(f.Pixel(12, 2), Token("brand-bg-1-normal"));

        // Tab moves the focus from the button to the tag while the pointer stays on the button, so
        // the focus colour is seen without hover.
        QTest::keyClick(&f.first, Qt::Key_Tab);
        QCOMPARE(f.Pixel(12, 2), Token("brand-bg-1-active"));
        Hover(&f.tag);
        QCOMPARE(f.Pixel(12, 2), Token("brand-bg-1-normal"));

        // A new pixmap at each paint would ask for the next paint without end.
        auto* mark = Child<QLabel>(f.tag, "IconImage");
        const qint64 shown = mark->pixmap(Qt::ReturnByValue).cacheKey();
        // repaint() paints before it returns, unlike update(), so a pixmap replaced during
        // painting would already show in the key compared next.
        f.tag.repaint();
        QCOMPARE(mark->pixmap(Qt::ReturnByValue).cacheKey(), shown);

        Hover(&f.first);
        QCOMPARE(f.Pixel(12, 2), Token("brand-bg-1-active"));
    }
};

YVGUI_TEST_MAIN(tst_Tags)
#include "tst_Tags.moc"
