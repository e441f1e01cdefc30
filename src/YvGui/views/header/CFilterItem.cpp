/*
 * Builds one row of a filter list and keeps a copy of the entry that it shows. SetData fills the
 * widgets from the entry, and both a click and SetCheckState write the checked state back into the
 * copy. Only a click is also signalled.
 */
#include <YvGui/views/header/CFilterItem_p.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/controls/toggles/YvCheckBox.h>

#include <QLabel>

namespace YVGUI {

namespace {

constexpr QSize kRowSize(261, 32);
constexpr QSize kIconSize(20, 20);

} // namespace

CFilterItem::CFilterItem(QWidget* parent, bool checkable)
    : QWidget(parent)
{
    SetUpForm(this, QStringLiteral("CFilterItem"), kRowSize);
    setFixedHeight(kRowSize.height());
    // Moves are then reported without a button held down.
    setMouseTracking(true);

    auto* root = MakeNamed<QWidget>("wgtFilterItemRoot", this);
    root->setFixedHeight(kRowSize.height());
    MakeRow("horizontalLayout", this)->addWidget(root);

    m_dragIcon = MakePlainLabel("labDragIcon", root);
    m_dragIcon->setFixedSize(kIconSize);
    ShowSkinPixmap(m_dragIcon, QStringLiteral(":/Style/FilterItem/drag_icon_n.svg"));

    m_checkBox = MakeNamed<YvCheckBox>("cbFilter", root);
    m_checkBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_checkBox->setFixedWidth(kIconSize.width());
    m_checkBox->setMinimumHeight(kRowSize.height());
    // The layout skips a hidden box, so the text moves left.
    m_checkBox->setHidden(!checkable);
    // clicked, unlike toggled, stays silent when code changes the box, so SetData and
    // SetCheckState cause no signal.
    connect(m_checkBox, &QCheckBox::clicked, this, &CFilterItem::OnFilterChecked);

    m_image = MakePlainLabel("lbImage", root);
    m_image->setFixedSize(kIconSize);
    m_image->hide();
    m_text = MakePlainLabel("labText", root);

    QHBoxLayout* label = MakeRow("horizontalLayout_4", nullptr, 4);
    label->addWidget(m_image);
    label->addWidget(m_text);
    QHBoxLayout* row = MakeRow("horizontalLayout_2", root, 8, {0, 0, 8, 0});
    row->addWidget(m_dragIcon);
    row->addWidget(m_checkBox);
    row->addLayout(label);
}

void CFilterItem::SetData(const FilterItem& item, bool showDrag)
{
    m_data = item;
    m_dragIcon->setHidden(!showDrag);
    m_checkBox->setChecked(item.checked);
    m_checkBox->setDisabled(item.locked);
    m_text->setText(item.text);
    m_image->setHidden(item.image.isEmpty());
    if (!item.image.isEmpty())
        ShowSkinPixmap(m_image, item.image);
}

bool CFilterItem::IsChecked() const
{
    // Qt counts a partially checked box as checked, so this can differ from the checked value in
    // GetData().
    return m_checkBox->isChecked();
}

void CFilterItem::SetCheckState(Qt::CheckState state)
{
    m_checkBox->setCheckState(state);
    // A partial state has no true or false to store, so the copy keeps its last definite value.
    if (state != Qt::PartiallyChecked)
        m_data.checked = state == Qt::Checked;
}

void CFilterItem::OnFilterChecked(bool checked)
{
    // Stored first, so a receiver that calls GetData() sees the new state.
    m_data.checked = checked;
    emit SignalCheckChange(checked);
}

} // namespace YVGUI

#include "moc_CFilterItem_p.cpp"
