#include "Page.h"
#include "pages/SampleScenes.h"

#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/tabs/browser/YvGraphicsGridLayout.h>
#include <YvGui/tabs/browser/YvGraphicsHorLayout.h>
#include <YvGui/tabs/browser/YvGraphicsPageLayout.h>
#include <YvGui/tabs/browser/YvPictureBrowser.h>
#include <YvGui/tabs/items/YvBackgroundItem.h>
#include <YvGui/tabs/items/YvCard.h>
#include <YvGui/tabs/items/YvCheckBoxItem.h>
#include <YvGui/tabs/items/YvComplexTextItem.h>
#include <YvGui/tabs/items/YvIconButtonItem.h>
#include <YvGui/tabs/items/YvImageCard.h>
#include <YvGui/tabs/items/YvPixmapItem.h>
#include <YvGui/tabs/items/YvSelectPixmapItem.h>
#include <YvGui/tabs/items/YvSimpleTextItem.h>
#include <YvGui/theme/SvgRecolor.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QGraphicsSceneHoverEvent>
#include <QLabel>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr int kGap = 12;

QColor Token(const char* name)
{
    return YvStyleConfigMgr::Instance().GetColor(name);
}

YvPictureBrowser* MakeBrowser(Page& page, int height)
{
    auto* browser = new YvPictureBrowser(&page);
    browser->setFixedHeight(height);
    return browser;
}

void Install(YvPictureBrowser* browser, YvGraphicsLayout* layout)
{
    layout->SetScenceMargins(kGap, kGap, kGap, kGap);
    layout->SetHorizontalSpacing(kGap);
    layout->SetVerticalSpacing(kGap);
    browser->SetGraphicsLayout(layout);
}

QWidget* MakeButton(Page& page, const QString& text, const std::function<void()>& action)
{
    auto* button = new YvSubPushButton(text, &page);
    QObject::connect(button, &QPushButton::clicked, &page, action);
    return button;
}

YvSimpleTextItem* AddText(QGraphicsItem* parent, const QString& text, const QRectF& box, const char* color,
                          int pixelSize = 12)
{
    auto* item = new YvSimpleTextItem(text, parent);
    QFont font = item->font();
    font.setPixelSize(pixelSize);
    item->setFont(font);
    item->SetRect(box);
    item->SetTextPen(Token(color));
    return item;
}

void Delete(YvGraphicsLayout* layout, QGraphicsItem* item)
{
    delete layout->TakeAt(layout->IndexOfItem(item));
}

YvImageCard* AddSnapshot(Page& page, YvGraphicsLayout* layout, int camera)
{
    const QString name = SampleSceneName(camera);
    auto* card = new YvImageCard;
    card->resize(256, 146);
    card->SetImage(SampleSceneFile(camera, {384, 216}));
    card->SetCheckBoxShow();
    card->SetMenuShow({{"Play recording", "play"}, {"Export", "export"}, {"Delete", "delete"}});
    layout->AddItem(card);

    QObject::connect(card, &YvImageCard::SignalCheckStateChanged, &page,
                     [&page, name](bool checked) { page.Report((checked ? "Checked: " : "Unchecked: ") + name); });
    QObject::connect(card, &YvImageCard::SignalMenuClicked, &page, [=, &page](const QVariant& choice) {
        page.Report(name + ": " + choice.toString());
        if (choice == "delete")
            Delete(layout, card);
    });
    return card;
}

YvIconButtonItem& MenuButton(YvImageCard* card)
{
    return dynamic_cast<YvIconButtonItem&>(*card->childItems().last());
}

void OpenMenu(YvPictureBrowser* browser, YvImageCard* card)
{
    browser->setFocus();
    QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverMove);
    browser->scene()->sendEvent(card, &hover);
    emit MenuButton(card).SignalClicked();
}

QPoint GlobalMiddle(YvPictureBrowser* browser, const QGraphicsItem& item)
{
    return browser->viewport()->mapToGlobal(browser->mapFromScene(item.sceneBoundingRect().center()));
}

void AddImageCards(Page& page)
{
    auto* browser = MakeBrowser(page, 328);
    auto* layout = new YvGraphicsGridLayout(browser);
    Install(browser, layout);
    YvImageCard* first = AddSnapshot(page, layout, 0);
    for (int camera = 1; camera < 10; ++camera)
        AddSnapshot(page, layout, camera)->SetChecked(camera == 2);

    page.AddSection("Image cards in a grid", "The grid wraps at the edge of the view. Point at a card for its menu.")
        ->AddWidget(browser);
    page.AddShot(
        "menu", browser, [=] { return GlobalMiddle(browser, MenuButton(first)); }, [=] { OpenMenu(browser, first); });
}

void AddRecorder(Page& page, YvGraphicsLayout* layout, int number)
{
    const QString name = QString("Recorder %1").arg(number, 2, 10, QChar('0'));
    const int used = 22 + number * 29 % 70;
    auto* card = new YvCard;
    card->resize(256, 164);
    card->SetCheckBoxShow();
    card->SetChecked(number == 2);
    card->SetButtonsShow({{"delete", "Delete", Icon("trash"), {}, {}, {}},
                          {"settings", "Settings", Icon("settings"), {}, {}, {}},
                          {"playback", "Playback", Icon("play"), {}, {}, {}}});

    AddText(card, name, {46, 20, 196, 20}, "neutral-fg-1-normal", 14);
    AddText(card, QString("10.0.4.%1, %2 cameras").arg(20 + number).arg(8 + number * 5 % 24), {20, 46, 220, 20},
            "neutral-fg-3-normal");
    AddText(card, "Recording", {20, 126, 100, 20}, "status-success-fg-1-normal");
    auto* disk = AddText(card, QString("Disk %1% full").arg(used), {20, 74, 216, 20}, "neutral-fg-2-normal");
    disk->SetAlignment(Qt::AlignCenter);
    disk->SetBackgroundColor(true, Token("brand-bg-2-hover"), Token("neutral-bg-5-normal"), used);
    disk->SetRectRadius(4);
    layout->AddItem(card);

    QObject::connect(card, &YvCard::SignalButtonClicked, &page, [=, &page](const QString& button) {
        page.Report(name + ": " + button);
        if (button == "delete")
            Delete(layout, card);
    });
}

void AddPagedCards(Page& page)
{
    auto* browser = MakeBrowser(page, 188);
    auto* layout = new YvGraphicsPageLayout(browser);
    layout->SetPageCellCount(1, 4);
    Install(browser, layout);

    auto* position = new QLabel(&page);
    const auto showPosition = [=] {
        layout->SetCurrentPage(qMin(layout->GetCurrentPage(), layout->GetPageCount() - 1));
        const int pages = layout->GetPageCount();
        position->setText(pages > 0 ? QString("Page %1 of %2").arg(layout->GetCurrentPage() + 1).arg(pages)
                                    : "No recorders");
    };
    QObject::connect(layout, &YvGraphicsPageLayout::SignalCurrentPageChanged, position, showPosition);
    QObject::connect(layout, &YvGraphicsPageLayout::SignalPageCountChanged, position, showPosition);
    for (int number = 1; number <= 10; ++number)
        AddRecorder(page, layout, number);

    Section* section =
        page.AddSection("Cards in pages", "A card has a band of buttons; its body is made of text items.");
    section->AddWidget(browser);
    section->AddRow({}, {MakeButton(page, "Previous", [=] { layout->PrePage(); }),
                         MakeButton(page, "Next", [=] { layout->NextPage(); }), position});
}

void AddEventFooter(Page& page, YvGraphicsLayout* layout, YvBackgroundItem* event, const QString& place)
{
    auto* link = new YvComplexTextItem(event);
    link->setHtml(QString("<a href='clip' style='font-size: 12px; color: %1'>Open clip</a>")
                      .arg(Token("brand-fg-1-normal").name()));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    link->setPos(28, 129);
    QObject::connect(link, &QGraphicsTextItem::linkActivated, &page,
                     [&page, place] { page.Report("Open clip: " + place); });

    auto* handled = new YvCheckBoxItem(event);
    handled->setToolTip("Handled");
    handled->setPos(6, 131);
    QObject::connect(handled, &YvCheckBoxItem::SignalCheckStateChanged, event, [event] { event->SetSelectedTime(0); });

    const qreal ratio = page.devicePixelRatioF();
    const auto cross = [ratio](const char* color) {
        return PixmapColorChange(Token(color), Icon("close"), "path", ratio);
    };
    auto* dismiss = new YvIconButtonItem(cross("neutral-fg-3-normal"), cross("brand-fg-1-normal"),
                                         cross("brand-fg-1-active"), cross("neutral-fg-disabled"), event);
    dismiss->setToolTip("Dismiss");
    dismiss->setPos(156, 133);
    QObject::connect(dismiss, &YvIconButtonItem::SignalClicked, layout, [=] { Delete(layout, event); });
}

YvBackgroundItem* AddEvent(Page& page, YvGraphicsLayout* layout, int number)
{
    static const char* const kinds[] = {"Vehicle", "Motion", "Loitering", "Line crossed", "Intrusion"};
    const QDateTime time = QDateTime(QDate(2024, 5, 14), QTime(9, 0)).addSecs(qint64(number) * 217);
    const QSize size(176, 99);

    auto* event = new YvBackgroundItem(0, 0, 180, 158);
    event->setPen(Token("neutral-stroke-2-normal"));
    event->setBrush(Token("neutral-bg-2-normal"));
    event->SetSelectedPen(QPen(Token("brand-stroke-1-selected"), 2));
    (new YvPixmapItem(QPixmap::fromImage(SampleScene(number, size, time, SceneCaption::Hidden)), size, event))
        ->setPos(2, 2);
    (new YvSelectPixmapItem(
         PixmapColorChange(Token("brand-fg-1-normal"), Icon("eye"), "path", page.devicePixelRatioF()), event))
        ->setPos(132, 133);

    auto* kind = AddText(event, kinds[number % std::size(kinds)], {8, 8, 84, 20}, "neutral-fg-oncolor");
    kind->SetAlignment(Qt::AlignCenter);
    kind->SetBackgroundColor(Token("neutral-bg-transparent-hover"));
    kind->SetRectRadius(10);
    AddText(event, SampleSceneName(number), {8, 107, 104, 20}, "neutral-fg-1-normal");
    AddText(event, time.toString("hh:mm:ss"), {112, 107, 60, 20}, "neutral-fg-3-normal")
        ->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddEventFooter(page, layout, event, SampleSceneName(number));
    layout->AddItem(event);
    return event;
}

void AddStrip(Page& page)
{
    auto* browser = MakeBrowser(page, 192);
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new YvGraphicsHorLayout(YvGraphicsHorLayout::LeftToRight, browser);
    layout->SetSingleStep(192);
    Install(browser, layout);
    constexpr int kEvents = 8;
    for (int number = 0; number < kEvents; ++number)
        AddEvent(page, layout, number)->setSelected(number == 1);
    QObject::connect(browser, &YvPictureBrowser::SignalDoubleClickedItem, &page, [&page, layout](QGraphicsItem* item) {
        page.Report(QString("Double-clicked event %1").arg(layout->IndexOfItem(item) + 1));
    });

    const auto raiseAlarm = [&page, layout, number = kEvents]() mutable {
        YvBackgroundItem* alarm = AddEvent(page, layout, number++);
        alarm->setPen(Token("status-error-fg-1-normal"));
        alarm->SetSelectedTime(500);
    };
    Section* section =
        page.AddSection("A strip of events",
                        "The strip follows new events while none is selected. An alarm pulses until it is ticked.");
    section->AddWidget(browser);
    section->AddRow({}, {MakeButton(page, "Earlier", [=] { layout->MoveLeft(); }),
                         MakeButton(page, "Later", [=] { layout->MoveRight(); }),
                         MakeButton(page, "Raise an alarm", raiseAlarm)});
}

void Build(Page& page)
{
    AddImageCards(page);
    AddPagedCards(page);
    AddStrip(page);
}

const PageRegistration registration("tabs/pictures", "Picture browser",
                                    "Cards and scene items in a grid, in pages and in a strip.", Build);

} // namespace
