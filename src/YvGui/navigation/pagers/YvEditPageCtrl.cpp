/*
 * Runs the small pager with an editable page number. Arrow clicks, and typed pages taken by the
 * event filter on Return or on loss of focus, go through ShowAndReport(), which clamps, displays
 * and then emits; the setters use Show() alone and so stay silent. The current page and the page
 * count live in the private class, and Show() keeps the page between 1 and the count. A new total
 * updates the count first and then shows the page again.
 */
#include <YvGui/navigation/pagers/YvEditPageCtrl.h>

#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/controls/edits/YvLineEdit.h>
#include <YvGui/navigation/pagers/PageWindow_p.h>
#include <YvGui/navigation/pagers/PagerParts_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/YvIntValidator.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr QSize kFormSize(180, kPagerHeight);
constexpr int kContentHeight = 34;
constexpr int kEditWidth = 56;
constexpr int kSlashWidth = 6;

// Key_Return is the main key and Key_Enter the one on the keypad; both count, but only when
// pressed, not when released.
bool IsReturnPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

class YvEditPageCtrlPrivate
{
public:
    explicit YvEditPageCtrlPrivate(YvEditPageCtrl* owner);

    void Show(qint64 page);
    void ShowAndReport(qint64 page);
    void TakeTypedPage();

    YvEditPageCtrl* const m_owner;
    // Has to be declared before m_edit, whose initializer uses the frame's content.
    const SmallPagerFrame m_frame;
    YvLineEdit* const m_edit;
    YvIntValidator m_validator{1, 1};
    int m_currentPage = 1;
    // Never below 1, as PageCount() sees to, so the clamp in Show() has a valid range.
    int m_pageCount = 1;
    int m_pageSize = kStandardPageSizes.front();
};

YvEditPageCtrlPrivate::YvEditPageCtrlPrivate(YvEditPageCtrl* owner)
    : m_owner(owner)
    , m_frame(owner)
    , m_edit(MakePageEdit("lineEdit", kEditWidth, m_frame.content))
{
    m_edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_edit->setAlignment(Qt::AlignCenter);
    m_edit->setValidator(&m_validator);

    auto* texts = MakeNamed<QWidget>("wgtEdit", m_frame.content);
    texts->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_frame.MakeTexts(m_edit, texts);
    m_frame.row->insertWidget(SmallPagerFrame::kTextsPosition, texts);
    m_frame.row->setSpacing(YvStyleConfigMgr::Instance().GetSpacing05());
    m_frame.content->setMaximumHeight(kContentHeight);
    m_frame.slash->setFixedWidth(kSlashWidth);

    QWidget::setTabOrder(m_frame.previous, m_edit);
    QWidget::setTabOrder(m_edit, m_frame.next);
}

void YvEditPageCtrlPrivate::Show(qint64 page)
{
    // With 12 pages, 15 becomes 12 and 0 becomes 1.
    m_currentPage = int(std::clamp<qint64>(page, 1, m_pageCount));
    m_edit->setText(QString::number(m_currentPage));
    m_frame.Show(m_currentPage, m_pageCount);
}

void YvEditPageCtrlPrivate::ShowAndReport(qint64 page)
{
    Show(page);
    // Sends the clamped page, not the requested one. This comes last because a slot may delete the
    // pager.
    emit m_owner->sgnPageChange(m_currentPage, m_pageCount);
}

void YvEditPageCtrlPrivate::TakeTypedPage()
{
    // An empty edit gets the current number back without a report. After a page has been taken,
    // the edit shows the current page, so leaving it after Return does not report again.
    if (m_edit->text().isEmpty())
        Show(m_currentPage);
    else if (const int page = m_edit->text().toInt(); page != m_currentPage)
        ShowAndReport(page);
}

YvEditPageCtrl::YvEditPageCtrl(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvEditPageCtrlPrivate>(this))
{
    SetUpForm(this, "YvEditPageCtrl", kFormSize, QStringLiteral("YvEditPageCtrl"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedHeight(kPagerHeight);
    // Brings the edit, the validator, the count and the arrows to their first state, page 1 of 1.
    SetTotalCount(0);

    m_d->m_edit->installEventFilter(this);
    connect(m_d->m_frame.previous, &QPushButton::clicked, this, &YvEditPageCtrl::OnBtnPreClick);
    connect(m_d->m_frame.next, &QPushButton::clicked, this, &YvEditPageCtrl::OnBtnNextClick);
}

YvEditPageCtrl::~YvEditPageCtrl() = default;

void YvEditPageCtrl::SetTotalCount(int count)
{
    // Widened before qAbs(), since the lowest int has no positive counterpart in an int.
    m_d->m_pageCount = PageCount(qAbs(qint64(count)), m_d->m_pageSize);
    m_d->m_validator.setRange(1, m_d->m_pageCount);
    // A smaller total can move the page: from page 5, 45 records at 20 a page lead to page 3.
    m_d->Show(m_d->m_currentPage);
}

void YvEditPageCtrl::SetCurPage(int page)
{
    m_d->Show(page);
}

int YvEditPageCtrl::GetCurPage() const
{
    return m_d->m_currentPage;
}

void YvEditPageCtrl::SetPageSize(PageRecordCount size)
{
    // The enumeration value is the index into kStandardPageSizes, so PageRecord50, which is 1,
    // picks 50.
    const bool known = size >= PageRecord20 && size <= PageRecord100;
    SetCustomPageSize(kStandardPageSizes[known ? size : PageRecord20]);
}

void YvEditPageCtrl::SetCustomPageSize(int size)
{
    m_d->m_pageSize = size;
}

int YvEditPageCtrl::GetPageSize() const
{
    return m_d->m_pageSize;
}

void YvEditPageCtrl::SetMargin(int left, int top, int right, int bottom)
{
    layout()->setContentsMargins(left, top, right, bottom);
}

void YvEditPageCtrl::OnBtnPreClick()
{
    m_d->ShowAndReport(qint64(m_d->m_currentPage) - 1);
}

void YvEditPageCtrl::OnBtnNextClick()
{
    // Added in 64 bits, so that the highest int does not overflow before Show() clamps it.
    m_d->ShowAndReport(qint64(m_d->m_currentPage) + 1);
}

bool YvEditPageCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_d->m_edit)
        return QWidget::eventFilter(watched, event);

    // Lives on the stack and turns null if a slot deletes the edit, so it can be read even when
    // the pager has gone too.
    const QPointer<QObject> alive(watched);
    if (event->type() == QEvent::FocusOut) {
        // Gives up a keyboard grab that the edit may hold, before a slot runs.
        m_d->m_edit->releaseKeyboard();
        m_d->TakeTypedPage();
    } else if (IsReturnPress(event) && m_d->m_edit->hasFocus()) {
        m_d->TakeTypedPage();
    }
    // The event goes on to the edit, unless the host's slot has deleted it.
    return !alive;
}

void YvEditPageCtrl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Measures again with the font that the label has by the time it is shown.
    FitLabel(m_d->m_frame.total);
}

} // namespace YVGUI

#include "moc_YvEditPageCtrl.cpp"
