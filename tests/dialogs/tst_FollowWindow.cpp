// The follow widget under a real window manager, which alone decides how windows stack.

#include "TestSupport.h"
#include "WindowStacking.h"

#include <YvGui/dialogs/dialog/YvDialog.h>

#include <QFrame>

using namespace Test;
using namespace YVGUI;

namespace {

QRect FollowedRect(const YvDialog& dialog, int bottomHeight)
{
    const QFrame* frame = dialog.GetCentralWidget();
    return {frame->mapToGlobal({}), frame->size() - QSize(0, bottomHeight)};
}

} // namespace

class tst_FollowWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_host.emplace();
        m_host->setGeometry(100, 100, 900, 700);
        Show(*m_host);
    }

    void cleanup() { m_host.reset(); }

    void staysAboveItsDialog_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("ownWidget");

        QTest::newRow("modeless, made by the dialog") << false << false;
        QTest::newRow("modal, made by the dialog") << true << false;
        QTest::newRow("modal, the host's widget") << true << true;
    }

    void staysAboveItsDialog()
    {
        QFETCH(bool, modal);
        QFETCH(bool, ownWidget);

        auto* dialog = new YvDialog(&*m_host);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setModal(modal);
        dialog->resize(520, 400);
        dialog->SetBottomHeight(40);
        QWidget* follower = dialog->GetCentralWidgetEx();
        if (ownWidget) {
            follower = new QWidget(dialog);
            dialog->AddCentralWidget(follower, true);
        }
        follower->setAutoFillBackground(true);

        dialog->Show(&*m_host);
        QTRY_VERIFY(follower->isVisible());
        QTRY_VERIFY(dialog->windowHandle()->isExposed());
        QTRY_VERIFY(StaysAbove(*follower, *dialog));
        QVERIFY(StandsAbove(*dialog, *m_host));

        // Each way of raising the dialog again brings the follower along.
        ClickAt(dialog->mapToGlobal(QPoint(dialog->width() / 2, 20)));
        QTRY_VERIFY(StaysAbove(*follower, *dialog));
        ClickAt(m_host->mapToGlobal(QPoint(20, 20)));
        QTRY_VERIFY(StaysAbove(*follower, *dialog));
        dialog->raise();
        QTRY_VERIFY(StaysAbove(*follower, *dialog));
        QCOMPARE(QApplication::activeWindow(), modal ? dialog : &*m_host);

        dialog->move(dialog->pos() + QPoint(60, 40));
        QTRY_COMPARE(follower->geometry(), FollowedRect(*dialog, 40));
        QVERIFY(StaysAbove(*follower, *dialog));

        dialog->hide();
        QTRY_VERIFY(!follower->isVisible());
        dialog->Show(&*m_host);
        QTRY_VERIFY(follower->isVisible());
        QTRY_VERIFY(StaysAbove(*follower, *dialog));
        dialog->close();
    }

private:
    std::optional<QWidget> m_host;
};

YVGUI_TEST_MAIN(tst_FollowWindow)

#include "tst_FollowWindow.moc"
