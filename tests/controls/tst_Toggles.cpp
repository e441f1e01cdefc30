/*
 * Clicks, drags, tabs and hovers over check boxes, radio buttons and a switch, then reads back
 * their state, signals and single pixels of their grabbed image. Tests that need focus or a
 * pointer use Fixture, which shows the toggle behind another focusable widget; the group tests
 * need no shown window. Expected colours come from the switch itself or from the skin's tokens,
 * and where skins differ the check depends on StyleType().
 */
#include "TestSupport.h"

#include <YvGui/controls/toggles/YvCheckBox.h>
#include <YvGui/controls/toggles/YvRadioButton.h>
#include <YvGui/controls/toggles/YvRadioButtonGroup.h>
#include <YvGui/controls/toggles/YvSwitchButton.h>

#include <QMovie>
#include <QToolTip>
#include <QVBoxLayout>

using namespace YVGUI;
using namespace Test;

namespace {

/// A window with a widget that has the focus, and the toggle under test after it.
template<typename Toggle>
struct Fixture
{
    Fixture()
    {
        first.setFocusPolicy(Qt::StrongFocus);
        first.setFixedSize(200, 40);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&first);
        layout->addWidget(&toggle);
        Show(window);
        // Parks the pointer away from the toggle, which thus starts without its hover look.
        Hover(&first);
    }

    // Must stay the first member: the others are then destroyed before it and leave it, while a
    // window destroyed earlier would delete them as its children though they are not on the heap.
    QWidget window;
    QWidget first{&window};
    Toggle toggle{&window};
};

/// Whether the thumb rests at the right or the left end, where it covers the track's colour.
bool ThumbIsAt(YvSwitchButton& toggle, bool right)
{
    const QImage image = toggle.grab().toImage();
    // Both ends are read, so a thumb on its way between them counts as resting at neither.
    return image.pixelColor(right ? 36 : 3, 10) == toggle.ThumbColor()
           && image.pixelColor(right ? 3 : 36, 10) != toggle.ThumbColor();
}

QColor TrackColor(YvSwitchButton& toggle)
{
    return toggle.grab().toImage().pixelColor(20, 1);
}

} // namespace

class tst_Toggles : public QObject
{
    Q_OBJECT

private slots:
    void checkBoxClickArea_data()
    {
        QTest::addColumn<bool>("wholeWidget");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("beyond the text") << true << QPoint(190, 8) << QPoint(190, 8) << true;
        // With the whole widget as click area a release outside still toggles; the last row has
        // the plain rule, under which it cancels the click.
        QTest::newRow("released outside") << true << QPoint(8, 8) << QPoint(8, -30) << true;
        QTest::newRow("plain: box") << false << QPoint(8, 8) << QPoint(8, 8) << true;
        QTest::newRow("plain: released outside") << false << QPoint(8, 8) << QPoint(8, -30) << false;
    }

    void checkBoxClickArea()
    {
        QFETCH(bool, wholeWidget);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        Fixture<YvCheckBox> f;
        if (!wholeWidget)
            f.toggle.SetCustomClickArea(false);
        Drag(&f.toggle, press, release);
        QTEST(f.toggle.isChecked(), "toggles");
    }

    void checkBoxShowsItsTextAsToolTip()
    {
        Fixture<YvCheckBox> f;
        Hover(&f.toggle);
        QVERIFY(!QToolTip::isVisible());
        Hover(&f.first);

        f.toggle.setText("Motion");
        Hover(&f.toggle);
        QCOMPARE(QToolTip::text(), "Motion");
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&f.toggle, &leave);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void focusLookAndImageStyle()
    {
        const auto check = [](auto&& f) {
            f.toggle.setText("Motion");
            const QImage rest = f.toggle.grab().toImage();
            QTest::keyClick(&f.first, Qt::Key_Tab);
            QCOMPARE(f.toggle.property("TabType").toString(), "True");
            QVERIFY(f.toggle.grab().toImage() != rest);
            // A right click clears the focus look without toggling, so the pixels compared next
            // differ through the image style and not through the checked state.
            QTest::mouseClick(&f.toggle, Qt::RightButton);
            QCOMPARE(f.toggle.property("TabType").toString(), "");

            const QColor inside = f.toggle.grab().toImage().pixelColor(8, 8);
            f.toggle.SetImageStyle();
            QVERIFY(f.toggle.grab().toImage().pixelColor(8, 8) != inside);
        };
        check(Fixture<YvCheckBox>());
        check(Fixture<YvRadioButton>());
    }

    void groupKeepsExactlyOneChecked()
    {
        // Separate parents rule out Qt's own exclusivity, which works among siblings, so the
        // unchecking below is the group's doing.
        QWidget parents[2];
        YvRadioButton a(&parents[0]);
        YvRadioButton b(&parents[1]);
        YvRadioButtonGroup group;
        for (QRadioButton* button : std::initializer_list<QRadioButton*>{&a, &b, &b, nullptr})
            group.AddButton(button);
        a.setChecked(true);
        QSignalSpy aToggled(&a, &QRadioButton::toggled);
        QSignalSpy bToggled(&b, &QRadioButton::toggled);

        b.click();
        QVERIFY(!a.isChecked());
        b.setChecked(false);
        QVERIFY(b.isChecked());
        QCOMPARE(aToggled.size(), 0);
        // The click gives one signal and the undone uncheck the other. The group's own changes,
        // unchecking a and checking b again, are silent.
        QCOMPARE(bToggled.size(), 2);

        group.RemoveButton(&b);
        a.setChecked(true);
        QVERIFY(b.isChecked());

        // Both are checked by now: neither adding b nor clearing the group may uncheck a, and
        // afterwards nothing holds a's check in place.
        group.AddButton(&b);
        group.Clear();
        QVERIFY(a.isChecked());
        a.setChecked(false);
        QVERIFY(!a.isChecked());
    }

    void destroyedMemberLeavesTheGroup()
    {
        QWidget parent;
        YvRadioButton lone(&parent);
        YvRadioButtonGroup group;
        group.AddButton(&lone);
        // The temporary button dies at the end of this statement. Were it still counted, lone
        // would not be the only member, and the group would undo its uncheck below.
        group.AddButton(std::make_unique<YvRadioButton>().get());
        lone.setChecked(true);
        lone.setChecked(false);
        QVERIFY(!lone.isChecked());

        // This one is destroyed too before Clear() runs, which must not touch it.
        group.AddButton(std::make_unique<YvRadioButton>().get());
        group.Clear();
    }

    void switchSlidesAndOnlyClicksSignal()
    {
        Fixture<YvSwitchButton> f;
        QSignalSpy toggled(&f.toggle, &YvSwitchButton::toggled);
        QCOMPARE(f.toggle.sizeHint(), QSize(40, 20));
        QVERIFY(ThumbIsAt(f.toggle, false));

        QTest::mouseClick(&f.toggle, Qt::LeftButton);
        QCOMPARE(toggled, QList<QVariantList>{{true}});
        QCOMPARE(TrackColor(f.toggle), f.toggle.NormalOpenColor());
        // The track changes colour at once, while the thumb has yet to slide across.
        QVERIFY(!ThumbIsAt(f.toggle, true));
        QTRY_VERIFY(ThumbIsAt(f.toggle, true));

        f.toggle.setToggle(false);
        QTRY_VERIFY(ThumbIsAt(f.toggle, false));

        QTest::mouseClick(&f.toggle, Qt::RightButton);
        QTest::keyClick(&f.toggle, Qt::Key_Space);
        QTest::mousePress(&f.toggle, Qt::LeftButton);
        // 60 is past the switch's 40 pixels, so this release cancels the click; the track keeps
        // its pressed colour even so.
        QTest::mouseRelease(&f.toggle, Qt::LeftButton, {}, {60, 10});
        QCOMPARE(TrackColor(f.toggle), f.toggle.PressedCloseColor());
        QVERIFY(!f.toggle.isToggled());
        QCOMPARE(toggled.size(), 1);
    }

    void switchIsFrozenWhileLoadingOrDisabled()
    {
        Fixture<YvSwitchButton> f;
        // While loading, the switch ignores the click, the new state and even the attempt to
        // disable it.
        f.toggle.SetLoading(true);
        QTest::mouseClick(&f.toggle, Qt::LeftButton);
        f.toggle.setToggle(true);
        f.toggle.setEnabled(false);
        QVERIFY(!f.toggle.isToggled() && f.toggle.isEnabled());
        QCOMPARE(TrackColor(f.toggle), f.toggle.HoverCloseColor());

        auto* movie = f.toggle.findChild<QMovie*>();
        QCOMPARE(movie->state(), QMovie::Running);
        QCOMPARE(movie->fileName().contains("gery"), StyleType() == GuiStyleWhiteBlue);
        f.toggle.SetLoading(false);
        QCOMPARE(movie->state(), QMovie::NotRunning);

        // The lock works the other way round too: a disabled switch refuses both a new state and
        // the start of loading.
        f.toggle.setEnabled(false);
        f.toggle.setToggle(true);
        f.toggle.SetLoading(true);
        QVERIFY(!f.toggle.isToggled() && !f.toggle.IsLoading());
        QCOMPARE(TrackColor(f.toggle), f.toggle.DisableCloseColor());
    }

    void switchFocusFrameYieldsToThePointer()
    {
        Fixture<YvSwitchButton> f;
        const auto framed = [&f] { return TrackColor(f.toggle) == Token("neutral-focus-1"); };
        QTest::keyClick(&f.first, Qt::Key_Tab);
        QVERIFY(framed());
        Hover(&f.toggle);
        QCOMPARE(TrackColor(f.toggle), f.toggle.HoverCloseColor());
        // 39 is the last of the 40 columns, and there the pointer no longer counts as hovering, so
        // the focus frame comes back.
        Hover(&f.toggle, {39, 10});
        QVERIFY(framed());
        QTest::mouseClick(&f.toggle, Qt::LeftButton);
        QVERIFY(!framed());
    }

    void switchThumbIsAnImageInTypeZero()
    {
        Fixture<YvSwitchButton> f;
        f.toggle.SetThumbColor(Qt::red);
        QVERIFY(CountPixels(f.toggle, Qt::red) > 0);
        f.toggle.setToggle(true);
        // Comparing two conditions checks both ways: once switched on, the red must vanish in this
        // skin and must remain in the others.
        QCOMPARE(CountPixels(f.toggle, Qt::red) == 0, StyleType() == GuiStyleKpDustyBlue);
    }
};

YVGUI_TEST_MAIN(tst_Toggles)
#include "tst_Toggles.moc"
