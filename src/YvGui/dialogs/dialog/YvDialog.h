#pragma once

#include <YvGui/Export.h>

#include <QDialog>
#include <QPixmap>

#include <memory>

class QFrame;

namespace YVGUI {

/// The frameless base of every themed dialog: title bar, shadow, resizing, watermark and a close
/// animation. Put the content into GetCentralWidget().
///
/// Escape, Return, Enter, Select and Space do nothing, so a dialog closes only through its buttons
/// or the host. Closing takes 200 ms: done(), accept() and reject() return at once, close() returns
/// false, and finished() follows when the dialog is hidden. The first result stands.
class YVGUI_EXPORT YvDialog : public QDialog
{
    Q_OBJECT
    /// A nine-patch picture whose opaque pixels give the dialog its shape, from the next resize on.
    Q_PROPERTY(QPixmap pixBorderImage READ GetBorderImage WRITE SetBorderImage)

public:
    enum DialogFlag : int {
        CloseButtonHint = 1,
        MinimizeButtonHint = 2,
        MaximizeButtonHint = 4,
        MinMaxButtonsHint = MinimizeButtonHint | MaximizeButtonHint,
        Hide_ShadowEffect = 8, ///< No shadow and no margin for it, as always in the Kp skin.
    };
    Q_ENUM(DialogFlag)
    Q_DECLARE_FLAGS(DialogFlags, DialogFlag)

    /// Where the user can resize the dialog.
    enum StretchFlag : int { NoStretch = 0, StretchByCorner = 1, StretchByCornerAndEdge = 2 };

    explicit YvDialog(QWidget* parent = nullptr, DialogFlags flags = CloseButtonHint);
    /// Starts with the size that "DialogCfg.ini" holds under \a name, or else with \a defaultSize.
    YvDialog(QString name, QSize defaultSize, QWidget* parent = nullptr, DialogFlags flags = CloseButtonHint);
    ~YvDialog() override;

    /// \name Title bar
    ///@{
    /// \a color is written as in a style sheet, and stays until another is given. \a tip is the
    /// tool tip of the whole bar.
    void SetTitle(const QString& title, const QString& color = {}, const QString& tip = {});
    QString GetTitle() const;
    /// A line under the title. Any but an empty one also turns resizing off.
    void SetSubTitle(const QString& subTitle);
    QString GetSubTitle() const;
    void SetTitleAlignment(Qt::Alignment alignment);
    /// The tool tip of the title text.
    void SetTitleTip(const QString& tip);
    void SetTitleHide(bool hide);
    int GetTitleHeight() const;
    /// Puts \a widget at \a index among the host's widgets, which stand before the buttons.
    void InsertTitleWidget(QWidget* widget, int index = 0);
    /// Takes \a widget out of the layout; hiding or deleting it is up to the caller.
    void RemoveTitleWidget(QWidget* widget);
    /// Whether a double-click maximises and restores; off by default.
    void SetOpenDoubleClickTitle(bool enable);
    /// Whether dragging moves the dialog, as it does by default.
    void SetOpenMoveEnable(bool enable);
    ///@}

    /// Maximises or restores, without SignSizeChanged().
    void SetWndMaxOrNormal();
    /// Call it once the content is in place, because it switches mouse tracking on every descendant.
    void SetSupportStretch(StretchFlag flag);
    bool GetSupportStretch() const;

    /// Whether each exec() centres the dialog anew, as it does by default.
    void SetShowCenterFlag(bool center);
    /// Without the animation, the dialog closes at once like any QDialog.
    void SetCloseAnimaEnable(bool enable);
    /// Whether the dialog paints a rounded background and border of its own, beneath the skin's.
    void UseDrawBoardAndBkg(bool use);

    /// \name Content
    /// Content that cannot be a child of the dialog, such as a native video window, can be its
    /// follow widget: a frameless tool window that is kept exactly over the central frame.
    ///@{
    /// Lets \a widget fill the central frame or, with \a follow, makes it the follow widget. The
    /// owner of a follow widget does not change.
    void AddCentralWidget(QWidget* widget, bool follow = false);
    QFrame* GetCentralWidget() const;
    /// The follow widget; a plain one is made if there is none.
    QWidget* GetCentralWidgetEx();
    /// The height that the follow widget leaves free at the bottom.
    void SetBottomHeight(int height);
    ///@}

    /// Runs the dialog modally, centred over \a parent unless that is null.
    int Exec(QWidget* parent);
    /// The same without blocking.
    void Show(QWidget* parent);
    /// Rejects every dialog that is inside exec() or Exec(), the oldest first.
    static void QuitExec();

    void setVisible(bool visible) override;

signals:
    /// The dialog was shown, hidden or, if neither, moved or resized.
    void SignFollowWidgetUpdate(bool bNeedShow = false, bool bHide = false);
    /// The maximise button is about to maximise or restore the dialog.
    void SignSizeChanged();

public slots:
    /// The close button: remembers the size of a resizable dialog, and closes it.
    virtual void OnCloseBtmClicked();
    int exec() override;
    virtual void OnShowMinimized();

protected slots:
    /// Makes the maximise button's tool tip say what a click would do.
    void OnTurnMaximizeButtonTip();
    void OnFollowWidgetUpdate(bool bNeedShow = false, bool bHide = false);
    /// Applies the resize drag in progress once more.
    void OnTimeOutFresh();
    void OnShowMaxOrNormal();

protected:
    /// Install the dialog on a button to keep the keys that the dialog swallows from that too.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void done(int result) override;

private slots:
    void OnSizeStatusChanged();
    void OnDoneAnimaFinished();
    void OnStartTitleStretch(int zone, QPoint globalPosition);
    void OnTitleStretching(QPoint globalPosition);
    void OnEndTitleStretch();

private:
    void Init(DialogFlags flags);
    void AddTitleButtons(DialogFlags flags);
    int RunModal();
    QPixmap GetBorderImage() const;
    void SetBorderImage(const QPixmap& image);

    const std::unique_ptr<class YvDialogPrivate> m_d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(YvDialog::DialogFlags)

} // namespace YVGUI
