#include "Page.h"

#include <YvGui/controls/buttons/YvDynamicIncreaseButton.h>
#include <YvGui/controls/buttons/YvPopupButton.h>
#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/controls/buttons/YvTextPushButton.h>
#include <YvGui/controls/dropbuttons/YvMultiSelectButton.h>
#include <YvGui/controls/popups/YvPopConfirm.h>

#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>

using namespace Gallery;
using namespace YVGUI;

namespace {

YvPopOver* MakeCameraCard(QWidget* target)
{
    auto* popOver = new YvPopOver(target);
    auto* form = new QFormLayout(popOver->GetCentralWidget());
    form->setContentsMargins({});
    form->setHorizontalSpacing(16);
    form->addRow("Camera", new QLabel("Main gate, north"));
    form->addRow("Stream", new QLabel("H.265, 2560 × 1440, 25 fps"));
    form->addRow("Recording", new QLabel("Continuous, kept for 30 days"));
    return popOver;
}

void AddPopOvers(Page& page)
{
    Section* section = page.AddSection("Pop-overs", "A bubble finds the first side on which it fits the screen.");

    auto* hover = new YvSubPushButton("On hover");
    auto* click = new YvSubPushButton("On click");
    MakeCameraCard(hover);
    MakeCameraCard(click)->SetTriggerAction(YvPopOver::Click);
    section->AddRow("By itself", {hover, click});

    QList<QWidget*> buttons;
    const std::pair<const char*, YvPopOver::ShowPosition> places[] = {
        {"Top", YvPopOver::Top},
        {"Left", YvPopOver::Left},
        {"Right", YvPopOver::Right},
        {"Bottom left", YvPopOver::BottomLeft},
    };
    for (const auto& place : places) {
        const YvPopOver::ShowPosition position = place.second;
        auto* button = new YvSubPushButton(place.first);
        YvPopOver* popOver = MakeCameraCard(button);
        popOver->SetTriggerAction(YvPopOver::Manual);
        button->setCheckable(true);
        QObject::connect(button, &QPushButton::toggled, popOver,
                         [=](bool on) { on ? popOver->ShowPopOver(position) : popOver->HidePopOver(); });
        if (position == YvPopOver::Right)
            page.AddShot("pop-over", button, [button] { button->click(); });
        buttons << button;
    }
    section->AddRow("At a position", buttons);
}

void AddConfirmations(Page& page)
{
    const struct
    {
        YvPopConfirm::PopConfirmType type;
        const char* action;
        const char* title;
        const char* content;
    } questions[] = {
        {YvPopConfirm::Info, "Sync time", "Synchronise the clock?", "The camera takes the server's time."},
        {YvPopConfirm::Question, "Restart", "Restart the recorder?", "Recording pauses for about a minute."},
        {YvPopConfirm::Warn, "Unlock", "Unlock this footage?", "It may then be overwritten."},
        {YvPopConfirm::WarnErrOk, "Delete", "Delete this camera?", "Its recordings are deleted with it."},
        {YvPopConfirm::Error, "Retry", "The export failed", "The disk is full. Try again?"},
    };

    QList<QWidget*> buttons;
    // Only its buttons answer a confirmation, so the page closes the open one when another opens.
    auto confirms = std::make_shared<QList<QPointer<YvPopConfirm>>>();
    for (const auto& question : questions) {
        auto* button = new YvSubPushButton(question.action);
        auto* confirm = new YvPopConfirm(question.type, question.title, question.content, button);
        confirms->append(confirm);
        QObject::connect(button, &QPushButton::clicked, confirm, [confirm, confirms] {
            for (YvPopConfirm* other : qAsConst(*confirms)) {
                if (other && other != confirm && other->isVisible())
                    other->HidePopOver();
            }
            confirm->ShowPopOver();
        });
        QObject::connect(confirm, &YvPopConfirm::SignalButtonClicked, &page, [&page, button](auto answer) {
            page.Report(button->text() + (answer == YvPopConfirm::Cancel ? ": cancelled" : ": confirmed"));
        });
        if (question.type == YvPopConfirm::WarnErrOk)
            page.AddShot("confirm", button, [button] { button->click(); });
        buttons << button;
    }
    page.AddSection("Confirmations", "A question asked where it arose.")->AddRow("Five types", buttons);
}

void AddPopupButton(Page& page, Section* section)
{
    auto* button = new YvPopupButton;
    button->setText("Go to preset");

    auto* presets = new QWidget;
    auto* grid = new QGridLayout(presets);
    for (const QString name : {"Gate", "Car park", "Loading bay", "Fence"}) {
        auto* preset = new YvTextPushButton(name);
        grid->addWidget(preset, grid->count() / 2, grid->count() % 2, Qt::AlignLeft);
        QObject::connect(preset, &QPushButton::clicked, button, [&page, button, name] {
            button->hidePopup();
            page.Report("Moving to: " + name);
        });
    }
    presets->setMinimumSize(208, 80);
    button->SetPopupWidget(presets);
    section->AddRow("Any widget", {button});
    page.AddShot("popup-button", button, [button] { button->showPopup(); });
}

void AddMultiSelectButton(Page& page, Section* section)
{
    MultiSelectBtnParam params;
    params.icon = QVariant::fromValue(ItemPixmapValue{{ItemPixmapValue::Normal, Icon("download")}});
    params.items = {{"Video clip", "clip"}, {"Still frames", "frames"}, {"Audio only", "audio", false}};

    QList<QWidget*> buttons;
    for (const bool enabled : {true, false}) {
        auto* button = new YvMultiSelectButton(&page);
        button->setText("Export");
        button->setEnabled(enabled);
        button->ensurePolished();
        button->SetBtnParams(params);
        QObject::connect(button, &YvMultiSelectButton::SignalBtnClicked, &page,
                         [&page](const QString& key) { page.Report("Exporting: " + key); });
        if (enabled)
            page.AddShot("multi-select", button, [button] { button->click(); });
        buttons << button;
    }
    section->AddRow("A list", buttons);
}

void AddGrowingList(Page& page)
{
    auto* rules = new QLabel("1 alarm rule");
    auto* add = new YvDynamicIncreaseButton;
    auto* disabled = new YvDynamicIncreaseButton;
    add->setFixedWidth(200);
    disabled->setFixedWidth(200);
    disabled->setEnabled(false);

    auto* saving = new QTimer(add);
    saving->setSingleShot(true);
    QObject::connect(add, &QPushButton::clicked, saving, [=] {
        add->SetLoadStaus(true);
        saving->start(600);
    });
    QObject::connect(saving, &QTimer::timeout, rules, [=, count = 1]() mutable {
        add->SetLoadStaus(false);
        rules->setText(QString("%1 alarm rules").arg(++count));
    });
    page.AddSection("The end of a growing list")->AddRow("Add", {add, disabled, rules});
}

void Build(Page& page)
{
    AddPopOvers(page);
    AddConfirmations(page);
    Section* section = page.AddSection("Buttons with a pop-up");
    AddMultiSelectButton(page, section);
    AddPopupButton(page, section);
    AddGrowingList(page);
}

const PageRegistration registration("controls/popovers", "Pop-overs",
                                    "Bubbles that explain or ask, and buttons that open more.", Build);

} // namespace
