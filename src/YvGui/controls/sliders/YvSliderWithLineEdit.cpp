/*
 * Couples a slider and a line edit through two slots, so that a change in one reaches the other. A
 * move of the slider writes its number into the edit, and the edit's text, once acceptable, goes
 * back to the slider. The round trip ends by itself, because setValue() with the current value
 * emits nothing and OnValueChanged() skips equal text.
 */
#include <YvGui/controls/sliders/YvSliderWithLineEdit.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/controls/edits/YvLineEdit.h>
#include <YvGui/controls/sliders/YvSliderWithoutNum.h>

#include <QIntValidator>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(323, 43);
constexpr int kSpacing = 6;
// Stretch factors, not pixels: of 294 pixels left to share, the slider gets 174 and the edit 120,
// as far as their size limits allow.
constexpr int kSliderStretch = 174;
constexpr int kEditStretch = 120;

/// Accepts only what QString::toInt() reads.
QIntValidator* MakeValidator(QObject* parent)
{
    // OnTextChanged() converts with toInt(), which yields 0 for "1,000"; a validator that let such
    // text through would send the slider to 0.
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    auto* validator = new QIntValidator(parent);
    validator->setLocale(locale);
    return validator;
}

} // namespace

class YvSliderWithLineEditPrivate
{
public:
    YvSliderWithoutNum* m_slider = nullptr;
    YvLineEdit* m_edit = nullptr;
    QIntValidator* m_validator = nullptr;
};

YvSliderWithLineEdit::YvSliderWithLineEdit(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvSliderWithLineEditPrivate>())
{
    SetUpForm(this, QStringLiteral("YvSliderWithLineEdit"), kDesignSize);
    auto* container = MakeNamed<QWidget>("wgtSliderEdit", this);
    MakeRow("horizontalLayout_2", this)->addWidget(container);

    m_d->m_slider = MakeNamed<YvSliderWithoutNum>("m_pSlider", Qt::Horizontal, container);
    m_d->m_edit = MakeNamed<YvLineEdit>("m_pLineEdit", container);
    m_d->m_edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    QHBoxLayout* row = MakeRow("horizontalLayout", container, kSpacing);
    row->addWidget(m_d->m_slider, kSliderStretch);
    row->addWidget(m_d->m_edit, kEditStretch);
    InitUI();
}

YvSliderWithLineEdit::~YvSliderWithLineEdit() = default;

void YvSliderWithLineEdit::SetSliderRange(int min, int max)
{
    if (!m_d->m_validator)
        m_d->m_validator = MakeValidator(this);
    // The validator learns the range first: a slider at 50 that is narrowed to 0 to 20 emits
    // valueChanged(20) at once, and the "20" written into the edit is then checked against the new
    // limits.
    m_d->m_validator->setRange(min, max);
    m_d->m_edit->setValidator(m_d->m_validator);
    m_d->m_slider->setRange(min, max);
}

void YvSliderWithLineEdit::SetSliderValue(int value)
{
    m_d->m_slider->setValue(value);
}

void YvSliderWithLineEdit::InitUI()
{
    // Unique connections let this run again without each slot being called twice per signal.
    connect(m_d->m_slider, &QSlider::valueChanged, this, &YvSliderWithLineEdit::OnValueChanged, Qt::UniqueConnection);
    connect(m_d->m_edit, &QLineEdit::textChanged, this, &YvSliderWithLineEdit::OnTextChanged, Qt::UniqueConnection);
}

void YvSliderWithLineEdit::OnValueChanged(int value)
{
    // Writing back what was just typed would move the caret.
    const QString text = QString::number(value);
    if (m_d->m_edit->text() != text)
        m_d->m_edit->setText(text);
}

void YvSliderWithLineEdit::OnTextChanged(const QString& text)
{
    // With a range of 10 to 99, the "1" on the way to "15" is not acceptable yet, so the slider
    // waits for the second digit.
    if (!text.isEmpty() && m_d->m_edit->hasAcceptableInput())
        m_d->m_slider->setValue(text.toInt());
}

} // namespace YVGUI

#include "moc_YvSliderWithLineEdit.cpp"
