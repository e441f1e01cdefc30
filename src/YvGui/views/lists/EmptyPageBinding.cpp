/*
 * Runs one callback when the page's button is clicked, and the other when the model's rows are
 * inserted, removed or reset, or when a page or model is set, null included.
 */
#include <YvGui/views/lists/EmptyPageBinding_p.h>

#include <YvGui/dialogs/status/YvEmptyPage.h>

namespace YVGUI {

EmptyPageBinding::EmptyPageBinding(std::function<void()> onButton, std::function<void()> update)
    : m_onButton(std::move(onButton))
    , m_update(std::move(update))
{
}

void EmptyPageBinding::SetPage(YvEmptyPage* page)
{
    // Cuts only the connections made with m_receiver, so that other listeners of the former page
    // stay connected.
    if (m_page)
        m_page->disconnect(&m_receiver);
    m_page = page;
    if (page)
        QObject::connect(page, &YvEmptyPage::SignalBtnClicked, &m_receiver, m_onButton);
    m_update();
}

void EmptyPageBinding::SetModel(const QAbstractItemModel* model)
{
    if (m_model)
        m_model->disconnect(&m_receiver);
    m_model = model;
    if (model) {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &m_receiver, m_update);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &m_receiver, m_update);
        QObject::connect(model, &QAbstractItemModel::modelReset, &m_receiver, m_update);
    }
    m_update();
}

} // namespace YVGUI
