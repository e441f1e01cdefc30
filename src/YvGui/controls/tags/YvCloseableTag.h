#pragma once

#include <YvGui/Export.h>

#include <QCheckBox>
#include <QVariant>

namespace YVGUI {

/// A chip with a close mark at its right end. One that is too narrow for its text elides it.
///
/// Only the mark reacts to the mouse. A click on it emits stateChanged(); removing the tag is up to
/// whoever listens.
class YVGUI_EXPORT YvCloseableTag : public QCheckBox
{
    Q_OBJECT

public:
    explicit YvCloseableTag(QWidget* parent = nullptr);
    explicit YvCloseableTag(const QString& text, QWidget* parent = nullptr);

    /// Whatever identifies the item that the tag stands for; invalid until set.
    void SetUserData(const QVariant& data);
    QVariant GetUserData() const;

protected:
    bool hitButton(const QPoint& position) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QVariant m_userData;
};

} // namespace YVGUI
