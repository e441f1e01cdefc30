// What the gallery's samples tell a user about the widgets.

#include "Catalog.h"
#include "HostSetup.h"
#include "Page.h"
#include "TestSupport.h"

#include "pages/controls/PasswordPolicy.h"

#include <YvGui/controls/edits/YvPasswordSetEdit.h>
#include <YvGui/controls/edits/YvTextEdit.h>
#include <YvGui/dialogs/dialog/YvMessageBox.h>
#include <YvGui/navigation/uploads/YvFileUpload.h>
#include <YvGui/navigation/uploads/YvUploadRecord.h>

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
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

    void theQtMessageBoxClosesWithEscape()
    {
        const auto page = OpenPage("dialogs/dialogs");
        int looks = 0;
        QTimer answering;
        connect(&answering, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (looks++ == 0)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(QMessageBox::Ok)->click();
        });
        answering.start(10);
        QTest::mouseClick(ButtonLabelled(*page, "Message box"), Qt::LeftButton);
        QCOMPARE(looks, 1);
    }

    void theRuledTextAreaPassesTabOn()
    {
        const auto page = OpenPage("controls/passwords-and-texts");
        YvTextEdit* recipients = nullptr;
        for (YvTextEdit* edit : page->findChildren<YvTextEdit*>())
            recipients = edit->placeholderText().startsWith("Recipients") ? edit : recipients;
        QVERIFY(recipients);
        recipients->setFocus();
        QVERIFY(recipients->hasFocus());
        QTest::keyClick(recipients, Qt::Key_Tab);
        QCOMPARE(recipients->toPlainText(), "");
        QVERIFY(!recipients->hasFocus());
    }

    void thePasswordSampleRatesOnlyPasswordsOfAFitLength_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("strength");
        QTest::newRow("too short") << "Ab1-xyz" << 1;
        QTest::newRow("eight") << "Ab1-wxyz" << 3;
        QTest::newRow("thirty-two") << "Ab1-" + QString("wxyz").repeated(7) << 3;
        QTest::newRow("too long") << "Ab1-" + QString("wxyz").repeated(8) << 1;
    }

    void thePasswordSampleRatesOnlyPasswordsOfAFitLength()
    {
        QFETCH(QString, password);
        YvPasswordSetEdit edit;
        ApplyPasswordPolicy(edit);
        edit.findChild<QLineEdit*>()->setText(password);
        QTEST(edit.GetPasswordStrength(), "strength");
    }

    void theUploadAreaTakesOnlyTheTypesItLists()
    {
        const auto page = OpenPage("navigation/file-uploads");
        QSignalSpy reports(page.get(), &Page::SignalReported);
        auto* area = page->findChild<YvFileUpload*>();
        const auto drop = [area](const QString& name) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile("/media/usb/" + name)});
            QDragEnterEvent enter(area->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(area, &enter);
            QDropEvent drop(area->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(area, &drop);
        };
        const auto rows = [area] { return area->findChildren<YvUploadRecord*>().size(); };
        const int before = rows();
        drop("Setup.exe");
        QCOMPARE(rows(), before);
        QVERIFY(!reports.isEmpty() && reports.last().first().toString().contains("Setup.exe"));
        drop("Gate 7.mp4");
        drop("Shift notes.TXT");
        QCOMPARE(rows(), before + 2);
    }
};

YVGUI_TEST_MAIN_WITH(tst_GallerySamples, SetUpHost)

#include "tst_GallerySamples.moc"
