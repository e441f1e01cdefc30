#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// A warning or an error within a form: an icon and a plain text that wraps.
class YVGUI_EXPORT YvAlterLabel : public QWidget
{
    Q_OBJECT

public:
    enum AlterLabelType_e : int { AlterWarn = 0, AlterError = 1 };

    explicit YvAlterLabel(QWidget* parent = nullptr);
    ~YvAlterLabel() override;

    /// An error has a smaller icon, and removes the label's inner margins for good.
    void SetType(const AlterLabelType_e& type);

    void SetText(const QString& text);
    QString Text() const;
    /// The tool tip of the text alone.
    void SetToolTip(const QString& tip);

private:
    const std::unique_ptr<class YvAlterLabelPrivate> m_d;
};

} // namespace YVGUI
