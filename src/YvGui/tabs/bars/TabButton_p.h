#pragma once

#include <QPushButton>

#include <vector>

namespace YVGUI {

/// What the tabs of the title, browser and block bars share. It has no meta-object, so to skins
/// each of them is a direct subclass of QPushButton.
class TabButton : public QPushButton
{
public:
    explicit TabButton(QWidget* parent);

    /// The text as it is shown: an ampersand is just an ampersand.
    const QString& Label() const { return m_label; }
    void SetLabel(const QString& label);
    /// Shows as much of \a label as fits into \a width.
    void SetElidedLabel(const QString& label, int width);

    /// Leaves the bar now, and is deleted once the event that may be running in it is over.
    void Discard();

private:
    QString m_label;
};

template<typename Tab>
bool HasIndex(const std::vector<Tab*>& tabs, int index)
{
    return index >= 0 && index < int(tabs.size());
}

/// The index of the first of \a tabs for which \a matches holds, or -1.
template<typename Tab, typename Predicate>
int FindTab(const std::vector<Tab*>& tabs, Predicate matches)
{
    for (int i = 0; i < int(tabs.size()); ++i) {
        if (matches(tabs[i]))
            return i;
    }
    return -1;
}

template<typename Tab>
int IndexOf(const std::vector<Tab*>& tabs, const QObject* wanted)
{
    return FindTab(tabs, [wanted](const Tab* tab) { return tab == wanted; });
}

template<typename Tab>
int CheckedIndex(const std::vector<Tab*>& tabs)
{
    return FindTab(tabs, [](const Tab* tab) { return tab->isChecked(); });
}

/// Checks the tab at \a index, if there is one, and unchecks all others.
template<typename Tab>
void CheckOnly(const std::vector<Tab*>& tabs, int index)
{
    for (int i = 0; i < int(tabs.size()); ++i)
        tabs[i]->setChecked(i == index);
}

} // namespace YVGUI
