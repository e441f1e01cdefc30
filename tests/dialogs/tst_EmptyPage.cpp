/*
 * Checks which picture and parts an empty page shows for a type and mode, and how its button, text
 * position and border react to later calls. Each test builds its own page and reads the outcome
 * from child widgets looked up by name, so renaming a child breaks the tests. Positions are
 * compared in the page's coordinates, and the border by the colour of one grabbed pixel.
 */
#include "TestSupport.h"

#include <YvGui/dialogs/status/YvEmptyPage.h>

#include <QLabel>

using namespace Test;
using namespace YVGUI;

namespace {

// Maps to the page because parts may sit in different parents, whose own coordinates could not be
// compared.
QRect RectOf(const YvEmptyPage& page, const char* part)
{
    const QWidget* widget = Child(page, part);
    return {widget->mapTo(&page, {}), widget->size()};
}

} // namespace

class tst_EmptyPage : public QObject
{
    Q_OBJECT

private slots:
    void typeAndModeChoosePictureAndParts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("parts");
        QTest::newRow("default") << 0 << 1 << "160_empty_data_v2"
                                 << "textLab operateBtn";
        QTest::newRow("small") << 1 << 2 << "80_empty_data"
                               << "textLab";
        QTest::newRow("right text") << 10 << 0 << "80_empty_data_v2"
                                    << "rightTextLab";
        // Mode 2 gives type 1 an 80 pixel picture but this type a 160 pixel one, and still leaves
        // out the button.
        QTest::newRow("one size only") << 9 << 2 << "160_empty_video"
                                       << "textLab";
        QTest::newRow("unknown mode") << 1 << 5 << "160_empty_map"
                                      << "textLab operateBtn";
        QTest::newRow("unknown type") << 11 << 2 << "160_empty_map"
                                      << "textLab";
    }

    void typeAndModeChoosePictureAndParts()
    {
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(QString, picture);
        YvEmptyPage page(nullptr, EmptyMap);
        page.SetImgLabPixmapAndDisplayMode(EmptyTypeEnum(type), EmptyModeEnum(mode));

        const QPixmap expected(":/Style/public/" + picture + ".svg");
        // A picture's name starts with its width, 160 for "160_empty_map". A missing resource
        // would load as a null pixmap of width 0 and fail here, instead of matching an equally
        // empty label below.
        QCOMPARE(expected.width(), picture.section('_', 0, 0).toInt());
        QCOMPARE(Child<QLabel>(page, "imageLab")->pixmap(Qt::ReturnByValue), expected);
        QStringList parts;
        for (const char* part : {"pLbBoldTitle", "textLab", "rightTextLab", "operateBtn"}) {
            // The page is never shown, so isVisible() would be false for every part; isVisibleTo()
            // tells what showing the page would reveal.
            if (Child(page, part)->isVisibleTo(&page))
                parts << part;
        }
        QTEST(parts.join(' '), "parts");
    }

    void buttonComesBackWithoutItsGap()
    {
        YvEmptyPage page;
        QSignalSpy clicked(&page, &YvEmptyPage::SignalBtnClicked);
        Show(page);
        page.SetBtnShowText({});
        QVERIFY(!Child(page, "operateBtn")->isVisible());

        page.SetBtnShowText("Reload");
        QVERIFY(Child(page, "operateBtn")->isVisible());
        QCOMPARE(Child(page, "BtnSpaceLab")->height(), 0);
        QTest::mouseClick(Child(page, "operateBtn"), Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
    }

    void textMovesBesideThePictureForGood()
    {
        YvEmptyPage page;
        page.SetLabShowText("No recordings");
        page.SetSpaceImgToText(16);
        Show(page);
        // QRect::bottom() is the last row inside the rectangle, hence the extra 1: a picture
        // ending in row 99 and text starting in row 116 are 16 apart.
        QCOMPARE(RectOf(page, "widgetTextLab").top() - RectOf(page, "imageLab").bottom() - 1, 16);

        page.SetTextDirection(TextHorizontal);
        // Going back to vertical is expected to change nothing: the text stays beside the picture,
        // and the gap of 16 is now a width.
        page.SetTextDirection(TextVertical);
        QTRY_COMPARE(RectOf(page, "widgetTextLab").top(), RectOf(page, "imageLab").top());
        QVERIFY(RectOf(page, "widgetTextLab").left() > RectOf(page, "imageLab").right());
        QCOMPARE(Child(page, "horizonLineLabel")->width(), 16);
    }

    void borderIsOptionalAndTheFillIsNot()
    {
        QWidget view;
        view.setStyleSheet(".QWidget#view { background: red; }");
        view.setObjectName("view");
        view.resize(400, 400);
        YvEmptyPage page(&view);
        page.resize(view.size());
        // Column 0 is where the left border is drawn. Without it the same pixel must show the
        // page's fill, not the red of the view behind.
        QCOMPARE(view.grab().toImage().pixelColor(0, 50), Token("neutral-stroke-2-normal"));
        page.SetDisplayBorder(false);
        QCOMPARE(view.grab().toImage().pixelColor(0, 50), Token("neutral-bg-1-normal"));
    }
};

YVGUI_TEST_MAIN(tst_EmptyPage)

#include "tst_EmptyPage.moc"
