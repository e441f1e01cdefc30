#pragma once

#include <YvGui/Export.h>

#include <QFrame>
#include <QIcon>

#include <memory>

namespace YVGUI {

class YvToolListViewPrivate;

/// A column of buttons with icon and text, of which at most one is current: a side bar.
///
/// Items count from 0. With an index outside the list, setters do nothing and getters give an empty value.
class YVGUI_EXPORT YvToolListView : public QFrame
{
    Q_OBJECT

public:
    explicit YvToolListView(QWidget* parent = nullptr);
    ~YvToolListView() override;

    /// \name Adding items
    /// Each returns the index of the new item, which is the last unless \a index names an existing
    /// one. \a text is also its tool tip, and is stored with every "&" doubled.
    ///@{
    int AddItem(const QString& text);
    int AddItem(const QIcon& icon, const QString& text);
    int InsertItem(int index, const QString& text);
    int InsertItem(int index, const QIcon& icon, const QString& text);
    ///@}

    /// Emits nothing. If the item was current, none is afterwards.
    void RemoveItem(int index);
    int GetItemCount() const;

    void SetCurrentIndex(int index);
    /// -1 if no item is current.
    int GetCurrentIndex() const;
    /// Makes no item current. Emits nothing.
    void Reset();

    void SetItemIcon(int index, const QIcon& icon);
    QIcon GetItemIcon(int index) const;
    /// Stores \a text as it is, so an "&" makes a mnemonic.
    void SetItemText(int index, const QString& text);
    QString GetItemText(int index) const;
    void SetItemToolTip(int index, const QString& toolTip);
    QString GetItemToolTip(int index) const;
    void SetItemEnabled(int index, bool enabled);
    bool IsItemEnabled(int index) const;
    void SetItemVisible(int index, bool visible);
    /// False also while the list itself is not shown.
    bool IsItemVisible(int index) const;

    /// Sends the items from \a index on to the bottom. With -1, the default, all stand at the top;
    /// with any other index that no item has, they share the height.
    void SetSpacerItem(int index);
    int GetSpacerItem() const;

signals:
    /// The user clicked an item. If it was not current, SignalCurrentIndexChanged() came first.
    void SignalClickedItem(int iIndex);
    void SignalCurrentIndexChanged(int iIndex);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnButtonClicked();

private:
    const std::unique_ptr<YvToolListViewPrivate> m_d;
    Q_DECLARE_PRIVATE_D(m_d, YvToolListView)
};

} // namespace YVGUI
