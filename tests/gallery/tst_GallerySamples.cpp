// What the gallery's samples tell a user about the widgets.

#include "Catalog.h"
#include "HostSetup.h"
#include "Page.h"
#include "TestSupport.h"

#include <YvGui/dialogs/dialog/YvMessageBox.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

using namespace Gallery;
using namespace YVGUI;
using namespace Test;

namespace {

std::unique_ptr<Page> OpenPage(const char* id)
{
    auto page = std::make_unique<Page>();
    FindPage(id)->build(*page);
    page->resize(1200, 800);
    Show(*page);
    return page;
}

QPushButton* ButtonLabelled(const QWidget& parent, const QString& text)
{
    for (QPushButton* button : parent.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    qFatal("There is no button \"%s\"", qPrintable(text));
}

} // namespace

class tst_GallerySamples : public QObject
{
    Q_OBJECT

private slots:
    void theTransferHeadCountsTheTickedCameras()
    {
        const auto page = OpenPage("navigation/transfer");
        const bool kp = YvStyleConfigMgr::Instance().IsKpStyleType();
        const QLabel* head = Child<QLabel>(*page, "lblRange");
        QCOMPARE(head->text(), kp ? "(16)" : "(4/16)");

        auto* candidates = Child(*page, "wgtCandidateContent")->findChild<QListWidget*>();
        candidates->setFocus();
        candidates->setCurrentRow(3);
        QTest::keyClick(candidates, Qt::Key_Space);
        QCOMPARE(candidates->item(3)->checkState(), Qt::Checked);
        QCOMPARE(head->text(), kp ? "(16)" : "(5/16)");
    }

    void anErrorIsAcknowledged()
    {
        const auto page = OpenPage("dialogs/messages");
        QSignalSpy reports(page.get(), &Page::SignalReported);
        QString answer;
        QTimer answering;
        connect(&answering, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<YvMessageBox*>(QApplication::activeModalWidget())) {
                answering.stop();
                auto* button = Child<QPushButton>(*box, "MsgBtnOk");
                answer = button->text();
                QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        answering.start(10);
        QTest::mouseClick(ButtonLabelled(*page, "Error"), Qt::LeftButton);
        QCOMPARE(answer, "OK");
        QCOMPARE(reports.last().first().toString(), "The box returned Ok");
    }
};

YVGUI_TEST_MAIN_WITH(tst_GallerySamples, SetUpHost)

#include "tst_GallerySamples.moc"
