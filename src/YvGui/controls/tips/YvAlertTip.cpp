/*
 * Lays out an alert as a row of icon, text and close column, and can size itself to its text, on
 * one line or wrapped. The sizing happens only inside SetTipContent(), so maximum width and close
 * column have to be settled before that call. The type reaches the style sheet as a property of
 * icon and root. The close button hides the tip but does not delete it.
 */
#include <YvGui/controls/tips/YvAlertTip.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/Fonts_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QLabel>

namespace YVGUI {

namespace {

constexpr int kLineHeight = 32;
constexpr QSize kDesignSize(346, kLineHeight);
constexpr int kWidestInLayout = 620;
constexpr int kIconColumnWidth = 32;
constexpr int kCloseColumnWidth = 28;
constexpr int kIconSize = 20;
constexpr int kCloseButtonSize = 24;
constexpr QMargins kIconMargins(8, 6, 0, 0);
constexpr QMargins kTextMargins(0, 6, 4, 6);
constexpr QMargins kCloseMargins(0, 4, 4, 0);
/// Keeps a text that just fits from wrapping.
constexpr int kLineSlack = 4;

/// Fixes \a item to a square of \a side at the top of its parent.
void PinToTop(QWidget* item, int side, const char* layoutName, const QMargins& margins, int spacerHeight)
{
    item->setFixedSize(side, side);
    QVBoxLayout* layout = MakeColumn(layoutName, item->parentWidget(), 0, margins);
    layout->addWidget(item);
    layout->addItem(VerticalSpacer(20, spacerHeight));
}

void ReleaseWidth(QWidget* widget)
{
    // Undoes an earlier setFixedWidth(), which sets both limits.
    widget->setMinimumWidth(0);
    widget->setMaximumWidth(QWIDGETSIZE_MAX);
}

} // namespace

class YvAlertTipPrivate
{
public:
    QSize FitToText();

    QWidget* m_root = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_text = nullptr;
    QWidget* m_closeColumn = nullptr;
    int m_maxWidth = 720;
};

/// Fixes the inner widths, and returns the size that the tip needs.
QSize YvAlertTipPrivate::FitToText()
{
    ReleaseWidth(m_root);
    ReleaseWidth(m_text);
    // Polishing applies the style sheet's font, which a tip that was not shown yet may still lack.
    m_text->ensurePolished();

    const QString text = m_text->text();
    const QFontMetrics metrics(WithPixelSize(m_text->font(), YvStyleConfigMgr::Instance().GetFontBodySizeM()));
    const int textWidth = metrics.horizontalAdvance(text);
    // With the close column this is 32 + 4 + 28 = 64, without it 36. isHidden() tells whether the
    // column itself was hidden, so it counts even before the tip is on screen.
    const int besideText =
        kIconColumnWidth + kTextMargins.right() + (m_closeColumn->isHidden() ? 0 : kCloseColumnWidth);
    const int limit = qMax(m_maxWidth - besideText, 0);
    // The width was measured as if the text were a single line, so a line break has to be looked
    // for separately.
    if (textWidth <= limit && !text.contains(QLatin1Char('\n'))) {
        // A text 200 wide beside a close column gives 200 + 64 + 4 = 268.
        const int width = textWidth + besideText + kLineSlack;
        m_root->setFixedWidth(width);
        return {width, kLineHeight};
    }

    // With the default maximum of 720 and a close column, the text gets 656 and the tip is 720
    // wide. A label height of 40 then gives 40 + 6 + 6 = 52.
    m_text->setFixedWidth(limit);
    const int height = m_text->heightForWidth(limit) + kTextMargins.top() + kTextMargins.bottom();
    return {limit + besideText, qMax(height, kLineHeight)};
}

YvAlertTip::YvAlertTip(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvAlertTipPrivate>())
{
    SetUpForm(this, QStringLiteral("CAlertTip"), kDesignSize);
    setMinimumHeight(kLineHeight);
    // Holds until SetTipContent() fixes the size, which replaces this limit and the minimum
    // height.
    setMaximumWidth(kWidestInLayout);
    m_d->m_root = MakeNamed<QWidget>("wgtAlertTipRoot", this);
    MakeRow("horizontalLayout", this)->addWidget(m_d->m_root);

    auto* iconColumn = MakeNamed<QWidget>("wgtIcon", m_d->m_root);
    iconColumn->setFixedWidth(kIconColumnWidth);
    m_d->m_icon = MakeNamed<QLabel>("labIcon", iconColumn);
    PinToTop(m_d->m_icon, kIconSize, "verticalLayout", kIconMargins, 3);

    auto* textColumn = MakeNamed<QWidget>("wgtTipContent", m_d->m_root);
    m_d->m_text = MakePlainLabel("labContent", textColumn);
    m_d->m_text->setWordWrap(true);
    MakeColumn("verticalLayout_3", textColumn, 0, kTextMargins)->addWidget(m_d->m_text);

    m_d->m_closeColumn = MakeNamed<QWidget>("wgtClose", m_d->m_root);
    m_d->m_closeColumn->setFixedWidth(kCloseColumnWidth);
    auto* closeButton = MakeNamed<YvGhostButton>("btnClose", m_d->m_closeColumn);
    PinToTop(closeButton, kCloseButtonSize, "verticalLayout_2", kCloseMargins, 1);
    connect(closeButton, &QAbstractButton::clicked, this, &YvAlertTip::OnCloseBtnClicked);

    QHBoxLayout* row = MakeRow("horizontalLayout_2", m_d->m_root);
    row->addWidget(iconColumn);
    row->addWidget(textColumn, 1);
    row->addWidget(m_d->m_closeColumn);
}

YvAlertTip::~YvAlertTip() = default;

void YvAlertTip::SetTipType(const TipType_e& type, bool showClose)
{
    static const QStringList names{"Warn", "Error", "Prompt"};
    // A value outside the list yields an empty name, and icon and root keep their former type.
    if (const QString name = names.value(type); !name.isEmpty()) {
        SetStyleProperty(m_d->m_icon, "type", name);
        SetStyleProperty(m_d->m_root, "type", name);
    }
    if (!showClose)
        m_d->m_closeColumn->hide();
    Repolish(this);
}

void YvAlertTip::SetTipContent(const QString& text, bool autoSize)
{
    m_d->m_text->setText(text);
    if (autoSize)
        setFixedSize(m_d->FitToText());
}

void YvAlertTip::SetTipMaxWidth(int maxWidth)
{
    m_d->m_maxWidth = maxWidth;
}

void YvAlertTip::OnCloseBtnClicked()
{
    // Hidden first, so that receivers of the signal find the tip already gone.
    hide();
    emit SignalCloseBtnClicked();
}

} // namespace YVGUI

#include "moc_YvAlertTip.cpp"
