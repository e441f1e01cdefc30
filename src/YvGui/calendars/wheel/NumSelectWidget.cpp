/*
 * Paints a column of numbers that starts at the current value, and turns clicks and wheel turns
 * into a new one. The input handlers let WheelRange work out the value and hand it to Choose(),
 * which stores it, repaints and emits. The range limits input and the rows drawn beneath the
 * current value, but not what setCurrentVlaue() accepts.
 */
#include <YvGui/calendars/wheel/NumSelectWidget.h>

#include <YvGui/calendars/wheel/WheelSteps_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QPainter>
#include <QWheelEvent>

namespace YVGUI {

namespace {

constexpr int kDigitPointSize = 12;
constexpr qreal kDarkLightness = 0.5;

/// Where the wheel's own font is not installed, \a fallback looks better than the system's choice.
QFont DigitFont(const QFont& fallback)
{
    QFont font(QStringLiteral("SimSun"), kDigitPointSize);
    font.setFamilies({font.family(), fallback.family()});
    return font;
}

/// Black, unless the skin is too dark for that.
QColor DigitColor(const QColor& band)
{
    // An invalid band colour counts as light, so the digits are black.
    const bool dark = band.isValid() && band.lightnessF() < kDarkLightness;
    return dark ? YvStyleConfigMgr::Instance().GetNeutralFg1NormalColor() : QColor(Qt::black);
}

} // namespace

class NumSelectWidgetPrivate
{
public:
    WheelRange m_range;
    int m_iCurrent = 0;
};

NumSelectWidget::NumSelectWidget(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<NumSelectWidgetPrivate>())
{
}

NumSelectWidget::~NumSelectWidget() = default;

void NumSelectWidget::setRange(int min, int max)
{
    m_d->m_range = {min, max};
}

// Since this emits nothing, a slot of SignCurrentValue() can call it without starting a loop.
void NumSelectWidget::setCurrentVlaue(int value)
{
    m_d->m_iCurrent = value;
    update();
}

int NumSelectWidget::getCurrentVlaue() const
{
    return m_d->m_iCurrent;
}

void NumSelectWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // The button is not checked, so a release of any mouse button chooses a row.
    Choose(m_d->m_range.Click(m_d->m_iCurrent, event->y(), height()));
}

void NumSelectWidget::wheelEvent(QWheelEvent* event)
{
    QWidget::wheelEvent(event);
    Choose(m_d->m_range.Turn(m_d->m_iCurrent, event->angleDelta().y()));
}

void NumSelectWidget::paintEvent(QPaintEvent*)
{
    const QRect topRow(0, 0, width(), height() / kWheelRows);
    const QColor band = YvStyleConfigMgr::Instance().GetNeutralBg2SSelectColor();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (band.isValid())
        painter.fillRect(topRow, band);
    painter.setFont(DigitFont(font()));
    painter.setPen(DigitColor(band));

    // 64 bits keep the difference from overflowing. With a maximum of 23 and a current value of
    // 21, two numbers follow and three rows are drawn; a value above the maximum is drawn alone.
    const qint64 following = qint64(m_d->m_range.max) - m_d->m_iCurrent;
    const int rows = 1 + int(qBound<qint64>(0, following, kWheelRows - 1));
    for (int row = 0; row < rows; ++row) {
        // Multiplying before dividing keeps rounding from adding up: at a height of 100 the last
        // row starts at 85, not 84.
        painter.drawText(topRow.translated(0, row * height() / kWheelRows), Qt::AlignCenter,
                         TwoDigits(m_d->m_iCurrent + row));
    }
}

void NumSelectWidget::Choose(int value)
{
    // Stored before the signal, so that a slot calling getCurrentVlaue() gets the new number.
    setCurrentVlaue(value);
    emit SignCurrentValue(value);
}

} // namespace YVGUI

#include "moc_NumSelectWidget.cpp"
