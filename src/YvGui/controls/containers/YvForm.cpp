/*
 * Counts grid cells as items are added and turns the count into a row and a column. Column count,
 * direction and widths are merely stored until AddItem() reads them, whereas the two spacings go
 * straight to the grid and so affect items already placed. Spacers below and to the right of the
 * grid take up the spare room.
 */
#include <YvGui/controls/containers/YvForm.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/controls/containers/YvFormItem.h>

#include <QGridLayout>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(476, 422);
constexpr int kSpacing = 6;
constexpr int kGridMargin = 11;

} // namespace

class YvFormPrivate
{
public:
    QGridLayout* m_grid = nullptr;
    int m_columns = 1;
    // Counts in reading order and includes cells left empty or used up by a full row.
    int m_nextCell = 0;
    QBoxLayout::Direction m_direction = QBoxLayout::TopToBottom;
    int m_itemWidth = 0;
    int m_labelWidth = 0;
};

YvForm::YvForm(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvFormPrivate>())
{
    SetUpForm(this, QStringLiteral("YvForm"), kDesignSize);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* background = MakeNamed<QWidget>("widgetBk", this);
    MakeRow("horizontalLayout_2", this)->addWidget(background);

    auto* fields = MakeNamed<QWidget>("wgtForm", background);
    m_d->m_grid = MakeNamed<QGridLayout>("gridLayout", fields);
    m_d->m_grid->setSpacing(kSpacing);
    m_d->m_grid->setContentsMargins(kGridMargin, kGridMargin, kGridMargin, kGridMargin);

    QVBoxLayout* column = MakeColumn("verticalLayout", nullptr, kSpacing);
    column->addWidget(fields);
    column->addItem(VerticalSpacer(20, 40));
    QHBoxLayout* row = MakeRow("horizontalLayout", background);
    row->addLayout(column);
    row->addItem(HorizontalSpacer(451, 20));
    // Inputs are often expanding too, and would share the spare width with the spacer.
    row->setStretch(1, 1);
}

YvForm::~YvForm() = default;

void YvForm::SetColumn(int columns)
{
    m_d->m_columns = columns;
}

void YvForm::AddItem(YvFormItem* item, bool fullRow)
{
    const int columns = m_d->m_columns;
    if (columns <= 0)
        return;

    // With 3 columns, cell 7 is in row 2, column 1.
    const int row = m_d->m_nextCell / columns;
    const int column = m_d->m_nextCell % columns;
    // A full row uses up what is left of its row: with 3 columns it advances by 2 from column 1
    // and by 3 from column 0. A null item takes its cells too.
    m_d->m_nextCell += fullRow ? columns - column : 1;
    if (!item)
        return;

    m_d->m_grid->addWidget(item, row, column, 1, fullRow ? columns : 1);
    // The order matters: SetWidgetWidth() looks at the direction and, for a stacked item, sets the
    // title's width as well, which SetLabelWidth() must then be able to override.
    item->SetItemDirectiom(m_d->m_direction);
    if (m_d->m_itemWidth > 0)
        item->SetWidgetWidth(m_d->m_itemWidth);
    if (m_d->m_labelWidth > 0)
        item->SetLabelWidth(m_d->m_labelWidth);
}

void YvForm::AddSpaceItem()
{
    ++m_d->m_nextCell;
}

void YvForm::SetHSpacing(int spacing)
{
    m_d->m_grid->setHorizontalSpacing(spacing);
}

void YvForm::SetVSpacing(int spacing)
{
    m_d->m_grid->setVerticalSpacing(spacing);
}

void YvForm::SetItemDirectiom(QBoxLayout::Direction direction)
{
    m_d->m_direction = direction;
}

void YvForm::SetItemWidth(int width)
{
    m_d->m_itemWidth = width;
}

void YvForm::SetLabelWidth(int width)
{
    m_d->m_labelWidth = width;
}

} // namespace YVGUI

#include "moc_YvForm.cpp"
