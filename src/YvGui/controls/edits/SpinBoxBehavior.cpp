/*
 * Adds shared behaviour to a spin box from outside, through an event filter installed at
 * construction. The filter switches the arrows, while the read-only flag and the pattern are kept
 * here for the box to query.
 */
#include <YvGui/controls/edits/SpinBoxBehavior_p.h>

#include <YvGui/common/Polish_p.h>

#include <QAbstractSpinBox>
#include <QDebug>
#include <QEvent>

namespace YVGUI {

SpinBoxBehavior::SpinBoxBehavior(QAbstractSpinBox* box)
    : m_box(box)
{
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->installEventFilter(this);
}

void SpinBoxBehavior::SetReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    m_box->setReadOnly(readOnly);
    Repolish(m_box);
}

void SpinBoxBehavior::SetPattern(const QString& pattern)
{
    m_pattern.setPattern(pattern);
    if (!m_pattern.isValid())
        qWarning() << "Invalid regular expression:" << pattern;
}

QValidator::State SpinBoxBehavior::ValidateByPattern(QString& input, int& position) const
{
    // A text that could still grow into a match is Intermediate, so it can be typed.
    return QRegExpValidator(m_pattern).validate(input, position);
}

bool SpinBoxBehavior::eventFilter(QObject*, QEvent* event)
{
    // Only showing the arrows depends on the state; Leave hides them regardless.
    if (event->type() == QEvent::Enter && !m_box->isReadOnly() && m_box->isEnabled())
        m_box->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    else if (event->type() == QEvent::Leave)
        m_box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return false;
}

} // namespace YVGUI
