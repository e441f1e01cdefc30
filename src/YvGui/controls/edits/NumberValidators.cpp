/*
 * Judges integers and decimals while they are typed, and repairs them afterwards. Text in the
 * wrong form is Invalid, while a number that is unfinished or out of range is Intermediate and
 * leaves room for more typing. fixup() then writes a bound or, for integers, the fixup value if
 * one is set.
 */
#include <YvGui/controls/edits/NumberValidators_p.h>

#include <QRegularExpression>

namespace YVGUI {

namespace {

bool HasImpossibleSign(const QString& text, double bottom, double top)
{
    // A range from 0 upwards rules out even "-0", and a range below 0 rules out any plus sign.
    return (bottom >= 0 && text.startsWith('-')) || (top < 0 && text.startsWith('+'));
}

QValidator::State StateInRange(double value, double bottom, double top)
{
    return bottom <= value && value <= top ? QValidator::Acceptable : QValidator::Intermediate;
}

/// Whether \a text ends with its first point, after something else.
bool AwaitsDecimals(const QString& text)
{
    return text.size() > 1 && text.indexOf('.') == text.size() - 1;
}

int DecimalCount(const QString& text)
{
    const int point = text.indexOf('.');
    // For "12.25" this is 5 - 2 - 1 = 2.
    return point > 0 ? text.size() - point - 1 : 0;
}

bool HasShortestIntegerPart(const QString& text)
{
    // Accepts "0", "10.5" and "-0.5", but not "007" or "+5". Since a point or the end must follow
    // the digits, "1e5" fails too.
    static const QRegularExpression integerPart(QStringLiteral(R"(\A-?(0|[1-9][0-9]*)?(\.|\z))"));
    return text.contains(integerPart);
}

std::optional<double> ToNumber(const QString& text)
{
    bool converted = false;
    const double value = text.toDouble(&converted);
    // NaN is neither below nor above a bound, so fixup() would otherwise leave it standing.
    return converted && !qIsNaN(value) ? std::optional(value) : std::nullopt;
}

} // namespace

YvCustomIntValidator::YvCustomIntValidator(QObject* parent)
    : QIntValidator(parent)
{
}

YvCustomIntValidator::YvCustomIntValidator(int bottom, int top, QObject* parent)
    : QIntValidator(bottom, top, parent)
{
}

void YvCustomIntValidator::SetFixupValue(int value)
{
    m_fixupValue = value;
}

QValidator::State YvCustomIntValidator::validate(QString& text, int&) const
{
    if (HasImpossibleSign(text, bottom(), top()))
        return Invalid;
    if (text.isEmpty() || text == QLatin1String("-"))
        return Intermediate;

    bool converted = false;
    const int value = text.toInt(&converted);
    // The length shows any surplus character: "007" gives 7, whose text is shorter. A number too
    // large for an int fails to convert and is Invalid as well, not Intermediate.
    if (!converted || QString::number(value).size() < text.size())
        return Invalid;
    return StateInRange(value, bottom(), top());
}

void YvCustomIntValidator::fixup(QString& text) const
{
    bool converted = false;
    const int value = text.toInt(&converted);
    if (converted && StateInRange(value, bottom(), top()) == Acceptable)
        return;
    // In a range from 0 to 255, "300" becomes "255" and an empty text "0". The fixup value goes in
    // as it is, without a range check.
    text = QString::number(m_fixupValue.value_or(converted && value > top() ? top() : bottom()));
}

YvCustomDoubleValidator::YvCustomDoubleValidator(QObject* parent)
    : QDoubleValidator(parent)
{
}

QValidator::State YvCustomDoubleValidator::validate(QString& text, int&) const
{
    if (HasImpossibleSign(text, bottom(), top()))
        return Invalid;
    // Must come before the range check, so that "12." is not accepted even where 12 is in range.
    if (AwaitsDecimals(text))
        return Intermediate;
    if (DecimalCount(text) > decimals())
        return Invalid;

    const std::optional<double> value = ToNumber(text);
    if (!value)
        return Intermediate;
    return HasShortestIntegerPart(text) ? StateInRange(*value, bottom(), top()) : Invalid;
}

void YvCustomDoubleValidator::fixup(QString& text) const
{
    const std::optional<double> value = ToNumber(text);
    if (!value || AwaitsDecimals(text) || *value < bottom())
        text = PlainDecimal(bottom());
    else if (*value > top())
        text = PlainDecimal(top());
}

QString PlainDecimal(double value)
{
    // Writes 1e-7 as "0.0000001".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace YVGUI

#include "moc_NumberValidators_p.cpp"
