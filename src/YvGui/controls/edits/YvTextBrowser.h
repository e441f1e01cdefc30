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
};

} // namespace YVGUI
