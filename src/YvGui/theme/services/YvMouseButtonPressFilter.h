#pragma once

#include <YvGui/Export.h>

#include <QObject>

#include <set>

namespace YVGUI {

/// An extra base for a widget that wants to hear of presses anywhere, typically to close a pop-up.
class YVGUI_EXPORT IMouseButtonPressFilterListener
{
public:
    virtual ~IMouseButtonPressFilterListener() = default;

    /// A press reached \a watched. One press reaches several objects on its way up to the window.
    virtual void MouseButtonPressEvent(QObject* watched) = 0;
};

/// Tells its listeners of every mouse press, and lets the press go on. The host installs it:
/// \code
/// qApp->installEventFilter(&YvMouseButtonPressFilter::Instance());
/// \endcode
class YVGUI_EXPORT YvMouseButtonPressFilter : public QObject
{
    Q_OBJECT

public:
    /// The filter with which the library's widgets register.
    static YvMouseButtonPressFilter& Instance();

    /// An independent filter, deleted by \a parent.
    explicit YvMouseButtonPressFilter(QObject* parent);

    /// Adds \a listener, once. It must unregister before it is destroyed.
    void Register(IMouseButtonPressFilterListener* listener);
    void UnRegister(IMouseButtonPressFilterListener* listener);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    YvMouseButtonPressFilter() = default;
    ~YvMouseButtonPressFilter() override = default;

    std::set<IMouseButtonPressFilterListener*> m_listeners;
};

} // namespace YVGUI
