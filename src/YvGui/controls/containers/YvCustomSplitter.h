#pragma once

#include <YvGui/controls/containers/YvSplitter.h>

#include <memory>

namespace YVGUI {

class YvCustomSplitterPrivate;

/// A splitter whose handles have a grip, drag a dashed guide line, and move the panes on release.
///
/// With opaque resizing switched back on, the handles behave as Qt's do.
class YVGUI_EXPORT YvCustomSplitter : public YvSplitter
{
    Q_OBJECT

public:
    explicit YvCustomSplitter(QWidget* parent = nullptr);
    ~YvCustomSplitter() override;

    /// Lets the user ask for the first pane to be retracted, by releasing its handle more than 40
    /// pixels before the smallest position it can take. The pane should not be collapsible.
    /// Ignored until there are two panes.
    void setRetractable(bool on);

    /// Shows the guide line at \a pos, or hides it if that is negative. Hides QSplitter's function.
    void setRubberBand(int pos);

signals:
    /// The host should retract the first pane; the splitter has moved nothing.
    void sgnRetractSplitter();

protected:
    QSplitterHandle* createHandle() override;
    void childEvent(QChildEvent* event) override;

private:
    const std::unique_ptr<YvCustomSplitterPrivate> m_d;
    Q_DECLARE_PRIVATE_D(m_d, YvCustomSplitter)
};

} // namespace YVGUI
