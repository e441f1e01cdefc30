#include <YvGui/tabs/items/PictureControl_p.h>

#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QPainter>

namespace YVGUI {

FilePictures::FilePictures(const Paths& paths)
    : m_paths(paths)
{
    for (std::size_t state = 0; state < m_paths.size(); ++state) {
        if (!m_paths[state].isEmpty())
            m_given.pixmaps[state] = SkinPixmap(m_paths[state], ImageRatio());
    }
}

bool FilePictures::Paint(const QGraphicsPixmapItem& item, QPainter* painter)
{
    const qint64 shown = item.pixmap().cacheKey();
    for (std::size_t state = 0; state < m_paths.size(); ++state) {
        if (m_paths[state].isEmpty() || m_given.pixmaps[state].isNull() || m_given.pixmaps[state].cacheKey() != shown)
            continue;

        // Another view may show the item on another screen.
        const qreal ratio = RatioOf(*painter);
        if (!qFuzzyCompare(std::exchange(m_ratio, ratio), ratio))
            m_drawn = {};
        QPixmap& drawn = m_drawn.pixmaps[state];
        if (drawn.isNull())
            drawn = SkinPixmap(m_paths[state], ratio);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, item.transformationMode() == Qt::SmoothTransformation);
        painter->drawPixmap(item.offset(), drawn);
        return true;
    }
    return false;
}

} // namespace YVGUI
