/*
 * Fills the gallery page on alerts, inline notes, badges, field titles and help texts. Build adds
 * two sections, and each row is made by a factory that configures one widget completely before
 * returning it. Alerts and badges stay usable after being dismissed: an alert is shown again by a
 * timer, a badge by the next click on its button. The long help text also registers a shot of its
 * expanded state.
 */
#include "Page.h"

#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/controls/tips/YvAlertTip.h>
#include <YvGui/controls/tips/YvAlterLabel.h>
#include <YvGui/controls/tips/YvBadgeTip.h>
#include <YvGui/controls/tips/YvHelpTip.h>
#include <YvGui/controls/tips/YvTitleLabel.h>

#include <QTimer>

using namespace Gallery;
using namespace YVGUI;

namespace {

// Alerts, inline labels and help tips share this width, so their texts wrap at the same place.
constexpr int kTextWidth = 480;

YvAlertTip* MakeAlert(Page& page, TipType_e type, bool closable, const QString& text)
{
    auto* tip = new YvAlertTip(&page);
    tip->SetTipType(type, closable);
    tip->SetTipMaxWidth(kTextWidth);
    tip->SetTipContent(text, true);
    // The tip is the context of both the connection and the timer, so a tip destroyed within the
    // two seconds is not shown again.
    QObject::connect(tip, &YvAlertTip::SignalCloseBtnClicked, tip, [&page, tip] {
        page.Report("Dismissed; it returns in a moment");
        QTimer::singleShot(2000, tip, &QWidget::show);
    });
    return tip;
}

YvAlterLabel* MakeInline(YvAlterLabel::AlterLabelType_e type, const QString& text)
{
    auto* label = new YvAlterLabel;
    label->setFixedWidth(kTextWidth);
    label->SetType(type);
    label->SetText(text);
    // The height is measured last because it depends on the type and text set above. It must be
    // asked for the same width that was fixed, or the wrapped text would not fit the label.
    label->setFixedHeight(label->heightForWidth(kTextWidth));
    return label;
}

void AddAlerts(Page& page)
{
    Section* section = page.AddSection("Alerts");
    section->AddRow("Prompt", {MakeAlert(page, TipPrompt, false, "New firmware is available for 3 cameras.")});
    section->AddRow("Warning", {MakeAlert(page, TipWarn, true, "Disk 2 is 90% full.")});
    section->AddRow("Error", {MakeAlert(page, TipError, true,
                                        "The recorder in the warehouse has not answered since 09:14. Its cameras "
                                        "record to their memory cards until it is back.")});
    section->AddRow("Inline warning", {MakeInline(YvAlterLabel::AlterWarn, "Changing the codec restarts the stream.")});
    section->AddRow("Inline error", {MakeInline(YvAlterLabel::AlterError, "Another device has this address.")});
}

/// A button with room around it for its badge. Each click acknowledges one event.
QWidget* MakeBadged(const QString& text, YvBadgeTip::BadgeType type, int count)
{
    auto* holder = new QWidget;
    holder->setFixedSize(120, 40);
    auto* button = new YvSubPushButton(holder);
    button->setText(text);
    // The button is 104 by 32 in a holder of 120 by 40. That leaves 8 pixels above it and 16 to
    // its right for a badge that sticks out of the corner.
    button->setGeometry(0, 8, 104, 32);

    auto* badge = new YvBadgeTip(type);
    badge->SetNumber(count);
    badge->ShowBadgeTip(button);
    // With a count of 3, two clicks lower the number to 2 and 1, the third hides the badge, and
    // the fourth starts again at 3. A count of 0 is not above 1, so the first click hides that
    // badge and the next shows it.
    QObject::connect(button, &QAbstractButton::clicked, badge, [=] {
        // isHidden() tells of an explicit hide only. isVisible() would also be false while the
        // page itself is not on show.
        if (badge->isHidden()) {
            badge->SetNumber(count);
            badge->ShowBadgeTip(button);
        } else if (badge->GetNumber() > 1) {
            badge->SetNumber(badge->GetNumber() - 1);
        } else {
            badge->HideBadgeTip();
        }
    });
    return holder;
}

YvTitleLabel* MakeTitle(const QString& text, bool required, const QString& info)
{
    auto* title = new YvTitleLabel(nullptr);
    title->setFixedWidth(152);
    title->setText(text);
    title->SetRequiredVisible(required);
    // The icon depends on the text: titles made with {} get an empty string and no icon.
    title->SetInfoIconVisible(!info.isEmpty());
    title->SetInfoTip(info);
    return title;
}

YvHelpTip* MakeHelp(const QString& text)
{
    auto* tip = new YvHelpTip;
    tip->setFixedWidth(kTextWidth);
    tip->SetTip(text);
    return tip;
}

void AddLabels(Page& page)
{
    Section* section = page.AddSection("Badges, titles and help");
    section->AddRow("Badges", {MakeBadged("Updates", YvBadgeTip::BadgeSimple, 0),
                               MakeBadged("Alarms", YvBadgeTip::BadgeNumber, 3),
                               MakeBadged("Faults", YvBadgeTip::BadgeNumber, 12),
                               MakeBadged("Events", YvBadgeTip::BadgeNumber, 102)});
    section->AddRow("Titles", {MakeTitle("Device name", true, {}), MakeTitle("Bit rate", false, "In kilobits a second"),
                               MakeTitle("Retention of alarm recordings", true, "Older recordings are overwritten")});
    section->AddRow("Short help", {MakeHelp("The sub-stream is used for the video wall and for remote viewing.")});

    YvHelpTip* help =
        MakeHelp("Motion detection compares each frame with the one before it. Raise the sensitivity for distant "
                 "scenes, and lower it where trees, rain or headlights cause false alarms. Areas that you mask are "
                 "never compared, and an alarm is raised only when the motion lasts longer than the dwell time.");
    section->AddRow("Long help", {help});
    // The button is looked up each time it is needed rather than now, so the pointer cannot go
    // stale. The search is recursive and takes the first button inside the tip, so the tip must
    // contain one by then.
    const auto more = [help] { return help->findChild<QAbstractButton*>(); };
    page.AddShot(
        "expanded", help, [more] { return GlobalMiddle(more()); }, [more] { more()->click(); });
}

void Build(Page& page)
{
    AddAlerts(page);
    AddLabels(page);
}

const PageRegistration registration("controls/tips", "Tips and labels", "Alerts, badges, field titles and help texts.",
                                    Build);

} // namespace
