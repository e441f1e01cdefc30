#pragma once

#include <YvGui/Export.h>

#include <QLabel>

#include <memory>

namespace YVGUI {

/// A field's title, elided to fit, between a star that marks the field as required and an
/// information button. At first only the star shows. While the title is elided, the whole of it is
/// the label's tool tip, unless the host has given the label a tool tip of its own.
class YVGUI_EXPORT YvTitleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit YvTitleLabel(QWidget* parent);
    ~YvTitleLabel() override;

    /// \name The plain title
    /// These hide QLabel's functions, whose text stays empty.
    ///@{
    void setText(const QString& text);
    QString text() const;
    ///@}

    void SetRequiredVisible(bool visible);
    void SetInfoIconVisible(bool visible);
    /// The tool tip of the information button.
    void SetInfoTip(const QString& tip);

    /// Makes the button "m_pInfoBtn" unless it exists. The setters do so when they need it.
    void CreateInfoButton();
    /// Moves the button behind the title.
    void UpdateInfoButton();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Refresh();

    const std::unique_ptr<class YvTitleLabelPrivate> m_d;
};

} // namespace YVGUI
