// A button's outline at every scale: each side as strong as the one opposite, wherever the button
// stands on the device pixels of its window.

#include "TestSupport.h"

#include <YvGui/controls/buttons/YvSubPushButton.h>

using namespace YVGUI;
using namespace Test;

namespace {

/// How many device pixels across an edge a profile takes, from the outside in.
constexpr int kAcross = 6;

/// The colours across one edge of \a rect in \a image, from outside it inwards, through the middle
/// of that edge. \a side is the edge's outward direction.
QVector<QRgb> Profile(const QImage& image, const QRect& rect, const QPoint& side)
{
    const QPoint middle = rect.center();
    QPoint edge(side.x() < 0   ? rect.left()
                : side.x() > 0 ? rect.right()
                               : middle.x(),
                side.y() < 0   ? rect.top()
                : side.y() > 0 ? rect.bottom()
                               : middle.y());
    QVector<QRgb> colours;
    for (int step = -kAcross / 2; step < kAcross / 2; ++step)
        colours << image.pixel(edge - side * step);
    return colours;
}

bool Alike(const QVector<QRgb>& one, const QVector<QRgb>& other)
{
    constexpr int kTolerance = 8;
    for (int i = 0; i < one.size(); ++i) {
        if (qAbs(qRed(one[i]) - qRed(other[i])) > kTolerance || qAbs(qGreen(one[i]) - qGreen(other[i])) > kTolerance
            || qAbs(qBlue(one[i]) - qBlue(other[i])) > kTolerance)
            return false;
    }
    return true;
}

QByteArray Describe(const QVector<QRgb>& one, const QVector<QRgb>& other)
{
    QString text;
    for (const QVector<QRgb>& profile : {one, other}) {
        for (const QRgb colour : profile)
            text += QColor(colour).name() + ' ';
        text += "| ";
    }
    return text.toUtf8();
}

} // namespace

class tst_ButtonOutline : public QObject
{
    Q_OBJECT

private slots:
    void sidesAreAlike_data()
    {
        QTest::addColumn<QPoint>("place");
        // At 1.5, an odd place starts amid a device pixel.
        QTest::newRow("even place") << QPoint(8, 10);
        QTest::newRow("odd place") << QPoint(7, 9);
    }

    void sidesAreAlike()
    {
        QFETCH(QPoint, place);
        QWidget window;
        window.resize(140, 70);
        YvSubPushButton button(&window);
        button.setGeometry(QRect(place, QSize(81, 33)));
        Show(window);

        const QImage image = window.grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        QCOMPARE(ratio, window.devicePixelRatioF());
        // The device pixels that lie wholly within the button.
        const QRectF onDevice(QPointF(button.pos()) * ratio, QSizeF(button.size()) * ratio);
        const QRect inside(QPoint(qCeil(onDevice.left()), qCeil(onDevice.top())),
                           QPoint(qFloor(onDevice.right()) - 1, qFloor(onDevice.bottom()) - 1));

        const QVector<QRgb> left = Profile(image, inside, {-1, 0});
        const QVector<QRgb> right = Profile(image, inside, {1, 0});
        const QVector<QRgb> top = Profile(image, inside, {0, -1});
        const QVector<QRgb> bottom = Profile(image, inside, {0, 1});
        QVERIFY2(Alike(left, right), Describe(left, right));
        QVERIFY2(Alike(top, bottom), Describe(top, bottom));
        QVERIFY2(Alike(left, top), Describe(left, top));
    }
};

YVGUI_TEST_MAIN(tst_ButtonOutline)

#include "tst_ButtonOutline.moc"
