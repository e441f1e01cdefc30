#pragma once

#include <QValidator>

#include <optional>

namespace YVGUI {

/// Accepts an integer only in its shortest form: no leading zero, no plus sign. A number outside
/// the range may be typed, and fixup() clamps it.
class YvCustomIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    explicit YvCustomIntValidator(QObject* parent = nullptr);
    YvCustomIntValidator(int bottom, int top, QObject* parent = nullptr);

    /// Makes fixup() write \a value instead of clamping.
    void SetFixupValue(int value);

    State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;

private:
    std::optional<int> m_fixupValue;
};

/// The same for a decimal number, whose separator is a point in every locale.
class YvCustomDoubleValidator : public QDoubleValidator
{
    Q_OBJECT

public:
    explicit YvCustomDoubleValidator(QObject* parent = nullptr);

    State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;
};

/// \a value without an exponent, in the fewest digits that lose nothing.
QString PlainDecimal(double value);

} // namespace YVGUI
