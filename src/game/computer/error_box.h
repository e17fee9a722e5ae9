#pragma once
// Form4: a small dialog titled "Ошибка" with one message and an OK button.
// Not modal; one box whatever the number of messages.

#include <string>

#include "toolkit/application.h"
#include "toolkit/design.h"

namespace odnushka::computer {

toolkit::ScreenDesign error_box_design();

// Shows the box, creating it at its stored place if need be, and sets the
// message; both before anything is drawn, so it never shows "Label1".
void show_message(toolkit::Application& app, const std::string& text);

}  // namespace odnushka::computer
