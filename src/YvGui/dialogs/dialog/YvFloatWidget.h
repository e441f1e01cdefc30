#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

class QPushButton;

namespace YVGUI {

enum SuggestedFloatWidth : int {
    FloatWidthNarrow = 0, ///< 384 pixels, as for any unknown value.
    FloatWidthMedium = 1, ///< 504 pixels.
    FloatWidthWide = 2,   ///< 624 pixels.
};

/// A drawer: a panel that slides in from an edge of the parent, over a mask that dims the rest.
///
/// The widget covers its parent, follows its size, and never hides itself. So a subclass hides it
/// at first, and usually continues:
///
/// \code
/// void DoCloseClicked() override { ShowFloatAnimation(false); }
/// void DoAnimationFinished() override { setVisible(IsShow()); }
/// \endcode
class YVGUI_EXPORT YvFloatWidget : public QWidget
{
    Q_OBJECT

public:
    explicit YvFloatWidget(QWidget* parent = nullptr);
    ~YvFloatWidget() override;

    /// Shows the widget and slides the panel in, or slides it out; in 500 ms. Does nothing if the
    /// last slide went the same way.
    void ShowFloatAnimation(bool show);
    /// Whether the last slide went in.
    bool IsShow() const;
    /// Whether the skin dims the parent. Either way the widget takes the parent's mouse input.
    void ShowFloatMask(bool show);
    /// The panel's edge from the next slide or resize on: 0 right (the default), 1 left, 2 bottom, 3 top.
    void SetAnimatioDirection(int direction);

    /// \name The panel's size
    /// A width, meant for the right and left edges, includes 21 pixels of shadow.
    ///@{
    void SetSuggestedFloatWidth(SuggestedFloatWidth width);
    void SetFixFloatWidth(int width);
    void SetFixFloatHeight(int height);
    ///@}

    /// One line, elided to fit, with the whole text as its tool tip.
    void SetTitle(const QString& title);
    /// The same in up to two lines; hidden while empty.
    void SetSubTitle(const QString& subTitle);

    /// Appends \a button to the row at the bottom right, and shows the row.
    void AddOperateButton(QPushButton* button);
    void HideOperateButton();
    /// The area for the content. It has no layout.
    QWidget* GetCentralWidget() const;

    /// Covers the parent, then calls ResizeWidget().
    void SetFloatGeometry();
    /// Puts the panel at its edge, and the mask beside it.
    void ResizeWidget();

protected slots:
    void OnAnimationFinished();
    void OnBtnCloseClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    /// The close button was clicked.
    virtual void DoCloseClicked() = 0;
    /// A slide has ended; IsShow() tells which.
    virtual void DoAnimationFinished() = 0;

    /// Paints the shadow into the panel's left margin, during the panel's paint event.
    void DrawLeftBorderShade();

private:
    const std::unique_ptr<class YvFloatWidgetPrivate> m_d;
};

} // namespace YVGUI
