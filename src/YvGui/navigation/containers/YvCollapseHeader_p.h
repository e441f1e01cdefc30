#pragma once

#include <YvGui/navigation/containers/YvCollapse.h>

#include <QPointer>
#include <QPushButton>

namespace YVGUI {

class YvGhostButton;

/// The header of one item of YvCollapse: an arrow, the title and the option buttons.
class YvCollapseHeader : public QPushButton
{
    Q_OBJECT

public:
    explicit YvCollapseHeader(QWidget* parent);

    /// To be called once.
    void SetItemInfo(const CollapseItemInfo& info);
    int GetType() const;
    /// Null if there is none, or no longer.
    QWidget* GetContentWidget() const;
    /// The content while the item is open, else null.
    QWidget* OpenContent() const;

    /// Shows or hides the content and turns the arrow.
    void SetExpand(bool expand);
    bool IsExpand() const;

signals:
    void sgnClickOptButton(int iType, int iButtonType);
    void sgnClickItem(int iType);

protected slots:
    void OnClick();
    void OnOptButtonClick();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Option
    {
        YvGhostButton* button;
        int type;
    };

    void AddOption(const CollapseOptButtonInfo& info);
    void FitToWidth();

    const bool m_whiteBlue;
    QString m_title;
    int m_type = 0;
    QPointer<QWidget> m_content;
    std::vector<Option> m_options;
    bool m_expanded = false;
};

} // namespace YVGUI
