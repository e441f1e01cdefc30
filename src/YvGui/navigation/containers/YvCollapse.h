#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>
#include <vector>

namespace YVGUI {

/// A small icon button at the right end of a header of YvCollapse.
struct CollapseOptButtonInfo
{
    QString strToolTip;
    int iButtonType = 0;  ///< Reported by YvCollapse::sgnClickOptButton().
    QString strImagePath; ///< An SVG, which is recoloured by state.
};

/// One item of YvCollapse.
struct CollapseItemInfo
{
    QString strTitle;
    QWidget* pWidget = nullptr;                      ///< Shown at its own height under the open header. May be null.
    int iType = 0;                                   ///< Identifies the item. Items that share one open together.
    std::vector<CollapseOptButtonInfo> vecOptButton; ///< From left to right.
};

/// An accordion: a click on a header opens its item and closes the others.
///
/// The panel fixes its own height at that of its headers and open contents.
class YVGUI_EXPORT YvCollapse : public QWidget
{
    Q_OBJECT

public:
    explicit YvCollapse(QWidget* parent = nullptr);
    ~YvCollapse() override;

    /// Appends a closed item and becomes the parent of its content, which you may still delete.
    void AddCollapseItem(const CollapseItemInfo& info);

    /// Removes all items. Their contents are deleted later if \a deleteContents, and otherwise stay
    /// in the panel as they are. The panel keeps its height until it is next laid out.
    void Clear(bool deleteContents);

    /// Opens the items of \a type and closes all others.
    void SetExend(int type);

signals:
    /// The option button \a iButtonType of the item \a iType was clicked.
    void sgnClickOptButton(int iType, int iButtonType);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnClickItem(int iType);

private:
    void ReLayout();

    const std::unique_ptr<class YvCollapsePrivate> m_d;
};

} // namespace YVGUI
