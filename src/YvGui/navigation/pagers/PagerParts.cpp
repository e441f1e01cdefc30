/*
 * Makes the pieces that the pagers have in common: the page edit, the arrow icons, a label as wide
 * as its text, and the frame of the small pagers. A SmallPagerFrame is used in steps: its
 * constructor lays out the arrows, MakeTexts() arranges the page and the count, the pager inserts
 * these between the arrows, and Show() updates them.
 */
#include <YvGui/navigation/pagers/PagerParts_p.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/controls/edits/YvLineEdit.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QLabel>

namespace YVGUI {

namespace {

constexpr int kArrowSpacing = 12;
constexpr int kTextSpacing = 8;
constexpr int kFallbackFontPixels = 14;

} // namespace

YvLineEdit* MakePageEdit(const char* objectName, int width, QWidget* parent)
{
    auto* edit = MakeNamed<YvLineEdit>(objectName, parent);
    edit->setFixedSize(width, kPagerControlSize);
    edit->setClearBtnVisible(false);
    edit->setPlaceholderText({});
    return edit;
}

bool SetArrowIcons(YvPushButton* previous, YvPushButton* next)
{
    if (YvStyleConfigMgr::Instance().GetStyleType() != GuiStyleWhiteBlue)
        return false;

    previous->SetBackgroundImage(":/Style/public/20_general_triangulararrow_left_n.svg");
    next->SetBackgroundImage(":/Style/public/20_general_triangulararrow_right_h.svg");
    return true;
}

void FitLabel(QLabel* label)
{
    // The font is a copy that serves only for measuring. Its pixel size is -1 if it was set in
    // points, and then 14 pixels are assumed.
    QFont font = label->font();
    if (font.pixelSize() < 0)
        font.setPixelSize(kFallbackFontPixels);
    label->setFixedWidth(QFontMetrics(font).horizontalAdvance(label->text()));
}

// The initializers after the first use content, so content has to stay the first of these members.
SmallPagerFrame::SmallPagerFrame(QWidget* pager)
    : content(MakeNamed<QWidget>("wgtPageCtrlContent", pager))
    , row(MakeRow("horizontalLayout_3", content, kArrowSpacing))
    , previous(MakePagerButton<YvGhostButton>("btnYvPre", content))
    , next(MakePagerButton<YvGhostButton>("btnYvNext", content))
    , slash(MakePlainLabel("label", content))
    , total(MakePlainLabel("leTotalNum", content))
{
    MakeRow("horizontalLayout_2", pager)->addWidget(content);
    row->addWidget(previous);
    row->addWidget(next);
    slash->setText(QStringLiteral("/"));
    if (SetArrowIcons(previous, next)) {
        previous->SetSubStyle();
        next->SetSubStyle();
    }
}

// Without an owner the row has no parent, and the caller has to add it to a layout.
QHBoxLayout* SmallPagerFrame::MakeTexts(QWidget* currentPage, QWidget* owner) const
{
    QHBoxLayout* texts = MakeRow("horizontalLayout", owner, kTextSpacing);
    texts->addWidget(currentPage);
    texts->addWidget(slash);
    texts->addWidget(total);
    return texts;
}

void SmallPagerFrame::Show(int page, int pageCount) const
{
    // On page 1 of 1 both arrows are disabled.
    previous->setEnabled(page > 1);
    next->setEnabled(page < pageCount);
    total->setText(QString::number(pageCount));
    // The width is fixed, so it has to be set again with each new text.
    FitLabel(total);
}

} // namespace YVGUI
