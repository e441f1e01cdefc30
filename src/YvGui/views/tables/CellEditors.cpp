/*
 * Builds the combo box, date and line editors of a table cell from the roles of the cell, and
 * turns an edited combo box or date back into roles. The Make functions read the cell once, so
 * later changes to it do not reach the editor. EditedValues() collects pairs of role and value,
 * and WriteCell() stores them one by one.
 */
#include <YvGui/views/tables/CellEditors_p.h>

#include <YvGui/calendars/edits/YvDateTimeEdit.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/controls/edits/YvLineEdit.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/views/combos/YvComboBox.h>
#include <YvGui/views/model/ItemRoles_p.h>

namespace YVGUI {

namespace {

constexpr int kNoEntry = -1;
constexpr char kEditorBackground[] = "neutral-bg-1-hover-1";

// A cell without the role gives -1, which the callers take for no stored entry.
int StoredEntry(const QModelIndex& cell)
{
    const QVariant entry = cell.data(Roles::ComboCurrentIndexRole);
    return entry.isValid() ? entry.toInt() : kNoEntry;
}

// The colour is looked up when the editor is made. The sheets select by object name, so the name
// after # has to match the one the editor was given.
void SetBackground(QWidget* editor, const char* sheet, const char* token)
{
    editor->setStyleSheet(QLatin1String(sheet).arg(YvStyleConfigMgr::Instance().GetColorStr(QLatin1String(token))));
}

// The keys of the map are item roles, so one entry can bring text, icon and user data together.
void AppendEntry(QAbstractItemModel* entries, const YvVariantMap& entry)
{
    const int row = entries->rowCount();
    entries->insertRow(row);
    for (auto value = entry.begin(); value != entry.end(); ++value)
        entries->setData(entries->index(row, 0), value.value(), value.key());
}

} // namespace

QWidget* MakeComboEditor(QWidget* parent, const QModelIndex& cell, const QSize& size)
{
    auto* box = MakeNamed<YvComboBox>("table_combobox", parent);
    SetBackground(box, "YVGUI--YvComboBox#table_combobox{background-color:%1;}", kEditorBackground);

    // As a window of its own, the box asks its parent for no new layout at each entry.
    box->setWindowFlags(Qt::Tool);
    const auto entries = cell.data(Roles::ComboItemListRole).value<QList<YvVariantMap>>();
    for (const YvVariantMap& entry : entries)
        AppendEntry(box->model(), entry);
    // Undone before the box is returned, or the editor would float as a tool window instead of
    // lying in the table.
    box->setWindowFlags(Qt::Widget);

    // QComboBox chooses its first entry by itself when an empty box is filled. Setting -1 here
    // takes that back for a cell that has stored no entry.
    box->setCurrentIndex(StoredEntry(cell));
    // A narrow cell can yield a negative size, which a widget does not accept: -6 by 24 becomes 0
    // by 24.
    box->setFixedSize(size.expandedTo({0, 0}));
    return box;
}

QWidget* MakeDateTimeEditor(QWidget* parent, const QModelIndex& cell)
{
    auto* edit = MakeNamed<YvDateTimeEdit>("table_datetimeedit", parent);
    edit->setDisplayFormat(cell.data(Roles::DateTimeFormatRole).toString());
    edit->setDateTime(cell.data(Roles::DateTimeValueRole).toDateTime());
    return edit;
}

QWidget* MakeLineEditor(QWidget* parent, const QModelIndex& cell, bool hasClearButton)
{
    auto* edit = MakeNamed<YvLineEdit>("table_lineedit", parent);
    SetBackground(edit, "YVGUI--YvLineEdit#table_lineedit{background-color:%1;}",
                  YvStyleConfigMgr::Instance().IsKpStyleType() ? "neutral-bg-cmpintable" : kEditorBackground);
    edit->setText(cell.data().toString());
    edit->setClearBtnVisible(hasClearButton);
    return edit;
}

// A stored entry wins even if the cell shows another text. Otherwise the whole text has to match,
// case included: with the entries Closed and Open, Open gives 1 and open gives -1.
int EntryOfCell(const QComboBox& box, const QModelIndex& cell)
{
    const int stored = StoredEntry(cell);
    return stored != kNoEntry ? stored : box.findData(cell.data().toString(), Qt::DisplayRole, Qt::MatchCaseSensitive);
}

CellValues EditedValues(const QComboBox& box)
{
    // A box whose entries the cell's text matched none of was left without a choice: the cell keeps
    // what it holds. An empty box has no entry to choose, and stores that.
    const int entry = box.currentIndex();
    if (entry == kNoEntry && box.count() > 0)
        return {};

    CellValues values{{Roles::ComboCurrentIndexRole, entry},
                      {Qt::DecorationRole, box.itemIcon(entry)},
                      {Qt::EditRole, box.currentText()}};
    // User data is written only if the entry has some; otherwise the cell's own stays untouched.
    if (const QVariant data = box.itemData(entry); data.isValid())
        values.append({Qt::UserRole, data});
    return values;
}

CellValues EditedValues(const YvDateTimeEdit& edit)
{
    // The text alone would lose what the format omits, such as the date under hh:mm, so the full
    // value is stored beside it.
    return {{Roles::DateTimeValueRole, edit.dateTime()},
            {Qt::EditRole, edit.dateTime().toString(edit.displayFormat())}};
}

void WriteCell(QAbstractItemModel* model, const QPersistentModelIndex& cell, const CellValues& values)
{
    // The persistent index follows the cell if a write makes the model sort it elsewhere, so the
    // remaining roles still reach the same cell.
    for (const auto& [role, value] : values) {
        if (cell.isValid())
            model->setData(cell, value, role);
    }
}

} // namespace YVGUI
