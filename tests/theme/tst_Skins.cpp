// What every skin owes the library. The names come from the library's sources, so that a resource or
// token used only in a state that no other test reaches is covered too.

#include "TestSupport.h"

#include <YvGui/theme/ColorTables.h>
#include <YvGui/timeaxis/axes/YvTimeAxis.h>
#include <YvGui/timeaxis/axes/YvTimeAxisEx.h>
#include <YvGui/timeaxis/axes/YvTimeAxisKp.h>

#include <QDirIterator>
#include <QLabel>
#include <QRegularExpression>

using namespace YVGUI;
using namespace Test;

namespace {

// A quoted path counts only if it is whole: a '%' inside it, as in a pattern still to be filled
// in, stops the match, and a dot with three lower-case letters has to stand right before the
// closing quote.
constexpr char kResourceInCode[] = "\"(:/Style/[^\"%]*[.][a-z]{3})\"";
constexpr char kResourceInSheet[] = "url[(]\"?(:[^)\"]+)";
// The last character before the quote must be a word character, so "font-body-m" is taken, but a
// bare prefix such as "font-body-", to which code may append the rest, is not.
constexpr char kTokenInCode[] =
    "\"((neutral|brand|status|shadow|radius|spacing|comp|font-body|font-digit)-[-a-z0-9]*\\w)\"";

// Returns what the first group captured, without the quotes around it, each name once. The size
// checks in the tests therefore count distinct names within one text.
QStringList Matches(const QString& text, const QString& pattern)
{
    QStringList matches;
    for (auto match = QRegularExpression(pattern).globalMatch(text); match.hasNext();)
        matches << match.next().captured(1);
    matches.removeDuplicates();
    return matches;
}

// Joins the raw text of the sources in all subfolders, comments included, so a name that stands
// only in a comment is looked up too.
QString LibrarySources()
{
    QString text;
    for (QDirIterator file(YVGUI_SOURCE_DIR "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
         file.hasNext();)
        text += QString::fromUtf8(ReadFile(file.next()));
    return text;
}

double Contrast(const char* text, const char* surface)
{
    // The qualified name is needed: inside this namespace the plain one finds only this overload,
    // which takes token names and not colours.
    return Test::Contrast(Token(text), Token(surface));
}

/// Nearer to white than to black.
bool IsLight(const QColor& color)
{
    return Test::Contrast(color, Qt::black) > Test::Contrast(color, Qt::white);
}

} // namespace

class tst_Skins : public QObject
{
    Q_OBJECT

private slots:
    void hasEveryResourceThatIsNamed()
    {
        const QStringList paths = Matches(m_sources, kResourceInCode) + Matches(qApp->styleSheet(), kResourceInSheet);
        // Guards against a wrong source folder or pattern, with which the loop would have nothing
        // to check and the test would pass.
        QVERIFY(paths.size() > 10);
        QStringList missing;
        for (const QString& path : paths) {
            // A sheet cannot be loaded as an image, so it only has to exist. The other files must
            // also decode, which catches a damaged picture as well as an absent one.
            if (path.endsWith(".css") ? !QFile::exists(path) : QPixmap(path).isNull())
                missing << path;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
    }

    void hasEveryTokenThatIsNamed()
    {
        const QStringList tokens = Matches(m_sources, kTokenInCode);
        QVERIFY(tokens.size() > 40);
        QStringList missing;
        for (const QString& token : tokens) {
            // Sizes and fonts are asked for through the colour getter too, as only a non-empty
            // text matters here.
            if (YvStyleConfigMgr::Instance().GetColorStr(token).isEmpty())
                missing << token;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
    }

    void sheetsParse()
    {
        // Has to exist before the sheet is set: Qt reports a sheet that it cannot parse by a
        // warning, not by a return value. Grabbing the label makes it polish and paint with the
        // sheet.
        Warnings warnings;
        QLabel label("Text");
        label.setStyleSheet(qApp->styleSheet());
        label.grab();
        QCOMPARE(warnings.Take(), "");
    }

    void textIsLegible()
    {
        for (const char* surface : {"neutral-bg-1-normal", "neutral-bg-2-normal", "neutral-bg-3-normal"}) {
            for (const char* text : {"neutral-fg-1-normal", "neutral-fg-2-normal", "neutral-fg-3-normal",
                                     "neutral-fg-5-normal", "brand-fg-1-normal", "status-error-fg-1-normal"})
                QVERIFY2(Contrast(text, surface) >= 4.5, qPrintable(QString("%1 on %2").arg(text, surface)));
        }
        for (const char* fill : {"brand-bg-1-normal", "status-error-bg-1-normal", "status-warning-bg-1-normal"})
            QVERIFY2(Contrast("neutral-fg-oncolor", fill) >= 4.5, fill);
    }

    // What the sheets give the axes, so that a literal colour in a rule is caught too.
    void timeAxesTakeTheLightnessOfTheSkin()
    {
        const bool lightSkin = IsLight(Token("neutral-bg-1-normal"));
        YvTimeAxis base;
        YvTimeAxisEx ex;
        YvTimeAxisKp kp;
        for (QWidget* axis : QList<QWidget*>{&base, &ex, &kp}) {
            // Applies the sheet's rules to an axis that is never shown. Without it the properties
            // read below could still hold what the constructor set.
            axis->ensurePolished();
            const auto color = [axis](const char* property) { return axis->property(property).value<QColor>(); };
            QStringList texts{"timeFontColor", "selectBorderColor"};
            // The list differs by class: two texts for the Ex axis, three for the base and four
            // for the Kp one, each compared with both surfaces.
            if (axis != &ex)
                texts << "CalendarFontNormal";
            if (axis == &kp)
                texts << "nameFontColor";
            for (const char* surface : {"baseColor", "timeRegionColor"}) {
                const QString where = QString("%1 %2").arg(axis->metaObject()->className(), surface);
                QVERIFY2(IsLight(color(surface)) == lightSkin, qPrintable(where));
                for (const QString& text : texts) {
                    QVERIFY2(Test::Contrast(color(qPrintable(text)), color(surface)) >= 4.5,
                             qPrintable(QString("%1 on %2").arg(text, where)));
                }
            }
        }
    }

    void colourTablesFollowTheStyleType()
    {
        const auto& theme = YvStyleConfigMgr::Instance();
        const ColorTable images = GetBackgroundImageColorMap();
        QCOMPARE(images.size(), theme.IsKpStyleType() ? 13 : 19);
        // The two spellings are different tokens, so the table must name the one that belongs to
        // the loaded style type.
        QCOMPARE(images[BgImageMain][0], theme.IsRuStyleType() ? "neutral-fg-on-color" : "neutral-fg-oncolor");
        QCOMPARE(GetBackgroundBorderColorMap().contains(BorderGhostSub), !theme.IsKpStyleType());
    }

private:
    // Read once, when the test object is made, and shared by the resource and token tests.
    const QString m_sources = LibrarySources();
};

YVGUI_TEST_MAIN(tst_Skins)

#include "tst_Skins.moc"
