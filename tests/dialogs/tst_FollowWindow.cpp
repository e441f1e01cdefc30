// The follow widget under a real window manager, which alone decides how windows stack.

#include "RealInput.h"
#include "TestSupport.h"
#include "WindowStacking.h"

#include <YvGui/dialogs/dialog/YvDialog.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>

using namespace Test;
using namespace YVGUI;

namespace {

QRect FollowedRect(const YvDialog& dialog, int bottomHeight)
{
    const QFrame* frame = dialog.GetCentralWidget();
    return {frame->mapToGlobal({}), frame->size() - QSize(0, bottomHeight)};
}

/// A child with a native window of its own, as a video surface has; Qt makes its ancestors and
/// their siblings native too.
QWidget* AddNativeChild(QWidget* parent, const QRect& geometry)
{
    auto* child = new QWidget(parent);
    child->setObjectName("native child of " + parent->objectName());
    child->setAttribute(Qt::WA_NativeWindow);
    child->setAutoFillBackground(true);
    child->setGeometry(geometry);
    child->show();
    return child;
}

/// A real click in the middle of \a widget.
void ClickOn(const QWidget* widget)
{
    RealClick(widget, widget->rect().center());
}

/// Counts the raises of a window, each a request that the window manager restack it.
struct RaiseCounter : QObject
{
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ZOrderChange)
            ++count;
        return false;
    }
    int count = 0;
};

constexpr int kBottomHeight = 60;

/// Within the strip at the foot of the central frame that the follower leaves free.
QRect InBottomStrip(const YvDialog& dialog)
{
    const QFrame* frame = dialog.GetCentralWidget();
    return {20, frame->height() - kBottomHeight + 14, frame->width() - 40, kBottomHeight - 28};
}

/// A modal dialog over \a host with a follow widget of its own, which leaves a strip free at its foot.
YvDialog* NewModalDialog(QWidget* host)
{
    auto* dialog = new YvDialog(host);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    dialog->resize(520, 400);
    dialog->SetBottomHeight(kBottomHeight);
    dialog->GetCentralWidgetEx()->setAutoFillBackground(true);
    dialog->GetCentralWidgetEx()->setObjectName("follower");
    return dialog;
}

/// Shows \a dialog over \a host; whether it and its follower came on the screen.
bool ShowOver(YvDialog* dialog, QWidget* host)
{
    dialog->Show(host);
    return QTest::qWaitFor(
        [dialog] { return dialog->GetCentralWidgetEx()->isVisible() && dialog->windowHandle()->isExposed(); });
}

enum NativeChildren { NoNativeChild = 0, InDialog = 1, InFollower = 2 };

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
        RealClick(dialog, {dialog->width() / 2, 20});
        QTRY_VERIFY(StaysAbove(*follower, *dialog));
        RealClick(&*m_host, {20, 20});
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

    void staysAboveAcrossNativeWindows_data()
    {
        QTest::addColumn<int>("nativeChildren");

        QTest::newRow("no native child") << int(NoNativeChild);
        QTest::newRow("native child in the dialog") << int(InDialog);
        QTest::newRow("native child in the follower") << int(InFollower);
        QTest::newRow("native children in both") << (InDialog | InFollower);
    }

    void staysAboveAcrossNativeWindows()
    {
        QFETCH(int, nativeChildren);

        YvDialog* dialog = NewModalDialog(&*m_host);
        QWidget* follower = dialog->GetCentralWidgetEx();
        // Made before the dialog shows, as a host builds its content.
        QWidget* dialogChild = nullptr;
        if (nativeChildren & InDialog)
            dialogChild = AddNativeChild(dialog->GetCentralWidget(), {});
        QWidget* followerChild = (nativeChildren & InFollower) ? AddNativeChild(follower, {20, 20, 160, 100}) : nullptr;
        QVERIFY(ShowOver(dialog, &*m_host));

        QVector<const QWidget*> clicked{dialog->findChild<QWidget*>("pDialogTitle"), follower};
        if (dialogChild) {
            dialogChild->setGeometry(InBottomStrip(*dialog));
            clicked << dialogChild;
        }
        if (followerChild)
            clicked << followerChild;
        QTRY_VERIFY(StaysAbove(*follower, *dialog));

        for (const QWidget* widget : qAsConst(clicked)) {
            ClickOn(widget);
            QTRY_VERIFY2(StaysAbove(*follower, *dialog), qPrintable("after a click on " + widget->objectName()));
        }
        QVERIFY(QApplication::activeWindow() != &*m_host);
        dialog->close();
    }

    void menusDoNotLiftTheFollower()
    {
        YvDialog* dialog = NewModalDialog(&*m_host);
        QWidget* follower = dialog->GetCentralWidgetEx();
        auto* combo = new QComboBox(dialog->GetCentralWidget());
        combo->addItems({"one", "two", "three"});
        QVERIFY(ShowOver(dialog, &*m_host));
        combo->setGeometry(InBottomStrip(*dialog));
        ClickOn(combo);
        QTRY_VERIFY(combo->view()->isVisible());
        RealKeys("Escape");
        QTRY_VERIFY(!combo->view()->isVisible());
        QTRY_VERIFY(StaysAbove(*follower, *dialog));
        QTRY_VERIFY(combo->hasFocus());

        // Opening and closing a menu changes the keyboard's grab, not the dialog's place.
        RaiseCounter raises;
        follower->installEventFilter(&raises);
        for (int opening = 0; opening < 3; ++opening) {
            RealKeys("space");
            QTRY_VERIFY(combo->view()->isVisible());
            RealKeys("Escape");
            QTRY_VERIFY(!combo->view()->isVisible());
        }
        QVERIFY(StaysAbove(*follower, *dialog));
        QCOMPARE(raises.count, 0);
        dialog->close();
    }

private:
    std::optional<QWidget> m_host;
};

YVGUI_TEST_MAIN(tst_FollowWindow)

#include "tst_FollowWindow.moc"
