/*
 * Creates named box layouts, spacers and labels for forms built in code, and adds widgets to a
 * layout already in use.
 */
#include <YvGui/common/Boxes_p.h>

#include <YvGui/common/FormSetup_p.h>

#include <QLabel>

namespace YVGUI {

namespace {

template<typename Box>
Box* MakeBox(const char* objectName, QWidget* owner, int spacing, const QMargins& margins)
{
    auto* box = MakeNamed<Box>(objectName, owner);
    box->setSpacing(spacing);
    box->setContentsMargins(margins);
    return box;
}

} // namespace

QHBoxLayout* MakeRow(const char* objectName, QWidget* owner, int spacing, const QMargins& margins)
{
    return MakeBox<QHBoxLayout>(objectName, owner, spacing, margins);
}

QVBoxLayout* MakeColumn(const char* objectName, QWidget* owner, int spacing, const QMargins& margins)
{
    return MakeBox<QVBoxLayout>(objectName, owner, spacing, margins);
}

QSpacerItem* HorizontalSpacer(int width, int height, QSizePolicy::Policy policy)
{
    // For a width of 40 and a height of 20, the default policy lets the width shrink to 0, but the
    // height stays at least 20.
    return new QSpacerItem(width, height, policy, QSizePolicy::Minimum);
}

QSpacerItem* VerticalSpacer(int width, int height, QSizePolicy::Policy policy)
{
    return new QSpacerItem(width, height, QSizePolicy::Minimum, policy);
}

void AppendShown(QBoxLayout* box, QWidget* widget)
{
    // The box may be nested, so the layout to pause is its parent widget's; the box must already
    // belong to a widget.
    QLayout* outermost = box->parentWidget()->layout();
    box->addWidget(widget);
    outermost->setEnabled(false);
    widget->show();
    outermost->setEnabled(true);
}

QLabel* MakePlainLabel(const char* objectName, QWidget* parent)
{
    auto* label = MakeNamed<QLabel>(objectName, parent);
    // The default format guesses from the text whether it is rich.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace YVGUI
