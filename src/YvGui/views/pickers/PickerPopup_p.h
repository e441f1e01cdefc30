#pragma once

#include <YvGui/common/DropDownPlacement_p.h>
#include <YvGui/views/combos/YvComboBoxPopupContainer.h>
#include <YvGui/views/pickers/KeyRelay_p.h>

#include <QPointer>

#include <functional>

class QLabel;
class QLineEdit;

namespace YVGUI {

/// The pop-up of a picker that is no QComboBox: it owns, places, shows and hides the container.
///
/// It also watches the box, its line edit and the container, so the box needs no event handlers:
/// typing reaches the line edit while the pop-up is open or the box itself has the focus, and a
/// press on the box, hiding the box, Escape, Return and Enter close the pop-up. It takes no grab of
/// the keyboard, which would hold the whole desktop's keys.
class PickerPopup : public QObject
{
    Q_OBJECT

public:
    /// A shadowed pop-up slides into view. The Kp skin has only plain ones.
    enum class Look { Plain, Shadowed };

    PickerPopup(QWidget* box, QLineEdit* edit, const DropDownRule& rule, Look look);

    /// Takes \a container, which opens at its own height, and deletes the one before. Null and the
    /// current container change nothing.
    void SetContainer(YvComboBoxPopupContainer* container);
    YvComboBoxPopupContainer* Container() const { return m_container; }

    /// The same for a \a panel that opens at its GetFitHeight().
    template<typename Panel>
    void SetPanel(Panel* panel)
    {
        SetContainer(panel);
        m_fitHeight = [panel] { return panel->GetFitHeight(); };
    }

    /// Whether Escape, Return and Enter close the pop-up, as at first, or are only signalled.
    void SetKeysClose(bool close) { m_keysClose = close; }
    bool KeysClose() const { return m_keysClose; }

    bool IsVisible() const;
    /// Shows the pop-up, or places it anew. It stays at the box when the container changes its height.
    void Open();
    void Close();

signals:
    /// \name Those of the container, whichever it is
    ///@{
    void SignalMouseRelease(QEvent* event);
    void SignalHidePopup();
    ///@}

    /// The pop-up has left the screen, for whatever reason.
    void SignalClosed();

    /// \name Escape, Return or Enter was pressed while these keys do not close
    ///@{
    void SignalKeyOnBox();
    void SignalKeyInEdit();
    ///@}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Window() const;
    void MakeShadow();
    void Place();
    void MoveWindow(const QPoint& topLeft);
    void FollowContainer();
    void SlideIn();
    void Show();

    bool FilterBox(QEvent* event);
    bool FilterEdit(QEvent* event);
    bool FilterPopup(QObject* watched, QEvent* event);

    QWidget* const m_box;
    QLineEdit* const m_edit;
    const DropDownRule m_rule;
    QPointer<YvComboBoxPopupContainer> m_container;
    /// What the container lies on, in a window of its own; null for a plain pop-up.
    QLabel* m_shadow = nullptr;
    std::function<int()> m_fitHeight;
    bool m_keysClose = true;
    KeyRelay m_typing;

    /// What the pop-up was last placed by.
    int m_placedHeight = 0;
    int m_previousY = 0;
};

} // namespace YVGUI
