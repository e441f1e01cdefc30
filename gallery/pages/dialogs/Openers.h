#pragma once

#include "Page.h"

#include <YvGui/controls/buttons/YvSubPushButton.h>

namespace Gallery {

/// A button that calls \a open. With a \a shot name, what it opens gets a screenshot.
inline QWidget* MakeOpener(Page& page, const QString& text, const char* shot, const std::function<void()>& open)
{
    auto* button = new YVGUI::YvSubPushButton(text, &page);
    QObject::connect(button, &QPushButton::clicked, &page, open);
    if (shot)
        page.AddShot(shot, button, open);
    return button;
}

} // namespace Gallery
