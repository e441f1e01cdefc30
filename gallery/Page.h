#pragma once

#include <QFrame>
#include <QPointer>

#include <functional>
#include <vector>

class QGridLayout;
class QVBoxLayout;

namespace Gallery {

/// The path of one of the skin's drawings, such as "play"; see skins/icons.
QString Icon(const char* drawing);

/// The global position of the middle of \a widget.
QPoint GlobalMiddle(const QWidget* widget);

/// A titled card on a page.
class Section : public QFrame
{
    Q_OBJECT

public:
    Section(const QString& title, const QString& note, QWidget* parent);

    /// Adds \a widgets side by side at their own sizes, after \a caption; Tab takes them in this order.
    void AddRow(const QString& caption, const QList<QWidget*>& widgets);
    /// Adds \a widget across the whole card or, with a \a caption, across the room after it.
    void AddWidget(QWidget* widget, const QString& caption = {});
    /// Adds \a layout across the whole card.
    void AddLayout(QLayout* layout);

private:
    int AddCaption(const QString& caption);

    QGridLayout* const m_grid;
};

/// One page of the gallery: a column of sections. It is built when chosen and destroyed when left.
class Page : public QWidget
{
    Q_OBJECT

public:
    /// Where the pointer rests while a shot is opened and taken, in global coordinates.
    using Aim = std::function<QPoint()>;

    /// A screenshot of something that has to be opened first.
    struct Shot
    {
        QString name;
        QPointer<QWidget> anchor;
        std::function<void()> open;
        /// Empty for a shot of a state that the pointer plays no part in: it then rests off the window.
        Aim aim;
    };

    explicit Page(QWidget* parent = nullptr);
    ~Page() override;

    Section* AddSection(const QString& title, const QString& note = {});
    /// Lets \a widget fill the page, in place of sections.
    void SetScreen(QWidget* widget);

    /// Tells the user in the status line what a widget has just signalled.
    void Report(const QString& text);

    /// Asks for a screenshot, taken of a fresh page after \a anchor is scrolled into view and
    /// \a open has run, as the user would open it: with the pointer over the middle of \a anchor.
    /// \a open may block in exec().
    void AddShot(const QString& name, QWidget* anchor, std::function<void()> open);
    /// The same with the pointer where \a aim says when the shot is taken, or off the window if
    /// \a aim is empty. It is asked after the page is laid out and scrolled.
    void AddShot(const QString& name, QWidget* anchor, Aim aim, std::function<void()> open);
    const std::vector<Shot>& Shots() const { return m_shots; }

    /// Declares that \a widget rightly keeps painting while nobody touches it.
    void MarkAnimated(QWidget* widget);
    const QList<QPointer<QWidget>>& AnimatedWidgets() const { return m_animated; }

signals:
    void SignalReported(const QString& text);

private:
    QVBoxLayout* const m_layout;
    std::vector<Shot> m_shots;
    QList<QPointer<QWidget>> m_animated;
};

/// Puts a page into the gallery. Each page's file ends with one of these.
struct PageRegistration
{
    /// \a id is "area/name"; \a summary is one sentence.
    PageRegistration(const char* id, const char* title, const char* summary, void (*build)(Page&));
};

} // namespace Gallery
