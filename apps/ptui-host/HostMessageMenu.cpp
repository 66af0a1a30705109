/*
 * Prints the draw menu now shown if it belongs to a message, once per showing. The menu's string
 * data tells whether it does, and its showing number, kept between calls, stops a second print.
 */
#include "HostMessageMenu.h"

#include <cstdio>
#include <string>

#include "skarn/DrawMenu.h"
#include "testing/DrawMenus.h"
#include "win32/Utf.h"

namespace host {

void PrintShownMessageMenu() {
  static size_t printed = 0;
  Skarn::CDrawMenu* menu = pt::testing::ShownDrawMenu();
  // A menu opened again has to carry a new showing number to be printed again.
  if (!menu || menu->GetShowingNumber() == printed) return;
  // A message's menu carries "<session>\n<message>" as its data.
  const std::u16string about(menu->GetStringData().GetData());
  // For "s1\nm7" the cut is at 2: the session is "s1", the message "m7".
  const size_t cut = about.find(u'\n');
  if (cut == std::u16string::npos) return;
  printed = menu->GetShowingNumber();
  std::printf("message menu shown for %s of %s:\n", pt::Utf16ToUtf8(about.substr(cut + 1)).c_str(),
              pt::Utf16ToUtf8(about.substr(0, cut)).c_str());
  for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
    const Skarn::CDrawMenuItem* item = menu->GetMenuItemAt(i);
    if (item->bSeparator) {
      std::printf("  separator\n");
      continue;
    }
    std::printf("  %u \"%s\" %s\n", item->nID,
                pt::Utf16ToUtf8(std::u16string(item->strText.GetData())).c_str(),
                item->bEnabled ? "enabled" : "disabled");
  }
}

}  // namespace host
