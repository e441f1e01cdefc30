// A live-view dialog, whose content holds a video surface, as the X server shows it after a real
// drag of its corner or a new title.

#include "RealInput.h"
#include "ServerPixels.h"
#include "ServerWindows.h"
#include "TestSupport.h"
#include "VideoSurface.h"

#include <YvGui/dialogs/dialog/YvCustomDialog.h>
#include <YvGui/platform/Compositing_p.h>

#include <QScreen>
#include <QVBoxLayout>

using namespace Test;
using namespace YVGUI;

namespace {

const QColor kVideoColor(0x30, 0x50, 0x40);

/// A widget that Qt paints in \a color.
QWidget* NewPaintedChild(QWidget* parent, const QColor& color)
{
    auto* child = new QWidget(parent);
    child->setAutoFillBackground(true);
    QPalette palette = child->palette();
    palette.setColor(QPalette::Window, color);
    child->setPalette(palette);
    return child;
}

enum class Content { Video, Painted };
enum class Change { DragCorner, Retitle };

constexpr QPoint kPlace(120, 100);
constexpr QSize kStartSize(520, 400);
constexpr QSize kDrag(200, 120);
constexpr int kDragSteps = 20;
/// Within the bottom-right resize zone, in the shadow's margin where the dialog has one.
constexpr QPoint kFromCorner(4, 4);
/// Below what a difference of a colour channel shows.
constexpr int kTolerance = 8;

/// A resizable live-view dialog of \a size at its place, titled \a title, with \a content between
/// its title bar and its buttons.
std::unique_ptr<YvCustomDialog> NewLiveView(Content content, const QSize& size, const QString& title)
{
    auto dialog = std::make_unique<YvCustomDialog>(YvCustomDialog::Ok | YvCustomDialog::Cancel, nullptr,
                                                   YvDialog::MinMaxButtonsHint | YvDialog::CloseButtonHint);
    dialog->SetTitle(title, "", "");
    dialog->SetCloseAnimaEnable(false);
    QFrame* frame = dialog->GetCentralWidget();
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->addWidget(content == Content::Video ? new VideoSurface(frame, kVideoColor)
                                                : NewPaintedChild(frame, kVideoColor));
    dialog->SetSupportStretch(YvDialog::StretchByCornerAndEdge);
    dialog->setGeometry({kPlace, size});
    return dialog;
}

/// The title bar and the button row of \a dialog, in global coordinates.
QVector<QRect> Chrome(const YvDialog& dialog)
{
    const auto* body = Child(dialog, "pBackgroundWidget");
    const auto* title = Child(dialog, "pDialogTitle");
    const auto* content = Child(dialog, "CentralFrame");
    const QRect bodyRect(body->mapToGlobal({}), body->size());
    const int rowTop = content->mapToGlobal(QPoint(0, content->height())).y();
    return {{title->mapToGlobal({}), title->size()},
            {bodyRect.left(), rowTop, bodyRect.width(), bodyRect.bottom() - rowTop + 1}};
}

/// What the X server shows of \a rects, composed by the compositing manager where one runs.
QVector<QImage> Shown(const QVector<QRect>& rects)
{
    QVector<QImage> images;
    for (const QRect& rect : rects)
        images << ShownOnScreen(rect);
    return images;
}

/// The differing pixels of each of \a shown against \a expected.
QVector<int> DifferingPixels(const QVector<QImage>& shown, const QVector<QImage>& expected)
{
    QVector<int> counts;
    for (int i = 0; i < shown.size(); ++i)
        counts << CountDifferingPixels(shown[i], expected[i], kTolerance);
    return counts;
}

/// Where the pointer takes the bottom-right corner of \a dialog, in the X server's pixels.
QPoint CornerGrip(const QWidget& dialog)
{
    return NativePoint(&dialog, QPoint(dialog.width(), dialog.height()) - kFromCorner);
}

/// Shows \a dialog and waits until the X server has it where it was placed, and Qt believes it there:
/// the pointer goes where Qt maps the dialog's points.
bool ShowInPlace(QWidget& dialog)
{
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog) && QTest::qWaitFor([&dialog] { return MovedTo(dialog, kPlace); });
}

/// What the screen shows of \a rects once two looks in a row agree.
QVector<QImage> Settled(const QVector<QRect>& rects)
{
    QVector<QImage> last = Shown(rects);
    const bool settled = QTest::qWaitFor([&] {
        QVector<QImage> now = Shown(rects);
        const bool same = DifferingPixels(now, last) == QVector<int>(rects.size(), 0);
        last = std::move(now);
        return same;
    });
    return settled ? last : QVector<QImage>();
}

QString Describe(const QVector<int>& counts)
{
    return QString("%1 pixels of the title bar and %2 of the button row differ from a dialog opened so")
        .arg(counts.value(0))
        .arg(counts.value(1));
}

/// Drags the bottom-right corner of \a dialog by kDrag in kDragSteps steps, with real input.
void DragCorner(QWidget& dialog)
{
    // From within, so that the dialog sees the pointer come into the zone.
    PointAtNative(NativePoint(&dialog, dialog.rect().center()));
    QTRY_VERIFY(dialog.underMouse());
    const QPoint grip = CornerGrip(dialog);
    PointAtNative(grip);
    QTRY_COMPARE(dialog.cursor().shape(), Qt::SizeFDiagCursor);
    Xdotool({"mousedown", "1"});
    for (int step = 1; step <= kDragSteps; ++step) {
        const QSize moved = kDrag * step / kDragSteps;
        PointAtNative(grip + ToServerPixels(QPoint(moved.width(), moved.height())) - ToServerPixels({}));
        QTRY_COMPARE(dialog.size(), kStartSize + moved);
    }
    Xdotool({"mouseup", "1"});
}

const QString kTitle = "Main gate, north";
const QString kNewTitle = "Main gate, north: signal lost";

} // namespace

Q_DECLARE_METATYPE(Content)
Q_DECLARE_METATYPE(Change)

class tst_VideoDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QTRY_COMPARE(ShowsTranslucentWindows(), qEnvironmentVariableIsSet("COMPOSITOR")); }

    /// Every change of the title bar and the button row reaches the screen, whatever the content.
    void showsItsChromeAsPaintedAfterAChange_data()
    {
        QTest::addColumn<Content>("content");
        QTest::addColumn<Change>("change");

        QTest::newRow("video surface, corner dragged") << Content::Video << Change::DragCorner;
        QTest::newRow("video surface, title changed") << Content::Video << Change::Retitle;
        QTest::newRow("widget that Qt paints, corner dragged") << Content::Painted << Change::DragCorner;
    }

    void showsItsChromeAsPaintedAfterAChange()
    {
        QFETCH(Content, content);
        QFETCH(Change, change);
        const bool drag = change == Change::DragCorner;
        const QSize endSize = drag ? kStartSize + kDrag : kStartSize;

        QVector<QImage> expected;
        {
            const auto fresh = NewLiveView(content, endSize, drag ? kTitle : kNewTitle);
            QVERIFY(ShowInPlace(*fresh));
            PointAtNative(CornerGrip(*fresh));
            expected = Settled(Chrome(*fresh));
            QVERIFY(!expected.isEmpty());
        }

        const auto dialog = NewLiveView(content, kStartSize, kTitle);
        QVERIFY(ShowInPlace(*dialog));
        if (drag) {
            DragCorner(*dialog);
            if (QTest::currentTestFailed())
                return;
        } else {
            PointAtNative(CornerGrip(*dialog));
            QVERIFY(!Settled(Chrome(*dialog)).isEmpty());
            dialog->SetTitle(kNewTitle, "", "");
        }
        QCOMPARE(OnServer(*dialog), QRect(kPlace, endSize));

        QVector<int> counts;
        const bool same = QTest::qWaitFor([&] {
            counts = DifferingPixels(Shown(Chrome(*dialog)), expected);
            return counts == QVector<int>{0, 0};
        });
        QVERIFY2(same, qPrintable(Describe(counts)));
    }
};

YVGUI_TEST_MAIN(tst_VideoDialog)

#include "tst_VideoDialog.moc"
