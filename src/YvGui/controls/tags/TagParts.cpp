/*
 * Overlays a tag with a corner mark and chooses the mark's colour from the events that the tag
 * passes on. The mark is a child label whose pixmap is swapped, so the tag need not paint it.
 * SetPixmap() has to come first, since it makes the label; before that, the calls for state, focus
 * and pointer show nothing.
 */
#include <YvGui/controls/tags/TagParts_p.h>

#include <YvGui/common/TabFocus_p.h>

#include <QFocusEvent>
#include <QLabel>

namespace YVGUI {

bool IsPointerOver(const QWidget& tag, const QEvent& event)
{
    return event.type() == QEvent::Enter || event.type() == QEvent::HoverMove || tag.underMouse();
}

QLabel* MakeOverlayLabel(QWidget* tag)
{
    auto* label = new QLabel(tag);
    label->setStyleSheet(QStringLiteral("background-color:transparent"));
    return label;
}

CornerMark::CornerMark(QWidget* tag)
    : m_tag(tag)
{
}

void CornerMark::SetInUse(bool inUse)
{
    m_inUse = inUse;
}

bool CornerMark::Exists() const
{
    return m_label != nullptr;
}

bool CornerMark::IsVisible() const
{
    return m_label && !m_label->isHidden();
}

void CornerMark::Hide()
{
    if (m_label)
        m_label->hide();
}

void CornerMark::SetPixmap(PixmapForRatio make)
{
    if (!m_label) {
        QLabel* label = MakeOverlayLabel(m_tag);
        label->setObjectName(QStringLiteral("IconImage"));
        label->hide();
        m_label = label;
    }
    // The new pixmap replaces the image, so the remembered path must go; otherwise SetImage() with
    // that same path would take it for still shown.
    m_shownPath.clear();
    ShowPixmapForScreen(m_label, std::move(make));
}

void CornerMark::SetImage(const char* path)
{
    if (!m_inUse || !m_label)
        return;

    // Setting a pixmap asks for a paint, and a paint under the pointer leads back here.
    const QSize room(m_label->width(), m_tag->height());
    // The room is compared as well, so that the same image is drawn anew after a change of size.
    if (m_shownPath == QLatin1String(path) && m_shownRoom == room)
        return;

    m_shownPath = QLatin1String(path);
    m_shownRoom = room;
    ShowPixmapForScreen(m_label,
                        [path = m_shownPath, room](qreal ratio) { return SkinPixmapWithin(path, room, ratio); });
}

void CornerMark::FollowState(QStyle::State state)
{
    if (!m_inUse || !m_label || !m_tag->parentWidget())
        return;

    // With neither flag set, the mark stays as it is.
    if (state & QStyle::State_On)
        m_label->show();
    else if (state & QStyle::State_Raised)
        m_label->hide();
}

void CornerMark::FollowFocus(const QEvent& event)
{
    if (event.type() == QEvent::FocusIn) {
        // Remembered beyond this event, because FollowPointer() needs it to turn the mark blue
        // again when the pointer leaves.
        m_tabFocus = IsTabFocus(static_cast<const QFocusEvent&>(event));
        if (m_tabFocus)
            SetImage(kBlueCornerMark);
    } else if (event.type() == QEvent::FocusOut || (event.type() == QEvent::MouseButtonPress && m_tag->isEnabled())) {
        // A click ends the Tab look although the focus stays, so the mark remains white after the
        // pointer has left.
        m_tabFocus = false;
        SetImage(kWhiteCornerMark);
    }
}

void CornerMark::FollowPointer(const QEvent& event)
{
    if (IsPointerOver(*m_tag, event))
        SetImage(kWhiteCornerMark);
    else if (event.type() == QEvent::Leave && m_tabFocus)
        SetImage(kBlueCornerMark);
}

} // namespace YVGUI
