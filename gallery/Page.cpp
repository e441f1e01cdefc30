/*
 * Provides the building blocks of a gallery page. A page stacks sections above a trailing stretch,
 * and a section lays its rows out in a grid of two columns, captions on the left and widgets on
 * the right. The page also records which shots to take and which widgets are animated, and passes
 * reports on as a signal.
 */
#include "Page.h"

#include <QGridLayout>
#include <QLabel>

namespace Gallery {

namespace {

constexpr int kCaptionWidth = 148;
constexpr int kRowHeight = 32;

} // namespace

QString Icon(const char* drawing)
{
    // The name goes in without folder or ending: "play" gives ":/Style/icons/play.svg".
    return QStringLiteral(":/Style/icons/%1.svg").arg(QLatin1String(drawing));
}

QPoint GlobalMiddle(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

Section::Section(const QString& title, const QString& note, QWidget* parent)
    : QFrame(parent)
    , m_grid(new QGridLayout)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 20);
    layout->setSpacing(4);

    auto* heading = new QLabel(title, this);
    heading->setObjectName("sectionTitle");
    layout->addWidget(heading);
    if (!note.isEmpty()) {
        auto* label = new QLabel(note, this);
        label->setObjectName("sectionNote");
        label->setWordWrap(true);
        layout->addWidget(label);
    }

    m_grid->setSpacing(12);
    // Spare width goes to the widgets, so captions stay narrow and aligned from row to row.
    m_grid->setColumnStretch(1, 1);
    layout->addSpacing(8);
    layout->addLayout(m_grid);
}

void Section::AddRow(const QString& caption, const QList<QWidget*>& widgets)
{
    // The row joins the grid before it is filled, so its widgets become children of this section
    // as they are added. The tab order below needs that, since it can link only widgets of one
    // window.
    auto* row = new QHBoxLayout;
    if (caption.isEmpty())
        AddLayout(row);
    else
        m_grid->addLayout(row, AddCaption(caption), 1);

    row->setSpacing(12);
    // Tab goes along the row as it reads, whatever order its widgets were made in.
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        row->addWidget(widget);
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    row->addStretch(1);
}

void Section::AddWidget(QWidget* widget, const QString& caption)
{
    if (caption.isEmpty())
        m_grid->addWidget(widget, m_grid->rowCount(), 0, 1, 2);
    else
        m_grid->addWidget(widget, AddCaption(caption), 1);
}

void Section::AddLayout(QLayout* layout)
{
    m_grid->addLayout(layout, m_grid->rowCount(), 0, 1, 2);
}

int Section::AddCaption(const QString& caption)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName("rowCaption");
    label->setMinimumSize(kCaptionWidth, kRowHeight);

    // An empty grid already reports one row, so the first entry lands in row 1 and row 0 stays
    // empty, without height.
    const int row = m_grid->rowCount();
    m_grid->addWidget(label, row, 0, Qt::AlignTop);
    return row;
}

Page::Page(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(24, 0, 24, 24);
    m_layout->setSpacing(16);
    m_layout->addStretch();
}

Page::~Page()
{
    // A field settles a half-typed entry as it is hidden, and may report that to the page.
    hide();
}

Section* Page::AddSection(const QString& title, const QString& note)
{
    auto* section = new Section(title, note, this);
    // The last item is the stretch from the constructor, and sections go in before it. With the
    // first section the count goes from 1 to 2, and index 1 is the stretch again.
    m_layout->insertWidget(m_layout->count() - 1, section);
    // From the first section on, the trailing stretch takes the spare height, so sections keep to
    // the top.
    m_layout->setStretch(m_layout->count() - 1, 1);
    return section;
}

void Page::SetScreen(QWidget* widget)
{
    // On a page without sections the trailing stretch still has factor 0, so this widget gets the
    // spare height.
    m_layout->insertWidget(0, widget, 1);
}

void Page::Report(const QString& text)
{
    emit SignalReported(text);
}

void Page::AddShot(const QString& name, QWidget* anchor, std::function<void()> open)
{
    // The middle is worked out when the aim is called, not now, when the anchor may not have its
    // final place. The anchor must still exist then.
    AddShot(
        name, anchor, [anchor] { return GlobalMiddle(anchor); }, std::move(open));
}

void Page::AddShot(const QString& name, QWidget* anchor, Aim aim, std::function<void()> open)
{
    m_shots.push_back({name, anchor, std::move(open), std::move(aim)});
}

void Page::MarkAnimated(QWidget* widget)
{
    m_animated.append(widget);
}

} // namespace Gallery

#include "moc_Page.cpp"
