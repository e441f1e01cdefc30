/*
 * Lays out one timeline entry, with dot and line on the left and the texts and tag on the right,
 * and computes its fixed height. SetSingleTimelineInfo() stores the parameters, passes them to the
 * parts, sets what is visible and finally calls UpdateHeight(). That last step reads the stored
 * show mode and the current heights of the parts, so it has to follow any change to them. The
 * small setters for dot and line keep the stored parameters in step, whereas SetContent() changes
 * the label alone.
 */
#include <YvGui/navigation/timeline/YvSingleTimeline.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/tags/YvTag.h>

namespace YVGUI {

namespace {

constexpr QSize kFormSize(405, 116);
constexpr int kWidth = 300;
constexpr int kColumnSpacing = 8;
constexpr int kSpacing = 4;
constexpr int kBottomGap = 20;
constexpr int kDotSize = 10;
constexpr QMargins kDotMargins(5, 5, 5, 5);
constexpr int kLineWidth = 2;
constexpr int kTitleFontPoints = 9;
constexpr int kTextHeight = 20;
constexpr int kTimeHeight = 16;
constexpr int kTagHeight = 24;
constexpr int kContentLineWidth = 268;
constexpr int kContentLines = 2;
constexpr int kBlueTagType = 1;

// The values are those of SingleTimelineParam::iShowMode, and the range check in
// SetSingleTimelineInfo() relies on the first and last staying at the ends.
enum ShowMode { ContentAndTag, ContentOnly, TagOnly, TitleOnly };

bool HasContent(int mode)
{
    return mode == ContentAndTag || mode == ContentOnly;
}

bool HasTag(int mode)
{
    return mode == ContentAndTag || mode == TagOnly;
}

} // namespace

class YvSingleTimelinePrivate
{
public:
    explicit YvSingleTimelinePrivate(QWidget* owner);

    QLabel* const m_dot;
    QLabel* const m_line;
    QLabel* const m_title;
    QLabel* const m_time;
    QLabel* const m_content;
    YvTag* const m_tag;
    SingleTimelineParam m_param;

private:
    QLayout* MakeDotColumn() const;
    QLayout* MakeTextColumn() const;
};

YvSingleTimelinePrivate::YvSingleTimelinePrivate(QWidget* owner)
    : m_dot(MakeNamed<QLabel>("labCircle", owner))
    , m_line(MakeNamed<QLabel>("labLine", owner))
    , m_title(MakePlainLabel("labTitle", owner))
    , m_time(MakePlainLabel("labTime", owner))
    , m_content(MakePlainLabel("labContentInfo", owner))
    , m_tag(MakeNamed<YvTag>("labTag", owner))
{
    QHBoxLayout* row = MakeRow("horizontalLayout_4", owner, kColumnSpacing);
    row->addLayout(MakeDotColumn());
    row->addLayout(MakeTextColumn(), 1);
}

QLayout* YvSingleTimelinePrivate::MakeDotColumn() const
{
    m_dot->setFixedSize(kDotSize, kDotSize);
    QHBoxLayout* dotRow = MakeRow("horizontalLayout", nullptr, 0, kDotMargins);
    dotRow->addWidget(m_dot);

    m_line->setFixedWidth(kLineWidth);
    // The dot would slide to the middle of an entry whose hidden line took no room.
    QSizePolicy linePolicy = m_line->sizePolicy();
    linePolicy.setRetainSizeWhenHidden(true);
    m_line->setSizePolicy(linePolicy);
    QHBoxLayout* lineRow = MakeRow("horizontalLayout_2");
    lineRow->addWidget(m_line);

    QVBoxLayout* column = MakeColumn("verLayoutLeft", nullptr, kSpacing);
    column->addLayout(dotRow);
    // The stretch gives the line all the height that the dot leaves, so it runs down to the end of
    // the entry.
    column->addLayout(lineRow, 1);
    return column;
}

QLayout* YvSingleTimelinePrivate::MakeTextColumn() const
{
    QFont titleFont;
    titleFont.setPointSize(kTitleFontPoints);
    m_title->setFont(titleFont);
    m_title->setFixedHeight(kTextHeight);
    m_time->setFixedHeight(kTimeHeight);
    m_content->setMinimumHeight(kTextHeight);
    m_content->setMaximumHeight(kContentLines * kTextHeight);
    m_content->setWordWrap(true);
    m_tag->setFixedHeight(kTagHeight);

    QHBoxLayout* tagRow = MakeRow("horizontalLayout_3");
    tagRow->addWidget(m_tag);
    tagRow->addItem(HorizontalSpacer(40, 20));

    QVBoxLayout* column = MakeColumn("verLayoutRight", nullptr, kSpacing);
    column->addWidget(m_title);
    column->addWidget(m_time);
    column->addWidget(m_content);
    column->addLayout(tagRow);
    column->addItem(VerticalSpacer(20, 16));
    return column;
}

YvSingleTimeline::YvSingleTimeline(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvSingleTimelinePrivate>(this))
{
    SetUpForm(this, "YvSingleTimeline", kFormSize);
    setFixedWidth(kWidth);
}

YvSingleTimeline::~YvSingleTimeline() = default;

void YvSingleTimeline::SetSingleTimelineInfo(SingleTimelineParam param)
{
    // Stored first, since UpdateHeight() takes the show mode from here and not from the argument.
    m_d->m_param = param;
    SetSingleTimeTipType(param.iTipType);
    SetSingleTimeEndMode(param.bEndMode);

    m_d->m_title->setText(param.strTitle);
    m_d->m_time->setText(param.strTime);
    SetContent(param.strContentInfo);
    m_d->m_tag->setText(param.strTag);
    m_d->m_tag->SetLabelType(param.iTagType == kBlueTagType ? YvTag::Blue : YvTag::Normal);
    m_d->m_tag->adjustSize();

    // A mode outside 0 to 3 leaves content and tag as visible or hidden as they were.
    if (param.iShowMode >= ContentAndTag && param.iShowMode <= TitleOnly) {
        m_d->m_content->setVisible(HasContent(param.iShowMode));
        m_d->m_tag->setVisible(HasTag(param.iShowMode));
    }
    UpdateHeight();
}

void YvSingleTimeline::GetSingleTimelineInfo(SingleTimelineParam& param) const
{
    // Includes later changes by SetSingleTimeTipType() and SetSingleTimeEndMode(), but not a text
    // given to SetContent().
    param = m_d->m_param;
}

void YvSingleTimeline::SetSingleTimeTipType(int type)
{
    m_d->m_param.iTipType = type;
    SetStyleProperty(m_d->m_dot, "type", type == 0 ? "Select" : "Normal");
}

void YvSingleTimeline::SetSingleTimeEndMode(bool end)
{
    m_d->m_param.bEndMode = end;
    m_d->m_line->setVisible(!end);
}

void YvSingleTimeline::SetContent(const QString& text)
{
    QLabel* content = m_d->m_content;
    // The style sheet may set the font only when the label is polished. Measured earlier, the text
    // could be judged by the wrong font.
    content->ensurePolished();
    const QFontMetrics metrics = content->fontMetrics();
    const bool oneLine = metrics.horizontalAdvance(text) <= kContentLineWidth;
    // Two lines offer 2 * 268 = 536 pixels. A text 200 wide stays on one line, one 500 wide wraps
    // uncut, and one 600 wide is elided to 536.
    content->setText(oneLine ? text : metrics.elidedText(text, Qt::ElideRight, kContentLines * kContentLineWidth));
    // This replaces the minimum and maximum from MakeTextColumn(), and takes effect at once, so
    // UpdateHeight() can read height() without waiting for the layout.
    content->setFixedHeight(oneLine ? kTextHeight : kContentLines * kTextHeight);
    content->setToolTip(PlainToolTip(text));
}

void YvSingleTimeline::UpdateHeight()
{
    // isHidden() tells whether the part itself was hidden. isVisible() would also be false while
    // the timeline is not on screen yet, and the entry would come out too low.
    const auto room = [](const QWidget* part) { return kSpacing + (part->isHidden() ? 0 : part->height()); };
    const int mode = m_d->m_param.iShowMode;
    // With a two-line content and a tag: 20 + 4 + 16, then 4 + 40 and 4 + 24, then 20 below, 132
    // in all. With title and time only it is 60.
    setFixedHeight(m_d->m_title->height() + kSpacing + m_d->m_time->height()
                   + (HasContent(mode) ? room(m_d->m_content) : 0) + (HasTag(mode) ? room(m_d->m_tag) : 0)
                   + kBottomGap);
}

// KeyedRows reads the key through this. The reference is into the stored parameters, so it lasts
// no longer than the entry.
const QString& YvSingleTimeline::Key() const
{
    return m_d->m_param.strId;
}

} // namespace YVGUI

#include "moc_YvSingleTimeline.cpp"
