#pragma once

#include <YvGui/tabs/items/PictureControl_p.h>
#include <YvGui/tabs/items/YvCheckBoxItem.h>
#include <YvGui/tabs/items/YvIconButtonItem.h>

namespace YVGUI {

/// A check box whose pictures are drawn from files for the device that it is painted on.
class FileCheckBoxItem : public YvCheckBoxItem
{
public:
    FileCheckBoxItem(const FilePictures& unchecked, const FilePictures& checked, QGraphicsItem* parent);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    FilePictures m_unchecked;
    FilePictures m_checked;
};

/// A button whose pictures are drawn from files for the device that it is painted on.
class FileIconButtonItem : public YvIconButtonItem
{
public:
    FileIconButtonItem(const FilePictures& pictures, QGraphicsItem* parent);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    FilePictures m_pictures;
};

} // namespace YVGUI
