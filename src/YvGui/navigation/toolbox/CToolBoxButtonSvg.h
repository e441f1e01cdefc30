#pragma once

#include <YvGui/navigation/toolbox/CToolBoxButton.h>

namespace YVGUI {

/// The header of a page of YvCustomToolBoxSvg. In the Ru skins its arrow stands at the right end.
class YVGUI_EXPORT CToolBoxButtonSvg : public CToolBoxButton
{
    Q_OBJECT

public:
    explicit CToolBoxButtonSvg(QWidget* parent = nullptr);
    ~CToolBoxButtonSvg() override;

    /// Gives the button its arrows, unless both paths are empty or it has some already. They are
    /// drawn 16 pixels square, whatever \a size is.
    void SetArrowSvgPaths(const QString& expanded, const QString& collapsed, QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::unique_ptr<class CToolBoxButtonSvgPrivate> m_d;
};

} // namespace YVGUI
