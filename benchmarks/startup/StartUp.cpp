// Shows a small form and exits at its first paint: of the library's widgets in a skin or, given
// the argument "plain", of Qt's own without a sheet.

#include <YvGui/controls/buttons/YvPushButton.h>
#include <YvGui/controls/edits/YvLineEdit.h>
#include <YvGui/controls/toggles/YvCheckBox.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/views/combos/YvComboBox.h>

#include <QApplication>
#include <QFormLayout>

using namespace YVGUI;

namespace {

class Form : public QWidget
{
public:
    // Both variants go through this one function, so they differ in widget classes and not in
    // number or layout: 4 passes of 4 rows give 16 rows. The button type must take a text and a
    // parent, the others a parent alone.
    template<typename Edit, typename Combo, typename Check, typename Button>
    void Fill()
    {
        auto* layout = new QFormLayout(this);
        for (int row = 0; row < 4; ++row) {
            auto* stream = new Combo(this);
            stream->addItems({"Main stream", "Sub stream"});
            layout->addRow("Name", new Edit(this));
            layout->addRow("Stream", stream);
            layout->addRow("Record", new Check(this));
            layout->addRow(new Button("Apply", this));
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Queued, so the quit runs from the event loop after this paint has returned, and not in
        // the middle of it.
        QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const bool plain = QApplication::arguments().contains("plain");
    if (!plain) {
        // The skin is set up before the form creates its widgets, and its cost is part of the
        // start that is measured.
        YvStyleConfigMgr::Instance().SetStyleType(GuiStyleWhiteBlue, "skins/");
        YvStyleConfigMgr::Instance().Init({});
    }

    Form form;
    if (plain)
        form.Fill<QLineEdit, QComboBox, QCheckBox, QPushButton>();
    else
        form.Fill<YvLineEdit, YvComboBox, YvCheckBox, YvPushButton>();
    form.show();
    return QApplication::exec();
}
