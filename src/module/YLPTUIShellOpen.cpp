// The module class's deferred shell launch.

#include "module/MethodInvokeManager.h"
#include "module/ShellLaunch.h"
#include "module/YLPTUI.h"

namespace {

std::optional<std::u16string> CopyOf(LPCWSTR text) {
  if (!text) return std::nullopt;
  return std::u16string(text);
}

LPCWSTR TextOrNull(const std::optional<std::u16string>& text) {
  return text ? text->c_str() : nullptr;
}

}  // namespace

BOOL CYLPTUI::ShellOpenAsync(int kind, HWND hwnd, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                             LPCWSTR /*folder*/, int /*show*/) {
  ShellOpenRequest request;
  request.kind = kind;
  request.hwnd = hwnd;
  request.verb = CopyOf(verb);
  request.file = CopyOf(file);
  request.parameters = CopyOf(parameters);
  return PostMethodInvoke(this, &CYLPTUI::RunShellOpen, std::move(request));
}

void CYLPTUI::RunShellOpen(ShellOpenRequest request) {
  OpenWithShell(request.kind, request.hwnd, TextOrNull(request.verb), TextOrNull(request.file),
                TextOrNull(request.parameters), nullptr, SW_SHOWNORMAL);
}
