#include "testing/CodeEditor.h"

#include "win32/WinBase.h"

namespace pt::testing {

bool CodeEditorSetting(HWND editor, unsigned int message, uintptr_t index, intptr_t* value) {
  HMODULE library = GetModuleHandleW(u"SciLexer.dll");
  if (!library) return false;
  using Fn = int (*)(HWND, unsigned int, uintptr_t, intptr_t*);
  auto read = reinterpret_cast<Fn>(GetProcAddress(library, "sciRecordedSetting"));
  return read && read(editor, message, index, value) != 0;
}

bool CodeEditorLastSetting(HWND editor, unsigned int message, uintptr_t* wParam, intptr_t* lParam) {
  HMODULE library = GetModuleHandleW(u"SciLexer.dll");
  if (!library) return false;
  using Fn = int (*)(HWND, unsigned int, uintptr_t*, intptr_t*);
  auto read = reinterpret_cast<Fn>(GetProcAddress(library, "sciLastSetting"));
  return read && read(editor, message, wParam, lParam) != 0;
}

int CodeEditorStyleCalls(HWND editor, unsigned int message, uintptr_t style) {
  HMODULE library = GetModuleHandleW(u"SciLexer.dll");
  if (!library) return 0;
  using Fn = int (*)(HWND, unsigned int, uintptr_t);
  auto read = reinterpret_cast<Fn>(GetProcAddress(library, "sciStyleCallCount"));
  return read ? read(editor, message, style) : 0;
}

bool FailNextCodeEditorCall(HWND editor, unsigned int message, int status) {
  HMODULE library = GetModuleHandleW(u"SciLexer.dll");
  if (!library) return false;
  using Fn = int (*)(HWND, unsigned int, int);
  auto fail = reinterpret_cast<Fn>(GetProcAddress(library, "sciFailNext"));
  return fail && fail(editor, message, status) != 0;
}

}  // namespace pt::testing
