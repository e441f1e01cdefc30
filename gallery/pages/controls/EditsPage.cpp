#include "Page.h"

#include <YvGui/controls/edits/YvLineEdit.h>

using namespace Gallery;
using namespace YVGUI;

namespace {

void Build(Page& page)
{
    Section* section = page.AddSection("Line edits");
    auto* name = new YvLineEdit(&page);
    name->setPlaceholderText("Camera name");
    auto* code = new YvLineEdit(&page);
    code->setLimitText(&page, 5, "A site code has at most 5 characters.", true);
    section->AddRow("States", {name, code, new QLineEdit("Loading dock", &page)});
    page.AddShot("error", code, [code] { code->setText("NORTH-GATE"); });
}

const PageRegistration registration("controls/edits", "Edits", "Fields that check what is typed into them.", Build);

} // namespace
