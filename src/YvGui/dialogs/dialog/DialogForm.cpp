/*
 * Builds the body shared by frameless dialogs, a title bar above a stretching content frame, and
 * puts content into such a frame.
 */
#include <YvGui/dialogs/dialog/DialogForm_p.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>

#include <QFrame>
#include <QGridLayout>

namespace YVGUI {

namespace {

constexpr QSize kFormSize(425, 324);

} // namespace

// The frame is created as a child of the background widget, so the order in which the two members
// are declared matters.
DialogBody::DialogBody(QWidget* dialog, const char* formName, QWidget* titleBar)
    : pBackgroundWidget(MakeNamed<QWidget>("pBackgroundWidget", dialog))
    , pCentralFrame(MakeNamed<QFrame>("pCentralFrame", pBackgroundWidget))
{
    SetUpForm(dialog, QLatin1String(formName), kFormSize);
    pCentralFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    QVBoxLayout* column = MakeColumn("verticalLayout", pBackgroundWidget);
    column->addWidget(titleBar);
    column->addWidget(pCentralFrame, 1);
}

void FillFrame(QFrame* frame, QWidget* content)
{
    if (!frame->layout())
        (new QGridLayout(frame))->setContentsMargins({});
    frame->layout()->addWidget(content);
}

} // namespace YVGUI
