#pragma once

#include <YvGui/Export.h>
#include <YvGui/theme/ItemPixmapValue.h>

#include <QPushButton>
#include <QVector>

#include <memory>

namespace YVGUI {

/// One entry of a YvMultiSelectButton's list.
struct MultiSelectBtnItem
{
    QString text;
    QString key; ///< Reported when the entry is chosen.
    bool enable = true;
};

/// All that describes a YvMultiSelectButton, but its text.
struct MultiSelectBtnParam
{
    QVariant icon;    ///< An ItemPixmapValue. States without an image get the normal one, tinted.
    int maxWidth = 0; ///< Limits the automatic width, if positive.
    int width = 0;    ///< With 0, the button is as wide as its text needs, and 32 pixels high.
    int height = 0;   ///< Counts only together with a width.
    QVector<MultiSelectBtnItem> items;
};

/// A button with an icon and an arrow that opens a list of entries, of which the user chooses one.
class YVGUI_EXPORT YvMultiSelectButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor ImageHoverColor READ GetImageHoverColor WRITE SetImageHoverColor)
    Q_PROPERTY(QColor ImagePressColor READ GetImagePressColor WRITE SetImagePressColor)
    Q_PROPERTY(QColor ImageDisableColor READ GetImageDisableColor WRITE SetImageDisableColor)
    Q_PROPERTY(QColor ImageCheckColor READ GetImageCheckColor WRITE SetImageCheckColor)

public:
    explicit YvMultiSelectButton(QWidget* parent = nullptr);
    ~YvMultiSelectButton() override;

    /// Sets icon, size and entries. Call it after setText() and, for the skin's tints, ensurePolished().
    void SetBtnParams(const MultiSelectBtnParam& params);
    /// Enables or disables every entry with \a key, until the next SetBtnParams().
    void SetMenuEnable(bool enable, const QString& key);
    /// Whether a click opens the list, as it does by default.
    void SetPopMenuWidgetShow(bool show);
    /// Makes the list if it is missing. The constructor has done so already.
    void InitView();

    /// The image at \a path with every pixel in \a color, keeping the pixel's own alpha. An SVG is
    /// drawn for the lowest device pixel ratio of the application's screens.
    static QPixmap PixmapColorChange(const QColor& color, const QString& path);

    /// \name The tints of the icon, which the skin sets
    ///@{
    QColor GetImageHoverColor() const;
    void SetImageHoverColor(const QColor& color);
    QColor GetImagePressColor() const;
    void SetImagePressColor(const QColor& color);
    QColor GetImageDisableColor() const;
    void SetImageDisableColor(const QColor& color);
    QColor GetImageCheckColor() const;
    void SetImageCheckColor(const QColor& color);
    ///@}

signals:
    /// An enabled entry was chosen, and the list is closed.
    void SignalBtnClicked(QString strMenuKey);
    /// The button itself was clicked. The list opens afterwards.
    void SignalMainBtnClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnMainBtnClicked();
    void OnItemSelect(QString strName);

private:
    const std::unique_ptr<class YvMultiSelectButtonPrivate> m_d;
};

} // namespace YVGUI
