/*
 * Shrinks a dialog while it fades, and later puts it back as it was. Start() swaps the body for a
 * picture of the dialog, saves the dialog's geometry and limits, and animates the real window.
 * Restore() puts back what Start() saved, so it must come after it.
 */
#include <YvGui/dialogs/dialog/CloseAnimation_p.h>

#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QStackedLayout>
#include <QWindow>

namespace YVGUI {

namespace {

constexpr int kShrinkMs = 200;
constexpr int kFadeMs = 170;

// Moves the top left corner in by a third and keeps a third of what remains. A dialog of 300 by
// 150 at (0, 0) ends as 66 by 33 at (100, 50).
QRect ShrunkenRect(const QRect& geometry)
{
    const QRect rest = geometry.adjusted(geometry.width() / 3, geometry.height() / 3, 0, 0);
    return {rest.x(), rest.y(), rest.width() / 3, rest.height() / 3};
}

// Takes the start value from the target at the time of the call. The group owns the animation.
QPropertyAnimation* AddAnimation(QAnimationGroup* group, QWidget* target, const char* property, const QVariant& end,
                                 int milliseconds)
{
    auto* animation = new QPropertyAnimation(target, property);
    animation->setStartValue(target->property(property));
    animation->setEndValue(end);
    animation->setDuration(milliseconds);
    group->addAnimation(animation);
    return animation;
}

} // namespace

void YvDialogFlash::SetPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

void YvDialogFlash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_pixmap);
}

// The stack becomes the dialog's own layout, with the body, added first, as the current page.
CloseAnimation::CloseAnimation(QWidget* dialog, QWidget* body)
    : m_dialog(dialog)
    , m_body(body)
    , m_flash(new YvDialogFlash(dialog))
    , m_pages(new QStackedLayout(dialog))
{
    m_pages->setContentsMargins({});
    m_pages->addWidget(m_body);
    m_pages->addWidget(m_flash);
}

QAbstractAnimation* CloseAnimation::Start()
{
    m_running = true;
    // Taken while the body is still the current page. If there is no picture, the body stays and
    // shrinks itself.
    if (const QPixmap picture = m_dialog->grab(); !picture.isNull()) {
        m_flash->SetPixmap(picture);
        m_pages->setCurrentWidget(m_flash);
    }

    m_geometry = m_dialog->geometry();
    m_minimumSize = m_dialog->minimumSize();
    m_opacity = m_dialog->windowOpacity();
    m_constraint = m_pages->sizeConstraint();
    // Or the layout would put the minimum back at its next activation.
    m_pages->setSizeConstraint(QLayout::SetNoConstraint);
    m_dialog->setMinimumSize(0, 0);

    auto* group = new QParallelAnimationGroup(m_dialog);
    AddAnimation(group, m_dialog, "geometry", ShrunkenRect(m_geometry), kShrinkMs);
    // Opacity applies to windows only, so an embedded dialog just shrinks.
    if (m_dialog->isWindow())
        AddAnimation(group, m_dialog, "windowOpacity", 0.0, kFadeMs)->setEasingCurve(QEasingCurve::InCubic);
    group->start(QAbstractAnimation::DeleteWhenStopped);
    return group;
}

void CloseAnimation::Restore()
{
    m_running = false;
    m_pages->setCurrentWidget(m_body);
    m_flash->SetPixmap({});
    m_dialog->setWindowOpacity(m_opacity);

    // A minimum that came from the layout is left to it, so that it keeps following the content.
    m_pages->setSizeConstraint(m_constraint);
    // Makes the layout set its own minimum now, so that the comparison does not see the 0 by 0
    // from Start().
    m_pages->activate();
    if (m_dialog->minimumSize() != m_minimumSize)
        m_dialog->setMinimumSize(m_minimumSize);
    m_dialog->setGeometry(m_geometry);
    // A hidden widget does not tell its native window, whose late report of the last frame would then stand.
    if (QWindow* window = m_dialog->windowHandle())
        window->setGeometry(m_geometry);
}

} // namespace YVGUI

#include "moc_CloseAnimation_p.cpp"
