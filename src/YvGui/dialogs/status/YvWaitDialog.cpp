/*
 * Shows a frameless waiting dialog with a spinner, a tip and a cancel button that can appear after
 * a delay. The constructor's flags choose a layout; the interface class builds both a card and a
 * strip, and the private class hides the one not in use and points to the image and tip of the
 * other. Depending on the theme, the spinner is a movie or a still picture turned by a timer whose
 * events reach the dialog. Every end by rejection is reported through SignalCancelWait(), while
 * OnStopWaitImmediately() ends the wait without it.
 */
#include <YvGui/dialogs/status/YvWaitDialog.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/ReshownPosition_p.h>
#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/dialogs/window/WindowChrome_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QBasicTimer>
#include <QCoreApplication>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QTimer>

#include <array>
#include <utility>

namespace YVGUI {

namespace {

constexpr int kRepaintMs = 22;
// Four quarter turns make a full one, so the still spinner goes round in 720 ms.
constexpr int kQuarterTurnMs = 180;
constexpr int kPatienceMs = 10000;

constexpr QSize kCardSize(328, 228);
// Used both for the card's layout and for the greatest width of its tip, so the two stay in step.
constexpr QMargins kCardMargins(24, 20, 24, 20);
constexpr QSize kCancelSize(80, 32);
constexpr int kLineHeight = 20;

// Compact uses the strip. Medium and Large share the card and differ only in their spinner.
enum class Layout { Compact, Medium, Large };

struct Spinner
{
    const char* path;
    int side;
};

// Medium falls through to the large pictures for GuiStyleKpDustyBlue and so gets 80 pixels, not
// 40. Large gets 60 pixels for GuiStyleWhiteBlue and 80 for other styles.
Spinner SpinnerOf(Layout layout, GuiStyleType style)
{
    if (layout == Layout::Compact)
        return {":/Style/public/loading.png", kLineHeight};
    if (layout == Layout::Medium && style != GuiStyleKpDustyBlue)
        return {":/Style/public/40_loading.png", 40};
    if (style == GuiStyleWhiteBlue)
        return {":/Style/public/60_loading.png", 60};
    return {":/Style/public/80_loading.png", 80};
}

QHBoxLayout* MakeCentredRow(const char* objectName, QWidget* widget)
{
    QHBoxLayout* row = MakeRow(objectName);
    row->addItem(HorizontalSpacer(40, 20));
    row->addWidget(widget);
    row->addItem(HorizontalSpacer(40, 20));
    return row;
}

/// Holds both the card of the larger layouts and the strip of the compact one.
class CWaitDialogUI
{
    // Translations are looked up under this class name, so renaming the class would lose them.
    Q_DECLARE_TR_FUNCTIONS(CWaitDialogUI)

public:
    explicit CWaitDialogUI(QWidget* dialog);

    // Members are initialized in the order of their declaration, so each container must be
    // declared before the widgets created inside it.
    QWidget* const wgtMove;
    QLabel* const lbLoadingImg = MakeNamed<QLabel>("lbLoadingImg", wgtMove);
    QLabel* const lbWaitTips = MakePlainLabel("lbWaitTips", wgtMove);
    QWidget* const wgtCancel = MakeNamed<QWidget>("wgtCancel", wgtMove);
    YvSubPushButton* const btnCancel = MakeNamed<YvSubPushButton>("btnCancel", tr("Cancel"), wgtCancel);

    QWidget* const wgtSmallMove;
    QWidget* const widget = MakeNamed<QWidget>("widget", wgtSmallMove);
    QLabel* const lbLoadingImg2 = MakeNamed<QLabel>("lbLoadingImg2", widget);
    QLabel* const lbWaitTips2 = MakePlainLabel("lbWaitTips2", widget);

private:
    void LayOutCard();
    void LayOutStrip();
};

CWaitDialogUI::CWaitDialogUI(QWidget* dialog)
    : wgtMove(MakeNamed<QWidget>("wgtMove", dialog))
    , wgtSmallMove(MakeNamed<QWidget>("wgtSmallMove", dialog))
{
    SetUpForm(dialog, QStringLiteral("YvWaitDialog"), kCardSize, tr("Form"));
    for (QLabel* tips : {lbWaitTips, lbWaitTips2}) {
        tips->setText(tr("Loading..."));
        tips->setMinimumHeight(kLineHeight);
        tips->hide();
    }
    for (QLabel* image : {lbLoadingImg, lbLoadingImg2})
        image->setAlignment(Qt::AlignCenter);
    LayOutCard();
    LayOutStrip();

    QVBoxLayout* column = MakeColumn("verticalLayout_2", dialog);
    column->addItem(VerticalSpacer(20, 89));
    column->addWidget(wgtMove, 0, Qt::AlignHCenter);
    column->addWidget(wgtSmallMove, 0, Qt::AlignHCenter);
    column->addItem(VerticalSpacer(20, 88));
}

void CWaitDialogUI::LayOutCard()
{
    wgtMove->setFixedSize(kCardSize);
    lbWaitTips->setAlignment(Qt::AlignCenter);
    btnCancel->setFixedSize(kCancelSize);
    btnCancel->setToolTip(btnCancel->text());
    // Stays hidden until OnShowCancel(). The 20 pixels above the button are a margin inside this
    // widget, so they come and go with it.
    wgtCancel->hide();
    MakeColumn("verticalLayout_3", wgtCancel, 0, {0, 20, 0, 0})
        ->addLayout(MakeCentredRow("horizontalLayout_2", btnCancel));

    QHBoxLayout* tipsRow = MakeRow("hLayoutTips", nullptr, 0, {20, 8, 20, 0});
    tipsRow->addWidget(lbWaitTips);

    QVBoxLayout* column = MakeColumn("verticalLayout", wgtMove, 0, kCardMargins);
    column->addItem(VerticalSpacer(20, 0));
    column->addLayout(MakeCentredRow("horizontalLayout", lbLoadingImg));
    column->addLayout(tipsRow);
    column->addWidget(wgtCancel);
    column->addItem(VerticalSpacer(20, 0));
}

void CWaitDialogUI::LayOutStrip()
{
    widget->setFixedHeight(kLineHeight);
    lbWaitTips2->setMinimumWidth(kLineHeight);
    QHBoxLayout* content = MakeRow("horizontalLayout_3", widget, 10);
    content->addWidget(lbLoadingImg2);
    content->addWidget(lbWaitTips2);

    auto* row = MakeNamed<QHBoxLayout>("horizontalLayout_4", wgtSmallMove);
    row->addItem(HorizontalSpacer(10, 20, QSizePolicy::MinimumExpanding));
    row->addWidget(widget);
    row->addItem(HorizontalSpacer(10, 20, QSizePolicy::MinimumExpanding));
}

} // namespace

class YvWaitDialogPrivate
{
public:
    using Slot = void (YvWaitDialog::*)();

    YvWaitDialogPrivate(YvWaitDialog* owner, Layout layout);

    /// Calls \a slot when the user has waited long: for certain with \a once, else by restarting \a timer.
    void CallLater(Slot slot, bool once, QTimer*& timer);
    void TurnSpinner();

    YvWaitDialog* const m_owner;
    const bool m_compact;
    const CWaitDialogUI m_ui;
    // Chosen once for the layout in use, so the code for spinner and tip need not ask again. Both
    // depend on m_compact and m_ui, which must stay declared above them.
    QLabel* const m_image = m_compact ? m_ui.lbLoadingImg2 : m_ui.lbLoadingImg;
    QLabel* const m_tips = m_compact ? m_ui.lbWaitTips2 : m_ui.lbWaitTips;

    QTimer* const m_repaintTimer = new QTimer(m_owner);
    QTimer* m_cancelTimer = nullptr;
    QTimer* m_tipsTimer = nullptr;

    QBasicTimer m_frameTimer;
    /// The still image in four quarter turns, for the ratio of the screen of the image's window.
    std::array<QPixmap, 4> m_frames;
    QString m_stillPath;
    std::size_t m_frame = 0;

private:
    void PlayMovie(const char* path);
    void TurnStillImage(const char* path);
    /// Draws the frames for \a ratio, and shows the current one.
    void DrawFrames(qreal ratio);
};

YvWaitDialogPrivate::YvWaitDialogPrivate(YvWaitDialog* owner, Layout layout)
    : m_owner(owner)
    , m_compact(layout == Layout::Compact)
    , m_ui(owner)
{
    m_ui.wgtMove->setHidden(m_compact);
    m_ui.wgtSmallMove->setHidden(!m_compact);

    // The style is read once here: a theme changed later does not switch an existing dialog
    // between movie and still image.
    auto& theme = YvStyleConfigMgr::Instance();
    const Spinner spinner = SpinnerOf(layout, theme.GetStyleType());
    m_image->setFixedSize(spinner.side, spinner.side);
    if (theme.IsKpStyleType())
        PlayMovie(spinner.path);
    else
        TurnStillImage(spinner.path);
}

void YvWaitDialogPrivate::PlayMovie(const char* path)
{
    if (m_compact) {
        m_owner->setProperty("Background", "Transparent");
        // Qt does not apply style sheet rules again when a dynamic property changes, so the strip
        // has to be polished anew to take up the value set on the dialog.
        Repolish(m_ui.wgtSmallMove);
    }
    // The format is named because the .png ending does not tell that the file is animated. Qt
    // itself has no handler for apng, so an image plugin must provide one.
    auto* movie = new QMovie(QLatin1String(path), "apng", m_owner);
    m_image->setMovie(movie);
    movie->start();
}

void YvWaitDialogPrivate::TurnStillImage(const char* path)
{
    // Set before the watch is registered, because DrawFrames() loads the picture from this path.
    m_stillPath = QLatin1String(path);
    ScreenRatioWatch::Keep(m_image, "spinner frames", [this](qreal ratio) { DrawFrames(ratio); });
    // The timer's events go to the dialog, whose timerEvent() calls TurnSpinner(). It starts with
    // the dialog's construction and also runs while the dialog is hidden.
    m_frameTimer.start(kQuarterTurnMs, m_owner);
}

void YvWaitDialogPrivate::DrawFrames(qreal ratio)
{
    // Each frame is the one before it turned by 90 degrees, which moves whole pixels and blurs
    // nothing. m_frame is left alone, so a new ratio does not make the spinner jump.
    m_frames.front() = SkinPixmap(m_stillPath, ratio);
    for (std::size_t i = 1; i < m_frames.size(); ++i)
        m_frames[i] = m_frames[i - 1].transformed(QTransform().rotate(90));
    m_image->setPixmap(m_frames[m_frame]);
}

void YvWaitDialogPrivate::TurnSpinner()
{
    m_frame = (m_frame + 1) % m_frames.size();
    m_image->setPixmap(m_frames[m_frame]);
}

void YvWaitDialogPrivate::CallLater(Slot slot, bool once, QTimer*& timer)
{
    if (once) {
        // Each such call has its own timer that later calls cannot put off: calls at 0 s and 6 s
        // fire at 10 s and 16 s. With the dialog as context, nothing is called once it is
        // destroyed.
        QTimer::singleShot(kPatienceMs, m_owner, slot);
        return;
    }

    // Creates the timer on first use and stores it in the caller's member through the reference.
    // Connecting only here keeps the slot from being called several times per timeout.
    if (!timer) {
        timer = new QTimer(m_owner);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, m_owner, slot);
    }
    // Starting a running timer begins the wait afresh: calls at 0 s and 6 s fire once, at 16 s.
    timer->start(kPatienceMs);
}

YvWaitDialog::YvWaitDialog(QWidget* parent, bool large, bool medium)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_d(std::make_unique<YvWaitDialogPrivate>(this, large    ? Layout::Large
                                                      : medium ? Layout::Medium
                                                               : Layout::Compact))
{
    KeepPositionTrueWhenReshown(this);
    // Opaque, it shows only its card.
    if (!MakeTranslucent(this)) {
        QWidget* card = m_d->m_compact ? m_d->m_ui.wgtSmallMove : m_d->m_ui.wgtMove;
        KeepCutToRoundedRect(this, YvStyleConfigMgr::Instance().GetFontSize(QStringLiteral("radius-l")), card);
    }
    // Only the interval is set here; showEvent() starts the timer and hideEvent() stops it.
    m_d->m_repaintTimer->setInterval(kRepaintMs);
    connect(m_d->m_repaintTimer, &QTimer::timeout, this, &YvWaitDialog::OnTimeout);
    connect(m_d->m_ui.btnCancel, &QPushButton::clicked, this, &YvWaitDialog::OnCancelWait);
    // Not on rejected(): QDialog still uses the dialog after that, and the host's slot may delete it.
    connect(this, &QDialog::finished, this, [this](int result) {
        if (result == Rejected)
            emit SignalCancelWait();
    });
}

YvWaitDialog::~YvWaitDialog() = default;

void YvWaitDialog::SetLoadingTip(const QString& tip)
{
    m_d->m_tips->setText(tip);
}

// Both slots act on the card's widgets, so in the compact layout, where the card is hidden,
// nothing becomes visible. The timer for the tip is the one that SetTipsShow() uses, so without
// once either call restarts the other's wait.
void YvWaitDialog::SetShowCancel(bool once)
{
    m_d->CallLater(&YvWaitDialog::OnShowCancel, once, m_d->m_cancelTimer);
    m_d->CallLater(&YvWaitDialog::OnShowTips, once, m_d->m_tipsTimer);
}

void YvWaitDialog::SetTipsShow(bool show, bool delayed, bool once)
{
    // The delayed slot shows the card's label, so the strip takes no delay and its tip follows
    // show at once.
    if (delayed && !m_d->m_compact)
        m_d->CallLater(&YvWaitDialog::OnShowTips, once, m_d->m_tipsTimer);
    else
        m_d->m_tips->setVisible(show);
}

void YvWaitDialog::setVisible(bool visible)
{
    SetFramelessVisible(this, visible);
}

void YvWaitDialog::OnCancelWait()
{
    // Ends the dialog with Rejected, as the Escape key does, so both reach SignalCancelWait()
    // through finished().
    reject();
}

void YvWaitDialog::OnStopWaitImmediately()
{
    // Ends with Accepted, which the handler of finished() ignores, so no cancellation is reported.
    accept();
}

// An alpha of 1 out of 255 cannot be seen, yet it makes the whole rectangle of the window take the
// clicks, also around the card.
void YvWaitDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Clicks fall through pixels that are wholly transparent.
    if (YvStyleConfigMgr::Instance().IsKpStyleType())
        QPainter(this).fillRect(rect(), QColor(0, 0, 0, 1));
}

void YvWaitDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_d->m_repaintTimer->start();
}

void YvWaitDialog::hideEvent(QHideEvent* event)
{
    m_d->m_repaintTimer->stop();
    QDialog::hideEvent(event);
}

void YvWaitDialog::OnTimeout()
{
    // Unlike update(), repaint() paints before it returns instead of queuing a request, here about
    // 45 times a second.
    repaint();
}

void YvWaitDialog::OnShowCancel()
{
    m_d->m_ui.wgtCancel->show();
}

void YvWaitDialog::OnShowTips()
{
    QLabel* tips = m_d->m_ui.lbWaitTips;
    // Leaves the card's width without its side margins: 328 - 24 - 24 = 280 pixels.
    tips->setMaximumWidth(kCardSize.shrunkBy(kCardMargins).width());
    tips->show();
}

void YvWaitDialog::timerEvent(QTimerEvent* event)
{
    // With a movie as spinner this timer was never started and its id is 0, which no timer event
    // carries. Events of other timers pass on to QDialog.
    if (event->timerId() == m_d->m_frameTimer.timerId())
        m_d->TurnSpinner();
    QDialog::timerEvent(event);
}

YvLocalWaitDialog::YvLocalWaitDialog(QWidget* parent)
    : YvWaitDialog(parent, false, false)
{
}

YvWaitDialogWatcher& YvWaitDialogWatcher::Instance()
{
    // Created at the first call and shared by all later ones; C++ makes this initialization happen
    // once even if threads call together.
    static YvWaitDialogWatcher instance;
    return instance;
}

} // namespace YVGUI

#include "moc_YvWaitDialog.cpp"
