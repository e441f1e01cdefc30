#include <YvGui/views/pickers/YvSearchComboBoxWidget.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/views/lists/YvListView.h>
#include <YvGui/views/pickers/KeyRelay_p.h>
#include <YvGui/views/pickers/PickerPanel_p.h>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr int kMaximumHeight = 256;

} // namespace

class YvSearchComboBoxWidgetPrivate
{
public:
    explicit YvSearchComboBoxWidgetPrivate(QWidget* panel)
        : m_panel(panel)
        , m_keys(panel)
    {
    }

    YvListView* List() const { return qobject_cast<YvListView*>(m_keys.Source()); }
    QAbstractItemModel* Model() const { return List() ? List()->model() : nullptr; }
    void FollowModel();
    void FitRows();

    QWidget* const m_panel;
    KeyRelay m_keys;
    /// The context of the connections to the list's model.
    std::unique_ptr<QObject> m_modelReceiver;
};

/// The box opens the panel before it asks for a search, so the results come while it is shown.
void YvSearchComboBoxWidgetPrivate::FollowModel()
{
    m_modelReceiver = std::make_unique<QObject>();
    const QAbstractItemModel* model = Model();
    if (!model)
        return;

    const auto fit = [this] { FitRows(); };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, m_modelReceiver.get(), fit);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, m_modelReceiver.get(), fit);
    QObject::connect(model, &QAbstractItemModel::modelReset, m_modelReceiver.get(), fit);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, m_modelReceiver.get(), fit);
    FitRows();
}

void YvSearchComboBoxWidgetPrivate::FitRows()
{
    if (!Model())
        return;
    // A search without results keeps one empty row, so that the pop-up stays in sight until it is
    // closed. A window without any height would be unmapped, and lose its grab of the mouse.
    const int height = std::clamp(Model()->rowCount(), 1, kMaximumHeight) * kPickerRowHeight;
    m_panel->resize(m_panel->width(), height);
}

YvSearchComboBoxWidget::YvSearchComboBoxWidget(QWidget* parent)
    : YvComboBoxPopupContainer(parent)
    , m_d(std::make_unique<YvSearchComboBoxWidgetPrivate>(this))
{
    setMaximumHeight(kMaximumHeight);
}

YvSearchComboBoxWidget::~YvSearchComboBoxWidget() = default;

void YvSearchComboBoxWidget::SetPopWidget(QWidget* widget)
{
    QWidget* previous = m_d->m_keys.Source();
    if (!widget || widget == previous)
        return;
    if (previous && previous->parentWidget() == this)
        previous->hide();
    m_d->m_keys.SetSource(widget);

    delete layout();
    setMinimumSize(0, 0);
    QBoxLayout* column = MakeColumn("verticalLayout", this);
    const bool isList = m_d->List();
    column->addWidget(widget, isList ? 1 : 0);
    column->addStretch();
    // A list fills the panel, which may be lower than the list would like to be.
    if (isList)
        column->setSizeConstraint(QLayout::SetNoConstraint);
}

void YvSearchComboBoxWidget::showEvent(QShowEvent* event)
{
    m_d->FollowModel();
    YvComboBoxPopupContainer::showEvent(event);
}

} // namespace YVGUI

#include "moc_YvSearchComboBoxWidget.cpp"
