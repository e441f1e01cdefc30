/*
 * Loads a form through YvUiLoader and checks the classes, properties and behaviour of the widgets
 * it builds, and that loading and using them gives no warnings.
 */
#include "TestSupport.h"

#include <YvGui/controls/buttons/YvPushButton.h>
#include <YvGui/controls/edits/YvLineEdit.h>
#include <YvGui/controls/toggles/YvCheckBox.h>
#include <YvGui/forms/YvUiLoader.h>
#include <YvGui/views/combos/YvComboBox.h>

using namespace YVGUI;
using namespace Test;

class tst_UiLoader : public QObject
{
    Q_OBJECT

private slots:
    void buildsTheLibrarysWidgetsFromAForm()
    {
        Warnings warnings;
        QFile file(YVGUI_SOURCE_DIR "/tests/forms/Camera.ui");
        const std::unique_ptr<QWidget> form(YvUiLoader().load(&file));
        QVERIFY(form);
        Show(*form);

        QCOMPARE(Child<YvComboBox>(*form, "stream")->currentText(), "Sub stream");
        QCOMPARE(Child<YvCheckBox>(*form, "record")->text(), "Record");
        // Compares the exact class, because a cast to QPushButton would also accept a subclass of
        // it.
        QCOMPARE(Child(*form, "plain")->metaObject(), &QPushButton::staticMetaObject);
        QCOMPARE(Child<YvLineEdit>(*form, "name")->text(), "Main gate");
        // Nothing in this test connects the button to the field, so the loaded form must do it.
        QTest::mouseClick(Child<YvPushButton>(*form, "clear"), Qt::LeftButton);
        QCOMPARE(Child<YvLineEdit>(*form, "name")->text(), "");
        QCOMPARE(warnings.Take(), "");
    }
};

YVGUI_TEST_MAIN(tst_UiLoader)

#include "tst_UiLoader.moc"
