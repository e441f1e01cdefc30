// A frameless dialog worked from the keyboard, with keys typed through the X server.

#include "RealInput.h"
#include "TestSupport.h"

#include <YvGui/dialogs/dialog/YvDialog.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace YVGUI;
using namespace Test;

class tst_DialogKeys : public QObject
{
    Q_OBJECT

private slots:
    void returnAndTabLeaveTheTitleButtonsAlone()
    {
        YvDialog dialog(nullptr, YvDialog::CloseButtonHint | YvDialog::MinMaxButtonsHint);
        dialog.SetSupportStretch(YvDialog::StretchByCornerAndEdge);
        auto* name = new QLineEdit;
        (new QVBoxLayout(dialog.GetCentralWidget()))->addWidget(name);
        QVERIFY(ShowActive(dialog));

        // Focus has to stay in the line edit throughout: were a Tab to reach a title button, the
        // Return or space after it could close, minimise or maximise the dialog.
        RealKeys("Return Tab Tab Tab Return space");
        RealType("a");
        // Keys arrive in order, so once the space and the letter are in the edit, the keys before
        // them have been handled and the window's state can be read at once.
        QTRY_COMPARE(name->text(), " a");
        QVERIFY(dialog.isVisible() && !dialog.isMinimized() && !dialog.isMaximized());
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
};

YVGUI_TEST_MAIN(tst_DialogKeys)

#include "tst_DialogKeys.moc"
