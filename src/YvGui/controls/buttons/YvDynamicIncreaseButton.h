#pragma once

#include <YvGui/Export.h>

#include <QPushButton>

#include <memory>

namespace YVGUI {

/// The dashed "Add" button at the end of a list that grows by one entry with each click.
/// Adding the entry is the host's answer to clicked().
class YVGUI_EXPORT YvDynamicIncreaseButton : public QPushButton
{
    Q_OBJECT

public:
    explicit YvDynamicIncreaseButton(QWidget* parent = nullptr);
    ~YvDynamicIncreaseButton() override;

    /// Shows a spinner in place of the icon.
    void SetLoadStaus(bool loading);
    bool GetLoadStaus() const;
    /// Chooses the small spinner. Has no effect once the button has been loading.
    void UseSmallLoadIcon();

    /// Fills \a option as QPushButton does and, if the button has a parent, with the icon of its state.
    virtual void initStyleOption(QStyleOptionButton* option) const;

protected slots:
    /// The spinner moved on.
    void OnIconChanged(int frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::unique_ptr<class YvDynamicIncreaseButtonPrivate> m_d;
};

} // namespace YVGUI
