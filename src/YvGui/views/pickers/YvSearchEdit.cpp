/*
 * Builds a one-line search field and tells the host, through a single signal, when and for what to
 * search. The buttons, the search keys and, in immediate mode, each text change end in
 * OnBtnSearchClicked(), which trims the text and emits it. Resizing takes a second path: a queued
 * signal places the clear button later. Slots of the host may delete the field during a search, so
 * nothing touches the members after one without a check.
 */
#include <YvGui/views/pickers/YvSearchEdit.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/controls/edits/Placeholder_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/views/combos/YvComboBox.h>
#include <YvGui/views/pickers/SearchField_p.h>

#include <QLineEdit>
#include <QPointer>
#include <QRegExpValidator>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(252, 28);
constexpr int kMaxLength = 64;
constexpr int kFilterBoxHeight = 28;
constexpr int kRuFilterBoxHeight = 26;

} // namespace

class YvSearchEditPrivate
{
public:
    explicit YvSearchEditPrivate(YvSearchEdit* owner);

    QWidget* const m_frame;
    QBoxLayout* const m_row;
    QWidget* const m_filterPart;
    YvComboBox* const m_filterBox;
    SearchField m_field;
    // Owned here because QLineEdit does not take ownership of its validator.
    std::unique_ptr<QValidator> m_validator;
    bool m_immediate = false;
};

YvSearchEditPrivate::YvSearchEditPrivate(YvSearchEdit* owner)
    : m_frame(MakeNamed<QWidget>("widgetBk", owner))
    , m_row(MakeRow("horizontalLayout", m_frame, 0, {4, 0, 4, 0}))
    , m_filterPart(MakeNamed<QWidget>("wgtSplit", m_frame))
    , m_filterBox(MakeNamed<YvComboBox>("cBoxFilter", m_filterPart))
    , m_field(m_row, YvSearchEdit::tr("Search..."))
{
    MakeRow("horizontalLayout_2", owner)->addWidget(m_frame);
    MakeRow("horizontalLayout_3", m_filterPart, 0, {0, 0, 2, 0})->addWidget(m_filterBox);
    // The field's own widgets went into the row when m_field was built, so index 0 puts the filter
    // in front of them. While hidden it takes no room in the row.
    m_row->insertWidget(0, m_filterPart);
    m_filterPart->hide();
    m_filterBox->setFixedHeight(YvStyleConfigMgr::Instance().IsRuStyleType() ? kRuFilterBoxHeight : kFilterBoxHeight);

    QLineEdit* edit = m_field.Edit();
    edit->setFocusPolicy(Qt::ClickFocus);
    // Turns off the line's own edit menu; Qt then leaves the request to the parent widget.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setMaxLength(kMaxLength);
}

YvSearchEdit::YvSearchEdit(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvSearchEditPrivate>(this))
{
    SetUpForm(this, QStringLiteral("YvSearchEdit"), kDesignSize);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFixedHeight(YvStyleConfigMgr::Instance().GetCompSizeS());

    const SearchField& field = m_d->m_field;
    connect(field.Edit(), &QLineEdit::textChanged, this, &YvSearchEdit::OnTextChanged);
    connect(field.ClearButton(), &QPushButton::clicked, this, &YvSearchEdit::OnBtnClearClicked);
    connect(field.SearchButton(), &QPushButton::clicked, this, &YvSearchEdit::OnBtnSearchClicked);
    // Queued, so that the button is placed after control returns to the event loop and not in the
    // middle of the resize. A slot that the host connects directly runs earlier, before the button
    // has moved.
    connect(this, &YvSearchEdit::SignalFinishResize, this, &YvSearchEdit::OnFinishResize, Qt::QueuedConnection);
}

YvSearchEdit::~YvSearchEdit() = default;

QString YvSearchEdit::GetFilterText()
{
    return m_d->m_field.Edit()->text().trimmed();
}

void YvSearchEdit::SetFilterText(QString text)
{
    m_d->m_field.Edit()->setText(text);
}

void YvSearchEdit::ClearTextContent()
{
    OnBtnClearClicked();
}

void YvSearchEdit::SetBackgroundText(const QString& text)
{
    m_d->m_field.Edit()->setPlaceholderText(text);
}

void YvSearchEdit::SetPlaceholderTextColor(QColor color)
{
    ApplyPlaceholderColor(m_d->m_field.Edit(), color);
}

// A lower limit also cuts the present text: with 3, "camera" becomes "cam". The limit counts the
// white space that GetFilterText() later trims.
void YvSearchEdit::SetMaxLength(int length)
{
    m_d->m_field.Edit()->setMaxLength(length);
}

int YvSearchEdit::MaxLength() const
{
    return m_d->m_field.Edit()->maxLength();
}

void YvSearchEdit::SetReadOnly(bool readOnly)
{
    m_d->m_field.SetReadOnly(readOnly);
}

bool YvSearchEdit::IsReadOnly()
{
    return m_d->m_field.Edit()->isReadOnly();
}

// The whole text has to fit the pattern. With "[0-9]{3}", "12" may be typed because a third digit
// can follow, while "12a" is refused. A search does not ask the validator, so an unfinished "12"
// can be searched for.
void YvSearchEdit::SetRegExpValidator(QString pattern)
{
    m_d->m_validator = std::make_unique<QRegExpValidator>(QRegExp(pattern));
    m_d->m_field.Edit()->setValidator(m_d->m_validator.get());
}

void YvSearchEdit::SetImmediatelySearch(bool immediately)
{
    m_d->m_immediate = immediately;
}

void YvSearchEdit::SetDisplayFilterComBox(bool display)
{
    m_d->m_filterPart->setVisible(display);
}

YvComboBox* YvSearchEdit::GetFilterComBox()
{
    return m_d->m_filterBox;
}

void YvSearchEdit::SetFixedHeight(int height)
{
    m_d->m_field.SetFixedHeight(this, height);
}

void YvSearchEdit::setDisabled(bool disabled)
{
    QWidget::setDisabled(disabled);
    m_d->m_field.SetButtonsShown(!disabled);
}

void YvSearchEdit::setEnabled(bool enabled)
{
    setDisabled(!enabled);
}

void YvSearchEdit::OnFinishResize()
{
    m_d->m_field.PlaceClearButton();
}

void YvSearchEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_d->m_field.IsSearchKey(*event))
        OnBtnSearchClicked();
    else
        QWidget::keyPressEvent(event);
}

void YvSearchEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit SignalFinishResize();
}

void YvSearchEdit::OnTextChanged(QString)
{
    m_d->m_field.UpdateClearButton();
    if (m_d->m_immediate)
        OnBtnSearchClicked();
}

// Emptying the line in immediate mode searches by way of OnTextChanged(); searching again here
// would ask twice.
void YvSearchEdit::OnBtnClearClicked()
{
    const QPointer<YvSearchEdit> alive = this;
    m_d->m_field.Edit()->clear();
    if (alive && !m_d->m_immediate)
        OnBtnSearchClicked();
}

// Emits a local copy, so a slot that changes the string leaves the line alone. In immediate mode,
// typing a space after "cam" asks for "cam" a second time.
void YvSearchEdit::OnBtnSearchClicked()
{
    QString text = GetFilterText();
    emit SignalSearchBtnClicked(text);
}

} // namespace YVGUI

#include "moc_YvSearchEdit.cpp"
