#pragma once

#include <YvGui/Export.h>

#include <QAbstractButton>

#include <memory>

namespace YVGUI {

/// One item of YvToolListView. It is drawn as a tab of the list, so that is where a skin selects it:
/// \code{.unparsed}
/// YVGUI--YvToolListView::tab          { ... }
/// YVGUI--YvToolListView::tab:selected { ... }
/// \endcode
/// The second rule applies to the current item.
class YVGUI_EXPORT CToolListViewButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CToolListViewButton(QWidget* parent = nullptr);
    ~CToolListViewButton() override;

    /// Whether this is the list's current item.
    void SetSelected(bool selected);
    bool IsSelected() const;

    /// The position in the list; -1 at first.
    void SetIndex(int index);
    int GetIndex() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const std::unique_ptr<class CToolListViewButtonPrivate> m_d;
};

} // namespace YVGUI
