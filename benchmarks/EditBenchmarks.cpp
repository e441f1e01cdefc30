/*
 * Pastes the same clipboard text into an edit limited to 1,000 characters and into its plain Qt
 * counterpart, with one template for line and text edits.
 */
#include "Benchmark.h"

#include <YvGui/controls/edits/YvLineEdit.h>
#include <YvGui/controls/edits/YvTextEdit.h>

#include <QApplication>
#include <QClipboard>

using namespace Benchmark;
using namespace YVGUI;

namespace {

// The pasted word has six characters with its space, so 5,000 of them make the 30,000 that the
// descriptions name.
constexpr int kWords = 5000;
constexpr int kLimit = 1000;

template<typename Edit>
double TimePaste(Edit& edit)
{
    edit.show();
    return Time([&edit] {
        // Each run has to start from an empty edit, or it would paste behind the text of the run
        // before.
        edit.clear();
        edit.paste();
        QCoreApplication::processEvents();
    });
}

template<typename Limited, typename Plain>
double LimitedAgainstPlainPaste()
{
    QApplication::clipboard()->setText(QString("lobby ").repeated(kWords));
    Limited limited;
    limited.setLimitText(nullptr, kLimit, {});
    limited.setExceedMaxStopInput(true);
    Plain plain;
    return TimePaste(limited) / TimePaste(plain);
}

const Registration lineEdit("controls", "Paste 30,000 characters into a limited line edit, against QLineEdit",
                            AtMost(3), LimitedAgainstPlainPaste<YvLineEdit, QLineEdit>);
const Registration textEdit("controls", "Paste 30,000 characters into a limited text edit, against QTextEdit",
                            AtMost(3), LimitedAgainstPlainPaste<YvTextEdit, QTextEdit>);

} // namespace
