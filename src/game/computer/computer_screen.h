#pragma once
#include <string>

#include "toolkit/design.h"

namespace odnushka::computer {

// Form3: the parody desktop. Made afresh on every visit, destroyed on leaving.
toolkit::ScreenDesign computer_design();

// The joke each icon hot spot answers a double click with.
struct IconMessage {
  const char* hot_spot;
  const char* text;
};
extern const IconMessage icon_messages[8];

}  // namespace odnushka::computer
