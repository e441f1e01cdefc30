#pragma once

#include <YvGui/theme/services/WndSplitLayout_p.h>
#include <YvGui/theme/services/YvDomNodeResolve.h>

#include <QPointer>
#include <QWidget>

#include <vector>

namespace YVGUI {

/// Named ways of splitting a container into windows, kept in an XML file such as "CustomWndSplit.xml".
///
/// Queries answer from the layouts read at construction and find a layout by its number of windows.
/// Writing goes to a second document that starts empty, so a file holds only what this object added.
class CustomWndSplitConfig
{
public:
    /// A file that does not load gives no layouts.
    explicit CustomWndSplitConfig(const QString& path);

    bool SetSplitWidget(QWidget* container, int splitNum);
    int GetSplitNum() const;

    /// The place of a window in the container; null if the layout, the window or the container is missing.
    QRect GetWndRect(int wndIndex, int wndSize) const;

    /// \name Each is -1 if no layout has \a wndSize windows
    ///@{
    int GetTypeIndex(int wndSize) const;
    int GetRowCount(int wndSize) const;
    int GetColumnCount(int wndSize) const;
    ///@}

    /// Appends \a layout to those added so far and writes them all to \a path.
    bool AddLayout(const QString& path, const WndSplitLayout& layout);
    /// Rewrites the added layout that has the name of \a layout; false if there is none. Windows keep their ids.
    bool UpdateLayout(const QString& path, const WndSplitLayout& layout);

private:
    /// The layout whose grid and windows serve \a wndSize windows, or null.
    const WndSplitLayout* GridFor(int wndSize) const;

    QPointer<QWidget> m_container;
    int m_splitNum = 4;
    std::vector<WndSplitLayout> m_layouts;
    YvDomNodeResolve m_writer;
};

} // namespace YVGUI
