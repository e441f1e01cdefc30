#include "TestSupport.h"

#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/controls/buttons/YvIconPushButton.h>
#include <YvGui/controls/buttons/YvPushButton.h>
#include <YvGui/theme/ItemPixmapValue.h>
#include <YvGui/theme/ResourceCache_p.h>
#include <YvGui/theme/SvgRecolor.h>

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <functional>

using namespace YVGUI;
using namespace Test;

namespace {

/// The side of icon buttons' pictures, in logical pixels.
constexpr int kSide = 20;

using MakePixmap = std::function<QPixmap(const QString&)>;
using MakeButton = std::function<QWidget*(const QString&)>;

/// A checkerboard of squares one device pixel wide at \a ratio: a drawing made for the screen shows
/// it, while one made at its nominal size and enlarged shows a flat tone or blocks.
QByteArray Checkerboard(qreal ratio)
{
    const int squares = qRound(kSide * ratio);
    QByteArray body;
    for (int row = 0; row < squares; ++row) {
        for (int column = row % 2; column < squares; column += 2) {
            body += QStringLiteral("<path fill='#000' d='M%1 %2h%3v%3h-%3z'/>")
                        .arg(column / ratio)
                        .arg(row / ratio)
                        .arg(1 / ratio)
                        .toLatin1();
        }
    }
    return "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>" + body + "</svg>";
}

/// How far apart two pixels are, in brightness or in opacity.
int Step(QRgb one, QRgb other)
{
    return std::max(std::abs(qGray(one) - qGray(other)), std::abs(qAlpha(one) - qAlpha(other)));
}

/// How many pairs of neighbouring device pixels within \a area that lie in one logical pixel differ
/// by half the contrast of the area or more. An enlarged picture has none.
int FinerDetail(const QImage& image, const QRect& area, qreal ratio)
{
    int contrast = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            contrast = std::max(contrast, Step(image.pixel(x, y), image.pixel(area.topLeft())));
    }
    const int threshold = std::max(contrast / 2, 16);
    const auto logical = [ratio](int device) { return int(std::floor(device / ratio)); };

    int pairs = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x < area.right(); ++x) {
            const bool oneLogicalPixel = logical(x) == logical(x + 1);
            pairs += oneLogicalPixel && Step(image.pixel(x, y), image.pixel(x + 1, y)) >= threshold ? 1 : 0;
        }
    }
    return pairs;
}

/// The device pixels in which \a one and \a other differ.
QRect Difference(const QImage& one, const QImage& other)
{
    QRect area;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

Q_DECLARE_METATYPE(MakePixmap)
Q_DECLARE_METATYPE(MakeButton)

class tst_ScaledIcons : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    qreal m_ratio = 1;

    QString Fixture(const QString& name, const QByteArray& svg)
    {
        const QString path = m_folder.filePath(name);
        WriteFile(path, svg);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_ratio = qApp->devicePixelRatio();
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(m_ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }

    // Pictures keep their size in logical pixels and carry the screen's ratio; a bitmap stays one.
    void drawsForTheScreen_data()
    {
        QTest::addColumn<MakePixmap>("make");
        QTest::addColumn<bool>("resource");

        const auto recoloured = [](const QString& path) { return PixmapColorChange(Qt::red, path, "path"); };
        const auto own = [](const QString& path) { return SkinPixmap(path, qApp->devicePixelRatio()); };
        const auto tinted = [](const QString& path) { return TintedPixmap(Qt::blue, path, qApp->devicePixelRatio()); };
        QTest::newRow("recoloured file") << MakePixmap(recoloured) << false;
        QTest::newRow("own colours, file") << MakePixmap(own) << false;
        QTest::newRow("tinted file") << MakePixmap(tinted) << false;
        QTest::newRow("recoloured resource") << MakePixmap(recoloured) << true;
        QTest::newRow("own colours, resource") << MakePixmap(own) << true;
    }

    void drawsForTheScreen()
    {
        QFETCH(MakePixmap, make);
        QFETCH(bool, resource);

        const QString path = resource ? QStringLiteral(":/Style/public/16_input_arrow_up_m.svg")
                                      : Fixture("board.svg", Checkerboard(m_ratio));
        const QPixmap pixmap = make(path);
        const QSize own = QSvgRenderer(path).defaultSize();
        QCOMPARE(pixmap.devicePixelRatio(), m_ratio);
        QCOMPARE(LogicalSize(pixmap), own);
        QCOMPARE(pixmap.size(), own * m_ratio);

        if (m_ratio > 1) {
            const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(FinerDetail(image, image.rect(), m_ratio) > (resource ? 4 : kSide * kSide / 4),
                     "The picture is its nominal size enlarged");
        }
    }

    void keepsBitmapsAsTheyAre()
    {
        QImage image(10, 6, QImage::Format_ARGB32);
        image.fill(Qt::green);
        const QString path = m_folder.filePath("bitmap.png");
        QVERIFY(image.save(path));

        for (const QPixmap& pixmap : {SkinPixmap(path, m_ratio), TintedPixmap(Qt::red, path, m_ratio)}) {
            QCOMPARE(pixmap.devicePixelRatio(), 1.0);
            QCOMPARE(pixmap.size(), QSize(10, 6));
        }
        QVERIFY(SkinPixmap(m_folder.filePath("none.svg"), m_ratio).isNull());
    }

    // What a button shows on the screen is the drawing in device pixels, in its place at its size.
    void buttonsShowDevicePixels_data()
    {
        QTest::addColumn<MakeButton>("make");

        QTest::newRow("push button") << MakeButton([](const QString& path) {
            auto* button = new YvPushButton;
            button->SetBackgroundImageUrl(QUrl::fromLocalFile(path));
            return button;
        });
        QTest::newRow("icon button") << MakeButton([](const QString& path) {
            auto* button = new YvIconPushButton;
            button->SetBackgroundImage(path, YvIconPushButton::Ghost);
            return button;
        });
        QTest::newRow("icon button, a file a state") << MakeButton([](const QString& path) {
            auto* button = new YvIconPushButton;
            ItemPixmapValue images;
            images.insert(ItemPixmapValue::Normal, path);
            images.insert(ItemPixmapValue::Disabled, path);
            button->SetBackgroundImage(QVariant::fromValue(images), YvIconPushButton::Transparent, {});
            return button;
        });
    }

    void buttonsShowDevicePixels()
    {
        QFETCH(MakeButton, make);

        QWidget window;
        window.resize(200, 100);
        // The blank drawing has the same size, so that the two pictures differ only in the icon.
        const QString blank = Fixture("blank.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'/>");
        const QString board = Fixture("board.svg", Checkerboard(m_ratio));
        QWidget* plain = make(blank);
        QWidget* shown = make(board);
        for (QWidget* button : {plain, shown}) {
            button->setParent(&window);
            button->setFixedSize(32, 32);
        }
        shown->move(40, 0);
        Show(window);

        const QImage without = Grab(*plain);
        const QImage with = Grab(*shown);
        QCOMPARE(with.size(), QSize(32, 32) * m_ratio);
        const QRect icon = Difference(without, with);
        QVERIFY(!icon.isEmpty());
        QVERIFY2(
            icon.width() <= qCeil(kSide * m_ratio) && icon.height() <= qCeil(kSide * m_ratio),
            qPrintable(QStringLiteral("The icon covers %1 x %2 device pixels").arg(icon.width()).arg(icon.height())));
        if (m_ratio > 1) {
            QVERIFY2(FinerDetail(with, icon, m_ratio) > kSide * kSide / 4, "The icon is its nominal size enlarged");
        }
    }
};

YVGUI_TEST_MAIN(tst_ScaledIcons)
#include "tst_ScaledIcons.moc"
