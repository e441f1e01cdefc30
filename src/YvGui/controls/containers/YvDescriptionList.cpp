/*
 * Builds six pages from the table kPages and puts them into a stacked widget. The type is the
 * index into the table, the stack and the vector of pages alike, so the three must keep the order
 * of the enum. SetDescriptionListType() picks a page, and SetTitleAndContent() writes to the page
 * picked at that moment. Each page gets its widgets first and its layout second, from a vertical
 * or a horizontal function that both leave the value's part to AddValue().
 */
#include <YvGui/controls/containers/YvDescriptionList.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/controls/tags/YvTag.h>
#include <YvGui/controls/tips/YvTitleLabel.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QStackedWidget>

#include <vector>

namespace YVGUI {

namespace {

constexpr QSize kDesignSize(262, 92);
// QBoxLayout takes -1 to mean the spacing of the widget style.
constexpr int kStyleSpacing = -1;
constexpr int kTitleGap = 4;
constexpr int kIconGap = 8;
constexpr int kIconSize = 20;

enum class Value { Text, Tag, IconAndText };

/// A page's shape and its object names. Null where the page has no such thing.
struct PageForm
{
    Qt::Orientation orientation;
    Value value;
    const char* page;
    // Null where the inner layout sits directly on the page.
    const char* outerLayout;
    const char* layout;
    const char* title;
    const char* valueLayout;
    // MakeValueLayout() adds an icon if this name is set; it does not ask for the value kind.
    const char* icon;
    const char* content;
};

/// By DescriptionListType_e.
constexpr PageForm kPages[] = {
    {Qt::Vertical, Value::Text, "pageVerTextDescriptionList", "verticalLayout_3", "verticalLayout_2", "labVerTitleText",
     nullptr, nullptr, "labVerContentText"},
    {Qt::Vertical, Value::Tag, "pageVerTagDescriptionList", "verticalLayout_5", "verticalLayout", "labVerTitleTextTag",
     "horizontalLayout_2", nullptr, "labVerContentTextTag"},
    {Qt::Vertical, Value::IconAndText, "pageVerTipDescriptionList", "verticalLayout_7", "verticalLayout_6",
     "labVerTitleTextTip", "horizontalLayout", "labVerContentTextTipIcon", "labVerContentTextTip"},
    {Qt::Horizontal, Value::Text, "pageHorTextDescriptionList", nullptr, "horizontalLayout_3", "labHorTitleText",
     nullptr, nullptr, "labHorContentText"},
    {Qt::Horizontal, Value::Tag, "pageHorTagDescriptionList", nullptr, "horizontalLayout_4", "labHorTitleTextTag",
     "verticalLayout_4", nullptr, "labHorContentTextTag"},
    {Qt::Horizontal, Value::IconAndText, "pageHorTipDescriptionList", "horizontalLayout_7", "horizontalLayout_6",
     "labHorTitleTextTip", "horizontalLayout_5", "labHorContentTextTipIcon", "labHorContentTextTip"},
};

// Owns nothing: title and content are children of the page widget, which belongs to the stack once
// it is added there.
struct Page
{
    QWidget* widget;
    YvTitleLabel* title;
    // A YvTag on the two tag pages, otherwise a plain label.
    QLabel* content;
};

/// The layout that holds \a content with its icon or spacers; null for a plain text.
QBoxLayout* MakeValueLayout(const PageForm& form, QLabel* content)
{
    if (form.value == Value::Text)
        return nullptr;

    // Beside a title the tag needs its spacers above and below, hence a column. Under a title it
    // needs one to its right, which the row further down provides.
    if (form.value == Value::Tag && form.orientation == Qt::Horizontal) {
        QVBoxLayout* column = MakeColumn(form.valueLayout, nullptr, kStyleSpacing);
        column->addItem(VerticalSpacer(20, 18));
        column->addWidget(content);
        column->addItem(VerticalSpacer(20, 18));
        return column;
    }

    QHBoxLayout* row = MakeRow(form.valueLayout, nullptr, form.icon ? kIconGap : kStyleSpacing);
    if (form.icon) {
        auto* icon = MakeNamed<QLabel>(form.icon, content->parentWidget());
        icon->setFixedSize(kIconSize, kIconSize);
        row->addWidget(icon);
    }
    row->addWidget(content);
    if (form.value == Value::Tag)
        row->addItem(HorizontalSpacer(40, 20));
    return row;
}

// The stretch goes to whichever is added, the value's own layout or the bare label, so callers
// need not know which it is.
void AddValue(QBoxLayout* box, const PageForm& form, QLabel* content, int stretch)
{
    if (QBoxLayout* layout = MakeValueLayout(form, content))
        box->addLayout(layout, stretch);
    else
        box->addWidget(content, stretch);
}

void LayOutVertically(const PageForm& form, const Page& page)
{
    QVBoxLayout* column = MakeColumn(form.layout, nullptr, kTitleGap);
    MakeColumn(form.outerLayout, page.widget)->addLayout(column);
    // This spacer and its twin at the end keep title and value together in the middle of a page
    // that is taller than they are.
    column->addItem(VerticalSpacer(20, 40));
    column->addWidget(page.title);
    AddValue(column, form, page.content, 0);
    column->addItem(VerticalSpacer(20, 40));
}

void LayOutHorizontally(const PageForm& form, const Page& page)
{
    // A widget can have only one top-level layout. The row takes that place if there is no outer
    // layout; otherwise it starts without a parent and is nested.
    QHBoxLayout* row = MakeRow(form.layout, form.outerLayout ? nullptr : page.widget, kStyleSpacing);
    if (form.outerLayout)
        MakeRow(form.outerLayout, page.widget)->addLayout(row);

    const bool isTag = form.value == Value::Tag;
    // Keeps the title on the left of a tag even where the surrounding layout direction is right to
    // left.
    if (isTag)
        page.widget->setLayoutDirection(Qt::LeftToRight);
    row->addWidget(page.title, 1);
    // Title, value and trailing spacer have stretch 1, 1 and 1. A tag gets 0, so title and spacer
    // share the width it leaves.
    AddValue(row, form, page.content, isTag ? 0 : 1);
    row->addItem(HorizontalSpacer(isTag ? 224 : 40, 20));
    // addItem() takes no stretch, so it is set afterwards on the last item.
    row->setStretch(row->count() - 1, 1);
}

Page MakePage(const PageForm& form)
{
    auto* widget = MakeNamed<QWidget>(form.page);
    const Page page{widget, MakeNamed<YvTitleLabel>(form.title, widget),
                    form.value == Value::Tag ? MakeNamed<YvTag>(form.content, widget)
                                             : MakePlainLabel(form.content, widget)};
    if (form.orientation == Qt::Vertical)
        LayOutVertically(form, page);
    else
        LayOutHorizontally(form, page);
    return page;
}

} // namespace

class YvDescriptionListPrivate
{
public:
    // With six pages, types 0 to 5 have one and any other gives null. The vector is filled in the
    // constructor only, so the pointer stays valid.
    const Page* CurrentPage() const { return m_type >= 0 && m_type < m_stack->count() ? &m_pages[m_type] : nullptr; }

    QStackedWidget* m_stack = nullptr;
    std::vector<Page> m_pages;
    // Stored even if unknown, so that later texts are dropped instead of landing on the page still
    // shown.
    int m_type = YvDescriptionList::VerText;
};

YvDescriptionList::YvDescriptionList(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvDescriptionListPrivate>())
{
    SetUpForm(this, QStringLiteral("YvDescriptionList"), kDesignSize, tr("DescriptionList"));
    m_d->m_stack = MakeNamed<QStackedWidget>("stackedWidget", this);
    MakeRow("horizontalLayout_8", this)->addWidget(m_d->m_stack);
    // Each page enters the vector and the stack in the same step, which keeps their indices equal.
    for (const PageForm& form : kPages)
        m_d->m_stack->addWidget(m_d->m_pages.emplace_back(MakePage(form)).widget);
}

YvDescriptionList::~YvDescriptionList() = default;

void YvDescriptionList::SetDescriptionListType(DescriptionListType_e type)
{
    m_d->m_type = type;
    if (const Page* page = m_d->CurrentPage())
        m_d->m_stack->setCurrentWidget(page->widget);
}

void YvDescriptionList::SetTitleAndContent(QString title, bool showInfo, QString infoTip, QString content)
{
    const Page* page = m_d->CurrentPage();
    if (!page)
        return;

    page->title->setText(title);
    page->title->SetInfoIconVisible(showInfo);
    if (showInfo)
        page->title->SetInfoTip(infoTip);

    page->content->setText(content);
    // The tag type follows the style in force at this call; this class chooses again only when the
    // texts are next set.
    if (auto* tag = qobject_cast<YvTag*>(page->content)) {
        const bool whiteBlue = YvStyleConfigMgr::Instance().GetStyleType() == GuiStyleWhiteBlue;
        tag->SetLabelType(whiteBlue ? YvTag::Blue : YvTag::Yellow);
        // Comes after setText(), because the size depends on the text.
        tag->adjustSize();
    }
}

} // namespace YVGUI

#include "moc_YvDescriptionList.cpp"
