/*
 * Moves the focus along a row of address parts and mirrors focus, error and read-only state in
 * properties of their container. The owner passes text changes to FinishPart() and events to
 * Watch(). The first notes which part it moved on to, and the second forgets that part at the next
 * key or mouse press.
 */
#include <YvGui/controls/edits/AddressField_p.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QKeyEvent>
#include <QValidator>

#include <algorithm>

namespace YVGUI {

AddressField::AddressField(QWidget* owner, const char* containerName, int fullLength, const Form& form)
    : AddressField(owner, MakeNamed<QWidget>(containerName, owner), fullLength, form)
{
}

// Split from the public constructor so that the container exists before the base class needs it as
// its row, and can then be kept in m_container.
AddressField::AddressField(QWidget* owner, QWidget* container, int fullLength, const Form& form)
    : SegmentedField(owner, container, YvStyleConfigMgr::Instance().GetSpacing03(), form)
    , m_container(container)
    , m_fullLength(fullLength)
{
    MakeRow("", owner)->addWidget(container);
    for (QLineEdit* part : Parts())
        part->setAlignment(Qt::AlignCenter);
}

void AddressField::SetError(bool error)
{
    if (error == m_error)
        return;
    m_error = error;
    SetStyleProperty(m_container, "error", error ? "true" : "");
}

void AddressField::ShowReadOnly(bool readOnly)
{
    if (readOnly == IsReadOnly())
        return;
    SetReadOnly(readOnly);
    SetStyleProperty(m_container, "readOnly", readOnly ? "true" : "");
}

void AddressField::FinishPart(QLineEdit* part, const QString& text)
{
    // An empty part is left alone, so that clearing it does not fill in a repaired value.
    const bool needsRepair = !part->hasAcceptableInput() && part->validator() && !part->text().isEmpty();
    if (needsRepair) {
        QString repaired = part->text();
        part->validator()->fixup(repaired);
        part->setText(repaired);
    }
    // \a text is still the text from before the repair, so a repaired part moves on whatever its
    // length.
    if (needsRepair || text.size() == m_fullLength) {
        MoveOn(part);
        // Null after the last part, where the focus stays.
        m_reachedByItself = Parts().value(Parts().indexOf(part) + 1);
    }
}

void AddressField::MoveOn(QLineEdit* part)
{
    FocusPartAfter(part);
    if (QLineEdit* next = Parts().value(Parts().indexOf(part) + 1))
        next->selectAll();
}

void AddressField::Watch(QLineEdit* part, const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
        m_reachedByItself = nullptr;
        if (static_cast<const QKeyEvent&>(event).key() == Qt::Key_Backspace)
            StepBackIfEmptied(part);
        break;
    case QEvent::MouseButtonPress:
        m_reachedByItself = nullptr;
        break;
    case QEvent::FocusIn:
        ShowFocus(true, IsTabFocus(static_cast<const QFocusEvent&>(event)));
        break;
    case QEvent::FocusOut:
        // Qt has already switched to the new focus widget when it sends FocusOut, so a move from
        // part to part keeps the focus look.
        if (std::none_of(Parts().begin(), Parts().end(), std::mem_fn(&QWidget::hasFocus)))
            ShowFocus(false, false);
        break;
    default:
        break;
    }
}

void AddressField::ShowFocus(bool focus, bool byTab)
{
    m_container->setProperty("childFocus", focus ? "true" : "false");
    SetTabFocusLook(m_container, byTab);
}

} // namespace YVGUI
