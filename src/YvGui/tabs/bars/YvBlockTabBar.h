#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>
#include <vector>

namespace YVGUI {

/// A block of a YvBlockTabBar.
struct BlockTabItemInfo
{
    QString strText;           ///< The text or, with an icon, the tool tip.
    QString strImagePath;      ///< An SVG to show instead of the text.
    int iImageType = 0;        ///< The icon's YvBgImageType. With 0 it is not drawn.
    int iCheckedImageType = 0; ///< The same while the block is checked. With 0 the colours stay.
};

/// A segmented control: a row of equal blocks, 32 pixels high, that share the bar's width.
///
/// No block is checked until the host or the user chooses one. An index out of range does nothing
/// unless stated.
class YVGUI_EXPORT YvBlockTabBar : public QWidget
{
    Q_OBJECT

public:
    explicit YvBlockTabBar(QWidget* parent = nullptr);
    ~YvBlockTabBar() override;

    void AddTab(const BlockTabItemInfo& info);
    void AddTab(const std::vector<BlockTabItemInfo>& infos);
    /// Removes the block at \a index, the last one if that is negative. The checked block is
    /// succeeded by its left neighbour, else by its right one; only that emits.
    void RemoveTab(int index);
    /// Removes all blocks. Emits nothing.
    void Clear();

    /// Checks a block and emits, even if it is checked already.
    void SetCurrentTabIndex(int index);

    /// An empty \a text changes nothing.
    void SetTabTitle(int index, const QString& text);
    /// The other blocks take the room of a hidden one.
    void SetTabVisible(int index, bool visible);
    /// Enables or disables a block.
    void SetTableEnable(int index, bool enable);

signals:
    /// A block was checked, possibly the checked one again.
    void SignalCurrentChanged(int iIndex);

protected slots:
    void OnTabClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const std::unique_ptr<class YvBlockTabBarPrivate> m_d;
};

} // namespace YVGUI
