#pragma once
// What the desktop shell keeps, as the hooks of testing/Shell.h hand it out.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

namespace pt {

struct NotifyIconRecord {
  HWND hWnd = nullptr;
  UINT id = 0;
  UINT callbackMessage = 0;
  HICON icon = nullptr;
  std::u16string tip;
  DWORD state = 0;
  UINT version = 0;
  // The last balloon asked for (NIF_INFO); empty text means none.
  std::u16string balloonText;
  std::u16string balloonTitle;
  DWORD balloonFlags = 0;
};

struct AppBarRecord {
  HWND hWnd = nullptr;
  UINT callbackMessage = 0;
  UINT edge = 0;
  RECT rect = {0, 0, 0, 0};
  bool positioned = false;
};

struct JumpListTask {
  std::u16string path;
  std::u16string arguments;
  std::u16string iconPath;
  int iconIndex = 0;
  std::u16string description;
  std::u16string title;  // the committed PKEY_Title of the link
};

struct JumpListRecord {
  std::u16string appId;
  std::vector<JumpListTask> userTasks;
};

}  // namespace pt
