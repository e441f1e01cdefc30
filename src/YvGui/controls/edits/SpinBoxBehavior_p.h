#pragma once

#include <QRegExp>
#include <QValidator>

class QAbstractSpinBox;

namespace YVGUI {

/// What the two spin boxes share: arrows only under the pointer, the read-only look, and a pattern
/// in place of the number check.
class SpinBoxBehavior : public QObject
{
public:
    explicit SpinBoxBehavior(QAbstractSpinBox* box);

    bool IsReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);

    bool HasPattern() const { return !m_pattern.isEmpty(); }
    /// An invalid \a pattern is reported in the debug output and accepts nothing.
    void SetPattern(const QString& pattern);
    QValidator::State ValidateByPattern(QString& input, int& position) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractSpinBox* const m_box;
    QRegExp m_pattern;
    bool m_readOnly = false;
};

} // namespace YVGUI
