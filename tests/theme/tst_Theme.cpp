/*
 * Checks how style tokens are loaded, parsed and turned into colours, sizes and recoloured icons.
 * The style manager is one object for the whole process, so the order of the tests matters: the
 * first sees it empty, then loads a skin, and the icon test later relies on that skin for its
 * token colour. The parsers and the SVG functions are called directly, with small inputs whose
 * exact results are known. The last test feeds them damaged files and passes if they return.
 */
#include "TestSupport.h"

#include <YvGui/theme/ColorTables.h>
#include <YvGui/theme/SvgRecolor.h>
#include <YvGui/theme/SvgRecolor_p.h>
#include <YvGui/theme/TokenFile_p.h>

#include <QDomDocument>
#include <QRandomGenerator>

using namespace YVGUI;
using namespace Test;

namespace {

// The size of 8 by 6 is what the pixel counts rest on: a rectangle that fills the picture covers
// 48 pixels.
QByteArray Svg(const QByteArray& body)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='6'>" + body + "</svg>";
}

// Ignores the style type and loads nothing, which leaves the manager as startUp needs to find it.
void StayUnconfigured(GuiStyleType) {}

} // namespace

class tst_Theme : public QObject
{
    Q_OBJECT

private slots:
    // Comes first: it needs a process in which no skin has been loaded.
    void startUp()
    {
        auto& theme = YvStyleConfigMgr::Instance();
        QVERIFY(theme.IsKpStyleType());
        QVERIFY(!theme.GetColor("brand-fg-1-normal").isValid());
        // This miss is on purpose. The same getter is asked again once the skin is there and must
        // still give its first answer, while GetColor and GetSpacing03 look afresh.
        QVERIFY(!theme.GetNeutralStroke1Normal().isValid());
        QCOMPARE(theme.GetSpacing03(), 0);
        QCOMPARE(theme.GetFontSize("font-body-m"), 0);

        // A marker that shows what a load does to the sheet. The folder that does not exist
        // changes the style type but leaves the marker; the type 7 with an empty path clears it.
        qApp->setStyleSheet("QLabel {}");
        theme.SetStyleType(GuiStyleRuWhiteBlue, "nowhere/");
        QVERIFY(theme.IsRuStyleType());
        QCOMPARE(qApp->styleSheet(), "QLabel {}");
        theme.SetStyleType(static_cast<GuiStyleType>(7), {});
        QVERIFY(!theme.IsRuStyleType());
        QCOMPARE(qApp->styleSheet(), "");

        LoadSkin(GuiStyleWhiteBlue);
        QVERIFY(theme.IsSupportTabFocus());
        QVERIFY(theme.GetColor("brand-fg-1-normal").isValid());
        QCOMPARE(theme.GetSpacing03(), 8);
        QCOMPARE(theme.GetFontSize("font-body-m"), 14);
        QCOMPARE(QApplication::font().pixelSize(), 14);
        // Each keeping getter has its own first answer, a miss included.
        QVERIFY(!theme.GetNeutralStroke1Normal().isValid());
        QVERIFY(theme.GetNeutralStroke1NormalColor().isValid());
    }

    void parsesTokenValues()
    {
        // An empty colour here means an invalid one. An alpha with a decimal point is a share of
        // 255, cut down: 0.5 gives 127 and .25 gives 63, while a plain 1 is taken as it is. In the
        // row with five numbers the minus sign is dropped, the channel 1.5 counts as 0 and the
        // fifth number is ignored. Missing numbers count as 0, so "rgb" alone is black.
        const std::pair<const char*, QColor> colours[] = {
            {"#1A2B3C", QColor(0x1a, 0x2b, 0x3c)},
            {"rgb(255,0,0)", Qt::red},
            {"rgba(0,0,0,0.5)", QColor(0, 0, 0, 127)},
            {"rgba(0,0,0,1)", QColor(0, 0, 0, 1)},
            {"rgba(-5, 1.5, 0, .25, 9)", QColor(5, 0, 0, 63)},
            {"rgb", Qt::black},
            {"RGB(1,2,3)", {}},
            {" rgb(1,2,3)", {}},
            {"red", {}},
            {"rgb(300,0,0)", {}},
            {"rgba(0,0,0,99999999999.0)", {}},
        };
        for (const auto& [text, colour] : colours)
            QVERIFY2(YvStyleConfigMgr::StringChangeToColor(text) == colour, text);

        // The unit may be absent, or written wholly in lower or upper case; mixed case gives 0,
        // just as an empty text does.
        const std::pair<const char*, int> sizes[] = {{"16px", 16}, {"16PX", 16}, {"16", 16}, {"16Px", 0}, {"", 0}};
        for (const auto& [text, size] : sizes)
            QVERIFY2(YvStyleConfigMgr::StringChangeToInt(text) == size, text);
    }

    void readsTheTokenFile()
    {
        // The argument goes right before the colour definitions. Even a comment there empties the
        // result, as the definitions must be the first node of their parent, whereas a comment
        // between two tokens is skipped.
        const auto file = [](const QByteArray& before) {
            return "<r><Other/><Config>" + before
                   + "<ColorDefinition><a>1</a><!-- c --><b> #FF0000\n</b><a>2</a></ColorDefinition></Config></r>";
        };
        // The later of two equal names wins, and white space around a value is trimmed.
        QCOMPARE(ParseTokenFile(file("")), TokenDictionary({{"a", "2"}, {"b", "#FF0000"}}));
        QVERIFY(ParseTokenFile(file("<!-- first -->")).isEmpty());
        // Cuts the closing tag short: a file that is not well formed gives no tokens at all, not
        // those read before the damage.
        QVERIFY(ParseTokenFile(file("").chopped(3)).isEmpty());
    }

    void recoloursAttributes_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QString>("expected"); // fill, its opacity, stroke, its opacity

        const auto row = [](const char* element, const char* expected) {
            QTest::newRow(element) << QByteArray(element) << expected;
        };
        // A path without a fill is painted all the same, so it gets one. The alpha of 128 out of
        // 255 is written as 0.50, and an empty field means that the attribute is absent.
        row("<path/>", "rgb(1,2,3)|0.50||");
        row("<path fill='none' stroke='red'/>", "none||rgb(1,2,3)|0.50");
        row("<path fill='red' stroke='none'/>", "rgb(1,2,3)|0.50|rgb(1,2,3)|0.50");
        // Only the exact text "0" keeps the old fill; "0.0" is recoloured.
        row("<path fill='red' fill-opacity='0'/>", "red|0||");
        row("<path fill='red' fill-opacity='0.0'/>", "rgb(1,2,3)|0.50||");
        row("<rect fill='red'/>", "red|||");
    }

    void recoloursAttributes()
    {
        QFETCH(QByteArray, element);
        QDomDocument document;
        // The group around the element shows that the recolouring goes down into nested elements.
        // Only the names in the list are touched, hence the unchanged rect row.
        document.setContent(RecolorSvg(Svg("<g>" + element + "</g>"), QColor(1, 2, 3, 128), {"path"}));
        const QDomElement shape = document.documentElement().firstChildElement().firstChildElement();
        QStringList values;
        for (const char* name : {"fill", "fill-opacity", "stroke", "stroke-opacity"})
            values << shape.attribute(name);
        QTEST(values.join('|'), "expected");
    }

    void rendersFilesAfreshAndFailsQuietly()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("icon.svg");
        // Writes to the same path each time, so the fall from 48 to 24 green pixels shows that no
        // earlier picture is reused for a path.
        const auto render = [&](const QByteArray& svg) {
            WriteFile(path, svg);
            return PixmapColorChange(Qt::green, path, "rect").toImage();
        };
        QVERIFY(PixmapColorChange(Qt::green, path, "rect").isNull());
        QCOMPARE(CountPixels(render(Svg("<rect width='8' height='6'/>")), Qt::green), 48);
        QCOMPARE(CountPixels(render(Svg("<rect width='4' height='6'/>")), Qt::green), 24);
        QVERIFY(render("<svg").isNull());
        QVERIFY(render("<svg width='900000' height='900000'/>").isNull());

        const QString star = ":/Style/icons/star-filled.svg";
        // Needs the skin that startUp loaded. A minimum is enough here, since pixels on the edges
        // of the shape are blended and do not match the colour exactly.
        QVERIFY(CountPixels(GetConvertPixmap(BgImageGhost, 0, star).toImage(), Token("brand-fg-1-normal")) > 30);
        QVERIFY(GetConvertPixmap(BgImageOnColor, ColorStateHover, star).isNull());
    }

    void survivesDamagedFiles()
    {
        const Warnings quiet;
        const QTemporaryDir folder;
        const QByteArray tokens = ReadFile(":/Config/StyleConfig.xml");
        const QByteArray icon = ReadFile(":/Style/icons/settings.svg");
        // The fixed seed repeats the same damage in each run, so a failure can be reproduced.
        QRandomGenerator random(1);
        for (int i = 0; i < 500; ++i) {
            const TokenDictionary dictionary = ParseTokenFile(Mutated(tokens, random));
            // Whatever text survives the damage goes through both value parsers, whichever kind it
            // was meant to be.
            for (const QString& text : dictionary) {
                ParseTokenColor(text);
                ParseTokenSize(text);
            }
            WriteFile(folder.filePath("icon.svg"), Mutated(icon, random));
            PixmapColorChange(Qt::red, folder.filePath("icon.svg"), "path");
        }
    }
};

YVGUI_TEST_MAIN_WITH(tst_Theme, StayUnconfigured)

#include "tst_Theme.moc"
