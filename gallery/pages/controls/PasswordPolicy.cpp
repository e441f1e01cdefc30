#include "PasswordPolicy.h"

#include <YvGui/controls/edits/YvPasswordSetEdit.h>

#include <QRegularExpression>

namespace Gallery {

namespace {

constexpr int kShortestPassword = 8;
constexpr int kLongestPassword = 32;

/// One point for each kind of character beyond the first.
int Rate(const std::string& utf8)
{
    const QString password = QString::fromStdString(utf8);
    int kinds = 0;
    for (const char* kind : {"[a-z]", "[A-Z]", "[0-9]", "[^a-zA-Z0-9]"})
        kinds += password.contains(QRegularExpression(kind)) ? 1 : 0;
    const bool fitLength = password.size() >= kShortestPassword && password.size() <= kLongestPassword;
    return fitLength ? qMax(kinds - 1, 1) : 1;
}

} // namespace

void ApplyPasswordPolicy(YVGUI::YvPasswordSetEdit& edit)
{
    edit.AddRegExpValidator(QString(".{%1,%2}").arg(kShortestPassword).arg(kLongestPassword).utf16(),
                            QString(" %1 to %2 characters").arg(kShortestPassword).arg(kLongestPassword));
    edit.AddRegExpValidator(QString("(?=.*[0-9])(?=.*[a-zA-Z]).*").utf16(), " Both letters and digits");
    edit.AddRegExpValidator(QString(R"((?!.*(.)\1\1).*)").utf16(), " No character three times in a row");
    edit.SetFuncCalculatePasswordStrength(Rate);
}

} // namespace Gallery
