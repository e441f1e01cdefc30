#include <YvGui/controls/edits/YvDoubleSpinBox.h>

#include <YvGui/controls/edits/SpinBoxBehavior_p.h>

namespace YVGUI {

YvDoubleSpinBox::YvDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
    , m_d(std::make_unique<SpinBoxBehavior>(this))
{
}

YvDoubleSpinBox::~YvDoubleSpinBox() = default;

void YvDoubleSpinBox::SetReadOnly(bool readOnly)
{
    m_d->SetReadOnly(readOnly);
}

bool YvDoubleSpinBox::IsReadOnly() const
{
    return m_d->IsReadOnly();
}

void YvDoubleSpinBox::SetDoubleSpinBoxValidate(const QString& pattern)
{
    m_d->SetPattern(pattern);
}

QValidator::State YvDoubleSpinBox::validate(QString& input, int& pos) const
{
    return m_d->HasPattern() ? m_d->ValidateByPattern(input, pos) : QDoubleSpinBox::validate(input, pos);
}

} // namespace YVGUI

#include "moc_YvDoubleSpinBox.cpp"
