#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// The picture of an empty page. It is 160 pixels square unless stated.
enum EmptyTypeEnum : int {
    EmptyDataV2 = 0,
    EmptyData = 1, ///< 80 pixels outside LargeMode.
    EmptyPicture = 2,
    EmptyFace = 3,
    EmptyNonMotorVehicle = 4,
    EmptyMotorVehicle = 5,
    EmptyBody = 6,
    EmptyAudio = 7,
    EmptyMap = 8,
    EmptyVideo = 9,
    EmptyDataV2Sized = 10, ///< 80 pixels outside LargeMode.
};

/// Which parts an empty page shows.
enum EmptyModeEnum : int {
    RightTextMode = 0, ///< The picture, and the right text beside it.
    LargeMode = 1,     ///< Picture, title, text and button.
    SmallMode = 2,     ///< Picture, title and text.
};

/// Where the title and text of an empty page stand.
enum textDirectionEnum : int {
    TextHorizontal = 0, ///< Right of the picture.
    TextVertical = 1,   ///< Below it.
};

/// What a view shows while it has nothing to show: a picture, a bold title, a text and a button.
///
/// The page only arranges its parts; its owner places it and decides when it is visible. In
/// LargeMode the button is there from the start, so give it a text or hide it.
class YVGUI_EXPORT YvEmptyPage : public QWidget
{
    Q_OBJECT

public:
    explicit YvEmptyPage(QWidget* parent = nullptr, EmptyTypeEnum type = EmptyDataV2, EmptyModeEnum mode = LargeMode);
    ~YvEmptyPage() override;

    /// Applies \a mode, then shows the picture of \a type. An unknown type keeps the picture.
    void SetImgLabPixmapAndDisplayMode(EmptyTypeEnum type, EmptyModeEnum mode);
    /// Hides what \a mode does not show. A text block or button that an earlier mode hid stays hidden.
    void SetEmptyPageMode(EmptyModeEnum mode);
    /// Shows the image file at \a path, at its own size.
    void SetImgLabPixmap(const QString& path);

    /// The line above the text; hidden while empty.
    void SetBoldTitle(const QString& title);
    void SetLabShowText(const QString& text);
    /// The text of RightTextMode.
    void SetRightLabShowText(const QString& text);
    /// Fixes the size of the text, and the height of the block that it shares with the title.
    void SetTextLabSize(const QSize& size);
    /// TextHorizontal moves title and text beside the picture, for good.
    void SetTextDirection(textDirectionEnum direction);

    /// Shows the button with \a text, or hides it if that is empty.
    void SetBtnShowText(const QString& text);
    /// Hiding the button also removes the gap above it, until SetSpaceTextToBtn() is called.
    void SetShowBtn(bool show);
    void SetBtnEnable(bool enable);
    /// Fixes the button's size, which is 256 x 32 at first.
    void SetBtnSize(const QSize& size);

    /// Whether the skin outlines the page, as it does by default.
    void SetDisplayBorder(bool display);

    /// The gap between the picture and the text block, in the current direction; 10 at first.
    void SetSpaceImgToText(int space);
    /// The gap above the button; 24 at first.
    void SetSpaceTextToBtn(int space);
    /// The gap between the picture and the right text; 0 at first.
    void SetSpaceImgToContractText(int space);

signals:
    void SignalBtnClicked();

private:
    const std::unique_ptr<class YvEmptyPagePrivate> m_d;
};

} // namespace YVGUI
