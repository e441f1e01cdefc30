#pragma once

#include <YvGui/Export.h>
#include <YvGui/views/header/FilterCondition.h>
#include <YvGui/views/model/struTreeViewData.h>

#include <QHeaderView>
#include <QPixmap>

#include <memory>

namespace YVGUI {

/// The header of every table and tree; reach it with qobject_cast<YvHeaderView*>(view->header()).
///
/// The model's header data, the Header... roles of struTreeViewData, give a section its width and
/// minimum width, sort arrows and an info icon. With Qt::CheckStateRole and HeaderCheckColumnRole,
/// section 0 has a check box that follows and sets those of the top-level rows. Filters, the column
/// chooser and custom icons are set here. Sorting and filtering the rows is left to view and host.
///
/// Titles are left-aligned, because the icons follow them.
class YVGUI_EXPORT YvHeaderView : public QHeaderView
{
    Q_OBJECT
    /// \name Set by the skin. All arrows are drawn in the size of sortNormal.
    ///@{
    Q_PROPERTY(QPixmap sortNormal READ GetSortNormal WRITE SetSortNormal)
    Q_PROPERTY(QPixmap sortAscend READ GetSortAscend WRITE SetSortAscend)
    Q_PROPERTY(QPixmap sortDecend READ GetSortDscend WRITE SetSortDscend)
    Q_PROPERTY(QPixmap sortNormalHover READ GetSortNormalHover WRITE SetSortNormalHover)
    Q_PROPERTY(QPixmap sortAscendHover READ GetSortAscendHover WRITE SetSortAscendHover)
    Q_PROPERTY(QPixmap sortDecendHover READ GetSortDscendHover WRITE SetSortDscendHover)
    /// The filter icon at rest, and under the pointer.
    Q_PROPERTY(QPixmap filterExpand READ GetFilterExpand WRITE SetFilterExpand)
    Q_PROPERTY(QPixmap filterRetract READ GetFilterRetract WRITE SetFilterRetract)
    /// The line before the icon of the column chooser.
    Q_PROPERTY(QColor borderColor READ GetBorderColor WRITE SetBorderColor)
    ///@}

public:
    explicit YvHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~YvHeaderView() override;

    /// Also applies the HeaderWidthRole of the columns that \a model has now.
    void setModel(QAbstractItemModel* model) override;

    /// With false, the check box neither follows nor sets the rows; it only emits SignalHeadClicked().
    void SetAutoChangeCheckbox(bool on);

    /// \name Custom icons
    /// A column may have one SVG icon after its title, which is recoloured by state.
    ///@{
    /// Replaces an earlier icon. It shows, and can be clicked, from the next paint.
    void AddCustomIcon(int column, const QString& svgPath);
    void DelCustomIcon(int column);
    /// An active icon rests in the pressed colour. Does nothing if \a column has no icon.
    void SetOperatorCol(int column, bool active);
    QColor GetColor(ItemPixmapValue::StateFlag state) const;
    ///@}

    /// \name Filters
    /// A click on a filtered section opens a list of its values. With \a keepSelection a list that is
    /// not checkable silently chooses the first value of its present choice that is still offered.
    ///@{
    /// Adds or updates the filter of each condition's column.
    void SetFilterCondition(const QVector<FilterCondition>& conditions, bool keepSelection = false);
    /// Returns false, and changes nothing, if \a column has no filter yet.
    bool UpdateFilterCondition(int column, const FilterCondition& condition, bool keepSelection = false);
    /// The confirmed choice; before the first one, all values. Without a filter \a items is left alone.
    void GetFilterConditional(int column, QVector<FilterItem>& items) const;
    ///@}

    /// Puts the column chooser at the end of the header, and applies \a columns at once: each has the
    /// column as its id, and is checked if visible. An empty list does nothing.
    void SetColumnsShowControl(const QVector<FilterItem>& columns);

signals:
    /// The rows have changed the state of the check box.
    void SignalCheckStateChanged(Qt::CheckState enumCheckState);
    /// The user clicked the check box, and the rows are to take \a enumCheckState.
    void SignalHeadClicked(Qt::CheckState enumCheckState);
    /// Asks the view to hide or show a column; emitted for each column of the chooser.
    void sgnColumnHidden(int iColumn, bool bHidden);
    /// The user confirmed the filter of \a iColumn; see GetFilterConditional().
    void sgnConditionalFilter(int iColumn);
    /// Follows the last sgnColumnHidden().
    void sgnColumnCountChange();
    /// The custom icon of \a iColumn was clicked.
    void SignalHeadPixmapClicked(int iColumn);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

protected slots:
    void OnSectionClicked(int logicalIndex);
    void OnColumnShowButtonClicked();
    void OnColumnCustomSet();
    void OnFilterViewHide(int iColumn);
    void OnSectionResized(int logicalIndex, int oldSize, int newSize);

private slots:
    void OnDataChanged(const QModelIndex& topLeft);
    void OnUpdateCheckState();

private:
    void ClickCheckBox();
    void ShowFilterDlg(int column);
    void DrawCustomIcon(int x, QPainter* painter, const QRect& sectionRect, int column, int height, int offset) const;

    QPixmap GetSortNormal() const;
    void SetSortNormal(const QPixmap& pixmap);
    QPixmap GetSortAscend() const;
    void SetSortAscend(const QPixmap& pixmap);
    QPixmap GetSortDscend() const;
    void SetSortDscend(const QPixmap& pixmap);
    QPixmap GetSortNormalHover() const;
    void SetSortNormalHover(const QPixmap& pixmap);
    QPixmap GetSortAscendHover() const;
    void SetSortAscendHover(const QPixmap& pixmap);
    QPixmap GetSortDscendHover() const;
    void SetSortDscendHover(const QPixmap& pixmap);
    QPixmap GetFilterExpand() const;
    void SetFilterExpand(const QPixmap& pixmap);
    QPixmap GetFilterRetract() const;
    void SetFilterRetract(const QPixmap& pixmap);
    QColor GetBorderColor() const;
    void SetBorderColor(const QColor& color);

    const std::unique_ptr<class YvHeaderViewPrivate> m_d;
};

} // namespace YVGUI
