#include <YvGui/dialogs/dialog/YvDialog.h>

#include <YvGui/common/BodyShadow_p.h>
#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/ExactSizes_p.h>
#include <YvGui/common/FollowerLift_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/ReshownPosition_p.h>
#include <YvGui/common/ServerPlace_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/dialogs/dialog/CloseAnimation_p.h>
#include <YvGui/dialogs/dialog/DialogForm_p.h>
#include <YvGui/dialogs/status/YvWaterMarkManager.h>
#include <YvGui/dialogs/status/YvWaterMarkWidget_p.h>
#include <YvGui/dialogs/window/ResizeZones_p.h>
#include <YvGui/dialogs/window/ScreenSizes_p.h>
#include <YvGui/dialogs/window/WindowChrome_p.h>
#include <YvGui/dialogs/window/YvDialogTitle.h>
#include <YvGui/platform/WindowManagerDrag_p.h>
#include <YvGui/platform/WindowOrigin_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/IniFile_p.h>

#include <QAbstractAnimation>
#include <QBitmap>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>
#include <QtMath>
#include <qdrawutil.h>

namespace YVGUI {

namespace {

constexpr char kSizeFile[] = "DialogCfg.ini";
constexpr char kMinimizeIcon[] = ":/Style/Dialog/20_general_minimize_gs-n.svg";
constexpr char kMaximizeIcon[] = ":/Style/Dialog/20_general_maximize_gs-n.svg";
constexpr char kRestoreIcon[] = ":/Style/Dialog/20_general_windowed_gs-n.svg";

constexpr int kRuTitleHeight = 36;
constexpr int kTitleHeight = 52;
constexpr int kTitleWidgetSpacing = 12;
constexpr int kShadowMargin = 5;
constexpr qreal kBoardRadius = 3;
constexpr QMargins kBorderImageMargins(11, 33, 11, 10);
constexpr Qt::WindowFlags kFollowFlags = Qt::Tool | Qt::FramelessWindowHint;

/// The dialogs inside exec(), the oldest first.
QVector<YvDialog*> runningDialogs;

bool IsSwallowed(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return true;
    default:
        return false;
    }
}

void CentreOver(QWidget* dialog, const QWidget* other)
{
    if (other) {
        const QPoint offset(other->width() / 2 - dialog->width() / 2, other->height() / 2 - dialog->height() / 2);
        dialog->move(other->mapToGlobal({}) + offset);
    }
}

void MaskWithNinePatch(QWidget* dialog, const QPixmap& image)
{
    QPixmap shape(dialog->size());
    shape.fill(Qt::transparent);
    QPainter painter;
    if (shape.isNull() || !painter.begin(&shape)) {
        qWarning("DrawBorderPixmap: Painter not active");
        return;
    }
    qDrawBorderPixmap(&painter, shape.rect(), kBorderImageMargins, image);
    painter.end();
    dialog->setMask(shape.mask());
}

} // namespace

class YvDialogPrivate
{
public:
    explicit YvDialogPrivate(YvDialog* owner);

    void AddShadow();
    void FitZones();
    void EnterZone(ResizeZone zone);
    void BeginStretch(const QPointF& screenPosition);
    void StretchTo(const QPoint& globalPosition);
    void EndStretch();

    YvDialog* const m_owner;
    YvDialogTitle* const m_title;
    const DialogBody m_body;
    QHBoxLayout* const m_titleWidgets = MakeRow("", nullptr, kTitleWidgetSpacing);
    YvGhostButton* m_maximizeButton = nullptr;

    QString m_name;
    QPixmap m_borderImage;
    bool m_showCenter = true;
    bool m_drawBoard = false;

    QPointer<QWidget> m_follower;
    // The watermark covers the follow widget too.
    FollowerLift m_followerLift{m_owner, [this] { return QWidgetList{m_follower} + WaterMarksOver(m_owner); }};
    // The window manager may put the dialog on a pixel of the server that Qt's coordinates do not
    // name, and move it by one that they do not tell of.
    ServerPlace m_serverPlace{m_owner, [this] { emit m_owner->SignFollowWidgetUpdate(); }};
    int m_bottomHeight = 0;

    CloseAnimation m_closeAnimation;
    bool m_animateClose = true;
    int m_pendingResult = -1;

    YvDialog::StretchFlag m_stretchFlag = YvDialog::NoStretch;
    ResizeZones m_zones{ResizeZones::AllRound};
    ResizeZone m_zone = ResizeZone::NoStretchRect;
    bool m_stretching = false;
    /// Whether the press point and geometry are in the X server's pixels, as for a press that the
    /// server holds: Qt's coordinates jump at the bezel of monitors of different scales, the
    /// pointer and the window in the server do not.
    bool m_stretchInServerPixels = false;
    /// Where the last press on the title was, as exactly as its event gave it.
    QPointF m_titlePress;
    QPoint m_pressPoint;
    QPoint m_currentPoint;
    QRect m_pressGeometry;
};

YvDialogPrivate::YvDialogPrivate(YvDialog* owner)
    : m_owner(owner)
    , m_title(MakeNamed<YvDialogTitle>("pDialogTitle", owner))
    , m_body(owner, "CDialogUI", m_title)
    , m_closeAnimation(owner, m_body.pBackgroundWidget)
{
    m_title->SetTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setMinimumHeight(YvStyleConfigMgr::Instance().IsRuStyleType() ? kRuTitleHeight : kTitleHeight);
    m_title->AddButtonLayout(m_titleWidgets);
}

void YvDialogPrivate::AddShadow()
{
    auto& theme = YvStyleConfigMgr::Instance();
    const int radius = theme.GetFontSize(QStringLiteral("dialog-radius"));
    // Without one the dialog is opaque, as in the Kp skin, and cut to its rounded corners.
    if (!MakeTranslucent(m_owner)) {
        KeepCutToRoundedRect(m_owner, radius);
        return;
    }
    new BodyShadow(m_owner, m_body.pBackgroundWidget, {theme.GetColor(QStringLiteral("shadow-3-down")), radius});
    m_owner->setContentsMargins(QMargins() + kShadowMargin);
}

void YvDialogPrivate::FitZones()
{
    m_zones.FitTo(m_owner->size());
    m_title->CalculateCurrentStrechRect();
}

void YvDialogPrivate::EnterZone(ResizeZone zone)
{
    m_zone = zone;
    m_owner->setCursor(CursorOf(zone));
}

void YvDialogPrivate::BeginStretch(const QPointF& screenPosition)
{
    m_stretching = true;
    m_pressPoint = m_currentPoint = screenPosition.toPoint();
    m_pressGeometry = m_owner->geometry();
    // The press is read from its event, by the screen that the window still stands on: the pointer
    // may have gone on by the time that Qt hands it over.
    const std::optional<QPoint> press = InServerPixels(m_owner, screenPosition);
    const std::optional<QRect> server =
        press && PointerHeldDown() ? ServerRectOf(m_owner->windowHandle()) : std::nullopt;
    m_stretchInServerPixels = server.has_value();
    if (m_stretchInServerPixels) {
        m_pressPoint = *press;
        m_pressGeometry = *server;
    }
    SetStretchedInServerPixels(m_owner, m_stretchInServerPixels);
}

void YvDialogPrivate::StretchTo(const QPoint& globalPosition)
{
    if (!m_stretching)
        return;
    m_currentPoint = globalPosition;
    if (!m_stretchInServerPixels) {
        m_owner->setGeometry(Stretched(m_pressGeometry, m_zone, m_currentPoint - m_pressPoint, m_owner->minimumSize(),
                                       m_owner->geometry().topLeft()));
        return;
    }
    // Each move is taken from the server, as it has the pointer now: a move's event gives it in Qt's
    // coordinates of the screen that Qt had the window on, which the stretch itself may have changed
    // since. A move that Qt hands over once the button is up is the stretch's end, already reached.
    const QWindow* handle = m_owner->windowHandle();
    const std::optional<QPoint> pointer = PointerHeldDown();
    if (!pointer || !handle)
        return;
    const QSizeF least = QSizeF(m_owner->minimumSize()) * handle->devicePixelRatio();
    const QRect rect = Stretched(m_pressGeometry, m_zone, *pointer - m_pressPoint,
                                 QSize(qCeil(least.width()), qCeil(least.height())), m_serverPlace.Origin());
    PlaceNativeWindow(handle->winId(), rect);
}

void YvDialogPrivate::EndStretch()
{
    m_stretching = false;
    m_stretchInServerPixels = false;
    SetStretchedInServerPixels(m_owner, false);
    FitZones();
}

YvDialog::YvDialog(QWidget* parent, DialogFlags flags)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_d(std::make_unique<YvDialogPrivate>(this))
{
    Init(flags);
    KeepPositionTrueWhenReshown(this);
    KeepSizesExact(this);
    KeepSizeOnEveryScreen(this);
}

YvDialog::YvDialog(QString name, QSize defaultSize, QWidget* parent, DialogFlags flags)
    : YvDialog(parent, flags)
{
    m_d->m_name = std::move(name);
    const QVariant width = ReadIniValue(m_d->m_name, "width", kSizeFile);
    const QVariant height = ReadIniValue(m_d->m_name, "height", kSizeFile);
    if (!width.isValid() || !height.isValid())
        resize(defaultSize);
    else if (const QSize remembered(width.toInt(), height.toInt()); !remembered.isEmpty())
        resize(remembered);
}

YvDialog::~YvDialog()
{
    runningDialogs.removeAll(this);
    YvWaterMarkManager::Instance().DestroyWaterMarkWidget(this);
}

void YvDialog::Init(DialogFlags flags)
{
    AddTitleButtons(flags);
    if (!flags.testFlag(Hide_ShadowEffect) && !YvStyleConfigMgr::Instance().IsKpStyleType())
        m_d->AddShadow();

    const YvDialogTitle* title = m_d->m_title;
    connect(title, &YvDialogTitle::SignalWndSizeStatusChanged, this, &YvDialog::OnSizeStatusChanged);
    // The title's signal gives its press in whole units of Qt's coordinates, which at a scale of 2
    // miss a pixel of the server's; a stretch starts from the pixel that the press was on.
    m_d->m_title->installEventFilter(this);
    connect(title, &YvDialogTitle::SignalStartTitleStretch, this, &YvDialog::OnStartTitleStretch);
    connect(title, &YvDialogTitle::SignalTitleStretching, this, &YvDialog::OnTitleStretching);
    connect(title, &YvDialogTitle::SignalEndTitleStretch, this, &YvDialog::OnEndTitleStretch);
    // Queued, so that the central frame has been laid out by then.
    connect(this, &YvDialog::SignFollowWidgetUpdate, this, &YvDialog::OnFollowWidgetUpdate, Qt::QueuedConnection);

    YvWaterMarkManager::Instance().CreateWaterMarkWidget(this);
}

void YvDialog::AddTitleButtons(DialogFlags flags)
{
    const auto add = [this](const char* objectName, const char* icon, const QString& tip, void (YvDialog::*slot)()) {
        YvGhostButton* button = MakeWindowButton(objectName, icon, m_d->m_title);
        // Title buttons answer only the mouse. With the focus, Return would minimise the dialog.
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(tip);
        connect(button, &QPushButton::clicked, this, slot);
        m_d->m_title->AddButton(button);
        return button;
    };

    if (flags & MinimizeButtonHint)
        add("pMinBtn", kMinimizeIcon, tr("Minimize"), &YvDialog::OnShowMinimized)->SetSvgImageRectKey();
    if (flags & MaximizeButtonHint)
        m_d->m_maximizeButton = add("pMaxBtn", kMaximizeIcon, tr("Maximize"), &YvDialog::OnShowMaxOrNormal);
    if (flags & CloseButtonHint) {
        YvGhostButton* button = add("pCloseBtn", kCloseIcon, tr("Close"), &YvDialog::OnCloseBtmClicked);
        button->setCursor(Qt::PointingHandCursor);
        button->installEventFilter(this);
    }
}

void YvDialog::SetTitle(const QString& title, const QString& color, const QString& tip)
{
    m_d->m_title->SetTitle(title);
    m_d->m_title->SetTitleColor(color);
    m_d->m_title->setToolTip(PlainToolTip(tip));
}

QString YvDialog::GetTitle() const
{
    return m_d->m_title->GetTitle();
}

void YvDialog::SetSubTitle(const QString& subTitle)
{
    if (!subTitle.isEmpty())
        SetSupportStretch(NoStretch);
    m_d->m_title->SetSubTitle(subTitle);
}

QString YvDialog::GetSubTitle() const
{
    return m_d->m_title->GetSubTitle();
}

void YvDialog::SetTitleAlignment(Qt::Alignment alignment)
{
    m_d->m_title->SetTitleAlignment(alignment);
}

void YvDialog::SetTitleTip(const QString& tip)
{
    m_d->m_title->SetTitleTip(tip);
}

void YvDialog::SetTitleHide(bool hide)
{
    m_d->m_title->setHidden(hide);
}

int YvDialog::GetTitleHeight() const
{
    return m_d->m_title->height();
}

void YvDialog::InsertTitleWidget(QWidget* widget, int index)
{
    if (widget)
        m_d->m_titleWidgets->insertWidget(qMin(index, m_d->m_titleWidgets->count()), widget);
}

void YvDialog::RemoveTitleWidget(QWidget* widget)
{
    if (widget)
        m_d->m_titleWidgets->removeWidget(widget);
}

void YvDialog::SetOpenDoubleClickTitle(bool enable)
{
    m_d->m_title->SetOpenDoubleClickEnable(enable);
}

void YvDialog::SetOpenMoveEnable(bool enable)
{
    m_d->m_title->SetOpenWidgetMoveEnable(enable);
}

void YvDialog::SetWndMaxOrNormal()
{
    m_d->m_title->OnShowMaxOrNormal();
}

void YvDialog::SetSupportStretch(StretchFlag flag)
{
    m_d->m_stretchFlag = flag;
    m_d->m_title->SetStretchByCorner(flag == StretchByCorner);
    const QList<QWidget*> widgets = findChildren<QWidget*>() << this;
    for (QWidget* widget : widgets)
        widget->setAttribute(Qt::WA_MouseTracking, flag != NoStretch);
}

bool YvDialog::GetSupportStretch() const
{
    return m_d->m_stretchFlag != NoStretch;
}

void YvDialog::SetShowCenterFlag(bool center)
{
    m_d->m_showCenter = center;
}

void YvDialog::SetCloseAnimaEnable(bool enable)
{
    m_d->m_animateClose = enable;
}

void YvDialog::UseDrawBoardAndBkg(bool use)
{
    m_d->m_drawBoard = use;
    if (use)
        SetUpRoundedWindow(this, kBoardRadius);
    update();
}

void YvDialog::AddCentralWidget(QWidget* widget, bool follow)
{
    if (!widget) {
        qWarning("YvDialog::AddCentralWidget: Attempt to insert null QWidget");
        return;
    }
    if (follow) {
        m_d->m_follower = widget;
        widget->setWindowFlags(kFollowFlags);
        return;
    }

    QFrame* frame = GetCentralWidget();
    if (widget->parentWidget() != frame)
        qWarning("parentWidget not is CentralWidget");
    if (frame->layout())
        qWarning("CentralWidget layout is NULL");
    FillFrame(frame, widget);
}

QFrame* YvDialog::GetCentralWidget() const
{
    return m_d->m_body.pCentralFrame;
}

QWidget* YvDialog::GetCentralWidgetEx()
{
    if (!m_d->m_follower)
        m_d->m_follower = new QWidget(GetCentralWidget(), kFollowFlags);
    return m_d->m_follower;
}

void YvDialog::SetBottomHeight(int height)
{
    m_d->m_bottomHeight = height;
}

void YvDialog::setVisible(bool visible)
{
    SetFramelessVisible(this, visible);
}

int YvDialog::exec()
{
    if (m_d->m_showCenter) {
        // QDialog centres only a dialog that nobody has moved.
        move(0, 0);
        setAttribute(Qt::WA_Moved, false);
    }
    return RunModal();
}

int YvDialog::Exec(QWidget* parent)
{
    CentreOver(this, parent);
    return RunModal();
}

void YvDialog::Show(QWidget* parent)
{
    CentreOver(this, parent);
    show();
}

void YvDialog::QuitExec()
{
    while (!runningDialogs.isEmpty())
        runningDialogs.takeFirst()->reject();
}

int YvDialog::RunModal()
{
    const QPointer<YvDialog> alive(this);
    runningDialogs.append(this);
    const int result = QDialog::exec();
    if (alive)
        runningDialogs.removeOne(this);
    return result;
}

void YvDialog::done(int result)
{
    if (m_d->m_closeAnimation.IsRunning())
        return;
    if (!m_d->m_animateClose) {
        QDialog::done(result);
        return;
    }

    m_d->m_pendingResult = result;
    // Queued, because all animations stand still during a tick: a dialog run by a slot could never close.
    connect(m_d->m_closeAnimation.Start(), &QAbstractAnimation::finished, this, &YvDialog::OnDoneAnimaFinished,
            Qt::QueuedConnection);
}

void YvDialog::OnDoneAnimaFinished()
{
    // Restored out of sight but before the signals, whose slots may measure, reopen or delete the dialog.
    const QPointer<YvDialog> alive(this);
    const int result = m_d->m_pendingResult;
    setResult(result);
    hide();
    if (!alive)
        return;
    m_d->m_closeAnimation.Restore();
    {
        // QDialog would emit finished() even after a slot of the first signal has deleted the dialog.
        const QSignalBlocker emittedBelow(this);
        QDialog::done(result);
    }
    if (result == Accepted)
        emit accepted();
    else if (result == Rejected)
        emit rejected();
    if (alive)
        emit finished(result);
}

void YvDialog::OnCloseBtmClicked()
{
    if (GetSupportStretch()) {
        WriteIniValue(m_d->m_name, "width", width(), kSizeFile);
        WriteIniValue(m_d->m_name, "height", height(), kSizeFile);
    }
    close();
}

void YvDialog::OnShowMinimized()
{
    m_d->m_title->OnShowMinimized();
}

void YvDialog::OnShowMaxOrNormal()
{
    const QPointer<YvDialog> alive(this);
    emit SignSizeChanged();
    if (alive)
        SetWndMaxOrNormal();
}

void YvDialog::OnTurnMaximizeButtonTip()
{
    if (m_d->m_maximizeButton)
        m_d->m_maximizeButton->setToolTip(YvDialogTitle::IsMaximizedWindow(this) ? tr("Restore") : tr("Maximize"));
}

void YvDialog::OnSizeStatusChanged()
{
    m_d->FitZones();

    YvGhostButton* button = m_d->m_maximizeButton;
    const bool maximized = YvDialogTitle::IsMaximizedWindow(this);
    const QLatin1String name(maximized ? "pReductionBtn" : "pMaxBtn");
    if (!button || button->objectName() == name)
        return;
    button->setObjectName(name);
    SetWindowButtonIcon(button, maximized ? kRestoreIcon : kMaximizeIcon);
    Repolish(button);
    OnTurnMaximizeButtonTip();
}

void YvDialog::OnFollowWidgetUpdate(bool bNeedShow, bool bHide)
{
    QWidget* follower = m_d->m_follower;
    if (!follower)
        return;

    const QFrame* frame = GetCentralWidget();
    // Qt turns a window's place into the X server's pixels by the scale of the screen that it
    // believes the window on: that of the dialog, once it has moved to a monitor of another scale.
    QWindow* followerWindow = follower->windowHandle();
    if (followerWindow && windowHandle() && followerWindow->screen() != windowHandle()->screen())
        followerWindow->setScreen(windowHandle()->screen());
    // Over the frame's first pixel in the server's, which Qt's coordinates may not name. Placed before
    // the size changes, which Qt would otherwise give on the screen of the old place, and again after,
    // since Qt asks for its own idea of the place with the size.
    const QPoint origin = m_d->m_serverPlace.Origin() + frame->mapTo(this, QPoint()) * devicePixelRatioF();
    if (followerWindow)
        PlaceInServerPixels(follower, origin);
    else
        follower->move(frame->mapToGlobal({}));
    follower->setFixedSize(frame->width(), qMax(0, frame->height() - m_d->m_bottomHeight));
    if (bHide) {
        follower->hide();
    } else if (bNeedShow && !follower->isVisible()) {
        follower->show();
        follower->raise();
    }
    PlaceInServerPixels(follower, origin);
    m_d->m_followerLift.SetWatching(follower->isVisible());
    SetWaterMarkFollower(this, follower);
}

void YvDialog::OnStartTitleStretch(int zone, QPoint globalPosition)
{
    if (GetSupportStretch()) {
        m_d->m_zone = ResizeZone(zone);
        const bool exact = m_d->m_titlePress.toPoint() == globalPosition;
        m_d->BeginStretch(exact ? m_d->m_titlePress : QPointF(globalPosition));
    }
}

void YvDialog::OnTitleStretching(QPoint globalPosition)
{
    if (GetSupportStretch())
        m_d->StretchTo(globalPosition);
}

void YvDialog::OnEndTitleStretch()
{
    if (GetSupportStretch()) {
        m_d->EndStretch();
        m_d->EnterZone(ResizeZone::NoStretchRect);
    }
}

void YvDialog::OnTimeOutFresh()
{
    m_d->StretchTo(m_d->m_currentPoint);
}

void YvDialog::mousePressEvent(QMouseEvent* event)
{
    if (GetSupportStretch() && event->button() == Qt::LeftButton && m_d->m_zone != ResizeZone::NoStretchRect)
        m_d->BeginStretch(event->screenPos());
    else
        QDialog::mousePressEvent(event);
}

void YvDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_d->EndStretch();
    QDialog::mouseReleaseEvent(event);
}

void YvDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (GetSupportStretch() && !YvDialogTitle::IsMaximizedWindow(this)) {
        if (m_d->m_stretching)
            m_d->StretchTo(event->globalPos());
        else
            m_d->EnterZone(m_d->m_zones.At(event->pos(), m_d->m_stretchFlag != StretchByCornerAndEdge));
    }
    QDialog::mouseMoveEvent(event);
}

bool YvDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_d->m_title && event->type() == QEvent::MouseButtonPress)
        m_d->m_titlePress = static_cast<QMouseEvent*>(event)->screenPos();
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    return (isKey && IsSwallowed(static_cast<QKeyEvent*>(event))) || QDialog::eventFilter(watched, event);
}

void YvDialog::keyPressEvent(QKeyEvent* event)
{
    if (!IsSwallowed(event))
        QDialog::keyPressEvent(event);
}

void YvDialog::keyReleaseEvent(QKeyEvent* event)
{
    if (!IsSwallowed(event))
        QDialog::keyReleaseEvent(event);
}

void YvDialog::paintEvent(QPaintEvent* event)
{
    if (m_d->m_drawBoard) {
        auto& theme = YvStyleConfigMgr::Instance();
        QPainter painter(this);
        PaintCutEdge(painter, this, theme.GetColor(QStringLiteral("neutral-stroke-3-normal")));
        painter.setPen(theme.GetColor(QStringLiteral("neutral-stroke-3-normal")));
        painter.setBrush(theme.GetColor(QStringLiteral("neutral-bg-3-normal")));
        painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), kBoardRadius, kBoardRadius);
    }
    QDialog::paintEvent(event);
}

void YvDialog::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    emit SignFollowWidgetUpdate();
}

void YvDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!m_d->m_borderImage.isNull())
        MaskWithNinePatch(this, m_d->m_borderImage);
    emit SignFollowWidgetUpdate();
}

void YvDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_d->FitZones();
    emit SignFollowWidgetUpdate(true, false);
}

void YvDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    emit SignFollowWidgetUpdate(false, true);
}

QPixmap YvDialog::GetBorderImage() const
{
    return m_d->m_borderImage;
}

void YvDialog::SetBorderImage(const QPixmap& image)
{
    m_d->m_borderImage = image;
}

} // namespace YVGUI

#include "moc_YvDialog.cpp"
