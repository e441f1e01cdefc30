/*
 * Puts two number fields in one row with a dash between them. The private object creates the three
 * widgets and the row, keeps plain pointers and deletes none of them. No value passes through this
 * class.
 */
#include <YvGui/controls/numbers/YvRangeLineEdit.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/controls/edits/FieldSize_p.h>
#include <YvGui/controls/numbers/YvNumberLineEdit.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QLabel>

namespace YVGUI {

namespace {

constexpr QChar kEmDash(0x2014);

} // namespace

class YvRangeLineEditPrivate
{
public:
    explicit YvRangeLineEditPrivate(QWidget* owner);

    YvNumberLineEdit* const m_pBeginEdit;
    YvNumberLineEdit* const m_pEndEdit;
    QLabel* const m_pSeparatorLab;
};

YvRangeLineEditPrivate::YvRangeLineEditPrivate(QWidget* owner)
    : m_pBeginEdit(MakeNamed<YvNumberLineEdit>("YvRangeLineEdit--m_pBeginEdit", owner))
    , m_pEndEdit(MakeNamed<YvNumberLineEdit>("YvRangeLineEdit--m_pEndEdit", owner))
    , m_pSeparatorLab(MakeNamed<QLabel>("YvRangeLineEdit--m_pSeparatorLab", kEmDash, owner))
{
    m_pBeginEdit->setAlignment(Qt::AlignLeft);
    m_pEndEdit->setAlignment(Qt::AlignLeft);
    m_pSeparatorLab->setAlignment(Qt::AlignCenter);

    QHBoxLayout* row = MakeRow("", owner, YvStyleConfigMgr::Instance().GetSpacing03());
    // Equal stretch shares the width between the two fields; the dash, without stretch, keeps to
    // its own.
    row->addWidget(m_pBeginEdit, 1);
    row->addWidget(m_pSeparatorLab);
    row->addWidget(m_pEndEdit, 1);
}

// The QWidget base is complete before the private object is made, so this can already serve as
// owner there.
YvRangeLineEdit::YvRangeLineEdit(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvRangeLineEditPrivate>(this))
{
    setObjectName(QStringLiteral("YvRangeLineEdit"));
    setFixedSize(kCompoundFieldSize);
    // Focus given to the whole widget lands in the first field.
    setFocusProxy(m_d->m_pBeginEdit);
}

YvRangeLineEdit::~YvRangeLineEdit() = default;

void YvRangeLineEdit::SetValueRange(int, int) {}

QString YvRangeLineEdit::GetValueRange(int&, int&) const
{
    return {};
}

} // namespace YVGUI

#include "moc_YvRangeLineEdit.cpp"
