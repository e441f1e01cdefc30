/*
 * Fills the catalog's device form by keyboard alone, with Tabs between the fields, and checks the
 * password bubble and the report that follows Alt+A.
 */
#include "Catalog.h"
#include "EditTestSupport.h"
#include "Page.h"

using namespace Test;

class DeviceFormTest : public QObject
{
    Q_OBJECT

private slots:
    void isFilledByKeyboardAlone()
    {
        Gallery::Page page;
        Gallery::FindPage("controls/device-form")->build(page);
        QSignalSpy reports(&page, &Gallery::Page::SignalReported);
        Show(page);

        Press(Qt::Key_N, Qt::AltModifier);
        Type(
            "Gate\t192.168.1.64\t8000\t02:4d:a0:1c:dd:7e\tsample-42\tsample-24\t14\t02:30:00\t/srv/\t\tLeft pillar\t ");
        QCOMPARE(BubbleText(), "The two passwords differ.");

        // No Tab or click comes first, so the form itself must have put the focus in a password
        // field for the two to match now.
        Type("sample-42");
        QCOMPARE(BubbleText(), "");
        Press(Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(reports.last().first().toString(), "Added Gate at 192.168.1.64:8000");
    }
};

YVGUI_TEST_MAIN(DeviceFormTest)
#include "tst_DeviceForm.moc"
