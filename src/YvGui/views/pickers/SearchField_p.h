#pragma once

#include <QColor>
#include <QObject>

class QBoxLayout;
class QKeyEvent;
class QLineEdit;

namespace YVGUI {

class YvGhostButton;

/// The placeholder colour of the pickers that search, whatever the skin.
constexpr QRgb kSearchPlaceholderColor = qRgb(97, 103, 118);
constexpr char kSearchImage[] = ":/Style/public/16_input_search_gm_n.svg";

/// What the search edit and the search combo box share: a frame around a line edit, a clear button
/// inside that edit's right end, and a search button after it.
class SearchField : public QObject
{
public:
    /// Appends the line edit and the search button to \a row, the layout of the frame.
    SearchField(QBoxLayout* row, const QString& placeholder);

    QWidget* Frame() const { return m_frame; }
    QLineEdit* Edit() const { return m_edit; }
    YvGhostButton* SearchButton() const { return m_searchButton; }
    YvGhostButton* ClearButton() const { return m_clearButton; }

    /// Shows the clear button while there is text.
    void UpdateClearButton();
    void PlaceClearButton();
    /// A disabled field shows neither button.
    void SetButtonsShown(bool shown);
    void SetReadOnly(bool readOnly);
    /// Fixes the height of \a owner too.
    void SetFixedHeight(QWidget* owner, int height);

    /// Whether \a event is Return or Enter, typed into the line edit.
    bool IsSearchKey(const QKeyEvent& event) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* const m_frame;
    QLineEdit* const m_edit;
    YvGhostButton* const m_searchButton;
    YvGhostButton* const m_clearButton;
};

} // namespace YVGUI
