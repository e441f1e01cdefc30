/*
 * Drives the numbered pager: it keeps the total and the current page, and turns clicks, typed
 * pages and size changes into a new window of buttons and signals to the host. Nearly all paths
 * end in UpdatePageBtn(), which clamps the page, shows the window, selects the button and sets the
 * arrows and the go-to range. The arrows and jumps show first and report afterwards, while page
 * buttons and the go-to box report first. The records per page are not stored apart but read from
 * the current entry of the size list. Slots of the host may delete the pager, so code that goes on
 * after a signal checks a QPointer.
 */
#include <YvGui/navigation/pagers/YvNumberPageCtrl.h>

#include <YvGui/controls/buttons/YvPageNumButton.h>
#include <YvGui/controls/edits/YvLineEdit.h>
#include <YvGui/navigation/pagers/NumberPagerForm_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/YvIntValidator.h>
#include <YvGui/views/combos/YvComboBox.h>

#include <QLabel>
#include <QPointer>
#include <QScopedValueRollback>

#include <algorithm>
#include <limits>

namespace YVGUI {

namespace {

constexpr int kJump = 5;
// The current page while no visible button bears its number. Being below 1, it is ignored by
// UpdatePageBtn().
constexpr int kNoPage = -1;
constexpr int kHighestPage = std::numeric_limits<int>::max();

void SetAllVisible(const QList<QWidget*>& widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

} // namespace

class YvNumberPageCtrlPrivate
{
    Q_DECLARE_TR_FUNCTIONS(YvNumberPageCtrl)

public:
    explicit YvNumberPageCtrlPrivate(YvNumberPageCtrl* owner);

    static QString PageSizeText(int size);
    static QString StandardPageSizeText(int size);
    // Takes the function that words each entry, since the standard and the custom sizes get their
    // texts in different ways.
    void FillPageSizes(const QVector<int>& sizes, QString (*textOf)(int size));

    int CalculationTotalPage() const;
    int HighestPage() const;
    void CalculationPageNoVaild(int& page) const;
    void SelectPageBtn(int page);
    void UpdateBtnEnabled(int page);
    void UpdatePageBtn(int page);
    void Step(int pages);
    void ReportThenShow(int page);

    YvNumberPageCtrl* const m_owner;
    const NumberPagerForm m_form;
    YvIntValidator* const m_validator;
    RecordTotal m_total;
    int m_currentPage = 1;
    // If set, UpdatePageBtn() does not report a page that it had to clamp.
    bool m_clampsSilently = false;
    bool m_fillingSizes = false;
};

YvNumberPageCtrlPrivate::YvNumberPageCtrlPrivate(YvNumberPageCtrl* owner)
    : m_owner(owner)
    , m_form(owner)
    , m_validator(new YvIntValidator(1, kHighestPage, owner))
{
    m_form.goTo->setValidator(m_validator);
    // Runs before the pager connects the size list, so the host hears nothing of it.
    FillPageSizes({kStandardPageSizes[0], kStandardPageSizes[1], kStandardPageSizes[2]}, PageSizeText);
}

QString YvNumberPageCtrlPrivate::PageSizeText(int size)
{
    // The Kp skin translates only the word and puts the number in front; the others translate the
    // whole pattern, so a language can place the number itself.
    if (YvStyleConfigMgr::Instance().IsKpStyleType())
        return QStringLiteral("%1/").arg(size) + tr("Page");
    return tr("%1/Page").arg(size);
}

QString YvNumberPageCtrlPrivate::StandardPageSizeText(int size)
{
    const QMap<int, QString> texts{
        {20, tr("20/Page")}, {50, tr("50/Page")}, {100, tr("100/Page")}, {500, tr("500/Page")}, {1000, tr("1000/Page")},
    };
    // A size that is not in the map gives an empty text; the caller passes only entries of
    // kStandardPageSizes.
    return texts.value(size);
}

void YvNumberPageCtrlPrivate::FillPageSizes(const QVector<int>& sizes, QString (*textOf)(int))
{
    // Clearing and filling the list changes its current index several times. The flag makes the
    // connected lambda skip these changes, and callers that need an update make it once
    // afterwards.
    const QScopedValueRollback<bool> filling(m_fillingSizes, true);
    m_form.pageSize->clear();
    // The size is stored as item data, from which the page count and GetPageSize() read it.
    for (const int size : sizes)
        m_form.pageSize->addItem(textOf(size), size);
    m_form.pageSize->setCurrentIndex(0);
}

int YvNumberPageCtrlPrivate::CalculationTotalPage() const
{
    // An empty list has no current data, which reads as 0 and so gives one page.
    return PageCount(m_total.count, m_form.pageSize->currentData().toInt());
}

int YvNumberPageCtrlPrivate::HighestPage() const
{
    // While the total is an estimate, the user may go past the pages counted so far.
    return m_total.estimated ? kHighestPage : CalculationTotalPage();
}

/// Moves \a page to the nearest one that the user can reach.
void YvNumberPageCtrlPrivate::CalculationPageNoVaild(int& page) const
{
    page = std::clamp(page, 1, HighestPage());
}

void YvNumberPageCtrlPrivate::SelectPageBtn(int page)
{
    m_currentPage = kNoPage;
    for (YvPageNumButton* button : m_form.pages) {
        // Tests isHidden() because isVisible() is false for all buttons until the pager is on the
        // screen. Hidden buttons must not match: with an estimated total the hidden last button
        // still bears a number.
        button->setChecked(!button->isHidden() && button->text().toInt() == page);
        if (button->isChecked())
            m_currentPage = page;
    }
}

void YvNumberPageCtrlPrivate::UpdateBtnEnabled(int page)
{
    m_form.previous->setEnabled(page != 1);
    // On a single page both arrows are disabled.
    m_form.next->setEnabled(page != CalculationTotalPage());
}

/// Shows the window around \a page or, with a report to the host, around the last page.
void YvNumberPageCtrlPrivate::UpdatePageBtn(int page)
{
    if (page < 1)
        return;

    // The clamp works on a copy, as the requested page is compared with it at the end.
    int shown = page;
    CalculationPageNoVaild(shown);
    const auto windowAround = m_total.estimated ? PageWindow::Estimated : PageWindow::Exact;
    // Has to come before SelectPageBtn(), which finds the page by the texts and visibility set
    // here.
    m_form.Show(windowAround(shown, CalculationTotalPage()));
    SelectPageBtn(shown);
    UpdateBtnEnabled(shown);
    m_validator->setRange(1, HighestPage());

    // With 5 pages, a request for 9 shows page 5 and reports 5. Nothing may follow the signal
    // here, as a slot can delete the pager.
    if (shown != page && !m_clampsSilently)
        emit m_owner->SignalCurrentPageChanged(shown);
}

void YvNumberPageCtrlPrivate::Step(int pages)
{
    // From page 2 a jump back of 5 gives -3, which is clamped to 1. The sum is 64 bits wide, so it
    // cannot overflow near the highest int.
    int target = SaturateToInt(qint64(m_currentPage) + pages);
    CalculationPageNoVaild(target);
    // The target is already within range, so this call does not report and the host gets only the
    // signal below.
    UpdatePageBtn(target);
    emit m_owner->SignalCurrentPageChanged(target);
}

/// In this order the host can raise the total in time for the page to exist.
void YvNumberPageCtrlPrivate::ReportThenShow(int page)
{
    // If the page is still beyond an exact total after the signal, UpdatePageBtn() clamps it and
    // reports once more, unless clamping is silent.
    const QPointer<YvNumberPageCtrl> alive(m_owner);
    emit m_owner->SignalCurrentPageChanged(page);
    if (alive)
        UpdatePageBtn(page);
}

YvNumberPageCtrl::YvNumberPageCtrl(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvNumberPageCtrlPrivate>(this))
{
    const NumberPagerForm& form = m_d->m_form;
    connect(form.previous, &QPushButton::clicked, this, &YvNumberPageCtrl::OnBtnPrePageClicked);
    connect(form.jumpBack, &QPushButton::clicked, this, &YvNumberPageCtrl::OnBtnPrePagesClicked);
    connect(form.next, &QPushButton::clicked, this, &YvNumberPageCtrl::OnBtnNextPageClicked);
    connect(form.jumpOn, &QPushButton::clicked, this, &YvNumberPageCtrl::OnBtnNextPagesClicked);
    for (YvPageNumButton* button : form.pages)
        connect(button, &QPushButton::clicked, this, &YvNumberPageCtrl::OnBtnPageClicked);
    connect(form.goTo, &QLineEdit::editingFinished, this, &YvNumberPageCtrl::OnGotoEditingFinished);
    // Ignores the index changes that FillPageSizes() causes, and passes on those made by the user
    // or by SetPageSize().
    connect(form.pageSize, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (!m_d->m_fillingSizes)
            OnComboboxPageSizeChanged(index);
    });

    SetGoToVisible(YvStyleConfigMgr::Instance().IsPageCtrlGotoDefaultVisible());
    // Brings the buttons to their first state, with page 1 selected.
    SetTotalCount(0);
}

YvNumberPageCtrl::~YvNumberPageCtrl()
{
    // The children outlive this part of the object, and the go-to box reports when it loses the focus.
    m_d->m_form.goTo->disconnect(this);
    m_d->m_form.pageSize->disconnect(this);
}

void YvNumberPageCtrl::SetTotalCount(int count, bool estimated)
{
    if (count >= 0) {
        m_d->m_total = {count, estimated};
    } else {
        // A negative count gives the records from the current page on. On page 3 at 20 a page,
        // -130 means 40 + 130 = 170 records; the 130 fill 7 pages, more than 6, so the total is an
        // estimate and the text reads "170+".
        m_d->m_total = RecordTotal::FromRemaining(-qint64(count), GetCurrentPage(), GetPageSize());
        SetTotalCountVisible(false);
    }
    m_d->m_form.number->setText(QString::number(GetTotalCount()) + (CheckTotalCountExact() ? "" : "+"));
    // An empty box reads as page 0, which OnGotoEditingFinished() ignores, so an old entry is not
    // taken again under the new total.
    m_d->m_form.goTo->clear();
    // The current page may lie beyond the new total; it is then clamped and reported.
    m_d->UpdatePageBtn(GetCurrentPage());
}

int YvNumberPageCtrl::GetTotalCount() const
{
    return m_d->m_total.count;
}

bool YvNumberPageCtrl::CheckTotalCountExact() const
{
    return !m_d->m_total.estimated;
}

void YvNumberPageCtrl::SetCurrentPage(int page)
{
    m_d->UpdatePageBtn(page);
}

int YvNumberPageCtrl::GetCurrentPage() const
{
    return m_d->m_currentPage;
}

void YvNumberPageCtrl::SetNoChangeNotDeal(bool silent)
{
    m_d->m_clampsSilently = silent;
}

void YvNumberPageCtrl::SetPageSize(PageRecordCount size)
{
    QComboBox* sizes = m_d->m_form.pageSize;
    // The value is used as a position in the list, whatever sizes the list holds. One past the
    // end, for instance after SetMaxPageSize() has shortened the list, selects the first entry.
    const bool listed = size >= PageRecord20 && size <= PageRecord1000 && size < sizes->count();
    sizes->setCurrentIndex(listed ? size : 0);
}

int YvNumberPageCtrl::GetPageSize() const
{
    return m_d->m_form.pageSize->currentData().toInt();
}

void YvNumberPageCtrl::SetMaxPageSize(PageRecordCount size)
{
    // A value of 1 keeps the two sizes 20 and 50. A negative one leaves the list empty, and all
    // records are then on one page.
    const int count = std::clamp<int>(size, -1, PageRecord1000) + 1;
    m_d->FillPageSizes({kStandardPageSizes.begin(), kStandardPageSizes.begin() + count},
                       YvNumberPageCtrlPrivate::StandardPageSizeText);
    // Called directly because the signals of the list were ignored during the filling.
    OnComboboxPageSizeChanged(0);
}

void YvNumberPageCtrl::SetCustomPageSizeList(const QVector<int>& sizes)
{
    // An empty list is ignored, and the present sizes stay.
    if (sizes.isEmpty())
        return;
    m_d->FillPageSizes(sizes, YvNumberPageCtrlPrivate::PageSizeText);
    OnComboboxPageSizeChanged(0);
}

void YvNumberPageCtrl::SetCmbPageSizeEnable(bool enable)
{
    m_d->m_form.pageSize->setEnabled(enable);
}

void YvNumberPageCtrl::SetPageSizeWgtVisible(bool visible)
{
    m_d->m_form.pageSize->setVisible(visible);
}

void YvNumberPageCtrl::SetGoToVisible(bool visible)
{
    SetAllVisible(m_d->m_form.goToParts, visible);
}

void YvNumberPageCtrl::SetTotalCountVisible(bool visible)
{
    SetAllVisible(m_d->m_form.totalTexts, visible);
}

void YvNumberPageCtrl::SetEnable(bool enable)
{
    const NumberPagerForm& form = m_d->m_form;
    const QWidgetList controls{form.previous, form.jumpBack, form.jumpOn, form.next, form.pageSize};
    for (QWidget* control : controls)
        control->setEnabled(enable);
    for (QWidget* button : form.pages)
        button->setEnabled(enable);
    // The loops have enabled both arrows, so the one that leads nowhere on the current page has to
    // be disabled again.
    if (enable)
        m_d->UpdateBtnEnabled(GetCurrentPage());
}

void YvNumberPageCtrl::OnBtnNextPageClicked()
{
    m_d->Step(1);
}

void YvNumberPageCtrl::OnBtnNextPagesClicked()
{
    m_d->Step(kJump);
}

void YvNumberPageCtrl::OnBtnPrePageClicked()
{
    m_d->Step(-1);
}

void YvNumberPageCtrl::OnBtnPrePagesClicked()
{
    m_d->Step(-kJump);
}

void YvNumberPageCtrl::OnBtnPageClicked()
{
    // There is no sender if the slot is called directly rather than by a signal.
    const auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;

    const int page = button->text().toInt();
    // Makes the clicked page current before the host hears of it, so that a slot which calls
    // SetTotalCount() with a negative count has its records counted from the new page.
    m_d->SelectPageBtn(page);
    m_d->ReportThenShow(page);
}

void YvNumberPageCtrl::OnComboboxPageSizeChanged(int)
{
    const QPointer<YvNumberPageCtrl> alive(this);
    // The page number is kept where possible. With 100 records, page 5 at 20 a page becomes page 2
    // at 50 a page, and that page is reported before the new size.
    m_d->UpdatePageBtn(GetCurrentPage());
    if (alive)
        emit SignalPageSizeChanged(GetPageSize());
}

void YvNumberPageCtrl::OnGotoEditingFinished()
{
    // An empty text converts to 0 and is ignored.
    if (const int page = m_d->m_form.goTo->text().toInt(); page >= 1)
        m_d->ReportThenShow(page);
}

} // namespace YVGUI

#include "moc_YvNumberPageCtrl.cpp"
