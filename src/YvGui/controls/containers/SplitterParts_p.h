#pragma once

#include <QSplitterHandle>

#include <optional>

namespace YVGUI {

class YvCustomSplitter;

/// The handle of a YvCustomSplitter.
class CustomSplitterHandle : public QSplitterHandle
{
    Q_OBJECT
    Q_PROPERTY(QColor HoverBackgroundColor MEMBER m_retractColor)

public:
    CustomSplitterHandle(Qt::Orientation orientation, YvCustomSplitter* parent);

    void SetRetractable(bool on) { m_retractable = on; }

signals:
    /// The handle was released in the retract zone.
    void sgnRetractSplitter();
    /// A drag moved within the retract zone.
    void sgnChangeRetractState();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int PositionOf(const QMouseEvent& event) const;
    bool RetractsAt(int position);
    void FixThickness(int thickness);

    YvCustomSplitter* const m_splitter;
    bool m_retractable = false;
    std::optional<Qt::Orientation> m_fixedAxis;
    QColor m_retractColor;
};

/// The dashed line that shows where a dragged handle will land.
class CustomRubberBand : public QWidget
{
    Q_OBJECT

public:
    explicit CustomRubberBand(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace YVGUI
