#include <YvGui/controls/edits/YvPasswordEdit.h>

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/controls/edits/EditKeys_p.h>
#include <YvGui/controls/edits/InputRules_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QLabel>
#include <QLayout>
#include <QMetaMethod>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr int kEyeSize = 24;
constexpr int kButtonsRoom = 60;
constexpr int kSymbolWidth = 10;
constexpr int kSymbolLeft = 5;
constexpr int kSymbolDrop = 2;

/// QLineEdit switches them back on with each change of its echo mode or read-only state.
void KeepInputMethodsOff(QLineEdit* edit)
{
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
}

} // namespace

class YvPasswordEditPrivate
{
public:
    explicit YvPasswordEditPrivate(YvPasswordEdit* owner);

    QLabel* const m_pSymbolRequired;
    YvGhostButton* const m_pShowEcho;
    bool m_verifyPassword = YvStyleConfigMgr::Instance().IsKpStyleType();
    bool m_pasteEnabled = true;
    bool m_readOnly = false;
};

YvPasswordEditPrivate::YvPasswordEditPrivate(YvPasswordEdit* owner)
    : m_pSymbolRequired(MakeNamed<QLabel>("m_pSymbolRequired", QStringLiteral("*"), owner))
    , m_pShowEcho(MakeNamed<YvGhostButton>("m_pShowEcho", owner))
{
    m_pSymbolRequired->setMinimumSize(kSymbolWidth, owner->height());
    m_pSymbolRequired->resize(m_pSymbolRequired->minimumSize());
    m_pSymbolRequired->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_pShowEcho->setFixedSize(kEyeSize, kEyeSize);
    m_pShowEcho->SetCanDrawBorder(false);
    m_pShowEcho->setCheckable(true);
    m_pShowEcho->setFocusPolicy(Qt::NoFocus);
    m_pShowEcho->setCursor(Qt::ArrowCursor);
    m_pShowEcho->SetBackgroundImage(QStringLiteral(":/Style/public/16_input_hide_gs_n.svg"), BgImageGhostSub, false);
    m_pShowEcho->SetBackgroundCheckedImage(QStringLiteral(":/Style/public/16_input_show_gs_n.svg"), BgImageGhostSub);
    m_pShowEcho->SetNoCheckedStyle();
    owner->layout()->addWidget(m_pShowEcho);
}

YvPasswordEdit::YvPasswordEdit(QWidget* parent)
    : YvLineEdit(parent)
    , m_d(std::make_unique<YvPasswordEditPrivate>(this))
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setMouseTracking(true);
    installEventFilter(this);
    connect(m_d->m_pShowEcho, &QPushButton::clicked, this, &YvPasswordEdit::OnBtnEchoClicked);
    connect(this, &QLineEdit::textChanged, this, &YvPasswordEdit::OnTextChanged);
    ResetUI();
    SetSymbolVisible(false);
}

YvPasswordEdit::~YvPasswordEdit() = default;

void YvPasswordEdit::SetEchoMode(QLineEdit::EchoMode mode)
{
    setEchoMode(mode);
    KeepInputMethodsOff(this);

    const bool shown = mode != Password;
    m_d->m_pShowEcho->setChecked(shown);
    SetStyleProperty(m_d->m_pShowEcho, "Status", shown ? "Checked" : "UnChecked");
}

void YvPasswordEdit::ResetUI()
{
    SetEchoMode(Password);
    showErrorHint(this, false, {});
}

void YvPasswordEdit::SetSymbolVisible(bool visible)
{
    m_d->m_pSymbolRequired->setVisible(visible);
    setTextMargins(visible ? kSymbolWidth : YvStyleConfigMgr::Instance().GetSpacing03(), 0, kButtonsRoom, 0);
}

void YvPasswordEdit::SetVerifyPassword(bool verify)
{
    m_d->m_verifyPassword = verify;
}

void YvPasswordEdit::SetPasteEnable(bool enable)
{
    m_d->m_pasteEnabled = enable;
}

void YvPasswordEdit::SetReadOnly(bool readOnly)
{
    if (std::exchange(m_d->m_readOnly, readOnly) == readOnly)
        return;
    setReadOnly(readOnly);
    KeepInputMethodsOff(this);
}

bool YvPasswordEdit::IsReadOnly() const
{
    return m_d->m_readOnly;
}

void YvPasswordEdit::OnBtnEchoClicked()
{
    if (!m_d->m_pShowEcho->isChecked()) {
        SetEchoMode(Password);
        emit SignalEchoUnchecked();
    } else if (m_d->m_verifyPassword) {
        if (!isSignalConnected(QMetaMethod::fromSignal(&YvPasswordEdit::SignalVerifyPassword)))
            SetEchoMode(Normal);
        SetStyleProperty(m_d->m_pShowEcho, "Status", "UnChecked");
        emit SignalVerifyPassword();
    } else {
        SetEchoMode(Normal);
    }
}

void YvPasswordEdit::OnTextChanged(QString strText)
{
    QString ascii;
    std::copy_if(strText.cbegin(), strText.cend(), std::back_inserter(ascii), IsAscii);
    if (ascii != strText)
        setText(ascii);
}

bool YvPasswordEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && !m_d->m_pasteEnabled) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_V)
            return true;
    }
    return YvLineEdit::eventFilter(watched, event);
}

void YvPasswordEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_d->m_pasteEnabled || !IsClipboardShortcut(*event))
        YvLineEdit::keyPressEvent(event);
}

void YvPasswordEdit::showEvent(QShowEvent* event)
{
    QLabel* symbol = m_d->m_pSymbolRequired;
    symbol->move(kSymbolLeft, (height() - symbol->height()) / 2 + kSymbolDrop);
    YvLineEdit::showEvent(event);
}

} // namespace YVGUI

#include "moc_YvPasswordEdit.cpp"
