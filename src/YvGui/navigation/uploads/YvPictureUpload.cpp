/*
 * Places picture tiles by hand, without a QLayout. Arrangement is a snapshot of the mode, the
 * number of pictures and the tile sizes, from which it computes positions and the size of the
 * panel. PlaceTiles() applies it to the widgets, and sizeHint() reports the same size to a
 * surrounding layout. A change of mode or pictures therefore updates the tiles first and calls
 * PlaceTiles() last.
 */
#include <YvGui/navigation/uploads/YvPictureUpload.h>

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/KeyedRows_p.h>
#include <YvGui/navigation/uploads/UploadParts_p.h>
#include <YvGui/navigation/uploads/YvPictureUploadItem.h>

namespace YVGUI {

namespace {

constexpr QSize kFormSize(400, 300);
constexpr int kGridColumns = 2;
constexpr int kFullGrid = 8;
constexpr int kFullRow = 4;

/// Where the tiles of a panel go.
struct Arrangement
{
    // Index 3 in a grid of 156 by 156 tiles is column 1 of row 1, hence (156, 156); in a row of
    // portraits 132 wide it is (396, 0).
    QPoint Cell(int index) const
    {
        return grid ? QPoint(index % kGridColumns * tile.width(), index / kGridColumns * tile.height())
                    : QPoint(index * tile.width(), 0);
    }

    bool IsFull() const { return pictures >= (grid ? kFullGrid : kFullRow); }

    /// Level with the pictures, which lie below the tops of their tiles.
    QPoint AddTilePosition() const { return pictures > 0 ? Cell(pictures) + QPoint(0, kPictureInset) : QPoint(); }

    QSize PanelSize() const
    {
        if (pictures == 0)
            return addTile;
        if (!grid)
            return {Cell(pictures).x() + (IsFull() ? tile : addTile).width(), tile.height()};
        // The add tile takes the cell after the pictures. With tiles 156 high, four pictures and
        // the add tile reach into cell 4 and need a height of 468; without an add tile cell 3 is
        // the last and 312 is enough.
        const int lastCell = IsFull() || addTile.isEmpty() ? pictures - 1 : pictures;
        return {kGridColumns * tile.width(), Cell(lastCell).y() + tile.height()};
    }

    // CurrentArrangement() fills these fields by position, so their order matters.
    bool grid;
    int pictures;
    QSize tile;
    QSize addTile; ///< Empty if there is none.
};

} // namespace

class YvPictureUploadPrivate
{
public:
    explicit YvPictureUploadPrivate(QWidget* owner)
        : m_owner(owner)
    {
    }

    Arrangement CurrentArrangement() const;
    void PlaceTiles() const;

    QWidget* const m_owner;
    KeyedRows<YvPictureUploadData> m_tiles;
    YvPictureUploadItem* m_addTile = nullptr;
    PictureMode m_mode = PictureModeGrid;
};

Arrangement YvPictureUploadPrivate::CurrentArrangement() const
{
    // A missing tile counts as 0 by 0. A default QSize is -1 by -1 and would take a pixel off the
    // width of a row.
    const auto sizeOf = [](const QWidget* tile) { return tile ? tile->size() : QSize(0, 0); };
    // The first tile stands for all, as they are given the same mode.
    return {m_mode == PictureModeGrid, m_tiles.Count(), sizeOf(m_tiles.All().value(0)), sizeOf(m_addTile)};
}

void YvPictureUploadPrivate::PlaceTiles() const
{
    const Arrangement arrangement = CurrentArrangement();
    for (int i = 0; i < m_tiles.Count(); ++i) {
        m_tiles.All().at(i)->move(arrangement.Cell(i));
        m_tiles.All().at(i)->show();
    }
    if (m_addTile) {
        m_addTile->move(arrangement.AddTilePosition());
        m_addTile->setVisible(!arrangement.IsFull());
    }
    m_owner->resize(arrangement.PanelSize());
    // The size policy is fixed, so a surrounding layout goes by sizeHint() and has to be told that
    // it changed.
    m_owner->updateGeometry();
}

YvPictureUpload::YvPictureUpload(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvPictureUploadPrivate>(this))
{
    SetUpForm(this, "YvPictureUpload", kFormSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

YvPictureUpload::~YvPictureUpload() = default;

void YvPictureUpload::SetPictureUploadGroupType(int type)
{
    // Anything but 0 is laid out as a row, though only 0 and 1 create or alter the add tile.
    m_d->m_mode = type == PictureModeGrid ? PictureModeGrid : PictureModeHead;
    if (type == PictureModeGrid || type == PictureModeHead) {
        if (!m_d->m_addTile) {
            m_d->m_addTile = new YvPictureUploadItem(this);
            connect(m_d->m_addTile, &YvPictureUploadItem::SignalPictureUploadClicked, this,
                    &YvPictureUpload::SignalPictureUploadClicked);
        }
        m_d->m_addTile->SetPictureUploadType(type);
    }
    for (YvPictureUploadData* tile : m_d->m_tiles.All())
        tile->SetPictureUploadDataType(m_d->m_mode);
    m_d->PlaceTiles();
}

void YvPictureUpload::AddPictureUpload(UploadPictureParam param)
{
    if (m_d->m_tiles.Find(param.strRecordId))
        return;

    auto* tile = new YvPictureUploadData(this);
    connect(tile, &YvPictureUploadData::SignalDeleteButtonClicked, this, &YvPictureUpload::SignalDeleteButtonClicked);
    connect(tile, &YvPictureUploadData::SignalEditButtonClicked, this, &YvPictureUpload::SignalEditButtonClicked);
    connect(tile, &YvPictureUploadData::SignalLookButtonClicked, this, &YvPictureUpload::SignalLookButtonClicked);
    // The mode determines the size of the tile, which PlaceTiles() reads, so it has to be set
    // before.
    tile->SetPictureUploadDataType(m_d->m_mode);
    tile->SetPictureUploadData(param);
    m_d->m_tiles.Append(tile);
    m_d->PlaceTiles();
}

void YvPictureUpload::DelPictureUpload(QString strRecordId)
{
    m_d->m_tiles.Delete(strRecordId);
    // Closes the gap and may bring back the add tile: in a grid going from eight pictures to
    // seven, it reappears in cell 7, at (156, 480).
    m_d->PlaceTiles();
}

QSize YvPictureUpload::sizeHint() const
{
    return m_d->CurrentArrangement().PanelSize();
}

} // namespace YVGUI

#include "moc_YvPictureUpload.cpp"
