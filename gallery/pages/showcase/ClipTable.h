#pragma once

#include "CameraWall.h"

#include <QDate>

#include <vector>

class QStandardItemModel;

namespace YVGUI {
class YvNumberPageCtrl;
class YvTableView;
} // namespace YVGUI

namespace Gallery {

/// The motion and alarm clips of a day, page by page.
class ClipTable : public QWidget
{
    Q_OBJECT

public:
    explicit ClipTable(QWidget* parent = nullptr);

    void Load(const Cameras& cameras, const QDate& day);

signals:
    void SignalClipChosen(qint64 start);

private:
    struct Clip
    {
        qint64 start;
        int camera;
        int kind;
    };

    void ShowPage(int page);

    std::vector<Clip> m_clips;
    QStandardItemModel* const m_rows;
    YVGUI::YvTableView* const m_table;
    YVGUI::YvNumberPageCtrl* const m_pager;
};

} // namespace Gallery
