// A dialog's size as the X server has it, on a scaled screen, where a size of Qt's pixels may end
// in half of one of the server's.

#include "ServerWindows.h"
#include "TestSupport.h"

#include <YvGui/dialogs/dialog/YvDialog.h>

#include <QScreen>

using namespace Test;
using namespace YVGUI;

namespace {

/// \a size of Qt's pixels in the X server's, rounded as Qt rounds it.
QSize InServerPixels(const QSize& size, qreal ratio)
{
    return QSize(qRound(size.width() * ratio), qRound(size.height() * ratio));
}

} // namespace

class tst_DialogPixels : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheSizeItAsksFor_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("640 x 400") << QSize(640, 400);
        QTest::newRow("650 x 401") << QSize(650, 401);
        QTest::newRow("651 x 403") << QSize(651, 403);
    }

    /// Shown, resized and maximised, the window has the server's pixels that Qt asked for: none
    /// fewer where a window manager sizes windows in steps.
    void keepsTheSizeItAsksFor()
    {
        QFETCH(QSize, size);
        YvDialog dialog;
        dialog.SetSupportStretch(YvDialog::StretchByCornerAndEdge);
        dialog.resize(size);
        dialog.move(300, 300);
        dialog.Show(nullptr);
        QTRY_VERIFY(dialog.windowHandle()->isExposed());
        const qreal ratio = dialog.devicePixelRatioF();
        QTRY_COMPARE(ServerSize(*dialog.windowHandle()), InServerPixels(size, ratio));
        QTRY_COMPARE(dialog.size(), size);

        dialog.resize(size + QSize(1, 1));
        QTRY_COMPARE(ServerSize(*dialog.windowHandle()), InServerPixels(size + QSize(1, 1), ratio));

        dialog.SetWndMaxOrNormal();
        const QSize screen = dialog.screen()->availableGeometry().size();
        QTRY_COMPARE(ServerSize(*dialog.windowHandle()), InServerPixels(screen, ratio));
        QTRY_COMPARE(dialog.size(), screen);
        dialog.close();
    }
};

YVGUI_TEST_MAIN(tst_DialogPixels)

#include "tst_DialogPixels.moc"
