#pragma once

#include <YvGui/Export.h>

#include <QIntValidator>

namespace YVGUI {

/// A strict validator: a text is empty, a whole number in range, or refused. Signs, blanks and
/// leading zeros are refused too, and so is every typed prefix that is not itself in range.
class YVGUI_EXPORT YvIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    explicit YvIntValidator(QObject* parent = nullptr);
    YvIntValidator(int bottom, int top, QObject* parent = nullptr);

    /// Never answers QValidator::Intermediate.
    State validate(QString& input, int& pos) const override;
};

} // namespace YVGUI
