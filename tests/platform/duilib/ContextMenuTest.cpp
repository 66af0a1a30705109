// A right click in a real window: the control that uses the context menu ("menu" attribute)
// answers with a "menu" notification; a control that does not, and a mouse-disabled one the
// pointer passes through, leave the request to the controls that hold them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// A row with a menu of its own around an inner line of a mouse-disabled label, a plain button
// and a button with its own menu; below it a strip that no one gives a menu.
constexpr const char16_t* kContextMenuLayout =
    u"<Window size=\"300,100\"><VerticalLayout>"
    u"<HorizontalLayout name=\"row\" height=\"60\" menu=\"true\">"
    u"<HorizontalLayout name=\"line\">"
    u"<Label name=\"lb_name\" width=\"100\" mouse=\"false\"/>"
    u"<Button name=\"btn_plain\" width=\"100\"/>"
    u"<Button name=\"btn_own\" width=\"100\" menu=\"true\"/>"
    u"</HorizontalLayout></HorizontalLayout>"
    u"<HorizontalLayout name=\"strip\"><Label name=\"lb_strip\"/></HorizontalLayout>"
    u"</VerticalLayout></Window>";

// The "menu" notifications the window heard, by sender.
std::vector<std::string> MenusHeard(const std::vector<std::string>& log) {
  std::vector<std::string> menus;
  for (const std::string& line : log) {
    if (line.rfind("menu ", 0) != 0) continue;
    const std::string sender = line.substr(5);
    menus.push_back(sender.substr(0, sender.find(' ')));
  }
  return menus;
}

using ContextMenu = pt::testing::DesktopFixture;

}  // namespace

TEST_F(ContextMenu, TheRequestGoesUpToTheControlThatUsesTheMenu) {
  pt::test::CRichEditTestWindow window(kContextMenuLayout);
  HWND hwnd = window.Open();
  ASSERT_NE(hwnd, nullptr);
  pt::test::UiPump();
  struct Row {
    const char* name;
    const char16_t* at;  // the control under the click
    std::vector<std::string> menus;
  };
  const Row rows[] = {
      {"a mouse-disabled label: its line takes the click and passes it on", u"lb_name", {"row"}},
      {"a button without a menu passes it on", u"btn_plain", {"row"}},
      {"a button with its own menu keeps it", u"btn_own", {"btn_own"}},
      {"no one up the tree uses a menu: nothing", u"lb_strip", {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    window.log.clear();
    CControlUI* control = window.pm.FindControl(r.at);
    ASSERT_NE(control, nullptr);
    const RECT rc = control->GetPos();
    pt::testing::RightClick(hwnd, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    pt::test::UiPump();
    EXPECT_EQ(MenusHeard(window.log), r.menus);
  }
  DestroyWindow(hwnd);
}
