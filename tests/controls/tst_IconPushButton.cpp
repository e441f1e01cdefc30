/*
 * Paints a YvIconPushButton in a shown window and tells its state from the colours of single
 * pixels. init() makes a new window and button for each test or row; Square() and Images() make
 * the one-coloured images it paints, so that a pixel shows which image or tint was used. The last
 * test leaves the painting and checks the width that AutoAdjustButtonWidth() sets.
 */
#include "TestSupport.h"

#include <YvGui/controls/buttons/ButtonWidth.h>
#include <YvGui/controls/buttons/YvIconPushButton.h>
#include <YvGui/theme/ItemPixmapValue.h>

#include <QMetaProperty>
#include <QMovie>

using namespace YVGUI;
using namespace Test;

using Button = YvIconPushButton;

class tst_IconPushButton : public QObject
{
    Q_OBJECT

    /// The path of a new square in \a color.
    QString Square(const QColor& color) const
    {
        // The file is named after its colour with alpha, such as "ffff0000.png" for opaque red.
        // The same colour writes the same file again, while half-transparent red gets another.
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(color);
        const QString path = m_folder.filePath(color.name(QColor::HexArgb).mid(1) + ".png");
        image.save(path);
        return path;
    }

    QVariant Images(const QList<QColor>& colorsByState) const
    {
        // The keys count up from 0: {red, green} puts red at 0, the normal image, and green at 1,
        // the hover image.
        ItemPixmapValue images;
        for (const QColor& color : colorsByState)
            images.insert(images.size(), Square(color));
        return QVariant::fromValue(images);
    }

    // Grabs the window, not the button, so that where the button paints nothing the window's own
    // background shows. x counts from the button's left edge, and 16 is half its height.
    QColor Pixel(int x) { return m_window->grab(m_button->geometry()).toImage().pixelColor(x, 16); }
    // Images set through Images() lie at the left of the 80 wide button: x = 16 meets the image
    // and x = 60 is clear of it.
    QColor Icon() { return Pixel(16); }
    QColor Background() { return Pixel(60); }

    /// Gives each colour property a colour of its own, until the next restyling.
    void TellColorsApart()
    {
        // Starts after the inherited properties. The index becomes the red part, so no two
        // properties share a colour and a wrong choice cannot pass by chance.
        const QMetaObject& meta = Button::staticMetaObject;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            meta.property(i).write(m_button, QColor(i, 100, 7));
    }

    QTemporaryDir m_folder;
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window, and dangling from cleanup() until the next init().
    Button* m_button = nullptr;

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(200, 100);
        m_button = new Button(m_window.get());
        m_button->setGeometry(20, 20, 80, 32);
        m_button->setCheckable(true);
        m_button->setFocusPolicy(Qt::NoFocus);
        Show(*m_window);
        // A point outside the button, so that a test starts without hover wherever the last one
        // left the pointer.
        Hover(m_window.get(), {150, 80});
    }

    void cleanup() { m_window.reset(); }

    void face_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("state"); // "own" adds a checked set.
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("icon"); // A tint, or the colour of the normal image of a set.
        const auto row = [](Button::ButtonType_e type, const char* state, const char* background, const char* icon) {
            QTest::addRow("%d %s", type, state) << int(type) << state << background << icon;
        };
        row(Button::Transparent, "hover", "", "Hover");
        row(Button::Transparent, "hover down", "", "Press");
        row(Button::Transparent, "checked hover", "", "Check");
        row(Button::Transparent, "own checked hover", "", "CheckHover");
        row(Button::Ghost, "rest", "", "red");
        row(Button::Ghost, "hover", "Hover", "red");
        row(Button::Ghost, "checked disabled", "", "Disable");
        row(Button::Ghost, "own checked down", "CheckPress", "blue");
        row(Button::Sub, "own checked", "CheckNormal", "blue");
        row(Button::Sub, "own checked disabled", "Disable", "Disable");
        row(Button::Main, "own", "Normal", "red");
        row(Button::Main, "down", "Press", "red");
        row(Button::Main, "checked hover", "CheckHover", "Check");
        row(Button::Main, "own checked", "", "blue");
        row(Button::Error, "own checked down", "", "CheckPress");
    }

    void face()
    {
        QFETCH(int, type);
        QFETCH(QString, state);
        QFETCH(QString, background);
        QFETCH(QString, icon);
        // Without "own" there is no checked set, and the checked state has to tint the normal
        // image instead.
        m_button->SetBackgroundImage(Images({Qt::red}), Button::ButtonType_e(type),
                                     state.contains("own") ? Images({Qt::blue}) : QVariant());
        // Must follow the choice of type, since a restyling puts the theme's colours back, and
        // come before the states that use the tints.
        TellColorsApart();
        m_button->setChecked(state.contains("checked"));
        m_button->setEnabled(!state.contains("disabled"));
        if (state.contains("hover"))
            Hover(m_button);
        m_button->setDown(state.contains("down"));

        // The columns name the middle of a property: "CheckPress" reads BackgroundCheckPressColor.
        // "blue" would be ImageblueColor, which does not exist, so the plain colour is expected.
        // An empty background likewise falls back to the window's colour.
        const auto colorOr = [this](const QString& name, const QColor& otherwise) {
            const QVariant color = m_button->property(qPrintable(name + "Color"));
            return color.isValid() ? color.value<QColor>() : otherwise;
        };
        QCOMPARE(Background(), colorOr("Background" + background, Token("neutral-bg-1-normal")));
        QCOMPARE(Icon(), colorOr("Image" + icon, QColor(icon)));
    }

    void onlyTransparentTakesAHoverImage()
    {
        // Main keeps the red image under the pointer, though a green one is given for hover.
        m_button->SetBackgroundImage(Images({Qt::red, Qt::green}), Button::Main, {});
        Hover(m_button);
        QCOMPARE(Icon(), QColor(Qt::red));
        m_button->SetBackgroundImage(Images({Qt::red}), Button::Transparent, {});
        Hover(m_button, {30, 10});
        // With no hover image, Transparent tints the normal one.
        QCOMPARE(Icon(), Token("brand-fg-1-hover"));
        m_button->SetBackgroundImage(Images({Qt::red, Qt::green}), Button::Transparent, {});
        // This replaces key 0 alone; the green hover image at key 1 stays and is still shown.
        m_button->SetBackgroundImage(Images({Qt::blue}), Button::Transparent, {});
        QCOMPARE(Icon(), QColor(Qt::green));
    }

    void tintsLastUntilTheirSourceChanges()
    {
        m_button->SetBackgroundImage(Images({Qt::red}), Button::Transparent, {});
        m_button->setEnabled(false);
        QCOMPARE(Icon(), Token("neutral-fg-disabled"));
        m_button->SetImageDisableColor(Qt::green);
        // The tinted image is kept, so a new tint colour does not show yet.
        QCOMPARE(Icon(), Token("neutral-fg-disabled"));

        // A new image discards the kept one. A fully transparent image has nothing to tint, so the
        // background shows through.
        m_button->SetBackgroundImage(Images({Qt::transparent}), Button::Transparent, {});
        QCOMPARE(Icon(), Background());
    }

    void tintKeepsAlpha()
    {
        const QString path = Square(QColor(255, 0, 0, 128));
        // Colour comes from the tint, alpha from the image: red at 128 turns into blue at 128.
        QCOMPARE(Button::PixmapColorChange(Qt::blue, path).toImage().pixelColor(0, 0).rgba(), qRgba(0, 0, 255, 128));
        QVERIFY(Button::PixmapColorChange(Qt::blue, m_folder.filePath("absent.png")).isNull());
    }

    void eachOverloadChoosesItsPainting()
    {
        const QString star = ":/Style/icons/star-filled.svg";
        m_button->SetBackgroundImage(star, Button::Ghost, {}, true);
        // The star is in the middle of the button, x = 40. For Ghost the last argument chooses
        // between the brand tint and the neutral one.
        QCOMPARE(Pixel(40), Token("brand-fg-1-normal"));
        m_button->SetBackgroundImage(star, Button::Ghost, {}, false);
        QCOMPARE(Pixel(40), Token("neutral-fg-2-normal"));
        m_button->SetBackgroundImage(star, Button::Error);
        QCOMPARE(Pixel(40), Token("neutral-fg-oncolor"));
        QCOMPARE(Background(), Token("status-error-bg-1-normal"));

        m_button->SetBackgroundImage(Images({Qt::red}), Button::Main, {});
        QCOMPARE(Icon(), QColor(Qt::red));
        // Here x = 40 is past the image, so it shows the background; the image itself keeps its
        // own red.
        QCOMPARE(Pixel(40), Token("brand-bg-1-normal"));
    }

    void loadingReplacesTheImage()
    {
        m_button->SetBackgroundImage(Images({Qt::red}), Button::Main, {});
        m_button->SetLoadStaus(true);
        QCOMPARE(m_button->findChild<QMovie*>()->state(), QMovie::Running);
        // No red pixel may be left while the movie runs. The image has to come back afterwards
        // without being set again.
        QCOMPARE(CountPixels(*m_button, Qt::red), 0);
        QCOMPARE(Background(), m_button->GetBackgroundLoadingColor());
        m_button->SetLoadStaus(false);
        QCOMPARE(Icon(), QColor(Qt::red));
    }

    void automaticWidth()
    {
        // The rvalue reference lets a temporary button live until its width has been read.
        const auto width = [](QPushButton&& button) {
            AutoAdjustButtonWidth(&button);
            return button.maximumWidth();
        };
        // Short texts get at least 80 and long ones stop at 255. An icon button gets 24 more than
        // a plain one with the same text, and without text the maximum width stays at Qt's
        // default.
        QCOMPARE(width(QPushButton("OK")), 80);
        QCOMPARE(width(QPushButton(QString(80, 'W'))), 255);
        QCOMPARE(width(Button("Start recording")), width(QPushButton("Start recording")) + 24);
        QCOMPARE(width(QPushButton()), QWIDGETSIZE_MAX);
        // Passes if the call returns: null is accepted.
        AutoAdjustButtonWidth(nullptr);
    }
};

YVGUI_TEST_MAIN(tst_IconPushButton)
#include "tst_IconPushButton.moc"
