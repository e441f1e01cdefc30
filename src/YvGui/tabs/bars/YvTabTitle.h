#pragma once

#include <YvGui/Export.h>

#include <QWidget>

namespace YVGUI {

/// The signals of a strip of tab titles, for a host's own strip to derive from. By itself it shows
/// nothing and emits nothing.
class YVGUI_EXPORT YvTabTitle : public QWidget
{
    Q_OBJECT

public:
    explicit YvTabTitle(QWidget* parent = nullptr);

signals:
    void SignalCurrentChanged(int iIndex);
    void SignalTabCloseRequested(int iIndex);
    void SignalTabMoved(int iFrom, int iTo);
    void SignalAboutDragLeave(int iIndex);
    void SignalDragLeave();

public slots:
    /// Does nothing.
    void OnSetCurrentIndex(int iIndex);
};

} // namespace YVGUI
