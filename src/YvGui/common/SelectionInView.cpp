#include <YvGui/common/SelectionInView_p.h>

#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>

namespace YVGUI {

namespace {

/// Room beside the selection, so that it does not touch the viewport's edge.
constexpr int kMargin = 8;

void BringIntoView(QWidget& field, const QLineEdit& text)
{
    if (!text.hasFocus())
        return;
    const QRect caret = text.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QRect anchor = text.inputMethodQuery(Qt::ImAnchorRectangle).toRect();
    const QRect marked = caret.united(anchor).translated(text.mapTo(&field, QPoint()));
    // The selection, across the whole height of the field.
    const QRect wanted(marked.left(), 0, marked.width(), field.height());

    // From the innermost area out, each after the one inside it has scrolled.
    for (QWidget* above = field.parentWidget(); above; above = above->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(above);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(&field))
            continue;
        const QPoint centre = field.mapTo(area->widget(), wanted.center());
        area->ensureVisible(centre.x(), centre.y(), wanted.width() / 2 + kMargin, wanted.height() / 2 + kMargin);
    }
}

} // namespace

void KeepSelectionInView(QWidget* field, QLineEdit* text)
{
    // After Qt's own handling of the keys and of the focus, and once the field has laid out its text.
    const auto later = [field, text = QPointer<QLineEdit>(text)] {
        QMetaObject::invokeMethod(
            field,
            [field, text] {
                if (text)
                    BringIntoView(*field, *text);
            },
            Qt::QueuedConnection);
    };
    QObject::connect(text, &QLineEdit::selectionChanged, field, later);
    QObject::connect(text, &QLineEdit::cursorPositionChanged, field, later);
}

} // namespace YVGUI
