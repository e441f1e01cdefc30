#pragma once

#include <YvGui/Export.h>

#include <QColor>
#include <QObject>

#include <memory>

namespace YVGUI {

/// The skin family. Any other value behaves like GuiStyleNoSkin.
enum GuiStyleType : int {
    GuiStyleKpDustyBlue = 0,
    GuiStyleWhiteBlue = 1,
    GuiStyleDarkColor = 2,
    GuiStyleNoSkin = 3,
    GuiStyleRuWhiteBlue = 4,
    GuiStyleRuDustyBlue = 5,
    GuiStyleRuObsidianBlack = 6,
};

/// The behaviour that a host chooses once, with YvStyleConfigMgr::Init().
struct YvStyleConfigInfo
{
    bool supportTabFocus = false;            ///< Controls reached with the Tab key show a focus look.
    bool scrollBarAlwaysShow = true;         ///< Kept for the host; the library does not read it.
    bool pageCtrlGotoDefaultVisible = false; ///< Numbered pagers start with their go-to box.
    int notifyDirect = 0;                    ///< Kept for the host; the library does not read it.
    bool okShowRight = false;                ///< The accepting button stands right of the rejecting one.
    bool dialogShadowEffect = false;         ///< Kept for the host; the library does not read it.
};

/// The process-wide theme: the skin, its design tokens, behaviour flags and display formats.
///
/// A host configures it once, before it creates any widget:
/// \code
/// auto& theme = YvStyleConfigMgr::Instance();
/// theme.SetStyleType(GuiStyleWhiteBlue, "skins/");
/// theme.Init({});
/// \endcode
/// Parsed tokens are kept for the life of the process, so a process has one skin. Apart from
/// Instance(), everything here belongs to the GUI thread.
class YVGUI_EXPORT YvStyleConfigMgr : public QObject
{
    Q_OBJECT

public:
    /// The manager that all widgets ask. Safe to call from any thread.
    static YvStyleConfigMgr& Instance();

    /// An independent manager, deleted by \a parent. Widgets never consult it.
    explicit YvStyleConfigMgr(QObject* parent);

    /// Loads the skin of \a type and applies its style and style sheets to the application.
    /// \a subfolder lies under the application folder and is empty or ends with "/". If the skin
    /// does not load, only the type changes.
    void SetStyleType(GuiStyleType type, const QString& subfolder);

    /// Stores \a info and reads the tokens of the loaded skin. Call it after SetStyleType().
    void Init(YvStyleConfigInfo info);

    GuiStyleType GetStyleType() const;
    bool IsKpStyleType() const; ///< Whether the type is GuiStyleKpDustyBlue.
    bool IsRuStyleType() const; ///< Whether the type is one of the three Ru skins.

    /// \name Behaviour flags
    /// See YvStyleConfigInfo.
    ///@{
    bool IsSupportTabFocus() const;
    bool IsScrollBarAllwaysShow() const;
    bool IsPageCtrlGotoDefaultVisible() const;
    bool IsOkShowRight() const;
    bool IsDilogShadowEffect() const;
    int GetNotifyDirect() const;
    void SetNotifyDirect(int direct);
    ///@}

    /// How dates are shown; "yyyy-MM-dd" by default.
    void SetDateFormat(const QString& format);
    QString GetDateFormat() const;

    /// How a date with its time is shown; "yyyy-MM-dd hh:mm:ss" by default.
    void SetTimeFormat(const QString& format);
    QString GetTimeFormat() const;

    /// The colour of \a token; invalid if the skin lacks it.
    QColor GetColor(const QString& token) const;
    /// The text of \a token as the skin wrote it; null if the skin lacks it.
    QString GetColorStr(const QString& token) const;
    /// The pixel value of \a token; 0 if the skin lacks it.
    int GetFontSize(const QString& token) const;

    /// Parses hexadecimal, "rgb(r,g,b)" or "rgba(r,g,b,a)" notation; anything else is invalid.
    /// An alpha with a decimal point runs from 0 to 1, one without from 0 to 255.
    static QColor StringChangeToColor(const QString& text);
    /// Parses an integer that may end in "px" or "PX"; anything else is 0.
    static int StringChangeToInt(const QString& text);

    /// \name Common tokens, read once
    /// Each keeps its first answer for the life of the process, even one given before Init().
    ///@{
    QColor GetBrandFg1HoverColor() const;               ///< "brand-fg-1-hover"
    QColor GetBrandStroke2SelectedWX() const;           ///< "brand-stroke-2-selected-wx"
    QColor GetNeutralBg1Active1Color() const;           ///< "neutral-bg-1-active-1"
    QColor GetNeutralBg1Hover1Color() const;            ///< "neutral-bg-1-hover-1"
    QColor GetNeutralBg2Active() const;                 ///< "neutral-bg-2-active"
    QColor GetNeutralBg2Hover() const;                  ///< "neutral-bg-2-hover"
    QColor GetNeutralBg2Normal() const;                 ///< "neutral-bg-2-normal"
    QColor GetNeutralBg2SSelectColor() const;           ///< "brand-bg-2-selected"
    QColor GetNeutralBg5NormalColor() const;            ///< "neutral-bg-5-normal"
    QColor GetNeutralBgTransparentActiveColor() const;  ///< "neutral-bg-transparent-active"
    QColor GetNeutralBgTransparentHoverColor() const;   ///< "neutral-bg-transparent-hover"
    QColor GetNeutralBgTransparentNomalColor() const;   ///< "neutral-bg-transparent-normal"
    QColor GetNeutralFg1NormalColor() const;            ///< "neutral-fg-1-normal"
    QColor GetNeutralFg2NormalColor() const;            ///< "neutral-fg-2-normal"
    QColor GetNeutralFg3NormalColor() const;            ///< "neutral-fg-3-normal"
    QColor GetNeutralFg4NormalColor() const;            ///< "neutral-fg-4-normal"
    QColor GetNeutralFg5NormalColor() const;            ///< "neutral-fg-5-normal"
    QColor GetNeutralFg6WXColor() const;                ///< "neutral-fg-6-wx"
    QColor GetNeutralFgDisabledColor() const;           ///< "neutral-fg-disabled"
    QColor GetNeutralFocus1Color() const;               ///< "neutral-focus-1"
    QColor GetNeutralStroke1Normal() const;             ///< "neutral-stroke-1-normal"
    QColor GetNeutralStroke1NormalColor() const;        ///< "neutral-stroke-1-normal"
    QColor GetNeutralStroke2Normal() const;             ///< "neutral-stroke-2-normal"
    QColor GetNeutralStroke2StrongWXColor() const;      ///< "neutral-stroke-2-strong-wx"
    QColor GetNeutralStroke2SubtleWexColor() const;     ///< "neutral-stroke-2-subtle-wx"
    QColor GetNeutralStroke3NormalColor() const;        ///< "neutral-stroke-3-normal"
    QColor GetNeutralStroke4NormalWexColor() const;     ///< "neutral-stroke-4-normal-wx"
    QColor GetNeutralStrokeAccessiblColor() const;      ///< "neutral-stroke-accessible"
    QColor GetNeutralStrokeAccessible2WexColor() const; ///< "neutral-stroke-accessible-2-wx"
    QColor GetStatusErrorFg1NormalColor() const;        ///< "status-error-fg-1-normal"
    int GetCompSizeS() const;                           ///< "comp-size-s"
    int GetFontBodyLineHeightM() const;                 ///< "font-body-lineheight-m"
    int GetFontBodyLineHeightS() const;                 ///< "font-body-lineheight-s"
    int GetFontBodySizeM() const;                       ///< "font-body-m"
    int GetFontBodySizeS() const;                       ///< "font-body-s"
    int GetRadiusM() const;                             ///< "radius-m"
    int GetRadiusS() const;                             ///< "radius-s"
    ///@}

    /// \name Common tokens, read at each call
    ///@{
    int GetSpacing00() const;           ///< "spacing-00"
    int GetSpacing01() const;           ///< "spacing-01"
    int GetSpacing02() const;           ///< "spacing-02"
    int GetSpacing03() const;           ///< "spacing-03"
    int GetSpacing04() const;           ///< "spacing-04"
    int GetSpacing05() const;           ///< "spacing-05"
    int GetSpacing06() const;           ///< "spacing-06"
    int GetSpacing07() const;           ///< "spacing-07"
    int GetSpacing08() const;           ///< "spacing-08"
    int GetSpacing09() const;           ///< "spacing-09"
    QString GetFontDigitFamily() const; ///< "font-digit-family"
    ///@}

private:
    YvStyleConfigMgr();
    ~YvStyleConfigMgr() override;

    const std::unique_ptr<class YvStyleConfigMgrPrivate> m_d;
};

} // namespace YVGUI
