#pragma once

#include <YvGui/Export.h>

#include <QSplitter>

namespace YVGUI {

/// A splitter with thin handles. The one between the first two panes takes the skin's hover look,
/// if it exists when the splitter is first shown.
class YVGUI_EXPORT YvSplitter : public QSplitter
{
    Q_OBJECT

public:
    explicit YvSplitter(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_firstShow = true;
};

} // namespace YVGUI
