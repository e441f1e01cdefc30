#pragma once

#include <YvGui/Export.h>

#include <QAbstractButton>

#include <memory>

namespace YVGUI {

/// The header of a page of YvCustomToolBox. It is drawn as a tab of the tool box, so that is where
/// a skin selects it:
/// \code{.unparsed}
/// YVGUI--YvCustomToolBox::tab          { ... }
/// YVGUI--YvCustomToolBox::tab:selected { ... }
/// \endcode
/// The second rule applies while the page is open.
class YVGUI_EXPORT CToolBoxButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CToolBoxButton(QWidget* parent = nullptr);
    ~CToolBoxButton() override;

    void SetExpanded(bool expanded);
    bool IsExpanded() const;

    /// Gives the button its arrows, scaled to \a size, unless both are null or it has some already.
    void SetArrowPixmaps(const QPixmap& expanded, const QPixmap& collapsed, QSize size);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    /// Makes room for an arrow. False if there was room already.
    bool ReserveArrow();
    /// That room; null if there is none.
    QRect ArrowRect() const;
    /// Draws the tab, with icon and text \a inset pixels from the left.
    void DrawTab(QPainter& painter, int inset) const;

private:
    const std::unique_ptr<class CToolBoxButtonPrivate> m_d;
};

} // namespace YVGUI
