/*
 * Creates the four promoted widget classes of a designer form itself and passes any other class
 * name on to QUiLoader.
 */
#include <YvGui/forms/YvUiLoader.h>

#include <YvGui/controls/buttons/YvPushButton.h>
#include <YvGui/controls/edits/YvLineEdit.h>
#include <YvGui/controls/toggles/YvCheckBox.h>
#include <YvGui/views/combos/YvComboBox.h>

namespace YVGUI {

namespace {

QWidget* CreateOwnWidget(const QString& className, QWidget* parent)
{
    // The match is exact, so the form must give the class with its namespace. Null tells
    // createWidget() to fall back to Qt's loader.
    if (className == QLatin1String("YVGUI::YvLineEdit"))
        return new YvLineEdit(parent);
    if (className == QLatin1String("YVGUI::YvCheckBox"))
        return new YvCheckBox(parent);
    if (className == QLatin1String("YVGUI::YvComboBox"))
        return new YvComboBox(parent);
    if (className == QLatin1String("YVGUI::YvPushButton"))
        return new YvPushButton(parent);
    return nullptr;
}

} // namespace

YvUiLoader::YvUiLoader(QObject* parent)
    : QUiLoader(parent)
{
}

QWidget* YvUiLoader::createWidget(const QString& className, QWidget* parent, const QString& name)
{
    QWidget* widget = CreateOwnWidget(className, parent);
    if (!widget)
        return QUiLoader::createWidget(className, parent, name);
    // The constructor took only the parent, so findChild() would not find the widget without this.
    widget->setObjectName(name);
    return widget;
}

} // namespace YVGUI

#include "moc_YvUiLoader.cpp"
