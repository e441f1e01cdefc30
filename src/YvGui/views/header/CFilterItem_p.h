#pragma once

#include <YvGui/views/header/FilterCondition.h>

#include <QWidget>

class QCheckBox;
class QLabel;

namespace YVGUI {

inline bool IsSameEntry(const FilterItem& a, const FilterItem& b)
{
    return a.text == b.text && a.id == b.id;
}

/// A row of a CFilterPopView: drag handle, check box, picture and text.
class CFilterItem : public QWidget
{
    Q_OBJECT

public:
    CFilterItem(QWidget* parent, bool checkable);

    void SetData(const FilterItem& item, bool showDrag);
    const FilterItem& GetData() const { return m_data; }

    bool IsChecked() const;
    bool IsLocked() const { return m_data.locked; }
    /// Emits nothing.
    void SetCheckState(Qt::CheckState state);

signals:
    /// The user clicked the check box.
    void SignalCheckChange(bool checked);

protected slots:
    void OnFilterChecked(bool checked);

private:
    FilterItem m_data;
    QLabel* m_dragIcon;
    QCheckBox* m_checkBox;
    QLabel* m_image;
    QLabel* m_text;
};

} // namespace YVGUI
