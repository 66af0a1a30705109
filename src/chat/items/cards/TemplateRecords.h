#pragma once
// The records the card item hands a section while it builds it (owned by the caller for the
// duration of the call).

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {
class IMessageTemplateSubBody;
}  // namespace ns_kavo_messager

// A section's footer. hasFooter is 1 when the icon address or the text is not empty or the
// time (milliseconds) is greater than 0.
struct TemplateFooterInfo {
  Vrel::CStringW iconUrl;
  Vrel::CStringW text;
  LONGLONG time = 0;
  ns_kavo_messager::IMessageTemplateSubBody* section = nullptr;
  int hasFooter = 0;
  int supported = 1;
  Vrel::CStringW fallbackText;
};

// A section's side bar: shown or not, and its colour ("#" and six hexadecimal digits).
struct TemplateSideBarInfo {
  int show = 0;
  Vrel::CStringW color;
};

// Whether a section can be shown; when not, its fallback text stands in for it.
struct TemplateSectionState {
  int supported = 1;
  Vrel::CStringW fallbackText;
};
