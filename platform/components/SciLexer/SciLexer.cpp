// The code editor component. Loading the library registers the window class "Scintilla";
// each window of it carries one editor, found through the window's extra bytes.
#include "CodeEditor.h"
#include "win32/Win32.h"
#include "win32/WinVersion.h"

PT_FILE_VERSION_RECORD(PTUI_SCILEXER_VERSION_A, PTUI_SCILEXER_VERSION_B, PTUI_SCILEXER_VERSION_C,
                       PTUI_SCILEXER_VERSION_D);

namespace {

constexpr WCHAR kClassName[] = u"Scintilla";

CodeEditor* EditorOf(HWND hwnd) {
  return reinterpret_cast<CodeEditor*>(GetWindowLongPtrW(hwnd, 0));
}

sptr_t DirectFunction(sptr_t ptr, unsigned int message, uptr_t wParam, sptr_t lParam) {
  auto* editor = reinterpret_cast<CodeEditor*>(ptr);
  if (!editor) return 0;
  if (message == SCI_GETDIRECTFUNCTION) return reinterpret_cast<sptr_t>(&DirectFunction);
  return editor->Message(message, wParam, lParam);
}

LRESULT CALLBACK EditorProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(new CodeEditor(hwnd)));
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  CodeEditor* editor = EditorOf(hwnd);
  if (!editor) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, 0, 0);
    delete editor;
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  if (message == SCI_GETDIRECTFUNCTION) return reinterpret_cast<LRESULT>(&DirectFunction);
  if (message >= 2000 && message < 5000) return editor->Message(message, wParam, lParam);
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint = {};
      HDC dc = BeginPaint(hwnd, &paint);
      RECT client = {};
      GetClientRect(hwnd, &client);
      if (dc) editor->Paint(dc, client);
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_CHAR:
      InvalidateRect(hwnd, nullptr, FALSE);
      // Control characters other than tab and line ends are commands, not text.
      if (wParam >= 0x20 || wParam == '\t' || wParam == '\r') {
        editor->TypeCharacter(static_cast<char32_t>(wParam));
      }
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_BACK) {
        editor->DeleteBack();
        return 0;
      }
      if (wParam == 'V' && (GetKeyState(VK_CONTROL) & 0x8000)) {
        editor->Paste();
        return 0;
      }
      return 0;
    case WM_PASTE: editor->Paste(); return 0;
    case WM_MOUSEWHEEL:
      if (LOWORD(wParam) & MK_CONTROL) {
        editor->MagnifyBy(static_cast<short>(HIWORD(wParam)) > 0 ? 1 : -1);
        return 0;
      }
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

__attribute__((constructor)) void RegisterEditorClass() {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = EditorProc;
  wc.cbWndExtra = sizeof(LONG_PTR);
  wc.lpszClassName = kClassName;
  RegisterClassExW(&wc);
}

__attribute__((destructor)) void UnregisterEditorClass() { UnregisterClassW(kClassName, nullptr); }

}  // namespace

// For the stand-in's test hooks: a recorded view setting of an editor window (by the
// setting's index where it has one) and the last values given to a setting.
extern "C" PT_EXPORT int sciRecordedSetting(HWND hwnd, unsigned int message, uptr_t index,
                                            sptr_t* value) {
  CodeEditor* editor = IsWindow(hwnd) ? EditorOf(hwnd) : nullptr;
  return editor && value && editor->RecordedSetting(message, index, value) ? 1 : 0;
}

extern "C" PT_EXPORT int sciLastSetting(HWND hwnd, unsigned int message, uptr_t* wParam,
                                        sptr_t* lParam) {
  CodeEditor* editor = IsWindow(hwnd) ? EditorOf(hwnd) : nullptr;
  return editor && wParam && lParam && editor->LastSetting(message, wParam, lParam) ? 1 : 0;
}

extern "C" PT_EXPORT int sciStyleCallCount(HWND hwnd, unsigned int message, uptr_t style) {
  CodeEditor* editor = IsWindow(hwnd) ? EditorOf(hwnd) : nullptr;
  return editor ? editor->StyleCallCount(message, style) : 0;
}

// For the stand-in's test hooks: the next call of `message` to the editor fails with `status`.
extern "C" PT_EXPORT int sciFailNext(HWND hwnd, unsigned int message, int status) {
  CodeEditor* editor = IsWindow(hwnd) ? EditorOf(hwnd) : nullptr;
  if (!editor) return 0;
  editor->FailNext(message, status);
  return 1;
}
