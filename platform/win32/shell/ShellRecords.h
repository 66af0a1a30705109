#pragma once
// What the desktop shell keeps, as the hooks of testing/Shell.h hand it out.

#include <string>
#include <vector>

#include "win32/WinTypes.h"
#include "win32/gdi/Image.h"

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

// The overlay icon of a window's taskbar button: the handle it was given (null: none), the
// taskbar's own copy of its picture, the description, and how many SetOverlayIcon calls
// reached it.
struct TaskbarOverlayRecord {
  HWND hwnd = nullptr;
  HICON icon = nullptr;
  Image picture;
  std::u16string description;
  int calls = 0;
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

// A program or document the desktop was asked to open; nothing is opened.
enum class LaunchWay {
  kPlain,         // ShellExecuteW from this process
  kUnelevated,    // CreateProcessWithTokenW with another process's token
  kDesktop,       // ShellExecute of the desktop shell's own dispatch object
  kOpenWith,      // the Open-with dialog, as if the user chose a program
  kShowInFolder,  // a folder opened with items selected
};

struct ShellLaunchRecord {
  LaunchWay way = LaunchWay::kPlain;
  HWND window = nullptr;
  std::u16string verb;  // empty: none given
  std::u16string file;  // the application of a launch with a token
  std::u16string parameters;
  std::u16string directory;
  int show = 0;
  std::u16string commandLine;  // launches with a token only
  // Whether what was opened runs elevated: a plain launch inherits this process's token; the
  // desktop shell's launches and those with the shell's token do not.
  bool elevated = false;
  int flags = 0;                          // the Open-with dialog's flags
  std::vector<std::u16string> selection;  // the items a folder opened with, in order
};

}  // namespace pt
