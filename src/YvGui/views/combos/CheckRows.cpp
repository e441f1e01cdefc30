/*
 * Keeps a check box on each row of an item view, with a record of each row under a serial number,
 * as row numbers shift when rows go. Append makes the item, the record and the box, whose state
 * changes reach NoteState. That keeps m_checked up to date, and the questions about the selection
 * are answered from it. Removed rows, a model reset or the end of the list or model lead to
 * ForgetRemovedRows, which keeps m_checked within m_rows.
 */
#include <YvGui/views/combos/CheckRows_p.h>

#include <YvGui/common/Text_p.h>
#include <YvGui/views/model/ItemRoles_p.h>

namespace YVGUI {

namespace {

constexpr int kSelectAllKind = 1;

} // namespace

void CheckRow::SetTexts(const QString& full, const QString& shown)
{
    fullText = full;
    box->setToolTip(PlainToolTip(full));
    SetShownText(shown);
}

void CheckRow::SetShownText(const QString& shown)
{
    shownText = shown;
    // A check box would take a single ampersand as a shortcut mark. shownText keeps the plain
    // text, so joined texts are not doubled.
    box->setText(DoubleAmpersands(shown));
}

QVariant CheckRow::Id() const
{
    return index.data(Roles::PickerItemDataRole);
}

CheckRows::CheckRows(QAbstractItemView* list, QStandardItemModel* model)
    : m_list(list)
    , m_model(model)
{
    // With m_receiver as their context, the connections end when it is destroyed, so the captured
    // this is not used after that.
    const auto forget = [this] { ForgetRemovedRows(); };
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, &m_receiver, forget);
    QObject::connect(model, &QAbstractItemModel::modelReset, &m_receiver, forget);
    QObject::connect(model, &QObject::destroyed, &m_receiver, forget);
    QObject::connect(list, &QObject::destroyed, &m_receiver, [this] {
        // Without a list no row passes the test in ForgetRemovedRows, so all records go.
        m_list = nullptr;
        ForgetRemovedRows();
    });
}

YvCheckBox* CheckRows::Append(const QString& fullText, const QString& shownText, const QVariant& id, int kind,
                              Qt::CheckState state)
{
    if (!m_list || !m_model)
        return nullptr;

    auto* item = new QStandardItem;
    // The data is set before the item is appended, so whoever reacts to the new row can already
    // read it.
    item->setData(kind, Roles::PickerItemKindRole);
    item->setData(id, Roles::PickerItemDataRole);
    item->setData(fullText, Roles::PickerFullTextRole);
    const int rowNumber = m_model->rowCount();
    const QPointer<QObject> alive = &m_receiver;
    m_model->appendRow(item);
    // Handlers of the model's signals may have deleted this object or the list, or moved the new
    // row. alive comes first because the members cannot be read once the object is gone.
    if (!alive || !m_list || !m_model || m_model->item(rowNumber) != item)
        return nullptr;

    const Serial serial = m_nextSerial++;
    CheckRow& row = m_rows[serial];
    row.index = m_model->index(rowNumber, 0);
    row.selectsAll = kind == kSelectAllKind;
    row.box = new YvCheckBox(m_list->viewport());
    row.SetTexts(fullText, shownText);
    if (row.selectsAll)
        m_selectAllBox = row.box;

    // The record must be complete and the signal connected before the state is set, or a row that
    // starts out checked would be missing from m_checked.
    QObject::connect(row.box, &QCheckBox::stateChanged, &m_receiver, [this, serial] { NoteState(serial); });
    row.box->setCheckState(state);
    m_list->setIndexWidget(row.index, row.box);
    return row.box;
}

std::vector<CheckRow*> CheckRows::Rows(const std::function<bool(const CheckRow&)>& wanted)
{
    std::vector<CheckRow*> rows;
    // The pointers lead into m_rows and are not to be used once their row is forgotten. Without a
    // filter, every row that still has its box is returned.
    for (auto& [serial, row] : m_rows) {
        if (row.box && (!wanted || wanted(row)))
            rows.push_back(&row);
    }
    return rows;
}

std::vector<const CheckRow*> CheckRows::CheckedItems() const
{
    std::vector<const CheckRow*> rows;
    for (const Serial serial : m_checked)
        rows.push_back(&m_rows.at(serial));
    return rows;
}

QString CheckRows::JoinChecked(QString CheckRow::*text) const
{
    QStringList texts;
    for (const CheckRow* row : CheckedItems())
        texts.append(row->*text);
    return texts.join(QLatin1Char(','));
}

bool CheckRows::IsSelectAllChecked() const
{
    return m_selectAllBox && m_selectAllBox->checkState() == Qt::Checked;
}

bool CheckRows::IsEverythingSelected() const
{
    // The one added is the select-all row, which is in m_rows but not in m_checked. Five items
    // make six rows, so five checks are everything. With no items at all this is true as well.
    return m_selectAllBox && m_checked.size() + 1 == m_rows.size();
}

void CheckRows::SyncSelectAll()
{
    if (m_selectAllBox)
        m_selectAllBox->setChecked(IsEverythingSelected());
}

void CheckRows::SetItemsState(Qt::CheckState state)
{
    for (const CheckRow* row : Rows()) {
        if (!row->selectsAll)
            row->box->setCheckState(state);
    }
}

void CheckRows::CheckOnly(YvCheckBox* box)
{
    // CheckedItems returns a separate list, which is needed because each box that is unchecked
    // removes itself from m_checked during the loop.
    for (const CheckRow* row : CheckedItems()) {
        if (row->box && row->box != box)
            row->box->setChecked(false);
    }
    // Comes last, so there is a moment when no item is checked, and handlers of the state changes
    // can see it.
    box->setChecked(true);
}

void CheckRows::NoteState(Serial serial)
{
    // The box of a removed row lives on until the event loop runs.
    const auto found = m_rows.find(serial);
    if (found == m_rows.end() || found->second.selectsAll)
        return;

    if (found->second.box->checkState() == Qt::Checked)
        m_checked.insert(serial);
    else
        m_checked.erase(serial);
}

void CheckRows::ForgetRemovedRows()
{
    for (auto entry = m_rows.begin(); entry != m_rows.end();) {
        const auto& [serial, row] = *entry;
        if (m_list && m_model && row.box && row.index.isValid()) {
            ++entry;
            continue;
        }
        if (row.box == m_selectAllBox)
            m_selectAllBox = nullptr;
        // serial refers into the entry, so it has to be used before the entry is erased.
        m_checked.erase(serial);
        entry = m_rows.erase(entry);
    }
}

} // namespace YVGUI
