#pragma once

#include <YvGui/common/SkinPixmap_p.h>

#include <QPixmap>
#include <QStyle>

class QLabel;

namespace YVGUI {

constexpr char kWhiteCornerMark[] = ":Style/public/24_tag_cornermark_white.svg";
constexpr char kBlueCornerMark[] = ":Style/public/24_tag_cornermark_blue.svg";

/// Whether \a event finds the pointer over \a tag.
bool IsPointerOver(const QWidget& tag, const QEvent& event);

/// A label without a background, as a child of \a tag.
QLabel* MakeOverlayLabel(QWidget* tag);

/// The mark in the corner of a checked tag: blue while the Tab key's focus is on the tag, else white.
class CornerMark
{
public:
    explicit CornerMark(QWidget* tag);

    /// A mark that is not in use ignores state, focus and pointer.
    void SetInUse(bool inUse);
    bool Exists() const;
    bool IsVisible() const;
    void Hide();

    /// Shows what \a make draws for the screen of the tag's window. The first call makes the label, hidden.
    void SetPixmap(PixmapForRatio make);
    /// Shows the image at \a path, as large as the label's width and the tag's height allow.
    void SetImage(const char* path);

    /// Appears if the tag is checked, and disappears once it is neither checked nor held down.
    void FollowState(QStyle::State state);
    void FollowFocus(const QEvent& event);
    /// The pointer turns the blue mark white for as long as it stays.
    void FollowPointer(const QEvent& event);

private:
    QWidget* const m_tag;
    QLabel* m_label = nullptr;
    bool m_inUse = false;
    bool m_tabFocus = false;
    QString m_shownPath;
    QSize m_shownRoom;
};

} // namespace YVGUI
