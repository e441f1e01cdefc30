#pragma once

#include <YvGui/Export.h>

#include <QPushButton>

#include <memory>

namespace YVGUI {

/// A checkable chip that shows a text or, without one, a picture.
///
/// A click tints a text tag, or gives a picture tag its corner mark. The tag manages its own style sheet.
class YVGUI_EXPORT YvSelectableTag : public QPushButton
{
    Q_OBJECT

public:
    enum SelectType_e : int { Plain = 0, WithCornerMark = 1 };

    explicit YvSelectableTag(QWidget* parent = nullptr);
    /// \a text is also the tool tip.
    explicit YvSelectableTag(const QString& text, QWidget* parent = nullptr);
    ~YvSelectableTag() override;

    void SetSelectType(SelectType_e type);
    /// Hides the corner mark and gives it \a svg in the disabled colour, until DrawPixmap(), a press
    /// or the focus brings the skin's mark back.
    void SetSelectIcon(const QString& svg);

    /// Centres the picture at \a path on the tag at its present size, so size the tag first.
    void SetBackgroundImage(QString path);

    /// Like setEnabled(), and greys picture and mark.
    void SetEnable(bool enable);

    /// Brings picture and corner mark up to date, as after setChecked(). Needs a picture.
    void DrawPixmap();

    /// Fills \a option as QPushButton does, and shows or hides the corner mark to match.
    void initStyleOption(QStyleOptionButton* option) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected slots:
    /// The tag was clicked.
    void OnStateChange();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const std::unique_ptr<class YvSelectableTagPrivate> m_d;
};

} // namespace YVGUI
