/*
 * Extends the line edit with a validated integer or decimal range, step buttons that appear under
 * the pointer, and a unit shown as a label or a combo box. setRange() installs a validator whose
 * bounds also decide which step button is enabled. Clicks and, if switched on, the arrow keys end
 * in DoSigleStep(), which obeys that state. Buttons and units lie on top of the line edit, so code
 * that shows, hides or moves them must call UpdateTextMargins() afterwards, or the text would run
 * beneath them.
 */
#include <YvGui/controls/numbers/YvNumberLineEdit.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/controls/edits/NumberValidators_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/views/combos/YvComboBox.h>

#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

#include <limits>

namespace YVGUI {

namespace {

constexpr QSize kStepButtonSize(24, 12);
constexpr int kSmallestInt = std::numeric_limits<int>::min();
constexpr int kLargestInt = std::numeric_limits<int>::max();

QString SteppedInteger(const QString& text, qint64 step)
{
    // The sum is taken in 64 bits and then bounded to int, so 2147483000 plus 1000 gives
    // 2147483647 instead of overflowing. Text that is not an integer counts as 0.
    return QString::number(qBound<qint64>(kSmallestInt, text.toInt() + step, kLargestInt));
}

// Rounds to as many decimals as the text has after its point: "2.75" has two, so a step of 1 gives
// 3.75. Without a point there are none.
QString SteppedDecimal(const QString& text, qint64 step)
{
    // A whole step adds no decimals, so any further ones are the noise of binary arithmetic.
    const int decimals = text.section('.', 1).size();
    return PlainDecimal(QString::number(text.toDouble() + static_cast<double>(step), 'f', decimals).toDouble());
}

YvGhostButton* MakeStepButton(const char* objectName, QWidget* panel)
{
    auto* button = MakeNamed<YvGhostButton>(objectName, panel);
    button->setFixedSize(kStepButtonSize);
    button->SetCanDrawBorder(false);
    // A click on a button must not take the focus away from the field.
    button->setFocusPolicy(Qt::NoFocus);
    // A child would otherwise inherit the text cursor of the line edit.
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Asks isHidden() and not isVisible(), because a child that was never hidden counts as invisible
// until its window shows, and its room is needed before that.
int ShownWidth(const QWidget* widget)
{
    return widget->isHidden() ? 0 : widget->width();
}

} // namespace

class YvNumberLineEditPrivate
{
public:
    explicit YvNumberLineEditPrivate(YvNumberLineEdit* owner);

    void ReplaceValidator(QValidator* validator);
    void UseIntegerRange(int bottom, int top, std::optional<int> fixValue = {});
    void UpdateStepButtons();
    void LayOut();
    void UpdateTextMargins();
    int UnitWidth() const { return ShownWidth(m_pUnitLab) + ShownWidth(m_pUnitComboBox); }

    YvNumberLineEdit* const m_owner;
    QWidget* const m_stepPanel;
    YvGhostButton* const m_pNumAddBtn;
    YvGhostButton* const m_pNumSubBtn;
    YvComboBox* const m_pUnitComboBox;
    QLabel* const m_pUnitLab;
    // The validator made by setRange(), as opposed to one the host passed to setValidator(). The
    // guarded pointer turns null if something else deletes it.
    QPointer<QValidator> m_ownValidator;
    YvNumberLineEdit::UnitDisplayPosition m_unitPosition = YvNumberLineEdit::UnitPositionRight;
    int m_singleStep = 1;
    int m_inputWidth = 0;
    // Stays true until an input width has been applied, so showing the field without one does not
    // use it up.
    bool m_firstShowPending = true;
    bool m_arrowKeysStep = false;
};

YvNumberLineEditPrivate::YvNumberLineEditPrivate(YvNumberLineEdit* owner)
    : m_owner(owner)
    , m_stepPanel(new QWidget(owner))
    , m_pNumAddBtn(MakeStepButton("m_pNumAddBtn", m_stepPanel))
    , m_pNumSubBtn(MakeStepButton("m_pNumSubBtn", m_stepPanel))
    , m_pUnitComboBox(MakeNamed<YvComboBox>("m_pUnitComboBox", owner))
    , m_pUnitLab(MakePlainLabel("m_pUnitLab", owner))
{
    const int margin = YvStyleConfigMgr::Instance().GetSpacing02();
    QVBoxLayout* column = MakeColumn("", m_stepPanel, 0, {0, margin, margin, margin});
    column->addWidget(m_pNumAddBtn);
    column->addWidget(m_pNumSubBtn);
    // Hidden explicitly, so that it does not appear together with the field. enterEvent() brings
    // it up.
    m_stepPanel->hide();

    m_pUnitComboBox->setFocusPolicy(Qt::NoFocus);
    m_pUnitComboBox->setCursor(Qt::ArrowCursor);
    m_pUnitComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pUnitComboBox->SetClearButtonVisible(false);
    m_pUnitComboBox->hide();
    m_pUnitLab->hide();
}

void YvNumberLineEditPrivate::ReplaceValidator(QValidator* validator)
{
    // The new validator goes in before the old one is deleted, so the line edit never refers to a
    // dead one. A validator from the host is replaced but not deleted.
    m_owner->setValidator(validator);
    delete m_ownValidator;
    m_ownValidator = validator;
}

void YvNumberLineEditPrivate::UseIntegerRange(int bottom, int top, std::optional<int> fixValue)
{
    // The bounds may come in either order: 10 and 1 give the range 1 to 10.
    auto* validator = new YvCustomIntValidator(qMin(bottom, top), qMax(bottom, top), m_owner);
    if (fixValue)
        validator->SetFixupValue(*fixValue);
    ReplaceValidator(validator);
}

void YvNumberLineEditPrivate::UpdateStepButtons()
{
    // A bound itself ends stepping in its direction. In a range of 1 to 10, the value 10 disables
    // the add button, and an empty field, read as 0, disables the other one. With a validator of
    // another type, neither branch runs and the buttons keep their state.
    const auto enableInside = [this](double value, double bottom, double top) {
        m_pNumAddBtn->setEnabled(value < top);
        m_pNumSubBtn->setEnabled(value > bottom);
    };
    if (const auto* integers = qobject_cast<const YvCustomIntValidator*>(m_owner->validator()))
        enableInside(m_owner->text().toInt(), integers->bottom(), integers->top());
    else if (const auto* decimals = qobject_cast<const YvCustomDoubleValidator*>(m_owner->validator()))
        enableInside(m_owner->text().toDouble(), decimals->bottom(), decimals->top());
}

void YvNumberLineEditPrivate::LayOut()
{
    // A widget can have only one layout, so the old one must go first. Its widgets survive,
    // because they belong to the field and not to the layout.
    delete m_owner->layout();
    QHBoxLayout* row = MakeRow("", m_owner);

    const bool left = m_unitPosition == YvNumberLineEdit::UnitPositionLeft;
    // For any other position the row stays empty, but it exists, and UpdateTextMargins() relies on
    // that.
    if (!left && m_unitPosition != YvNumberLineEdit::UnitPositionRight)
        return;

    for (QWidget* unit : std::initializer_list<QWidget*>{m_pUnitLab, m_pUnitComboBox}) {
        SetStyleProperty(unit, "Position", left ? "Left" : "Right");
        row->addWidget(unit);
    }
    // On the left, the order becomes label, combo box, stretch, step panel, with the stretch
    // inserted at 2. On the right it is stretch, step panel, label, combo box, with the stretch at
    // 0. The panel thus stays on the right side in both cases.
    const int index = left ? row->count() : 0;
    row->insertStretch(index, 1);
    row->insertWidget(index + 1, m_stepPanel);
}

void YvNumberLineEditPrivate::UpdateTextMargins()
{
    // The widths below are only right once the layout has caught up.
    m_owner->layout()->activate();

    int left = YvStyleConfigMgr::Instance().GetSpacing03();
    int right = left;
    // With a spacing of 8, a unit 20 wide and a panel of 28, a unit on the left gives margins of
    // 28 and 36, and one on the right gives 8 and 56. Hidden widgets add nothing.
    if (m_unitPosition == YvNumberLineEdit::UnitPositionLeft) {
        left += UnitWidth();
        right += ShownWidth(m_stepPanel);
    } else if (m_unitPosition == YvNumberLineEdit::UnitPositionRight) {
        right += UnitWidth() + ShownWidth(m_stepPanel);
    }

    qDebug() << "YvNumberLineEdit size:" << m_owner->size();
    m_owner->setTextMargins(left, 0, right, 0);
    qDebug() << "YvNumberLineEdit new size:" << m_owner->size() << ",setTextMargins:left" << left << ",iRight" << right;
}

YvNumberLineEdit::YvNumberLineEdit(QWidget* parent)
    : YvLineEdit(parent)
    , m_d(std::make_unique<YvNumberLineEditPrivate>(this))
{
    // Comes first because it builds the layout, which UpdateTextMargins() uses without a check.
    setUnitDisplayPosition(UnitPositionRight);
    setClearBtnVisible(false);
    m_d->UseIntegerRange(kSmallestInt, kLargestInt);

    connect(m_d->m_pNumAddBtn, &QPushButton::clicked, this, &YvNumberLineEdit::OnNumAddBtnClicked);
    connect(m_d->m_pNumSubBtn, &QPushButton::clicked, this, &YvNumberLineEdit::OnNumSubBtnClicked);
    connect(m_d->m_pUnitComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &YvNumberLineEdit::sgnCurrentIndexChanged);
    connect(this, &YvLineEdit::editChanged, this, &YvNumberLineEdit::OnEditChanged);
}

YvNumberLineEdit::~YvNumberLineEdit() = default;

void YvNumberLineEdit::setRange(int bottom, int top)
{
    m_d->UseIntegerRange(bottom, top);
    // The text already in the field is judged against the new range at once, and the step buttons
    // follow.
    OnEditChanged(text());
}

void YvNumberLineEdit::setRange(int bottom, int top, int fixValue)
{
    m_d->UseIntegerRange(bottom, top, fixValue);
    OnEditChanged(text());
}

void YvNumberLineEdit::setRange(double bottom, double top, int decimals)
{
    auto* validator = new YvCustomDoubleValidator(this);
    validator->setRange(qMin(bottom, top), qMax(bottom, top), qMax(decimals, 0));
    // Standard notation keeps out exponents such as "1e3".
    validator->setNotation(QDoubleValidator::StandardNotation);
    m_d->ReplaceValidator(validator);
    OnEditChanged(text());
}

void YvNumberLineEdit::setSingleStep(int step)
{
    m_d->m_singleStep = step;
}

int YvNumberLineEdit::getSingleStep() const
{
    return m_d->m_singleStep;
}

void YvNumberLineEdit::DoSigleStep(bool up)
{
    // The state of the button stands for the range here, so the arrow keys and calls by the host
    // stop at the bounds as clicks do.
    if (!(up ? m_d->m_pNumAddBtn : m_d->m_pNumSubBtn)->isEnabled())
        return;

    // Widened before the negation, since the smallest int has no positive counterpart in int.
    const qint64 step = up ? m_d->m_singleStep : -static_cast<qint64>(m_d->m_singleStep);
    const bool decimal = text().contains('.') || qobject_cast<const QDoubleValidator*>(validator());
    setText(decimal ? SteppedDecimal(text(), step) : SteppedInteger(text(), step));
    selectAll();
}

void YvNumberLineEdit::SetUserUpDownKey(bool enable)
{
    m_d->m_arrowKeysStep = enable;
}

void YvNumberLineEdit::SetInputWidgetWidth(int width)
{
    m_d->m_inputWidth = width;
}

void YvNumberLineEdit::setUnitDisplayPosition(UnitDisplayPosition position)
{
    m_d->m_unitPosition = position;
    m_d->LayOut();
    m_d->UpdateTextMargins();
}

YvNumberLineEdit::UnitDisplayPosition YvNumberLineEdit::getUnitDisplayPosition() const
{
    return m_d->m_unitPosition;
}

void YvNumberLineEdit::setUnits(const QStringList& units, const QVector<QVariant>& data)
{
    // One unit uses the label, several use the combo box, and none hides both. The widgets keep
    // their old contents then, which is why the getters ask what is hidden.
    m_d->m_pUnitLab->setVisible(units.size() == 1);
    m_d->m_pUnitComboBox->setVisible(units.size() > 1);
    if (units.size() == 1) {
        m_d->m_pUnitLab->setText(units.first());
    } else if (units.size() > 1) {
        // Refilling moves the current index of the combo box, and the constructor forwards that,
        // so sgnCurrentIndexChanged() can be emitted from here.
        m_d->m_pUnitComboBox->clear();
        for (int i = 0; i < units.size(); ++i)
            m_d->m_pUnitComboBox->insertItem(i, QIcon(), units.at(i), data.value(i));
    }
    m_d->UpdateTextMargins();
}

QStringList YvNumberLineEdit::getUnits() const
{
    if (!m_d->m_pUnitLab->isHidden())
        return {m_d->m_pUnitLab->text()};

    QStringList units;
    if (!m_d->m_pUnitComboBox->isHidden()) {
        for (int i = 0; i < m_d->m_pUnitComboBox->count(); ++i)
            units << m_d->m_pUnitComboBox->itemText(i);
    }
    return units;
}

QString YvNumberLineEdit::getCurrentUnit() const
{
    return m_d->m_pUnitComboBox->isHidden() ? getUnits().value(0) : m_d->m_pUnitComboBox->currentText();
}

QVariant YvNumberLineEdit::getCurrentValue() const
{
    return m_d->m_pUnitComboBox->isHidden() ? QVariant() : m_d->m_pUnitComboBox->currentData();
}

QSize YvNumberLineEdit::sizeHint() const
{
    // Reserves the room of the panel while it is hidden, so the field need not grow when the
    // pointer enters.
    const int reserve = m_d->m_stepPanel->isHidden() ? m_d->m_stepPanel->sizeHint().width() : 0;
    return YvLineEdit::sizeHint() + QSize(reserve, 0);
}

void YvNumberLineEdit::keyPressEvent(QKeyEvent* event)
{
    const bool up = event->key() == Qt::Key_Up;
    // In a read-only field with stepping switched on, Up and Down are swallowed: neither the base
    // class nor a step handles them.
    if (!m_d->m_arrowKeysStep || (!up && event->key() != Qt::Key_Down))
        YvLineEdit::keyPressEvent(event);
    else if (!isReadOnly())
        DoSigleStep(up);
}

void YvNumberLineEdit::enterEvent(QEvent* event)
{
    if (!isReadOnly())
        m_d->m_stepPanel->show();
    // Must follow show(), because a hidden panel counts as 0 wide. In leaveEvent() it follows
    // hide() for the same reason.
    m_d->UpdateTextMargins();
    YvLineEdit::enterEvent(event);
}

void YvNumberLineEdit::leaveEvent(QEvent* event)
{
    m_d->m_stepPanel->hide();
    m_d->UpdateTextMargins();
    YvLineEdit::leaveEvent(event);
}

void YvNumberLineEdit::resizeEvent(QResizeEvent* event)
{
    m_d->UpdateTextMargins();
    YvLineEdit::resizeEvent(event);
}

void YvNumberLineEdit::showEvent(QShowEvent* event)
{
    // Applies the width once, and only here, because setUnits() may still change the unit before
    // the field shows. An input width of 120 and a unit of 20 fix the field at 140.
    if (m_d->m_firstShowPending && m_d->m_inputWidth > 0) {
        m_d->m_firstShowPending = false;
        setFixedWidth(m_d->m_inputWidth + m_d->UnitWidth());
    }
    YvLineEdit::showEvent(event);
}

void YvNumberLineEdit::OnNumAddBtnClicked()
{
    DoSigleStep(true);
}

void YvNumberLineEdit::OnNumSubBtnClicked()
{
    DoSigleStep(false);
}

void YvNumberLineEdit::OnEditChanged(QString text)
{
    // Corrects the text only while the field lacks the focus. In a range of 10 to 99, the "5" on
    // the way to "50" must not be replaced under the user's hands.
    if (validator() && !hasAcceptableInput() && !hasFocus()) {
        validator()->fixup(text);
        setText(text);
    }
    // Comes last, because it reads the text of the field, which may just have been corrected.
    m_d->UpdateStepButtons();
}

} // namespace YVGUI

#include "moc_YvNumberLineEdit.cpp"
