#include <YvGui/theme/services/CustomWndSplitConfig_p.h>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr int kMaxLayouts = 100;

/// The children of a "WndConfig" element, which are known by their position.
enum Field { Name, TypeIndex, WndSize, RowStretch, ColumnStretch, Wnds };
constexpr const char* kFieldTags[] = {"Name", "TypeIndex", "WndSize", "RowStretch", "ColumnStretch", "Wnds"};

int BoundedWindowCount(int count)
{
    return std::clamp(count, 0, WndSplitLayout::kMaxWindows);
}

WndSplitCell ReadCell(const YvDomNodeResolve& node)
{
    const auto number = [&](const char* name) { return node.GetAttribute(QLatin1String(name)).toInt(); };
    return {number("id"), number("column"), number("row"), number("rowSpan"), number("columnSpan")};
}

WndSplitLayout ReadLayout(const YvDomNodeResolve& node)
{
    WndSplitLayout layout;
    layout.name = node.GetChild(Name).GetNodeValue();
    layout.typeIndex = node.GetChild(TypeIndex).GetNodeValue().toInt();
    layout.wndSize = BoundedWindowCount(node.GetChild(WndSize).GetNodeValue().toInt());
    layout.rowStretch = node.GetChild(RowStretch).GetNodeValue();
    layout.columnStretch = node.GetChild(ColumnStretch).GetNodeValue();
    layout.rowCount = (layout.rowStretch.size() + 1) / 2;
    layout.columnCount = (layout.columnStretch.size() + 1) / 2;

    const YvDomNodeResolve windows = node.GetChild(Wnds);
    for (int i = 0; i < layout.wndSize; ++i)
        layout.wnds[i] = ReadCell(windows.GetChild(i));
    return layout;
}

/// Windows that \a node has already keep their ids, and surplus ones stay.
void WriteLayout(const YvDomNodeResolve& node, const WndSplitLayout& layout, int position)
{
    const int count = BoundedWindowCount(layout.wndSize);
    node.GetChild(Name).SetNodeValue(layout.name);
    node.GetChild(TypeIndex).SetNodeValue(QString::number(position));
    node.GetChild(WndSize).SetNodeValue(QString::number(count));
    node.GetChild(RowStretch).SetNodeValue(layout.rowStretch);
    node.GetChild(ColumnStretch).SetNodeValue(layout.columnStretch);

    YvDomNodeResolve windows = node.GetChild(Wnds);
    const int existing = windows.GetChildNodeCount();
    for (int i = 0; i < count; ++i) {
        YvDomNodeResolve window = i < existing ? windows.GetChild(i) : windows.CreateChildNode(QStringLiteral("Wnd"));
        const auto set = [&](const char* name, int value) {
            window.SetAttribute(QLatin1String(name), QString::number(value));
        };
        const WndSplitCell& cell = layout.wnds[i];
        if (i >= existing)
            set("id", cell.id);
        set("row", cell.row);
        set("column", cell.column);
        set("rowSpan", cell.rowSpan);
        set("columnSpan", cell.columnSpan);
    }
}

} // namespace

CustomWndSplitConfig::CustomWndSplitConfig(const QString& path)
{
    YvDomNodeResolve reader;
    reader.LoadXML(path);
    const int count = std::min(reader.GetChildNodeCount(), kMaxLayouts);
    for (int i = 0; i < count; ++i)
        m_layouts.push_back(ReadLayout(reader.GetChild(i)));

    m_writer.CreateRootNode(QStringLiteral("CustomLayout"));
}

bool CustomWndSplitConfig::SetSplitWidget(QWidget* container, int splitNum)
{
    m_container = container;
    m_splitNum = splitNum;
    return true;
}

int CustomWndSplitConfig::GetSplitNum() const
{
    return m_splitNum;
}

QRect CustomWndSplitConfig::GetWndRect(int wndIndex, int wndSize) const
{
    const WndSplitLayout* grid = GridFor(wndSize);
    if (!m_container || !grid || wndIndex < 0 || wndIndex >= grid->wndSize)
        return {};
    return SplitWindowRect(*grid, grid->wnds[wndIndex], wndSize, m_container->size());
}

int CustomWndSplitConfig::GetTypeIndex(int wndSize) const
{
    const auto layout = std::find_if(m_layouts.begin(), m_layouts.end(),
                                     [=](const WndSplitLayout& candidate) { return candidate.wndSize == wndSize; });
    if (layout == m_layouts.end() || layout->typeIndex < 0 || layout->typeIndex >= static_cast<int>(m_layouts.size()))
        return -1;
    return layout->typeIndex;
}

int CustomWndSplitConfig::GetRowCount(int wndSize) const
{
    const WndSplitLayout* grid = GridFor(wndSize);
    return grid ? grid->rowCount : -1;
}

int CustomWndSplitConfig::GetColumnCount(int wndSize) const
{
    const WndSplitLayout* grid = GridFor(wndSize);
    return grid ? grid->columnCount : -1;
}

bool CustomWndSplitConfig::AddLayout(const QString& path, const WndSplitLayout& layout)
{
    const int position = m_writer.GetChildNodeCount();
    if (position >= kMaxLayouts)
        return false;

    YvDomNodeResolve node = m_writer.CreateChildNode(QStringLiteral("WndConfig"));
    for (const char* tag : kFieldTags)
        node.CreateChildNode(QLatin1String(tag));
    WriteLayout(node, layout, position);
    return m_writer.SaveXML(path);
}

bool CustomWndSplitConfig::UpdateLayout(const QString& path, const WndSplitLayout& layout)
{
    for (int position = m_writer.GetChildNodeCount() - 1; position >= 0; --position) {
        const YvDomNodeResolve node = m_writer.GetChild(position);
        if (node.GetChild(Name).GetNodeValue() == layout.name) {
            WriteLayout(node, layout, position);
            return m_writer.SaveXML(path);
        }
    }
    return false;
}

const WndSplitLayout* CustomWndSplitConfig::GridFor(int wndSize) const
{
    const int index = GetTypeIndex(wndSize);
    return index < 0 ? nullptr : &m_layouts[index];
}

} // namespace YVGUI
