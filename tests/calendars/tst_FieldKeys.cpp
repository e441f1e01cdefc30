// Date fields worked from the keyboard, with keys typed through the X server.

#include "RealInput.h"
#include "TestSupport.h"

#include <YvGui/calendars/edits/YvDateTimeEdit.h>
#include <YvGui/calendars/fields/YvDateEdit.h>
#include <YvGui/calendars/fields/YvSupportDstDateTimeEdit.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include <functional>

using namespace YVGUI;
using namespace Test;

namespace {

// Two fields take 432 pixels, more than the 380 of the whole window, so the end field cannot fit
// into view beside the start.
constexpr int kFieldWidth = 216;

using MakeField = std::function<QDateTimeEdit*()>;

/// A form's row of a label and two fields, wider than the narrow window that scrolls it.
struct NarrowWindow
{
    explicit NarrowWindow(const MakeField& make)
        : start(make())
        , end(make())
    {
        auto* row = new QHBoxLayout(content);
        row->addWidget(new QLabel("Export"));
        for (QWidget* field : {start, end}) {
            field->setFixedWidth(kFieldWidth);
            row->addWidget(field);
        }
        row->addStretch();
        // The content may grow with the area but does not shrink below its minimum. The fixed
        // field widths keep that minimum above the viewport's width, so the row scrolls.
        area->setWidgetResizable(true);
        area->setWidget(content);
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(area);
        window.setGeometry(100, 100, 380, 200);
    }

    /// Where what is selected in \a field lies in the area's viewport.
    QRect Selected(const QDateTimeEdit* field) const
    {
        const auto* text = field->findChild<QLineEdit*>();
        // The caret and the anchor mark the two ends of the selection, so their united rectangles
        // cover the selected section whichever end the caret is at.
        const QRect caret = text->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QRect anchor = text->inputMethodQuery(Qt::ImAnchorRectangle).toRect();
        const QRect marked = caret.united(anchor);
        // The position is relative to the viewport. It is negative for text scrolled off to the
        // left and beyond the width for text still hidden on the right.
        return {text->mapTo(area->viewport(), marked.topLeft()), marked.size()};
    }

    // The window owns everything below: its layout makes the area a child, the area takes over the
    // content, and the content holds both fields. The order of these members matters too, as the
    // constructor's body relies on the area and the content being there.
    QWidget window;
    QScrollArea* const area = new QScrollArea;
    QWidget* const content = new QWidget;
    QDateTimeEdit* const start;
    QDateTimeEdit* const end;
};

} // namespace

// Lets QtTest keep the factory function in a data column, from which each row creates its own
// fields.
Q_DECLARE_METATYPE(MakeField)

class tst_FieldKeys : public QObject
{
    Q_OBJECT

private slots:
    // The keys go through the X server, where the real pointer counts too. Parking it in the
    // corner keeps it off the window, which is placed at (100, 100).
    void init() { Xdotool({"mousemove", "0", "0"}); }

    void eachSectionThatTabReachesComesIntoView_data()
    {
        QTest::addColumn<MakeField>("make");
        QTest::newRow("date and time") << MakeField([] { return new YvDateTimeEdit; });
        QTest::newRow("device clock") << MakeField([] { return new YvSupportDstDateTimeEdit; });
        QTest::newRow("date") << MakeField([] {
            auto* field = new YvDateEdit;
            field->setDisplayFormat("yyyy-MM-dd");
            return field;
        });
    }

    // Tab goes from the start's last section into the end field, then on through its sections.
    void eachSectionThatTabReachesComesIntoView()
    {
        QFETCH(MakeField, make);
        NarrowWindow test(make);
        QVERIFY(ShowActive(test.window));
        // Without this condition the test could pass with no scrolling at all.
        QVERIFY2(test.area->viewport()->width() < test.end->x() + test.end->width(), "The end must lie partly outside");
        test.start->setFocus(Qt::TabFocusReason);
        // From the last section, the very next Tab has to leave the start and enter the end at its
        // first section. A date of year, month and day thus takes three Tabs in all.
        test.start->setCurrentSectionIndex(test.start->sectionCount() - 1);
        QTRY_VERIFY(test.start->hasFocus());

        for (int index = 0; index < test.end->sectionCount(); ++index) {
            const QDateTimeEdit::Section section = test.end->sectionAt(index);
            RealKeys("Tab");
            QTRY_VERIFY(test.end->hasFocus());
            QTRY_COMPARE(test.end->currentSection(), section);
            QVERIFY(CatchUpWithServer(test.window));
            // Scrolling may follow the change of section with a delay, so the check is repeated
            // before it fails. The message then names the section and gives its position and
            // width.
            QTRY_VERIFY2(test.area->viewport()->rect().contains(test.Selected(test.end)),
                         qPrintable(QString("%1 of the end at %2, %3 in a viewport %4 wide")
                                        .arg(test.end->sectionText(section))
                                        .arg(test.Selected(test.end).x())
                                        .arg(test.Selected(test.end).width())
                                        .arg(test.area->viewport()->width())));
        }
    }
};

YVGUI_TEST_MAIN(tst_FieldKeys)

#include "tst_FieldKeys.moc"
