#include "HostDockout.h"

#include <cstdio>

#include "HostReport.h"
#include "HostUi.h"
#include "chat/list/ChatListRowFacts.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIlib.h"
#include "testing/Desktop.h"
#include "testing/Sound.h"
#include "testing/Taskbar.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

constexpr char16_t kDockoutClass[] = u"KChatWindow";
constexpr char16_t kDockButton[] = u"btn_dock_in_out";
constexpr char16_t kPageHeader[] = u"layout_session_group_header";

std::string WindowTitle(HWND hwnd) {
  WCHAR title[256] = {};
  GetWindowTextW(hwnd, title, 256);
  return pt::Utf16ToUtf8(title);
}

// The docked-out window whose title is the session's chat name is the one found last: the
// host docks out one chat.
HWND FindDockoutWindow() { return FindWindowW(kDockoutClass, nullptr); }

bool ListShowsRow(HWND mainWindow, const std::u16string& sessionId) {
  auto* list = dynamic_cast<DuiLib::CListUI*>(FindNamed(mainWindow, u"chat_list"));
  const IChatListPanelFacts* facts = ChatListPanelFactsOf(list);
  if (!list || !facts) return false;
  for (int i = 0; i < list->GetCount(); ++i)
    if (facts->GetRowSessionId(i) == sessionId) return true;
  return false;
}

}  // namespace

bool DockOutShownChat(HWND mainWindow, const std::u16string& sessionId,
                      const std::string& snapshots) {
  const std::string session = pt::Utf16ToUtf8(sessionId);
  DuiLib::CControlUI* header = FindShownNamed(mainWindow, kPageHeader);
  if (!header) {
    std::printf("dock out %s: no chat header shown\n", session.c_str());
    return false;
  }
  // The button shows while the pointer is over the header.
  const RECT rc = header->GetPos();
  pt::testing::MoveMouse(mainWindow, rc.left + 8, (rc.top + rc.bottom) / 2);
  pt::testing::PumpUntilIdle();
  if (!ClickControl(mainWindow, FindShownNamed(mainWindow, kDockButton))) {
    std::printf("dock out %s: the dock button is not shown\n", session.c_str());
    return false;
  }
  pt::testing::PumpUntilIdle();
  HWND window = FindDockoutWindow();
  if (!window || !IsWindowVisible(window)) {
    std::printf("dock out %s: no docked-out window\n", session.c_str());
    return false;
  }
  RECT place{};
  GetWindowRect(window, &place);
  std::printf("docked-out window %s: \"%s\" at (%d, %d)-(%d, %d); the chat list %s its row\n",
              pt::Utf16ToUtf8(kDockoutClass).c_str(), WindowTitle(window).c_str(),
              static_cast<int>(place.left), static_cast<int>(place.top),
              static_cast<int>(place.right), static_cast<int>(place.bottom),
              ListShowsRow(mainWindow, sessionId) ? "still shows" : "no longer shows");
  if (!snapshots.empty()) WriteDesktopPicture(snapshots, "docked-out");
  if (ClickControl(mainWindow, FindNamed(mainWindow, u"tbtn_chats"))) {
    pt::testing::PumpUntilIdle();
    std::printf("a click on the main window's chat tab: the main window is %s\n",
                GetForegroundWindow() == mainWindow ? "in the foreground" : "behind");
  }
  return true;
}

size_t CountPlayedSounds() { return pt::testing::PlayedSounds().size(); }

void PrintDockedAttention(const std::u16string& sessionId, size_t soundsBefore) {
  HWND window = FindDockoutWindow();
  const std::string session = pt::Utf16ToUtf8(sessionId);
  if (!window) {
    std::printf("attention: %s is not docked out\n", session.c_str());
    return;
  }
  const pt::testing::FlashState flash = pt::testing::GetFlashState(window);
  const auto overlay = pt::testing::GetTaskbarOverlay(window);
  std::string line = "attention: " + session;
  if (flash.requests > 0 && flash.flags != FLASHW_STOP)
    line += " flashed " + std::to_string(flash.count) + " times";
  else line += " not flashed";
  if (overlay.icon) line += ", overlay \"" + pt::Utf16ToUtf8(overlay.description) + "\" shown";
  else line += ", no overlay";
  const auto sounds = pt::testing::PlayedSounds();
  if (sounds.size() <= soundsBefore) line += ", no sound played";
  for (size_t i = soundsBefore; i < sounds.size(); ++i)
    line += ", sound " + std::to_string(sounds[i].resourceId) + " played";
  std::printf("%s\n", line.c_str());
}

}  // namespace host
