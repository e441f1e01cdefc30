#include "CameraPane.h"
#include "Page.h"

#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/controls/containers/YvAnimationControl.h>
#include <YvGui/controls/containers/YvCustomSplitter.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMouseEvent>

using namespace Gallery;
using namespace YVGUI;

namespace {

/// A live view into which a second camera slides.
class Stage : public QWidget
{
public:
    explicit Stage(int direction)
        : m_control(this, direction)
    {
        setFixedSize(224, 126);
        auto* main = new CameraPane(direction, this);
        auto* panel = new CameraPane(direction + 3, this);
        panel->resize(88, 48);
        m_control.SetAnimationWidget(this, main, panel);
        m_control.ResizeWidget(false);
    }

    YvAnimationControl& Control() { return m_control; }

private:
    YvAnimationControl m_control;
};

template<typename Splitter>
Splitter* Split(Qt::Orientation orientation, QWidget* first, QWidget* second)
{
    auto* splitter = new Splitter;
    splitter->setOrientation(orientation);
    splitter->setChildrenCollapsible(false);
    for (QWidget* pane : {first, second}) {
        pane->setMinimumSize(100, 48);
        splitter->addWidget(pane);
    }
    splitter->setSizes({1000, 1000});
    return splitter;
}

YvSubPushButton* MakeButton(const QString& text)
{
    auto* button = new YvSubPushButton;
    button->setText(text);
    return button;
}

void DragHandleTo(QSplitter* splitter, int x)
{
    QWidget* handle = splitter->handle(1);
    const QPoint global = splitter->mapToGlobal({x, 0});
    QMouseEvent move(QEvent::MouseMove, handle->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(handle, &move);
}

void AddRetractable(Page& page)
{
    Section* section =
        page.AddSection("Splitter with a guide line", "Drag the first handle to the left edge to retract its pane.");
    auto* first = new CameraPane(0);
    auto* splitter = Split<YvCustomSplitter>(
        Qt::Horizontal, first, Split<YvCustomSplitter>(Qt::Vertical, new CameraPane(1), new CameraPane(2)));
    splitter->setFixedHeight(180);
    splitter->setRetractable(true);
    section->AddWidget(splitter);

    YvSubPushButton* restore = MakeButton("Restore the pane");
    restore->setEnabled(false);
    section->AddRow({}, {restore});
    const auto showFirst = [=](bool shown) {
        first->setVisible(shown);
        restore->setEnabled(!shown);
    };
    QObject::connect(splitter, &YvCustomSplitter::sgnRetractSplitter, &page, [&page, showFirst] {
        showFirst(false);
        page.Report("The first pane is retracted");
    });
    QObject::connect(restore, &QAbstractButton::clicked, &page, [showFirst] { showFirst(true); });
    for (const auto& [shot, x] : {std::pair("dragging", 240), std::pair("retracting", 10)}) {
        page.AddShot(
            shot, splitter,
            [splitter, x = x] {
                return splitter->mapToGlobal({x, splitter->height() / 2});
            },
            [splitter, x = x] { DragHandleTo(splitter, x); });
    }
}

void AddThinSplitters(Page& page)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(24);
    for (QSplitter* splitter :
         QList<QSplitter*>{Split<YvSplitter>(Qt::Horizontal, new CameraPane(3), new CameraPane(4)),
                           Split<QSplitter>(Qt::Horizontal, new CameraPane(5), new CameraPane(6))}) {
        splitter->setFixedHeight(88);
        row->addWidget(splitter);
    }
    page.AddSection("Thin splitters", "The library's, and Qt's own.")->AddLayout(row);
}

void AddSlides(Page& page)
{
    QList<QWidget*> stages;
    QList<QWidget*> buttons;
    for (const char* name : {"From below", "From the right", "Over all"}) {
        auto* stage = new Stage(stages.size());
        YvSubPushButton* button = MakeButton(name);
        button->setCheckable(true);
        button->setFixedWidth(stage->width());
        QObject::connect(button, &QAbstractButton::toggled, &stage->Control(), &YvAnimationControl::StartAnimation);
        QObject::connect(&stage->Control(), &YvAnimationControl::SignalAnimationFinish, &page, [&page, button] {
            page.Report(button->isChecked() ? "The panel is in" : "The panel is out");
        });
        stages << stage;
        buttons << button;
    }
    Section* section = page.AddSection("Sliding panels");
    section->AddRow({}, stages);
    section->AddRow({}, buttons);
}

void Build(Page& page)
{
    AddRetractable(page);
    AddThinSplitters(page);
    AddSlides(page);
}

const PageRegistration registration("controls/panes", "Panes", "Splitters, and panels that slide in beside a view.",
                                    Build);

} // namespace
