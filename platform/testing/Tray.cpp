#include "testing/Tray.h"

#include <optional>
#include <vector>

#include "win32/WinShell.h"
#include "win32/WinUser.h"
#include "win32/shell/DesktopShell.h"
#include "win32/shell/NotifyArea.h"

namespace pt::testing {

namespace {

void PostCallback(const NotifyIconRecord& icon, UINT message, POINT at) {
  if (icon.version == NOTIFYICON_VERSION_4)
    PostMessageW(icon.hWnd, icon.callbackMessage, MAKEWPARAM(at.x, at.y),
                 MAKELPARAM(message, icon.id));
  else PostMessageW(icon.hWnd, icon.callbackMessage, icon.id, static_cast<LPARAM>(message));
}

std::optional<NotifyIconRecord> ClickableIcon(HWND hWnd, UINT id) {
  if (!DesktopShell::Instance().IsRunning()) return std::nullopt;
  std::optional<NotifyIconRecord> icon = NotifyArea::Instance().Find(hWnd, id);
  if (!icon || !icon->callbackMessage) return std::nullopt;
  return icon;
}

}  // namespace

bool ClickNotifyIcon(HWND hWnd, UINT id, TrayClick click, POINT at) {
  std::optional<NotifyIconRecord> icon = ClickableIcon(hWnd, id);
  if (!icon) return false;
  SetCursorPos(at.x, at.y);
  std::vector<UINT> messages;
  switch (click) {
    case TrayClick::kLeft: messages = {WM_LBUTTONDOWN, WM_LBUTTONUP}; break;
    case TrayClick::kRight: messages = {WM_RBUTTONDOWN, WM_RBUTTONUP}; break;
    case TrayClick::kDouble:
      messages = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP};
      break;
  }
  for (UINT message : messages) {
    PostCallback(*icon, message, at);
    if (icon->version != NOTIFYICON_VERSION_4) continue;
    if (message == WM_LBUTTONUP) PostCallback(*icon, NIN_SELECT, at);
    if (message == WM_RBUTTONUP) PostCallback(*icon, WM_CONTEXTMENU, at);
  }
  return true;
}

bool PostNotifyIconMessage(HWND hWnd, UINT id, UINT mouseMessage, POINT at) {
  std::optional<NotifyIconRecord> icon = ClickableIcon(hWnd, id);
  if (!icon) return false;
  SetCursorPos(at.x, at.y);
  PostCallback(*icon, mouseMessage, at);
  return true;
}

}  // namespace pt::testing
