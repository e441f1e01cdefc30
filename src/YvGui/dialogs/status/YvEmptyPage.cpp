/*
 * Builds a page of picture, title, text and button, and lets its owner adjust the parts through
 * setters. A private class creates the widgets once, in a centred column; the setters then show,
 * hide, size or fill them, and SetTextDirection() alone moves one to another layout. The gaps are
 * empty labels of a fixed size, so they can be resized and hidden like the other parts. The
 * direction is shared state: the setters for the gaps around the text block read it to choose the
 * label to size.
 */
#include <YvGui/dialogs/status/YvEmptyPage.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/buttons/YvPushButton.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QLabel>

namespace YVGUI {

namespace {

constexpr QSize kFormSize(753, 494);
constexpr QSize kButtonSize(256, 32);
constexpr int kImageGap = 10;
constexpr int kButtonGap = 24;
constexpr int kTitleHeight = 30;

struct Picture
{
    const char* large;
    const char* small; ///< Null if the large one serves every mode.
};

/// By EmptyTypeEnum.
constexpr Picture kPictures[] = {
    {":/Style/public/160_empty_data_v2.svg", nullptr},
    {":/Style/public/160_empty_data.svg", ":/Style/public/80_empty_data.svg"},
    {":/Style/public/160_empty_picture.svg", nullptr},
    {":/Style/public/160_empty_face.svg", nullptr},
    {":/Style/public/160_empty_nonmotorvehicle.svg", nullptr},
    {":/Style/public/160_empty_motorvehicle.svg", nullptr},
    {":/Style/public/160_empty_body.svg", nullptr},
    {":/Style/public/160_empty_audio.svg", nullptr},
    {":/Style/public/160_empty_map.svg", nullptr},
    {":/Style/public/160_empty_video.svg", nullptr},
    {":/Style/public/160_empty_data_v2.svg", ":/Style/public/80_empty_data_v2.svg"},
};

/// Null if there is no picture for the pair.
const char* PicturePath(EmptyTypeEnum type, EmptyModeEnum mode)
{
    // The type is the index into kPictures, so the table must keep the order of the enum. With its
    // 11 entries, 0 to 10 are valid; -1 or 11 gives null, and the caller then leaves the picture
    // as it is.
    if (type < 0 || type >= int(std::size(kPictures)))
        return nullptr;
    const Picture& picture = kPictures[type];
    // EmptyFace has no small picture, so SmallMode still gets its large one; EmptyData in
    // SmallMode goes on to the 80 pixel file.
    if (!picture.small || mode == LargeMode)
        return picture.large;
    return mode == RightTextMode || mode == SmallMode ? picture.small : nullptr;
}

} // namespace

// Holds the widgets that the page's setters work on. The pointers do not own them: the widgets are
// created beneath the page, and this class deletes none.
class YvEmptyPagePrivate
{
public:
    explicit YvEmptyPagePrivate(QWidget* page);

    QWidget* m_body = nullptr;
    QVBoxLayout* m_mainColumn = nullptr;
    QHBoxLayout* m_imageRow = nullptr;
    QLabel* m_horizontalGap = nullptr;
    QLabel* m_image = nullptr;
    QLabel* m_rightText = nullptr;
    QLabel* m_verticalGap = nullptr;
    QWidget* m_textBlock = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_text = nullptr;
    QLabel* m_buttonGap = nullptr;
    QWidget* m_buttonBlock = nullptr;
    YvPushButton* m_button = nullptr;
    textDirectionEnum m_direction = TextVertical;

private:
    void AddImageRow();
    void AddTextBlock();
    void AddButtonBlock();
};

YvEmptyPagePrivate::YvEmptyPagePrivate(QWidget* page)
    : m_body(MakeNamed<QWidget>("widgetEmpty", page))
    , m_mainColumn(MakeColumn("mainVerticalLayout"))
{
    MakeColumn("verticalLayout_2", page)->addWidget(m_body);

    QHBoxLayout* middle = MakeRow("horizontalLayout_2", nullptr, 20);
    middle->addLayout(m_mainColumn);

    QVBoxLayout* column = MakeColumn("verticalLayout", m_body);
    // The two hints add up to 642 pixels, more than the 494 of the form's initial height.
    column->addItem(VerticalSpacer(17, 321));
    column->addLayout(middle);
    column->addItem(VerticalSpacer(20, 321));
    // The spacers' large hints must not squeeze the content of a page lower than their sum.
    column->setStretch(0, 1);
    // Stretch goes by position in the column: 0 and 2 are the spacers, 1 is the content. An item
    // added before them would shift these indexes.
    column->setStretch(2, 1);

    // Each call appends to the main column, so the order of the calls is the order from top to
    // bottom.
    AddImageRow();
    AddTextBlock();
    AddButtonBlock();
}

void YvEmptyPagePrivate::AddImageRow()
{
    m_horizontalGap = MakeNamed<QLabel>("horizonLineLabel", m_body);
    m_image = MakeNamed<QLabel>("imageLab", m_body);
    m_image->setAlignment(Qt::AlignCenter);
    m_rightText = MakePlainLabel("rightTextLab", m_body);

    // Kept as a member because SetTextDirection() later appends the text block here and
    // SetSpaceImgToContractText() changes the spacing.
    m_imageRow = MakeRow("textLayout");
    m_imageRow->addWidget(m_horizontalGap);
    m_imageRow->addWidget(m_image);
    m_imageRow->addWidget(m_rightText);

    QHBoxLayout* centred = MakeRow("textHorizontalLayout");
    centred->addItem(HorizontalSpacer(40, 20));
    centred->addLayout(m_imageRow);
    centred->addItem(HorizontalSpacer(40, 20));
    m_mainColumn->addLayout(centred);
}

void YvEmptyPagePrivate::AddTextBlock()
{
    m_verticalGap = MakeNamed<QLabel>("textVerticalLab", m_body);
    m_textBlock = MakeNamed<QWidget>("widgetTextLab", m_body);
    auto* texts = MakeNamed<QWidget>("pWidgetText", m_textBlock);

    m_title = MakePlainLabel("pLbBoldTitle", texts);
    m_title->setMinimumHeight(kTitleHeight);
    m_title->setAlignment(Qt::AlignCenter);
    // Hidden until SetBoldTitle() gets a text; an empty title would still take its minimum height
    // of 30 pixels from the block.
    m_title->hide();
    m_text = MakePlainLabel("textLab", texts);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);

    QVBoxLayout* column = MakeColumn("verticalLayout_3", texts);
    column->addWidget(m_title);
    column->addWidget(m_text);

    QHBoxLayout* row = MakeRow("horizontalLayout_4", m_textBlock);
    row->addItem(HorizontalSpacer(1, 20, QSizePolicy::Minimum));
    row->addWidget(texts, 1);
    row->addItem(HorizontalSpacer(1, 20, QSizePolicy::Minimum));

    m_mainColumn->addWidget(m_verticalGap);
    m_mainColumn->addWidget(m_textBlock);
}

void YvEmptyPagePrivate::AddButtonBlock()
{
    m_buttonGap = MakeNamed<QLabel>("BtnSpaceLab", m_body);
    m_buttonBlock = MakeNamed<QWidget>("widgetBtn", m_body);
    m_button = MakeNamed<YvPushButton>("operateBtn", m_buttonBlock);

    QHBoxLayout* centred = MakeRow("horizontalLayout");
    centred->addItem(HorizontalSpacer(40, 0));
    centred->addWidget(m_button);
    centred->addItem(HorizontalSpacer(40, 20));
    MakeRow("horizontalLayout_3", m_buttonBlock)->addLayout(centred);

    m_mainColumn->addWidget(m_buttonGap);
    m_mainColumn->addWidget(m_buttonBlock);
}

YvEmptyPage::YvEmptyPage(QWidget* parent, EmptyTypeEnum type, EmptyModeEnum mode)
    : QWidget(parent)
    , m_d(std::make_unique<YvEmptyPagePrivate>(this))
{
    SetUpForm(this, QStringLiteral("YvEmptyPage"), kFormSize);
    connect(m_d->m_button, &QPushButton::clicked, this, &YvEmptyPage::SignalBtnClicked);

    // The mode may hide the button's block and gap. The calls after it only set sizes and a style
    // property, so what the mode hid stays hidden.
    SetImgLabPixmapAndDisplayMode(type, mode);
    SetSpaceImgToText(kImageGap);
    SetSpaceTextToBtn(kButtonGap);
    SetBtnSize(kButtonSize);
    SetDisplayBorder(true);
}

// Defined here because unique_ptr can delete YvEmptyPagePrivate only where that class is complete;
// the header merely declares it.
YvEmptyPage::~YvEmptyPage() = default;

void YvEmptyPage::SetImgLabPixmapAndDisplayMode(EmptyTypeEnum type, EmptyModeEnum mode)
{
    SetEmptyPageMode(mode);
    if (const char* path = PicturePath(type, mode))
        SetImgLabPixmap(QLatin1String(path));
}

void YvEmptyPage::SetEmptyPageMode(EmptyModeEnum mode)
{
    if (mode != RightTextMode && mode != LargeMode && mode != SmallMode)
        return;

    m_d->m_rightText->setVisible(mode == RightTextMode);
    if (mode == LargeMode)
        return;

    // LargeMode has returned above without showing anything again. SmallMode below shows the text
    // label, but not the block around it, so a block hidden by RightTextMode keeps the label out
    // of sight.
    m_d->m_buttonBlock->hide();
    m_d->m_buttonGap->hide();
    if (mode == RightTextMode)
        m_d->m_textBlock->hide();
    else
        m_d->m_text->show();
}

void YvEmptyPage::SetImgLabPixmap(const QString& path)
{
    m_d->m_image->resize(LogicalSize(SkinPixmap(path, ScreenRatioOf(*m_d->m_image))));
    ShowSkinPixmap(m_d->m_image, path);
}

void YvEmptyPage::SetBoldTitle(const QString& title)
{
    m_d->m_title->setText(title);
    m_d->m_title->setVisible(!title.isEmpty());
}

void YvEmptyPage::SetLabShowText(const QString& text)
{
    m_d->m_text->setText(text);
}

void YvEmptyPage::SetRightLabShowText(const QString& text)
{
    m_d->m_rightText->setText(text);
}

void YvEmptyPage::SetTextLabSize(const QSize& size)
{
    m_d->m_text->setFixedSize(size);
    m_d->m_textBlock->setFixedHeight(size.height());
}

void YvEmptyPage::SetTextDirection(textDirectionEnum direction)
{
    // The new direction is stored before anything else, because SetSpaceImgToText() below chooses
    // its gap by it. Setting TextVertical stops here: it changes which gap later calls size, but
    // moves no widget.
    if (std::exchange(m_d->m_direction, direction) == direction || direction != TextHorizontal)
        return;

    // A widget can stand in only one layout, so it leaves the column before it joins the row. Both
    // layouts lie within m_body, so its parent stays the same.
    m_d->m_mainColumn->removeWidget(m_d->m_textBlock);
    m_d->m_imageRow->addWidget(m_d->m_textBlock);
    // Carries the present gap over to the other direction: a vertical gap of 1 x 10 becomes 0 x 0,
    // and the horizontal one becomes 10 x 1.
    SetSpaceImgToText(m_d->m_verticalGap->height());
    m_d->m_text->setWordWrap(false);
    m_d->m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void YvEmptyPage::SetBtnShowText(const QString& text)
{
    // An empty text only hides the button, which keeps its former text and tool tip.
    SetShowBtn(!text.isEmpty());
    if (!text.isEmpty()) {
        // Qt takes a single ampersand in a button's text as the mark of a shortcut key, so "A&B"
        // must be passed as "A&&B" to appear as written.
        m_d->m_button->setText(DoubleAmpersands(text));
        m_d->m_button->setToolTip(PlainToolTip(text));
    }
}

void YvEmptyPage::SetShowBtn(bool show)
{
    m_d->m_buttonBlock->setVisible(show);
    if (!show)
        m_d->m_buttonGap->setFixedSize(0, 0);
}

void YvEmptyPage::SetBtnEnable(bool enable)
{
    m_d->m_button->setEnabled(enable);
}

void YvEmptyPage::SetBtnSize(const QSize& size)
{
    m_d->m_button->setFixedSize(size);
}

void YvEmptyPage::SetDisplayBorder(bool display)
{
    SetStyleProperty(m_d->m_body, "DisplayBorder", display ? "Yes" : "No");
}

void YvEmptyPage::SetSpaceImgToText(int space)
{
    const bool vertical = m_d->m_direction == TextVertical;
    // One of the two gaps has a size at a time; the other shrinks to nothing, so a change of
    // direction leaves no old gap behind.
    m_d->m_verticalGap->setFixedSize(vertical ? QSize(1, space) : QSize(0, 0));
    m_d->m_horizontalGap->setFixedSize(vertical ? QSize(0, 0) : QSize(space, 1));
}

void YvEmptyPage::SetSpaceTextToBtn(int space)
{
    // With the text block gone from the column, the picture row is followed by the button's part,
    // and only the button's own gap should separate them.
    if (m_d->m_direction == TextHorizontal)
        m_d->m_verticalGap->setFixedSize(0, 0);
    m_d->m_buttonGap->setFixedSize(1, space);
}

void YvEmptyPage::SetSpaceImgToContractText(int space)
{
    // Spacing applies between all visible neighbours in the row, so it also separates the text
    // block from the picture once SetTextDirection() has put it there.
    m_d->m_imageRow->setSpacing(space);
}

} // namespace YVGUI

#include "moc_YvEmptyPage.cpp"
