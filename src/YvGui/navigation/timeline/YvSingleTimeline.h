#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// An event on a YvTimeline. Its texts are shown as plain text.
struct SingleTimelineParam
{
    QString strId;    ///< The key by which the host names the entry.
    int iTipType = 0; ///< 0 highlights the dot.
    /// What follows title and time: 0 content and tag, 1 the content, 2 the tag, 3 nothing.
    int iShowMode = 0;
    int iTagType = 0;      ///< 1 makes the tag blue.
    bool bEndMode = false; ///< No line leads down from the dot; for the last entry.
    QString strTitle;
    QString strTime;
    QString strContentInfo;
    QString strTag;
};

/// One entry of a YvTimeline: a dot and a line beside a title, a time, a text and a tag. It is
/// 300 pixels wide and as high as its parts need.
class YVGUI_EXPORT YvSingleTimeline : public QWidget
{
    Q_OBJECT

public:
    explicit YvSingleTimeline(QWidget* parent = nullptr);
    ~YvSingleTimeline() override;

    void SetSingleTimelineInfo(SingleTimelineParam param);
    void GetSingleTimelineInfo(SingleTimelineParam& param) const;

    /// Changes only SingleTimelineParam::iTipType.
    void SetSingleTimeTipType(int type);
    /// Changes only SingleTimelineParam::bEndMode.
    void SetSingleTimeEndMode(bool end);

    /// Shows \a text in one or two lines, elided if need be and whole in the tool tip. It is not
    /// stored, and the height follows only with UpdateHeight().
    void SetContent(const QString& text);
    /// Fixes the height to suit the show mode and the content.
    void UpdateHeight();

private:
    template<typename>
    friend class KeyedRows;
    const QString& Key() const;

    const std::unique_ptr<class YvSingleTimelinePrivate> m_d;
};

} // namespace YVGUI
