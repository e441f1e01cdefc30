#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// One title and its read-only value, in one of six layouts.
///
/// Each layout keeps its own texts, so set the type first.
class YVGUI_EXPORT YvDescriptionList : public QWidget
{
    Q_OBJECT

public:
    /// The title stands above ("Ver") or left of ("Hor") a plain text, a tag, or an icon and a text.
    enum DescriptionListType_e : int { VerText = 0, VerTag = 1, VerTip = 2, HorText = 3, HorTag = 4, HorTip = 5 };

    /// Starts as VerText.
    explicit YvDescriptionList(QWidget* parent = nullptr);
    ~YvDescriptionList() override;

    /// An unknown \a type keeps the layout shown, and has SetTitleAndContent() do nothing.
    void SetDescriptionListType(DescriptionListType_e type);

    /// \a title and \a content are plain text. With \a showInfo the title has an information
    /// button whose tool tip is \a infoTip.
    void SetTitleAndContent(QString title, bool showInfo, QString infoTip, QString content);

private:
    const std::unique_ptr<class YvDescriptionListPrivate> m_d;
};

} // namespace YVGUI
