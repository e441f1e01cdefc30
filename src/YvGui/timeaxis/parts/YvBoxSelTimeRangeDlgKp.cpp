/*
 * Builds a frameless tool window with three rows of caption and value, and fills in the values
 * from a stored range and format. Each setter renders again only if its value really changed,
 * which keeps repeated calls during a drag cheap. ShowBeside then sizes and places the window next
 * to a point on the screen.
 */
#include <YvGui/timeaxis/parts/YvBoxSelTimeRangeDlgKp_p.h>

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>

namespace YVGUI {

using namespace Axis;

namespace {

constexpr QSize kInitialSize(199, 68);
constexpr int kGap = 10;

QString DurationText(qint64 length)
{
    QString text = QStringLiteral("%1:%2:%3");
    // Each arg() fills the lowest marker left, so the fields must come in this order. An hour, two
    // minutes and five seconds give 01:02:05. Hours do not wrap at 24, and fractions of a second
    // are cut off.
    for (const qint64 field : {length / kHour, length % kHour / kMinute, length % kMinute / kSecond})
        text = text.arg(field, 2, 10, QLatin1Char('0'));
    return text;
}

} // namespace

YvBoxSelTimeRangeDlgKp::YvBoxSelTimeRangeDlgKp(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    SetUpRoundedWindow(this, YvStyleConfigMgr::Instance().GetRadiusM());
    // Appearing must not take the focus from the window in which the drag is going on.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(kInitialSize);

    auto* background = MakeNamed<QWidget>("pWgtBg", this);
    auto* grid = new QGridLayout(background);
    grid->setSpacing(4);
    grid->setContentsMargins(12, 6, 12, 6);
    const auto addRow = [&](int row, const char* captionName, const QString& caption, const char* valueName) {
        auto* value = MakeNamed<QLabel>(valueName, background);
        grid->addWidget(MakeNamed<QLabel>(captionName, caption, background), row, 0);
        grid->addWidget(value, row, 1);
        return value;
    };
    m_pLabStart = addRow(0, "pLabStartName", tr("Start"), "m_pLabStart");
    m_pLabEnd = addRow(1, "pLabEndName", tr("End"), "m_pLabEnd");
    m_pLabDuration = addRow(2, "pLabDurationtName", tr("Duration"), "m_pLabDuration");

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins({});
    layout->addWidget(background);
}

void YvBoxSelTimeRangeDlgKp::SetDateTimeFormat(const QString& format)
{
    if (std::exchange(m_format, format) != format)
        Render();
}

void YvBoxSelTimeRangeDlgKp::SetTimeRange(qint64 start, qint64 end)
{
    // An equal start and end are accepted and show a duration of zero.
    if (start > end || m_range == Span(start, end))
        return;
    m_range = {start, end};
    Render();
}

void YvBoxSelTimeRangeDlgKp::ShowBeside(int x, const QRect& area)
{
    // The style has to be applied before measuring, as it can change the minimum size of a window
    // not yet shown.
    ensurePolished();
    const QSize shown = size().expandedTo(minimumSizeHint());
    // For a window 199 wide and an area ending at 1919, an x of 100 gives 110. An x of 1800 would
    // reach 2009, so the window goes to 1710, measured from the area's edge and not from x.
    const int left = x + kGap + shown.width() > area.right() ? area.right() - shown.width() - kGap : x + kGap;
    setGeometry({QPoint(left, area.top() + area.height() / 2 - shown.height() / 2), shown});
    show();
}

void YvBoxSelTimeRangeDlgKp::Render()
{
    m_pLabStart->setText(QDateTime::fromMSecsSinceEpoch(m_range.start).toString(m_format));
    m_pLabEnd->setText(QDateTime::fromMSecsSinceEpoch(m_range.end).toString(m_format));
    m_pLabDuration->setText(DurationText(m_range.interval()));
}

} // namespace YVGUI

#include "moc_YvBoxSelTimeRangeDlgKp_p.cpp"
