#pragma once

#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/views/header/CFilterPopView.h>
#include <YvGui/views/header/YvHeaderView.h>
#include <YvGui/views/model/CheckTally_p.h>

#include <QStyleOption>

#include <optional>

// YvHeaderView.cpp has the header's model, widths and input, HeaderPainting.cpp its look and
// HeaderFilters.cpp its pop-ups.
namespace YVGUI {

struct CustomIconInfo
{
    QRect lastDrawn; ///< From the left edge of its section, so that it stays true when the header scrolls.
    QString path;
    bool active = false;
};

struct ColumnFilter
{
    FilterCondition condition;
    CFilterPopView* popup = nullptr;
    /// Where the funnel was last drawn, from the left edge of its section; invalid before.
    QRect funnel;
};

/// The icon after a title, at rest and with the pointer over its box.
struct BoxedIcon
{
    QPixmap rest;
    QPixmap hover;
};

/// What a section shows besides its title.
struct SectionMarks
{
    bool Any() const { return arrows || filter || info || setting; }

    bool arrows = false;
    bool filter = false;
    bool info = false;
    bool setting = false;
};

class YvHeaderViewPrivate
{
public:
    explicit YvHeaderViewPrivate(YvHeaderView* header)
        : m_header(header)
    {
    }

    /// Horizontal header data; invalid without a model.
    QVariant Data(int section, int role) const;
    QRect SectionRect(int section) const;
    void InitViewItemOption(QStyleOptionViewItem* option, int section) const;

    int AllowedWidth(int section, int width) const;
    void ApplyModelWidths();
    void KeepWidth(int section, int width);

    /// The last visible section while there is a column chooser, else -1.
    int SettingSection() const;
    QRect SettingArea() const;
    std::optional<int> CustomIconAt(const QPoint& position) const;
    bool IsCheckBoxAt(const QPoint& position) const;

    void UpdateToolTip(const QPoint& position);
    void RestoreToolTip();

    bool IsUnderPointer(const QRect& rect) const;
    SectionMarks MarksOf(int section) const;
    int LabelMargin(int section, bool hasIcon) const;
    int TitleEnd(const QRect& label, const QStyleOptionViewItem& item, int section) const;
    void DrawCheckItem(QPainter* painter, QStyleOptionViewItem item) const;
    /// Each of these two returns the x at which the title, with its info icon, ends.
    int PaintPlain(QPainter* painter, const QStyleOptionHeader& option) const;
    int PaintDecorated(QPainter* painter, QStyleOptionHeader option, SectionMarks marks) const;
    int DrawInfoIcon(QPainter* painter, int x, int height, int section) const;
    /// Returns the box, where the pointer makes it show.
    QRect DrawBoxedIcon(QPainter* painter, int x, int height, const BoxedIcon& icon, const QSize& size) const;
    const BoxedIcon& ArrowsOf(int section) const;
    void DrawSettingArea(QPainter* painter) const;

    YvHeaderView* const m_header;

    bool m_autoChangeCheckbox = true;
    bool m_writingRows = false;
    CheckTally m_tally;

    bool m_settingWidth = false;
    bool m_pressed = false;
    QMap<int, CustomIconInfo> m_customIcons;

    /// The section whose tool tip has given way to its info tip, and that tool tip.
    std::optional<std::pair<int, QVariant>> m_displacedToolTip;

    QMap<int, ColumnFilter> m_filters;
    CFilterPopView* m_columnChooser = nullptr;
    QWidget* m_pSetWidget = nullptr;

    BoxedIcon m_unsorted;
    BoxedIcon m_ascending;
    BoxedIcon m_descending;
    BoxedIcon m_filterIcon;
    static QPixmap InfoIcon(qreal ratio)
    {
        return SkinPixmap(QStringLiteral(":/Style/public/20_form_info_gray_n.svg"), ratio);
    }
    QColor m_borderColor;
};

} // namespace YVGUI
