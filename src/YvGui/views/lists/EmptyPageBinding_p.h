#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace YVGUI {

class YvEmptyPage;

/// Ties a view to the host's empty-state page, and tells it when to show or hide the page again.
class EmptyPageBinding
{
public:
    /// \a onButton relays the page's button. \a update runs whenever page, model or row count changes.
    EmptyPageBinding(std::function<void()> onButton, std::function<void()> update);
    Q_DISABLE_COPY_MOVE(EmptyPageBinding)

    /// Each replaces the earlier one, and may be null.
    void SetPage(YvEmptyPage* page);
    void SetModel(const QAbstractItemModel* model);

    /// Null if there is none, or the host has deleted it.
    QWidget* Page() const { return m_page; }

private:
    const std::function<void()> m_onButton;
    const std::function<void()> m_update;
    QPointer<QWidget> m_page;
    QPointer<const QAbstractItemModel> m_model;
    QObject m_receiver;
};

} // namespace YVGUI
