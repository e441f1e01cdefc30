/*
 * Ties a QHeaderView to its model's header data: widths, tool tips and the check box of section 0
 * are worked out from roles read through Data(). Changed rows lead to OnUpdateCheckState(), which
 * writes their summary to section 0; a click runs the other way, from ClickCheckBox() to the rows.
 * m_settingWidth and m_writingRows mark changes made here, so that the slots they set off do not
 * react to them. Positions are tested in viewport coordinates, and a custom icon can be hit only
 * where painting last recorded it.
 */
#include <YvGui/views/header/YvHeaderView_p.h>

#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/views/model/ItemRoles_p.h>

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr int kCheckColumnWidth = 44;
constexpr int kDefaultMinWidth = 80;
constexpr int kSettingAreaWidth = 40;
constexpr int kTitlePadding = 4;
constexpr int kCheckBoxRoom = 18;
/// Where the check box's item lies in its section outside the Ru skins.
constexpr QPoint kCheckItemShift(3, -4);
constexpr QPoint kOffEverySection(-QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX);

// No rows at all give Unchecked, because zero checked rows are dealt with before the test for all,
// which empty counts would pass.
Qt::CheckState RowsSummary(const CheckCounts& rows, const QVariant& total)
{
    if (rows.checked == 0)
        return Qt::Unchecked;
    // The model's total can also settle it: 3 checked and 2 unchecked rows are Checked with a
    // total of 3, but PartiallyChecked without one.
    const bool all = rows.unchecked + rows.partly == 0 || (total.isValid() && rows.checked == total.toInt());
    return all ? Qt::Checked : Qt::PartiallyChecked;
}

} // namespace

// A negative section, such as the -1 of logicalIndexAt() past the last section, yields an invalid
// QVariant, so callers may pass it on.
QVariant YvHeaderViewPrivate::Data(int section, int role) const
{
    const QAbstractItemModel* model = m_header->model();
    return model && section >= 0 ? model->headerData(section, Qt::Horizontal, role) : QVariant();
}

// In viewport coordinates, so it moves as the header scrolls. A hidden or negative section gives a
// null rectangle, which contains no point.
QRect YvHeaderViewPrivate::SectionRect(int section) const
{
    if (section < 0 || m_header->isSectionHidden(section))
        return {};
    const int position = m_header->sectionViewportPosition(section);
    const int size = m_header->sectionSize(section);
    const QSize viewport = m_header->viewport()->size();
    return m_header->orientation() == Qt::Horizontal ? QRect(position, 0, size, viewport.height())
                                                     : QRect(0, position, viewport.width(), size);
}

void YvHeaderViewPrivate::InitViewItemOption(QStyleOptionViewItem* option, int section) const
{
    option->initFrom(m_header);
    option->font = m_header->font();
    option->viewItemPosition = QStyleOptionViewItem::OnlyOne;

    if (const QVariant state = Data(section, Qt::CheckStateRole); state.isValid()) {
        option->features |= QStyleOptionViewItem::HasCheckIndicator;
        // Brings a number outside the enum into range: 5 becomes Checked, -1 Unchecked.
        option->checkState = Qt::CheckState(std::clamp<int>(state.toInt(), Qt::Unchecked, Qt::Checked));
    }
    if (const QVariant title = Data(section, Qt::DisplayRole); !title.isNull()) {
        option->features |= QStyleOptionViewItem::HasDisplay;
        option->text = title.toString();
    }
    const QVariant alignment = Data(section, Qt::TextAlignmentRole);
    option->displayAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : m_header->defaultAlignment();

    option->rect = SectionRect(section);
    if (m_header->orientation() == Qt::Horizontal && !YvStyleConfigMgr::Instance().IsRuStyleType())
        option->rect.translate(kCheckItemShift);
}

// Passes the width through while the header is hidden or has no model. Otherwise an untitled check
// column gets 44, and other sections are only ever widened: 50 becomes 80 by default, but stays 50
// if the model's minimum is 30.
int YvHeaderViewPrivate::AllowedWidth(int section, int width) const
{
    if (m_header->isHidden() || !m_header->model())
        return width;
    if (Data(section, Roles::HeaderCheckColumnRole).toBool() && Data(section, Qt::DisplayRole).toString().isEmpty())
        return kCheckColumnWidth;
    const QVariant minimum = Data(section, Roles::HeaderMinWidthRole);
    return std::max(width, minimum.isValid() ? minimum.toInt() : kDefaultMinWidth);
}

void YvHeaderViewPrivate::ApplyModelWidths()
{
    const QScopedValueRollback setting(m_settingWidth, true);
    for (int column = 0, count = m_header->model()->columnCount(); column < count; ++column) {
        if (const QVariant width = Data(column, Roles::HeaderWidthRole); width.isValid())
            m_header->resizeSection(column, AllowedWidth(column, width.toInt()));
    }
}

void YvHeaderViewPrivate::KeepWidth(int section, int width)
{
    const int allowed = AllowedWidth(section, width);
    // The size of a hidden section reads as 0. Going on would raise that to the minimum and
    // overwrite the width that QHeaderView restores when the section is shown again.
    if (allowed == width || m_header->isSectionHidden(section))
        return;
    const QScopedValueRollback setting(m_settingWidth, true);
    m_header->resizeSection(section, allowed);
}

int YvHeaderViewPrivate::SettingSection() const
{
    // Walks back in visual order, so that a moved section counts where it is shown. Without a
    // chooser the loop starts at -1 and never runs.
    for (int visual = m_columnChooser ? m_header->count() - 1 : -1; visual >= 0; --visual) {
        if (const int section = m_header->logicalIndex(visual); !m_header->isSectionHidden(section))
            return section;
    }
    return -1;
}

QRect YvHeaderViewPrivate::SettingArea() const
{
    const QRect section = SectionRect(SettingSection());
    // A section from x = 100 to 219 gives 179 to 218. The intersection keeps the area inside a
    // narrower section, and leaves it empty when there is no setting section.
    return section & QRect(section.right() - kSettingAreaWidth, 0, kSettingAreaWidth, section.height());
}

std::optional<int> YvHeaderViewPrivate::CustomIconAt(const QPoint& position) const
{
    const int column = m_header->logicalIndexAt(position);
    // value() gives a column without an icon, or -1, a null rectangle without adding an entry, so
    // nothing is hit there. The same holds for an icon not yet painted.
    const QRect icon = m_customIcons.value(column).lastDrawn.translated(SectionRect(column).left(), 0);
    return icon.contains(position) ? std::optional(column) : std::nullopt;
}

bool YvHeaderViewPrivate::IsCheckBoxAt(const QPoint& position) const
{
    if (!Data(0, Qt::CheckStateRole).isValid() || !Data(0, Roles::HeaderCheckColumnRole).toBool())
        return false;
    QStyleOptionViewItem item;
    InitViewItemOption(&item, m_header->logicalIndexAt(position));
    return m_header->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, m_header).contains(position);
}

void YvHeaderViewPrivate::UpdateToolTip(const QPoint& position)
{
    // logicalIndexAt() looks only at the coordinate along the header, so a point above or below it
    // must be ruled out first.
    const int section = m_header->viewport()->rect().contains(position) ? m_header->logicalIndexAt(position) : -1;
    const bool onInfoIcon = Data(section, Roles::HeaderInfoIconRectRole).toRect().contains(position);
    if (onInfoIcon && m_displacedToolTip && m_displacedToolTip->first == section)
        return;

    // Must come before the tool tip is read below; otherwise, on moving from one info icon to
    // another place in the section, the info tip would be taken for the section's own.
    RestoreToolTip();
    QAbstractItemModel* model = m_header->model();
    if (section < 0 || !model)
        return;

    const QVariant toolTip = Data(section, Qt::ToolTipRole);
    if (onInfoIcon) {
        m_displacedToolTip = {section, toolTip};
        model->setHeaderData(section, Qt::Horizontal, Data(section, Roles::HeaderInfoTipRole).toString(),
                             Qt::ToolTipRole);
    } else if (toolTip.toString().isEmpty()) {
        model->setHeaderData(section, Qt::Horizontal, Data(section, Qt::DisplayRole).toString(), Qt::ToolTipRole);
    }
}

void YvHeaderViewPrivate::RestoreToolTip()
{
    // Forgets the saved tip before writing it back, so that a second call does nothing.
    const auto displaced = std::exchange(m_displacedToolTip, std::nullopt);
    if (displaced && m_header->model())
        m_header->model()->setHeaderData(displaced->first, Qt::Horizontal, displaced->second, Qt::ToolTipRole);
}

YvHeaderView::YvHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
    , m_d(std::make_unique<YvHeaderViewPrivate>(this))
{
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QHeaderView::sectionClicked, this, &YvHeaderView::OnSectionClicked);
    connect(this, &QHeaderView::sectionResized, this, &YvHeaderView::OnSectionResized);
}

YvHeaderView::~YvHeaderView() = default;

void YvHeaderView::setModel(QAbstractItemModel* model)
{
    QAbstractItemModel* const old = this->model();
    if (model == old)
        return;
    // Writes to the current model, so it has to run before the new one replaces it.
    m_d->RestoreToolTip();
    if (old) {
        disconnect(old, &QAbstractItemModel::dataChanged, this, &YvHeaderView::OnDataChanged);
        disconnect(old, &QAbstractItemModel::rowsInserted, this, &YvHeaderView::OnUpdateCheckState);
        disconnect(old, &QAbstractItemModel::rowsRemoved, this, &YvHeaderView::OnUpdateCheckState);
    }

    m_d->m_tally.SetModel(model);
    QHeaderView::setModel(model);
    // A view without a model hands over an empty one, which counts as none.
    if (this->model()) {
        connect(model, &QAbstractItemModel::dataChanged, this, &YvHeaderView::OnDataChanged);
        connect(model, &QAbstractItemModel::rowsInserted, this, &YvHeaderView::OnUpdateCheckState);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &YvHeaderView::OnUpdateCheckState);
        // Comes after QHeaderView::setModel(), since the sections must exist before they can be
        // resized.
        m_d->ApplyModelWidths();
    }
}

void YvHeaderView::SetAutoChangeCheckbox(bool on)
{
    m_d->m_autoChangeCheckbox = on;
}

void YvHeaderView::AddCustomIcon(int column, const QString& svgPath)
{
    // An existing entry is reused, so its active flag survives a change of the icon.
    CustomIconInfo& icon = m_d->m_customIcons[column];
    icon.path = svgPath;
    icon.lastDrawn = {};
}

void YvHeaderView::DelCustomIcon(int column)
{
    if (m_d->m_customIcons.remove(column) > 0)
        updateSection(column);
}

void YvHeaderView::SetOperatorCol(int column, bool active)
{
    if (const auto icon = m_d->m_customIcons.find(column); icon != m_d->m_customIcons.end()) {
        icon->active = active;
        updateSection(column);
    }
}

void YvHeaderView::mousePressEvent(QMouseEvent* event)
{
    m_d->m_pressed = true;
    viewport()->update();
    // A press on a custom icon is kept from QHeaderView, so that it starts no click, move or
    // resize of the section.
    if (!m_d->CustomIconAt(event->pos()))
        QHeaderView::mousePressEvent(event);
}

void YvHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    m_d->m_pressed = false;
    viewport()->update();

    // The check box and the column chooser respond only while sections are clickable; a custom
    // icon responds regardless, and goes first where areas overlap.
    const bool clickable = model() && sectionsClickable();
    const std::optional<int> iconColumn = m_d->CustomIconAt(event->pos());
    const bool onCheckBox = clickable && m_d->IsCheckBoxAt(event->pos());
    const bool onSetting = clickable && m_d->SettingArea().contains(event->pos());
    if (!iconColumn && !onCheckBox && !onSetting) {
        QHeaderView::mouseReleaseEvent(event);
        return;
    }

    // Ends the press for QHeaderView, which would ignore the next one, without clicking a section.
    QMouseEvent elsewhere(event->type(), kOffEverySection, event->button(), event->buttons(), event->modifiers());
    QHeaderView::mouseReleaseEvent(&elsewhere);

    if (iconColumn)
        emit SignalHeadPixmapClicked(*iconColumn);
    else if (onCheckBox)
        ClickCheckBox();
    else
        OnColumnShowButtonClicked();
}

void YvHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    QHeaderView::mouseMoveEvent(event);
    viewport()->update();
    if (m_d->CustomIconAt(event->pos()))
        m_d->RestoreToolTip();
    else
        m_d->UpdateToolTip(event->pos());
}

bool YvHeaderView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave) {
        // No further move events come once the pointer has left, so the displaced tool tip is put
        // back here.
        m_d->RestoreToolTip();
        viewport()->update();
    }
    return QHeaderView::viewportEvent(event);
}

QSize YvHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // QHeaderView returns a Qt::SizeHintRole as it is. A hint with a height but a width of -1
    // therefore gets its width worked out below.
    if (size.width() >= 0 || !model())
        return size;

    const QVariant ownFont = m_d->Data(logicalIndex, Qt::FontRole);
    QFont bold = ownFont.canConvert<QFont>() ? ownFont.value<QFont>() : font();
    bold.setBold(true);
    const int title = QFontMetrics(bold).horizontalAdvance(m_d->Data(logicalIndex, Qt::DisplayRole).toString());
    const int checkBox = m_d->Data(logicalIndex, Qt::CheckStateRole).isValid() ? kCheckBoxRoom : 0;
    // With a header margin of 4, a 60 pixel title and a check box need 60 + 4 + 4 + 18 = 86.
    size.setWidth(title + kTitlePadding + style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + checkBox);
    return size;
}

void YvHeaderView::OnSectionResized(int logicalIndex, int, int newSize)
{
    // Hiding or showing a column may move the column chooser to another section.
    if (m_d->m_columnChooser)
        viewport()->update();
    // KeepWidth() and ApplyModelWidths() resize to a width that is already allowed, so their own
    // signal needs no answer.
    if (m_d->m_settingWidth)
        return;

    if (newSize > 0) {
        m_d->KeepWidth(logicalIndex, newSize);
    } else {
        // A section is shrunk to nothing just before it is hidden, and must then keep its former width.
        QTimer::singleShot(0, this, [this, logicalIndex] { m_d->KeepWidth(logicalIndex, sectionSize(logicalIndex)); });
    }
}

void YvHeaderView::OnDataChanged(const QModelIndex& topLeft)
{
    // Only the first changed index is examined. Rows being written by ClickCheckBox() are skipped,
    // as it sums them up once at the end.
    if (!m_d->m_writingRows && HasCheckState(topLeft))
        OnUpdateCheckState();
}

void YvHeaderView::OnUpdateCheckState()
{
    const QVariant shown = m_d->Data(0, Qt::CheckStateRole);
    if (!shown.isValid() || !m_d->m_autoChangeCheckbox)
        return;

    const QVariant total = m_d->Data(0, Roles::HeaderCheckTotalRole);
    const Qt::CheckState state = m_d->m_tally.Summarize(
        {}, shown.toUInt(), [&total](const CheckCounts& rows) { return RowsSummary(rows, total); });
    if (state == shown.toInt())
        return;

    // Blocking keeps the model's other listeners from hearing of this write, so the header has to
    // notify itself afterwards. The block ends before the signal is emitted, so that changes made
    // to the model by its slots are announced as usual.
    QSignalBlocker blocker(model());
    model()->setHeaderData(0, Qt::Horizontal, int(state), Qt::CheckStateRole);
    blocker.unblock();
    headerDataChanged(Qt::Horizontal, 0, 0);
    emit SignalCheckStateChanged(state);
}

void YvHeaderView::ClickCheckBox()
{
    // A partly checked box becomes Checked, just like an unchecked one.
    const Qt::CheckState state = m_d->Data(0, Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    const QPointer<YvHeaderView> alive = this;
    emit SignalHeadClicked(state);
    // A slot may have deleted the header, removed the model or switched off the automatic change,
    // so all three are looked at only after the signal.
    if (!alive || !model() || !m_d->m_autoChangeCheckbox)
        return;

    m_d->m_writingRows = true;
    WriteCheckStates(model(), {}, state);
    // Writing the rows can also run slots that delete the header; m_d would then be gone, and the
    // flag with it.
    if (!alive)
        return;
    m_d->m_writingRows = false;
    OnUpdateCheckState();
}

} // namespace YVGUI

#include "moc_YvHeaderView.cpp"
