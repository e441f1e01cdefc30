/*
 * Holds pointers to the widgets of the numbered pager, so that the pager can connect and update
 * them directly. The constructor fills them in, and the widgets belong to their Qt parent, not to
 * this class.
 */
#pragma once

#include <YvGui/navigation/pagers/PageWindow_p.h>

#include <QCoreApplication>
#include <QList>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace YVGUI {

class YvComboBox;
class YvLineEdit;
class YvPageNumButton;
class YvPushButton;

/// The children of a YvNumberPageCtrl.
class NumberPagerForm
{
    // Looks the texts up in the translation context of the pager rather than of this helper.
    Q_DECLARE_TR_FUNCTIONS(YvNumberPageCtrl)

public:
    explicit NumberPagerForm(QWidget* pager);

    void Show(const PageWindow& window) const;

    QLabel* number = nullptr;
    QList<QWidget*> totalTexts;

    YvPushButton* previous = nullptr;
    QPushButton* jumpBack = nullptr;
    QList<YvPageNumButton*> pages; ///< The first, the middle ones and the last.
    QPushButton* jumpOn = nullptr;
    YvPushButton* next = nullptr;

    // Each entry carries its records per page as item data.
    YvComboBox* pageSize = nullptr;
    YvLineEdit* goTo = nullptr;
    QList<QWidget*> goToParts;

private:
    void AddTotal(QHBoxLayout* row, QWidget* parent);
    void AddButtons(QHBoxLayout* row, QWidget* parent);
    void AddPageSize(QHBoxLayout* row, QWidget* parent);
    void AddGoTo(QHBoxLayout* row, QWidget* parent);
};

} // namespace YVGUI
