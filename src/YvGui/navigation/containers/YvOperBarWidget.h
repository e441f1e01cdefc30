#pragma once

#include <YvGui/Export.h>
#include <YvGui/controls/dropbuttons/YvDropButton.h>

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace YVGUI {

/// A button of a YvOperBarWidget.
struct PushButtonParam
{
    QVariant image;         ///< An ItemPixmapValue whose normal entry is the path of the icon.
    QVariant checkedImage;  ///< The same for a checkable button while it is checked.
    QString objectName;     ///< Names the button to the bar's functions, and is reported when it is pressed.
    QString text;           ///< Also the tool tip and the text in the menu.
    bool fixedSize = false; ///< Whether the button gets \c size instead of a width to suit its text.
    QSize size{0, 0};
    int iconWidth = 28;    ///< Added to the width of the text.
    bool hasImage = false; ///< Whether the two images are used.
    bool checkable = false;
    int buttonType = 2; ///< 1 for the main look, anything else for the secondary one.
};

/// A row of action buttons. Those that do not fit move, from the right, into the menu of a "More"
/// button, so the bar can be as narrow as that button.
///
/// A function that takes a name acts on the first button with that object name, if there is one.
class YVGUI_EXPORT YvOperBarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit YvOperBarWidget(QWidget* parent = nullptr);
    ~YvOperBarWidget() override;

    /// Appends a button. With \a gif it is a YvGifButton, which gets no image from \a param: fetch
    /// the button and give it its animations.
    void AddButton(const PushButtonParam& param, bool gif = false);

    QPointer<QPushButton> GetBtnFromObjectName(const QString& name) const;
    /// Where the button is on the bar or, if it is not in the row, where "More" is. Empty for an
    /// unknown \a name.
    QRect GetButtonPoint(const QString& name) const;

    /// Menu entries have no checked look.
    void SetButtonChecked(const QString& name, bool checked);
    /// Acts on the button and on its menu entry.
    void SetButtonEnable(const QString& name, bool enable);
    /// A hidden button is neither in the row nor in the menu.
    void SetButtonVisible(const QString& name, bool visible);

    /// The look of "More", which starts as Sub.
    void SetBtnMoreType(DropButtonType type);

    /// Wide enough for every button.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The user pressed a button or chose its menu entry. An entry does not toggle a checkable button.
    void SignalBtnClicked(QString strObjectName);

protected:
    bool event(QEvent* event) override;

private slots:
    void OnMoreMenuBtnClicked(int iIndex);

private:
    const std::unique_ptr<class YvOperBarWidgetPrivate> m_d;
};

} // namespace YVGUI
