/*
 * Judges a text by its form first and by its value afterwards, without changing it.
 */
#include <YvGui/theme/services/YvIntValidator.h>

#include <QString>

namespace YVGUI {

YvIntValidator::YvIntValidator(QObject* parent)
    : QIntValidator(parent)
{
}

YvIntValidator::YvIntValidator(int bottom, int top, QObject* parent)
    : QIntValidator(bottom, top, parent)
{
}

QValidator::State YvIntValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Acceptable;
    // toInt() skips blanks around a number, so they are caught here. A leading blank, sign or zero
    // makes the first character convert to 0; a lone "0" passes.
    if (input.indexOf(QLatin1Char(' ')) > 0 || (input.size() > 1 && input.leftRef(1).toInt() == 0))
        return Invalid;

    bool isNumber = false;
    const int value = input.toInt(&isNumber);
    return isNumber && value >= bottom() && value <= top() ? Acceptable : Invalid;
}

} // namespace YVGUI

#include "moc_YvIntValidator.cpp"
