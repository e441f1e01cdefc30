#pragma once

#include <YvGui/controls/dropbuttons/YvDropButton.h>

#include <QVector>

namespace YVGUI {

/// The drop button that lists the tabs for which a bar has no room. The id of an entry is the
/// index of its tab.
class MoreButton : public YvDropButton
{
public:
    static constexpr int kSize = 24;
    /// The room between the last tab and the button.
    static constexpr int kGap = 12;

    explicit MoreButton(QWidget* bar);

    /// Bars call this at every layout, so it keeps the menu as it is when entries are only appended.
    void SetEntries(const QVector<DropButtonActionInfo>& entries);
    void SetEntryEnabled(int id, bool enable);
    /// Shows \a text literally and whole.
    void SetEntryText(int id, const QString& text);

private:
    QVector<DropButtonActionInfo> m_entries;
};

} // namespace YVGUI
