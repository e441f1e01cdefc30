#pragma once

#include <YvGui/Export.h>

#include <QTextBrowser>

namespace YVGUI {

/// A QTextBrowser with the library's scroll bars.
class YVGUI_EXPORT YvTextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit YvTextBrowser(QWidget* parent = nullptr);

protected:
    /// May start a drag of the selected text, but not while another drag of the library's may run.
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace YVGUI
