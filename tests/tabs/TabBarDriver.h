#pragma once

#include "TestSupport.h"

#include <YvGui/controls/dropbuttons/YvDropButton.h>
#include <YvGui/controls/popups/YvShadowMenu.h>

/// Looks at a title, browser or block tab bar as its user does.
namespace TabBarDriver {

using Ints = QList<int>;

/// The tabs in the order in which they were added.
inline QList<QPushButton*> Tabs(const QWidget& bar)
{
    QList<QPushButton*> tabs;
    for (auto* button : bar.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (QByteArray(button->metaObject()->className()).endsWith("Tab"))
            tabs << button;
    }
    return tabs;
}

/// The tool tips of the tabs for which \a matches holds, joined.
template<typename Predicate>
QString Names(const QWidget& bar, Predicate matches)
{
    QString names;
    for (QPushButton* tab : Tabs(bar)) {
        if (std::invoke(matches, tab))
            names += tab->toolTip();
    }
    return names;
}

inline QString Shown(const QWidget& bar)
{
    return Names(bar, &QWidget::isVisible);
}

inline QString Checked(const QWidget& bar)
{
    return Names(bar, &QPushButton::isChecked);
}

inline void ClickTab(const QWidget& bar, int index)
{
    QTest::mouseClick(Tabs(bar).at(index), Qt::LeftButton);
}

inline YVGUI::YvDropButton* More(const QWidget& bar)
{
    return bar.findChild<YVGUI::YvDropButton*>();
}

inline QMenu* Menu(const QWidget& bar)
{
    return More(bar)->findChild<YVGUI::YvShadowMenu*>()->GetMenu();
}

/// The texts of the more menu, joined; those of disabled entries in brackets.
inline QString MenuTexts(const QWidget& bar)
{
    QString texts;
    for (const QAction* action : Menu(bar)->actions())
        texts += action->isEnabled() ? action->text() : '(' + action->text() + ')';
    return texts;
}

inline void ChooseFromMenu(const QWidget& bar, int row)
{
    QTRY_VERIFY(!More(bar)->isChecked());
    QTest::mouseClick(More(bar), Qt::LeftButton);
    QMenu* menu = Menu(bar);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(row)).center());
}

/// The indexes that \a spy has recorded since the last call.
inline Ints Take(QSignalSpy& spy)
{
    Ints indexes;
    while (!spy.isEmpty())
        indexes << spy.takeFirst().first().toInt();
    return indexes;
}

/// The first and the last x of the indicator along the bottom of \a bar; empty without one.
inline Ints IndicatorSpan(QWidget& bar)
{
    const QImage image = bar.grab().toImage();
    Ints inked;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, image.height() - 2) == Test::Token("brand-stroke-1-normal"))
            inked << x;
    }
    // The rounded ends are blended.
    return inked.isEmpty() ? inked : Ints{inked.first() - 1, inked.last() + 1};
}

inline Ints Span(const QRect& rect)
{
    return {rect.left(), rect.right()};
}

} // namespace TabBarDriver
