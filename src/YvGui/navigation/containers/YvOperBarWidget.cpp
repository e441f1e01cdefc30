/*
 * Keeps one record per button and splits the records at a single point: those before it stand in
 * the row, the others in the menu of "More". AdjustButtonSize() finds that point from the measured
 * widths and the width of the bar. It runs when a button is added, shown or hidden and on several
 * events of the bar, and touches the layout only if the outcome has changed. A click on a button
 * and a choice in the menu both end in SignalBtnClicked() with the button's name.
 */
#include <YvGui/navigation/containers/YvOperBarWidget.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/buttons/YvGifButton.h>
#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/theme/ItemPixmapValue.h>

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <optional>
#include <vector>

namespace YVGUI {

namespace {

constexpr QSize kFormSize(502, 49);
constexpr int kMainButtonType = 1;
constexpr int kButtonSpacing = 12;
constexpr int kButtonPadding = 22;
/// What is set aside after each button; more than the spacing, so the row never gets tight.
constexpr int kButtonAllowance = 20;
constexpr int kMoreHeight = 32;
constexpr int kMorePadding = 57;
constexpr int kMoreBoxPadding = 97;
constexpr QMargins kMoreMargins(12, 0, 20, 0);

/// The width of each button; none for one that takes no room.
using ButtonWidths = std::vector<std::optional<int>>;

/// For each button, the least width of a bar that has it in its row. All but the last button must
/// leave \a moreWidth free. The values never fall, since a button leaves the row with all behind it.
std::vector<int> BarWidthsNeeded(const ButtonWidths& widths, int moreWidth)
{
    // Widths of 80, 100 and 60 with 130 for "More" give 210, 330 and 330. The last button alone
    // would need just 280, but it cannot be in the row before the second one is.
    std::vector<int> needed;
    int used = 0;
    int least = 0;
    for (const std::optional<int>& width : widths) {
        if (width) {
            const bool isLast = needed.size() + 1 == widths.size();
            least = std::max(least, used + *width + (isLast ? 0 : moreWidth));
            used += *width + kButtonAllowance;
        }
        // A button without a width repeats the value before it. It thus never holds up the row,
        // and positions still match those of the records.
        needed.push_back(least);
    }
    return needed;
}

int TextWidth(const QPushButton* button)
{
    // A font from the style sheet counts only once the button is polished, which may not have
    // happened before it is first shown.
    button->ensurePolished();
    return ShownTextWidth(button->fontMetrics(), button->text());
}

QString IconPath(const QVariant& image)
{
    return image.value<ItemPixmapValue>().value(ItemPixmapValue::Normal).toString();
}

QPushButton* MakeSkinnedButton(const PushButtonParam& param, QWidget* parent)
{
    const bool main = param.buttonType == kMainButtonType;
    YvPushButton* button = main ? new YvPushButton(parent) : new YvSubPushButton(parent);
    if (!param.hasImage)
        return button;

    button->SetBackgroundImage(IconPath(param.image));
    // A main button has no checked look until it is given a role for it.
    if (param.checkable && main)
        button->SetBackgroundCheckedImage(IconPath(param.checkedImage), BgImageMain);
    else if (param.checkable)
        button->SetBackgroundCheckedImage(IconPath(param.checkedImage));
    return button;
}

} // namespace

class YvOperBarWidgetPrivate
{
    Q_DECLARE_TR_FUNCTIONS(YvOperBarWidget)

public:
    /// A record's position is also the id of its menu entry.
    struct Record
    {
        std::optional<int> Width() const;

        PushButtonParam param;
        // Guarded, because the host can fetch the button and delete it. The record stays, so the
        // ids of later menu entries remain right.
        QPointer<QPushButton> button;
        // What SetButtonVisible() asked for. It stays true for a button that is hidden because it
        // moved to the menu.
        bool visible = true;
    };

    explicit YvOperBarWidgetPrivate(QWidget* owner);

    int IndexOf(const QString& name) const;
    void AdjustButtonSize();
    void AdjustMenu(int first);

    QWidget* const m_owner;
    QHBoxLayout* const m_row;
    QWidget* const m_moreBox;
    YvDropButton* const m_more;
    QVector<Record> m_records;

    // What the last pass found.
    ButtonWidths m_widths;
    // The position of the first record outside the row, or the number of records if all fit.
    int m_firstInMenu = 0;
    // The least width at which every button is in the row, or 0 without buttons.
    int m_fullWidth = 0;
};

std::optional<int> YvOperBarWidgetPrivate::Record::Width() const
{
    if (!button || !visible)
        return std::nullopt;
    // A text 40 wide with the default icon width gives 40 + 28 + 22 = 90.
    return param.fixedSize ? param.size.width() : TextWidth(button) + param.iconWidth + kButtonPadding;
}

YvOperBarWidgetPrivate::YvOperBarWidgetPrivate(QWidget* owner)
    : m_owner(owner)
    , m_row(MakeRow("horizontalContentLayout", nullptr, kButtonSpacing))
    , m_moreBox(MakeNamed<QWidget>("widgetMore", owner))
    , m_more(MakeNamed<YvDropButton>("BtnMore", m_moreBox))
{
    SetUpForm(owner, "YvOperBarWidget", kFormSize, tr("YvOperBarWidget"));
    m_more->setFixedHeight(kMoreHeight);
    m_more->setText(tr("More"));
    m_more->setToolTip(tr("More"));
    m_more->SetDropType(Sub);
    MakeRow("horizontalLayout_2", m_moreBox, 0, kMoreMargins)->addWidget(m_more);
    m_moreBox->hide();

    QHBoxLayout* layout = MakeRow("horizontalLayout_3", owner);
    // The buttons in the row must not keep the bar from getting narrower.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addLayout(m_row);
    layout->addWidget(m_moreBox);
    // Takes up the spare width, so the buttons stay together at the left.
    layout->addItem(HorizontalSpacer(20, 20));
}

int YvOperBarWidgetPrivate::IndexOf(const QString& name) const
{
    const auto found = std::find_if(m_records.begin(), m_records.end(),
                                    [&name](const Record& record) { return record.param.objectName == name; });
    // Callers take -1 to mean that no button has this name.
    return found != m_records.end() ? int(found - m_records.begin()) : -1;
}

/// Measures the buttons, and moves them only if the outcome differs from the last one.
void YvOperBarWidgetPrivate::AdjustButtonSize()
{
    // "More" is measured first, because the width of its box is what the row must leave free. A
    // text 30 wide gives a box of 127.
    const int moreText = TextWidth(m_more);
    m_more->setFixedWidth(moreText + kMorePadding);
    m_moreBox->setFixedWidth(moreText + kMoreBoxPadding);

    ButtonWidths widths;
    for (const Record& record : qAsConst(m_records))
        widths.push_back(record.Width());
    const std::vector<int> needed = BarWidthsNeeded(widths, moreText + kMoreBoxPadding);
    // Counts the leading values that do not exceed the bar's width, which relies on their never
    // falling. With 210, 330 and 330, a bar of 300 keeps one button and a bar of 330 keeps all
    // three.
    const int first = int(std::upper_bound(needed.begin(), needed.end(), m_owner->width()) - needed.begin());
    m_fullWidth = needed.empty() ? 0 : needed.back();
    // The changes below cause layout and paint events, which lead back here. Ending on an
    // unchanged outcome is what stops that cycle.
    if (widths == m_widths && first == m_firstInMenu)
        return;

    m_widths = widths;
    m_firstInMenu = first;
    // This deletes only the layout's items. The buttons live on, and those that fit are added
    // again below.
    while (m_row->count() > 0)
        delete m_row->takeAt(m_row->count() - 1);
    for (int i = 0; i < first; ++i) {
        // A width also proves that the button still exists, as Width() gives none for a deleted
        // one.
        if (widths[i]) {
            m_records.at(i).button->setFixedWidth(*widths[i]);
            m_row->addWidget(m_records.at(i).button);
        }
    }
    AdjustMenu(first);
    m_owner->updateGeometry();
}

void YvOperBarWidgetPrivate::AdjustMenu(int first)
{
    // The menu is not empty when "More" appears. Only a button that takes room can raise the
    // needed width above the bar's, so the record at this position is a visible one.
    m_moreBox->setVisible(first < m_records.size());
    for (int i = 0; i < m_records.size(); ++i) {
        const Record& record = m_records.at(i);
        if (record.button) {
            // Both conditions are split at the same position, so a visible button is either in the
            // row or in the menu, not in both.
            m_more->SetActionItemVisible(i, record.visible && i >= first);
            record.button->setVisible(record.visible && i < first);
        }
    }
}

YvOperBarWidget::YvOperBarWidget(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvOperBarWidgetPrivate>(this))
{
    connect(m_d->m_more, qOverload<int>(&YvDropButton::SignalBtnClicked), this, &YvOperBarWidget::OnMoreMenuBtnClicked);
}

YvOperBarWidget::~YvOperBarWidget() = default;

void YvOperBarWidget::AddButton(const PushButtonParam& param, bool gif)
{
    QPushButton* button = gif ? new YvGifButton(this) : MakeSkinnedButton(param, this);
    button->setObjectName(param.objectName);
    button->setCheckable(param.checkable);
    button->setText(DoubleAmpersands(param.text));
    button->setToolTip(PlainToolTip(param.text));
    if (param.fixedSize)
        button->setFixedSize(param.size);
    // The name is copied, so the signal still reports it if the host later renames the button.
    connect(button, &QPushButton::clicked, this, [this, name = param.objectName] { emit SignalBtnClicked(name); });
    // "More" stands behind the buttons, though it is older.
    if (!m_d->m_records.isEmpty() && m_d->m_records.last().button)
        setTabOrder(m_d->m_records.last().button, button);
    setTabOrder(button, m_d->m_more);

    DropButtonActionInfo entry;
    // The position that the record gets below, so this must be read before the record is appended.
    entry.id = m_d->m_records.size();
    entry.text = param.text;
    // Hidden until the pass at the end decides where the button goes. The added record changes the
    // list of widths, so that pass does not return early.
    entry.visible = false;
    m_d->m_more->AddActionItem(entry);
    m_d->m_records.append({param, button});
    m_d->AdjustButtonSize();
}

QPointer<QPushButton> YvOperBarWidget::GetBtnFromObjectName(const QString& name) const
{
    // For an unknown name the index is -1, and value() then returns a default record, whose button
    // is null.
    return m_d->m_records.value(m_d->IndexOf(name)).button;
}

QRect YvOperBarWidget::GetButtonPoint(const QString& name) const
{
    const QPushButton* button = GetBtnFromObjectName(name);
    if (!button)
        return {};

    // Applies pending layout changes, without which the rectangles could still be those from
    // before the last pass.
    layout()->activate();
    // isHidden() is about the button alone, while isVisible() would also be false for as long as
    // the bar is not shown. The geometry of "More" is relative to its box, so the box's position
    // is added.
    return button->isHidden() ? m_d->m_more->geometry().translated(m_d->m_moreBox->pos()) : button->geometry();
}

void YvOperBarWidget::SetButtonChecked(const QString& name, bool checked)
{
    if (QPushButton* button = GetBtnFromObjectName(name))
        button->setChecked(checked);
}

void YvOperBarWidget::SetButtonEnable(const QString& name, bool enable)
{
    if (QPushButton* button = GetBtnFromObjectName(name)) {
        button->setEnabled(enable);
        m_d->m_more->SetActionItemEnable(m_d->IndexOf(name), enable);
    }
}

void YvOperBarWidget::SetButtonVisible(const QString& name, bool visible)
{
    if (const int index = m_d->IndexOf(name); index >= 0) {
        m_d->m_records[index].visible = visible;
        // The change in room can bring other buttons back from the menu or send them there.
        m_d->AdjustButtonSize();
    }
}

void YvOperBarWidget::SetBtnMoreType(DropButtonType type)
{
    m_d->m_more->SetDropType(type);
}

QSize YvOperBarWidget::sizeHint() const
{
    return QSize(m_d->m_fullWidth, QWidget::sizeHint().height()).expandedTo(minimumSizeHint());
}

QSize YvOperBarWidget::minimumSizeHint() const
{
    // If the whole row is narrower than "More", the row sets the limit: 90 against a box of 127
    // gives 90, while 330 gives 127.
    return {std::min(m_d->m_fullWidth, m_d->m_moreBox->minimumWidth()), QWidget::minimumSizeHint().height()};
}

bool YvOperBarWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    // These two are the only signs that a font has changed, or that the host has changed a button's text.
    case QEvent::LayoutRequest:
    case QEvent::Paint:
        m_d->AdjustButtonSize();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void YvOperBarWidget::OnMoreMenuBtnClicked(int iIndex)
{
    // The index is the id of a menu entry and so the position of its record. Any other value is
    // ignored.
    if (iIndex >= 0 && iIndex < m_d->m_records.size())
        emit SignalBtnClicked(m_d->m_records.at(iIndex).param.objectName);
}

} // namespace YVGUI

#include "moc_YvOperBarWidget.cpp"
