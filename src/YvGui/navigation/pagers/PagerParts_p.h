#pragma once

#include <YvGui/common/FormSetup_p.h>

class QHBoxLayout;
class QLabel;

namespace YVGUI {

class YvGhostButton;
class YvLineEdit;
class YvPushButton;

/// The side of a pager's buttons.
constexpr int kPagerControlSize = 32;
constexpr int kPagerHeight = 44;

template<typename Button>
Button* MakePagerButton(const char* objectName, QWidget* parent)
{
    auto* button = MakeNamed<Button>(objectName, parent);
    button->setFixedSize(kPagerControlSize, kPagerControlSize);
    return button;
}

/// An edit for a page number, without a clear button.
YvLineEdit* MakePageEdit(const char* objectName, int width, QWidget* parent);

/// Gives the arrows their icons in the one skin that leaves this to the code, and says if it did.
bool SetArrowIcons(YvPushButton* previous, YvPushButton* next);

/// Fixes the width of \a label at that of its text.
void FitLabel(QLabel* label);

/// What the two small pagers share: "previous", the current page, a slash, the page count, "next".
struct SmallPagerFrame
{
    /// Lays the arrows out in \a pager. The pager inserts its texts between them, at kTextsPosition of row.
    explicit SmallPagerFrame(QWidget* pager);

    /// Puts \a currentPage, the slash and the page count into a row, the layout of \a owner if there is one.
    QHBoxLayout* MakeTexts(QWidget* currentPage, QWidget* owner) const;
    /// Shows \a pageCount, and enables the arrows for \a page, which counts from 1.
    void Show(int page, int pageCount) const;

    static constexpr int kTextsPosition = 1;

    QWidget* const content;
    QHBoxLayout* const row;
    YvGhostButton* const previous;
    YvGhostButton* const next;
    QLabel* const slash;
    QLabel* const total;
};

} // namespace YVGUI
