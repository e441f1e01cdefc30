/*
 * Keeps one page index and draws it between two arrows. The click handlers, the setters and the
 * show event all go through YvPageCtrlPrivate::Show(), which clamps the index, stores it and
 * refreshes the frame and the label. The index counts from 0, the number on display from 1. Only
 * the click handlers emit, once the new index is stored.
 */
#include <YvGui/navigation/pagers/YvPageCtrl.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/navigation/pagers/PagerParts_p.h>

#include <QLabel>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr QSize kFormSize(255, 50);

} // namespace

class YvPageCtrlPrivate
{
public:
    explicit YvPageCtrlPrivate(QWidget* owner);

    void Show(int index);

    const SmallPagerFrame m_frame;
    QLabel* const m_currentLabel;
    int m_pageCount = 0;
    // -1 stands for no pages; with pages, Show() leaves it between 0 and m_pageCount - 1.
    int m_index = -1;
};

YvPageCtrlPrivate::YvPageCtrlPrivate(QWidget* owner)
    : m_frame(owner)
    , m_currentLabel(MakePlainLabel("leCurPage", m_frame.content))
{
    m_frame.row->insertLayout(SmallPagerFrame::kTextsPosition, m_frame.MakeTexts(m_currentLabel, nullptr));
    m_frame.row->addItem(HorizontalSpacer(116, 20));
    Show(m_index);
}

void YvPageCtrlPrivate::Show(int index)
{
    // The upper bound is applied last, so that no pages give -1. A later SetTotalNum(5) lifts that
    // -1 to 0.
    m_index = std::min(std::max(index, 0), m_pageCount - 1);

    const int page = std::max(m_index + 1, 1);
    m_frame.Show(page, std::max(m_pageCount, 1));
    m_currentLabel->setText(QString::number(page));
    FitLabel(m_currentLabel);
    FitLabel(m_frame.slash);
}

YvPageCtrl::YvPageCtrl(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvPageCtrlPrivate>(this))
{
    SetUpForm(this, "YvPageCtrl", kFormSize, QStringLiteral("YvPageCtrl"));
    connect(m_d->m_frame.previous, &QPushButton::clicked, this, &YvPageCtrl::OnClickPreBtn);
    connect(m_d->m_frame.next, &QPushButton::clicked, this, &YvPageCtrl::OnClickNextBtn);
}

YvPageCtrl::~YvPageCtrl() = default;

void YvPageCtrl::SetCurPage(int index)
{
    m_d->Show(index);
}

int YvPageCtrl::GetCurPage() const
{
    return m_d->m_index;
}

void YvPageCtrl::SetTotalNum(int pages)
{
    m_d->m_pageCount = std::max(pages, 0);
    // Clamps the index to the new count: index 9 of 12 pages becomes 4 when 5 are left.
    m_d->Show(m_d->m_index);
}

int YvPageCtrl::GetTotalNum() const
{
    return m_d->m_pageCount;
}

void YvPageCtrl::SetMarge(int left, int top, int right, int bottom)
{
    layout()->setContentsMargins(left, top, right, bottom);
}

void YvPageCtrl::OnClickPreBtn()
{
    m_d->Show(m_d->m_index - 1);
    // Listeners get the clamped index, and GetCurPage() already agrees with it.
    emit sgnPageChange(m_d->m_index, m_d->m_pageCount);
}

void YvPageCtrl::OnClickNextBtn()
{
    m_d->Show(m_d->m_index + 1);
    emit sgnPageChange(m_d->m_index, m_d->m_pageCount);
}

void YvPageCtrl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The labels have their final font only now.
    m_d->Show(m_d->m_index);
}

} // namespace YVGUI

#include "moc_YvPageCtrl.cpp"
