/*
 * Shows a checkable chip in one of two ways, chosen at each click: without a text but with a
 * picture path it redraws picture and corner mark, otherwise it replaces its style sheet with a
 * background for the new check state. Pictures are passed on as functions that make a pixmap for a
 * given pixel ratio. setChecked() emits no clicked(), so after it a picture tag needs a call of
 * DrawPixmap().
 */
#include <YvGui/controls/tags/YvSelectableTag.h>

#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/controls/tags/TagParts_p.h>
#include <YvGui/theme/SvgRecolor.h>
#include <YvGui/theme/YvPainterHelper.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QLabel>
#include <QStyleOptionButton>

namespace YVGUI {

namespace {

constexpr char kDisabledToken[] = "neutral-fg-disabled";

PixmapForRatio DisabledPixmap(const QString& svg)
{
    // The path is copied into the lambda, which may then outlive the caller's string. The colour
    // is looked up at each run, so it is the skin's current one.
    return [svg](qreal ratio) {
        return PixmapColorChange(YvStyleConfigMgr::Instance().GetColor(kDisabledToken), svg,
                                 YvPainterHelper::m_vecString, ratio);
    };
}

PixmapForRatio OwnPixmap(const QString& path)
{
    return [path](qreal ratio) { return SkinPixmap(path, ratio); };
}

QString BackgroundRule(bool checked, bool pressed)
{
    const auto& theme = YvStyleConfigMgr::Instance();
    QString color;
    if (checked)
        color = theme.GetColorStr(QStringLiteral("brand-bg-2-normal"));
    else if (pressed)
        color = theme.GetColorStr(QStringLiteral("neutral-bg-1-active-2"));

    // A style sheet's type selector writes the :: of a namespace as --. Without a colour the rule
    // asks for full transparency; a colour of #2080ff gives background-color:#2080ff.
    return color.isEmpty() ? QStringLiteral("YVGUI--YvSelectableTag{background-color: rgba(0,0,0,0); }")
                           : QStringLiteral("YVGUI--YvSelectableTag{background-color:%1;}").arg(color);
}

} // namespace

class YvSelectableTagPrivate
{
public:
    explicit YvSelectableTagPrivate(QWidget* owner)
        : m_mark(owner)
    {
    }

    CornerMark m_mark;
    QLabel* m_background = nullptr;
    QString m_imagePath;
    bool m_pressed = false;
};

YvSelectableTag::YvSelectableTag(QWidget* parent)
    : YvSelectableTag(QString(), parent)
{
}

YvSelectableTag::YvSelectableTag(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
    , m_d(std::make_unique<YvSelectableTagPrivate>(this))
{
    setToolTip(PlainToolTip(text));
    setCheckable(true);
    TrackTabFocus(this);
    installEventFilter(this);
    connect(this, &QPushButton::clicked, this, &YvSelectableTag::OnStateChange);

    const QString disabled = YvStyleConfigMgr::Instance().GetColorStr(kDisabledToken);
    // A skin without this colour gets no rule, rather than one with empty values.
    if (!disabled.isEmpty())
        setStyleSheet(
            QStringLiteral("YVGUI--YvSelectableTag:disabled{border: 1px solid %1;color: %2;}").arg(disabled, disabled));
}

YvSelectableTag::~YvSelectableTag() = default;

void YvSelectableTag::SetSelectType(SelectType_e type)
{
    m_d->m_mark.SetInUse(type == WithCornerMark);
    if (type == WithCornerMark)
        SetSelectIcon(kBlueCornerMark);
}

void YvSelectableTag::SetSelectIcon(const QString& svg)
{
    m_d->m_mark.SetPixmap(DisabledPixmap(svg));
    m_d->m_mark.Hide();
}

void YvSelectableTag::SetBackgroundImage(QString path)
{
    if (!m_d->m_background) {
        m_d->m_background = MakeOverlayLabel(this);
        m_d->m_background->setAlignment(Qt::AlignCenter);
        m_d->m_background->lower();
        // A child made after its parent became visible stays hidden until it is shown.
        m_d->m_background->show();
    }
    m_d->m_imagePath = std::move(path);
    m_d->m_background->setFixedSize(size());
    ShowPixmapForScreen(m_d->m_background, OwnPixmap(m_d->m_imagePath));
}

void YvSelectableTag::SetEnable(bool enable)
{
    // This comes first, because DrawPixmap() reads isEnabled() to choose between the picture's own
    // colours and the disabled one.
    setEnabled(enable);
    DrawPixmap();
}

void YvSelectableTag::DrawPixmap()
{
    // A path is stored only after the label was made, so past this test m_background is not null.
    if (m_d->m_imagePath.isEmpty())
        return;

    QStyleOptionButton option;
    // The filled option is not read here. The call is made for its side effect: the corner mark
    // follows the current state before IsVisible() is asked.
    initStyleOption(&option);
    ShowPixmapForScreen(m_d->m_background,
                        isEnabled() ? OwnPixmap(m_d->m_imagePath) : DisabledPixmap(m_d->m_imagePath));

    if (!m_d->m_mark.IsVisible())
        return;
    if (isEnabled())
        m_d->m_mark.SetImage(kWhiteCornerMark);
    else
        m_d->m_mark.SetPixmap(DisabledPixmap(kBlueCornerMark));
}

bool YvSelectableTag::eventFilter(QObject* watched, QEvent* event)
{
    m_d->m_mark.FollowFocus(*event);
    return QPushButton::eventFilter(watched, event);
}

void YvSelectableTag::OnStateChange()
{
    if (text().isEmpty() && !m_d->m_imagePath.isEmpty())
        DrawPixmap();
    else
        setStyleSheet(BackgroundRule(isChecked(), m_d->m_pressed));
}

void YvSelectableTag::initStyleOption(QStyleOptionButton* option) const
{
    if (!option)
        return;
    QPushButton::initStyleOption(option);
    // This must follow the base class call, which is what fills in the state.
    m_d->m_mark.FollowState(option->state);
}

void YvSelectableTag::mousePressEvent(QMouseEvent* event)
{
    m_d->m_pressed = true;
    QPushButton::mousePressEvent(event);
}

void YvSelectableTag::mouseReleaseEvent(QMouseEvent* event)
{
    m_d->m_pressed = false;
    QPushButton::mouseReleaseEvent(event);
}

} // namespace YVGUI

#include "moc_YvSelectableTag.cpp"
