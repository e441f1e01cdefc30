/*
 * Chooses paths for a YvFileSelectEdit through its dialog, by typing and by dropping, and checks
 * the text and the length error that follow. Browse() works the dialog from inside its own event
 * loop; the other tests send keys or drop events straight to the field.
 */
#include "EditTestSupport.h"

#include <YvGui/controls/edits/YvFileSelectEdit.h>

#include <QFileDialog>
#include <QMimeData>
#include <QTimer>

using namespace Test;
using namespace YVGUI;

namespace {

/// Opens the dialog and chooses \a path, or cancels if that is empty. Returns the folder it opened in.
QString Browse(YvFileSelectEdit& edit, const QString& path)
{
    QString startFolder;
    // Queued before the click, which returns only when the dialog closes: the timer fires inside
    // the dialog's loop. That also keeps the captured references valid.
    QTimer::singleShot(0, &edit, [&] {
        auto* dialog = edit.findChild<QFileDialog*>();
        startFolder = dialog->directory().path();
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            Child<QLineEdit>(*dialog, "fileNameEdit")->setText(path);
            // accept() is protected in QFileDialog but public in QDialog; being virtual, it still
            // runs the file dialog's version.
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    QTest::mouseClick(Child(edit, "btnPath"), Qt::LeftButton);
    return startFolder;
}

} // namespace

class FileSelectEditTest : public QObject
{
    Q_OBJECT

private slots:
    // Browse() looks for Qt's own dialog and its "fileNameEdit", which a native dialog would not
    // have.
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void choosesAFileNearThePresentOne()
    {
        const QTemporaryDir folder;
        QFile firmware(folder.filePath("new.bin"));
        // Opening it for writing creates the file, so that the dialog has a real one to choose.
        QVERIFY(firmware.open(QIODevice::WriteOnly));
        Form<YvFileSelectEdit> form;
        // "old.bin" does not exist and its path has backslashes, yet the dialog must open in its
        // folder. Cancelling must keep the text as typed, backslashes included.
        const QString typed = folder.filePath("old.bin").replace('/', '\\');
        form.field.setText(typed);

        QCOMPARE(Browse(form.field, {}), folder.path());
        QCOMPARE(form.field.text(), typed);
        Browse(form.field, firmware.fileName());
        QCOMPARE(form.field.text(), firmware.fileName());
    }

    void takesAFolderEvenIfItIsTooLong()
    {
        const QTemporaryDir folder;
        Form<YvFileSelectEdit> form;
        form.field.SetFileFilter({}, false);
        // The limit is the length of the path without its final slash, so the slash that the field
        // adds makes the text one character too long.
        form.field.SetMaxInputParam(folder.path().size(), "Too long");
        Browse(form.field, folder.path());
        QCOMPARE(form.field.text(), folder.path() + '/');
        QCOMPARE(BubbleText(), "Too long");

        // The root already ends in a slash and gets no second one. Its single character fits,
        // which clears the error.
        Browse(form.field, "/");
        QCOMPARE(form.field.text(), "/");
        QVERIFY(!form.field.errorState());
    }

    void checksTheLengthOnLeaving()
    {
        Form<YvFileSelectEdit> form;
        form.field.SetMaxInputParam(4, "Too long");
        form.field.SetTipParentWidget(&form.window);
        QSignalSpy finished(&form.field, &QLineEdit::editingFinished);

        // The first Tab enters the field and the last one leaves it, with five characters against
        // a limit of four.
        Type("\t/srv/\t");
        QCOMPARE(BubbleText(), "Too long");
        QCOMPARE(finished.count(), 1);

        // Coming back clears the error before the text has changed.
        form.field.setFocus();
        QVERIFY(!form.field.errorState());
        // Backspace leaves "/srv", whose four characters just fit.
        Type("\b\t");
        QVERIFY(!form.field.errorState());
    }

    void takesDrops_data()
    {
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QString>("text");
        // The web link is passed over, "%20" is decoded to a space, and the second file is
        // ignored.
        QTest::newRow("first local file")
            << QStringList{"https://cameras.example/a", "file:///srv/a%20b.bin", "file:///srv/c.bin"} << "/srv/a b.bin";
        QTest::newRow("web link") << QStringList{"https://cameras.example/a"} << "/srv/old.bin";
    }

    void takesDrops()
    {
        QFETCH(QStringList, urls);
        Form<YvFileSelectEdit> form;
        form.field.setText("/srv/old.bin");
        QMimeData data;
        data.setUrls(QUrl::fromStringList(urls));

        QDragEnterEvent enter({20, 16}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&form.field, &enter);
        // Holds for the web link too: it is turned down at the drop, not on entering.
        QVERIFY(enter.isAccepted());
        QDropEvent drop({20, 16}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&form.field, &drop);
        QTEST(form.field.text(), "text");
    }

    void keepsItsButtonsApart()
    {
        Form<YvFileSelectEdit> form;
        form.field.setText("/srv");
        Hover(&form.field);
        QCOMPARE(Child(form.field, "btnPath")->geometry(), QRect(274, 6, 20, 20));
        // QRect::right() is the last column inside, so below 274 the two buttons share no pixel.
        QVERIFY(Child(form.field, "m_pClearBtn")->geometry().right() < 274);
    }
};

YVGUI_TEST_MAIN(FileSelectEditTest)
#include "tst_FileSelectEdit.moc"
