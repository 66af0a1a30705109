// ShellExecuteW: the launch is kept as desktop state; nothing is opened.

#include "win32/WinShell.h"

#include "win32/base/ProcessState.h"
#include "win32/shell/Launches.h"

namespace {

std::u16string Text(LPCWSTR text) { return text ? std::u16string(text) : std::u16string(); }

}  // namespace

HINSTANCE ShellExecuteW(HWND hwnd, LPCWSTR lpOperation, LPCWSTR lpFile, LPCWSTR lpParameters,
                        LPCWSTR lpDirectory, INT nShowCmd) {
  if (!lpFile || !*lpFile) return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(SE_ERR_FNF));
  INT_PTR failure = 0;
  if (pt::Launches::Instance().TakeShellExecuteFailure(&failure))
    return reinterpret_cast<HINSTANCE>(failure);
  pt::ShellLaunchRecord launch;
  launch.way = pt::LaunchWay::kPlain;
  launch.window = hwnd;
  launch.verb = Text(lpOperation);
  launch.file = Text(lpFile);
  launch.parameters = Text(lpParameters);
  launch.directory = Text(lpDirectory);
  launch.show = nShowCmd;
  {
    std::lock_guard<std::mutex> lock(pt::process::Lock());
    launch.elevated = pt::process::Get().elevatedAdministrator;
  }
  pt::Launches::Instance().Record(std::move(launch));
  return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(42));
}
