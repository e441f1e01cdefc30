#pragma once

#include <YvGui/views/combos/YvComboBox.h>

#include <QMap>
#include <QVector>

namespace YVGUI {

/// A combo box that drops down a menu of two levels, and shows the text of the entry last chosen.
class YVGUI_EXPORT YvMenuCustomCombox : public YvComboBox
{
    Q_OBJECT

public:
    explicit YvMenuCustomCombox(QWidget* parent);
    ~YvMenuCustomCombox() override;

    /// Replaces the menu. \a mainItems are texts by key, and \a subItems the same for the sub-menu
    /// of each main key that has one. Entries stand in the order of their keys. The box keeps its text.
    void InitMenu(QMap<int, QString>& mainItems, QMap<int, QMap<int, QString>>& subItems);

    /// The key last chosen or, if that was an entry with a sub-menu, all keys of that menu.
    void GetCurrentChosenItem(QVector<int>& keys) const;

signals:
    /// The user chose \a nSubItem under \a nMainItem; for a main entry both are its key. The box's
    /// text changes afterwards.
    void SignalItemChange(int nMainItem, int nSubItem);

protected:
    /// Escape, Return and Enter close the menu and go no further.
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    /// Returns when the menu has closed.
    void showPopup() override;
    void hidePopup() override;

private slots:
    void OnMainMenuActionHover();

private:
    void Choose(const QAction& action);

    const std::unique_ptr<class YvMenuCustomComboxPrivate> m_d;
};

} // namespace YVGUI
