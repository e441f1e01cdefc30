#include <YvGui/tabs/bars/YvBlockTabBar.h>

#include <YvGui/tabs/bars/YvBlockTab_p.h>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr int kHeight = 32;

} // namespace

class YvBlockTabBarPrivate
{
public:
    explicit YvBlockTabBarPrivate(YvBlockTabBar* bar)
        : m_bar(bar)
    {
    }

    std::vector<int> ShownIndexes() const;
    void SetSelect(int index);
    void ReLayout();
    void UpdatePostionStyle();

    YvBlockTabBar* const m_bar;
    std::vector<BlockTabItemInfo> m_infos; ///< One for each of m_blocks.
    std::vector<YvBlockTab*> m_blocks;
};

std::vector<int> YvBlockTabBarPrivate::ShownIndexes() const
{
    std::vector<int> shown;
    for (int i = 0; i < int(m_blocks.size()); ++i) {
        if (!m_blocks[i]->isHidden())
            shown.push_back(i);
    }
    return shown;
}

void YvBlockTabBarPrivate::SetSelect(int index)
{
    if (HasIndex(m_blocks, index)) {
        CheckOnly(m_blocks, index);
        emit m_bar->SignalCurrentChanged(index);
    }
}

void YvBlockTabBarPrivate::ReLayout()
{
    const std::vector<int> shown = ShownIndexes();
    int x = 0;
    for (const int i : shown) {
        YvBlockTab* block = m_blocks[i];
        const int width = block == m_blocks.back() ? m_bar->width() - x : m_bar->width() / int(shown.size());
        block->setFixedSize(width, m_bar->height());
        block->move(x, 0);
        x += width;

        const BlockTabItemInfo& info = m_infos[i];
        if (info.strImagePath.isEmpty())
            block->SetBlockText(info.strText);
        else
            block->SetBlockImage(info.strImagePath, info.iImageType, info.iCheckedImageType, info.strText);
    }
}

void YvBlockTabBarPrivate::UpdatePostionStyle()
{
    const std::vector<int> shown = ShownIndexes();
    for (const int i : shown) {
        if (i == shown.front())
            m_blocks[i]->SetPosition(YvBlockTab::First);
        else
            m_blocks[i]->SetPosition(i == shown.back() ? YvBlockTab::End : YvBlockTab::Mid);
    }
}

YvBlockTabBar::YvBlockTabBar(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvBlockTabBarPrivate>(this))
{
    setFixedHeight(kHeight);
}

YvBlockTabBar::~YvBlockTabBar() = default;

void YvBlockTabBar::AddTab(const BlockTabItemInfo& info)
{
    auto* block = new YvBlockTab(this);
    connect(block, &QPushButton::clicked, this, &YvBlockTabBar::OnTabClick);
    m_d->m_infos.push_back(info);
    m_d->m_blocks.push_back(block);
    SetTabVisible(int(m_d->m_blocks.size()) - 1, true);
}

void YvBlockTabBar::AddTab(const std::vector<BlockTabItemInfo>& infos)
{
    for (const BlockTabItemInfo& info : infos)
        AddTab(info);
}

void YvBlockTabBar::RemoveTab(int index)
{
    if (index < 0)
        index = int(m_d->m_blocks.size()) - 1;
    if (!HasIndex(m_d->m_blocks, index))
        return;

    const bool wasChecked = m_d->m_blocks[index]->isChecked();
    m_d->m_blocks[index]->Discard();
    m_d->m_blocks.erase(m_d->m_blocks.begin() + index);
    m_d->m_infos.erase(m_d->m_infos.begin() + index);
    m_d->UpdatePostionStyle();
    m_d->ReLayout();
    if (wasChecked)
        m_d->SetSelect(std::max(index - 1, 0));
}

void YvBlockTabBar::Clear()
{
    m_d->m_infos.clear();
    for (YvBlockTab* block : std::exchange(m_d->m_blocks, {}))
        block->Discard();
}

void YvBlockTabBar::SetCurrentTabIndex(int index)
{
    m_d->SetSelect(index);
}

void YvBlockTabBar::SetTabTitle(int index, const QString& text)
{
    if (HasIndex(m_d->m_blocks, index) && !text.isEmpty()) {
        m_d->m_infos[index].strText = text;
        m_d->m_blocks[index]->SetBlockText(text);
    }
}

void YvBlockTabBar::SetTabVisible(int index, bool visible)
{
    if (HasIndex(m_d->m_blocks, index)) {
        m_d->m_blocks[index]->setVisible(visible);
        m_d->UpdatePostionStyle();
        m_d->ReLayout();
    }
}

void YvBlockTabBar::SetTableEnable(int index, bool enable)
{
    if (HasIndex(m_d->m_blocks, index))
        m_d->m_blocks[index]->setEnabled(enable);
}

void YvBlockTabBar::OnTabClick()
{
    m_d->ReLayout();
    m_d->SetSelect(IndexOf(m_d->m_blocks, sender()));
}

void YvBlockTabBar::resizeEvent(QResizeEvent* event)
{
    m_d->ReLayout();
    QWidget::resizeEvent(event);
}

void YvBlockTabBar::showEvent(QShowEvent* event)
{
    m_d->ReLayout();
    QWidget::showEvent(event);
}

} // namespace YVGUI

#include "moc_YvBlockTabBar.cpp"
