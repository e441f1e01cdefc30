#pragma once

#include "Page.h"

#include <YvGui/controls/buttons/YvSubPushButton.h>

#include <QPointer>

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

/// The same for an \a open that runs a modal dialog. The window is dimmed meanwhile.
inline QWidget* MakeModalOpener(Page& page, const QString& text, const char* shot, const std::function<void()>& open)
{
    return MakeOpener(page, text, shot, [&page, open] {
        const QPointer<QWidget> veil = new QWidget(page.window());
        veil->setStyleSheet("background: rgba(0, 0, 0, 40%);");
        veil->resize(page.window()->size());
        veil->show();
        open();
        delete veil;
    });
}

} // namespace Gallery
