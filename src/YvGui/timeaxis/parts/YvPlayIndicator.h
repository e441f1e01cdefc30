#pragma once

#include <YvGui/Export.h>

#include <QLabel>

#include <memory>

namespace YVGUI {

/// A label whose content slides between its upper and its lower edge: what the three play
/// indicators do. Each axis has one as its hidden child "m_pPlayIndicator".
class YVGUI_EXPORT SlidingIndicator : public QLabel
{
public:
    ~SlidingIndicator() override;

    /// Whether the content has arrived at the bottom. It changes when a slide ends.
    bool moveOn() const;
    /// Shows the label and slides its content down, or back up, from wherever it is.
    void setMoveOn(bool on);

protected:
    explicit SlidingIndicator(QWidget* parent);

private:
    void OnAmaFinished();

    const std::unique_ptr<class SlidingIndicatorPrivate> m_d;
};

/// The play indicator of YvTimeAxis.
class YVGUI_EXPORT YvPlayIndicator : public SlidingIndicator
{
    Q_OBJECT
    Q_PROPERTY(bool moveOn READ moveOn WRITE setMoveOn)

public:
    explicit YvPlayIndicator(QWidget* parent = nullptr);
};

/// The play indicator of YvTimeAxisEx.
class YVGUI_EXPORT YvPlayIndicatorEx : public SlidingIndicator
{
    Q_OBJECT
    Q_PROPERTY(bool moveOn READ moveOn WRITE setMoveOn)

public:
    explicit YvPlayIndicatorEx(QWidget* parent = nullptr);
};

/// The play indicator of YvTimeAxisKp.
class YVGUI_EXPORT YvPlayIndicatorKp : public SlidingIndicator
{
    Q_OBJECT
    Q_PROPERTY(bool moveOn READ moveOn WRITE setMoveOn)

public:
    explicit YvPlayIndicatorKp(QWidget* parent = nullptr);
};

} // namespace YVGUI
