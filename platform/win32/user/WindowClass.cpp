// Window classes: one process-wide table, names compared without case. Registering a name
// that exists changes nothing and answers ERROR_CLASS_ALREADY_EXISTS, as callers expect.

#include "win32/WinCore.h"
#include "win32/Utf.h"
#include "win32/user/Desktop.h"

using namespace pt::user;

namespace {

// Keeps window classes in the desktop's table under a case-folded name, and answers the calls that
// register, find, read, change and remove them. Both registering calls meet in Register, which
// checks the input, takes the lock and adds the entry. Lookups by name or atom go through
// FindClassLocked, which takes no lock, so its callers must hold it. Calls that start from a
// window reach the class through the window's own pointer, not the table.
std::shared_ptr<WindowClass> FindClassLocked(LPCWSTR name) {
  if (!name) return nullptr;
  Desktop& d = D();
  if (IS_INTRESOURCE(name)) {
    // An atom travels in the pointer's low 16 bits: the pointer value 0xC001 is atom 0xC001. The
    // table is keyed by name, so an atom needs a scan.
    ATOM atom = static_cast<ATOM>(reinterpret_cast<uintptr_t>(name));
    for (auto& [key, cls] : d.classes)
      if (cls->atom == atom) return cls;
    return nullptr;
  }
  auto it = d.classes.find(Fold(pt::WideView(name)));
  return it == d.classes.end() ? nullptr : it->second;
}

ATOM Register(const WNDCLASSEXW& wc) {
  // A new class needs a real string for a name: null, atoms and the empty string are refused.
  // IS_INTRESOURCE comes before the dereference because an atom is no readable address.
  if (!wc.lpszClassName || (!IS_INTRESOURCE(wc.lpszClassName) && !*wc.lpszClassName) ||
      IS_INTRESOURCE(wc.lpszClassName) || !wc.lpfnWndProc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto lock = Lock();
  std::u16string name(pt::WideView(wc.lpszClassName));
  // Only the key is folded; the class keeps the caller's spelling, which GetClassNameW hands back.
  // "Button" and "BUTTON" meet at one key.
  std::u16string key = Fold(name);
  Desktop& d = D();
  if (d.classes.count(key)) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  auto cls = std::make_shared<WindowClass>();
  cls->name = name;
  cls->atom = static_cast<ATOM>(UserAtomLocked(name));
  cls->style = wc.style;
  cls->proc = wc.lpfnWndProc;
  cls->clsExtra = wc.cbClsExtra;
  // A negative count becomes zero, so -4 is stored as 0; clsExtra is stored as given.
  cls->wndExtra = wc.cbWndExtra < 0 ? 0 : wc.cbWndExtra;
  cls->instance = wc.hInstance;
  cls->icon = wc.hIcon;
  cls->iconSm = wc.hIconSm;
  cls->cursor = wc.hCursor;
  cls->background = wc.hbrBackground;
  cls->menuName = wc.lpszMenuName;
  // Checked before the insert, so a class that got no atom never enters the table, and a zero
  // return always means failure.
  if (!cls->atom) {
    SetLastError(ERROR_NOT_ENOUGH_QUOTA);
    return 0;
  }
  d.classes.emplace(key, cls);
  return cls->atom;
}

}  // namespace

namespace pt::user {
// Takes no lock: the caller must already hold it.
std::shared_ptr<WindowClass> FindClass(LPCWSTR name) { return FindClassLocked(name); }
}  // namespace pt::user

ATOM RegisterClassW(const WNDCLASSW* wc) {
  if (!wc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // WNDCLASSW has no small icon, so hIconSm stays null from the zeroed structure.
  WNDCLASSEXW ex{};
  ex.cbSize = sizeof(ex);
  ex.style = wc->style;
  ex.lpfnWndProc = wc->lpfnWndProc;
  ex.cbClsExtra = wc->cbClsExtra;
  ex.cbWndExtra = wc->cbWndExtra;
  ex.hInstance = wc->hInstance;
  ex.hIcon = wc->hIcon;
  ex.hCursor = wc->hCursor;
  ex.hbrBackground = wc->hbrBackground;
  ex.lpszMenuName = wc->lpszMenuName;
  ex.lpszClassName = wc->lpszClassName;
  return Register(ex);
}

ATOM RegisterClassExW(const WNDCLASSEXW* wc) {
  if (!wc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return Register(*wc);
}

// The instance is ignored: a class is found by name or atom alone, whichever module registered it.
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) {
  auto lock = Lock();
  auto cls = FindClassLocked(className);
  if (!cls) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  if (cls->windows > 0) {
    SetLastError(ERROR_CLASS_HAS_WINDOWS);
    return FALSE;
  }
  // The key is rebuilt from the stored name because className may be an atom. The local `cls`
  // keeps the object alive through the erase.
  D().classes.erase(Fold(cls->name));
  return TRUE;
}

BOOL GetClassInfoExW(HINSTANCE, LPCWSTR className, LPWNDCLASSEXW wc) {
  if (!wc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto lock = Lock();
  auto cls = FindClassLocked(className);
  if (!cls) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  // The caller's cbSize is kept; the name points at the class's own storage, which lives
  // as long as the class is registered.
  wc->style = cls->style;
  wc->lpfnWndProc = cls->proc;
  wc->cbClsExtra = cls->clsExtra;
  wc->cbWndExtra = cls->wndExtra;
  wc->hInstance = cls->instance;
  wc->hIcon = cls->icon;
  wc->hCursor = cls->cursor;
  wc->hbrBackground = cls->background;
  wc->lpszMenuName = cls->menuName;
  wc->lpszClassName = cls->name.c_str();
  wc->hIconSm = cls->iconSm;
  // The atom serves as the TRUE answer; Register admits no class whose atom is zero.
  return cls->atom;
}

BOOL GetClassInfoW(HINSTANCE instance, LPCWSTR className, LPWNDCLASSW wc) {
  if (!wc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  WNDCLASSEXW ex{};
  ex.cbSize = sizeof(ex);
  BOOL ok = GetClassInfoExW(instance, className, &ex);
  // On failure the caller's structure is left untouched, and the last error is the one
  // GetClassInfoExW set.
  if (!ok) return FALSE;
  wc->style = ex.style;
  wc->lpfnWndProc = ex.lpfnWndProc;
  wc->cbClsExtra = ex.cbClsExtra;
  wc->cbWndExtra = ex.cbWndExtra;
  wc->hInstance = ex.hInstance;
  wc->hIcon = ex.hIcon;
  wc->hCursor = ex.hCursor;
  wc->hbrBackground = ex.hbrBackground;
  wc->lpszMenuName = ex.lpszMenuName;
  wc->lpszClassName = ex.lpszClassName;
  return ok;
}

int GetClassNameW(HWND hwnd, LPWSTR buffer, int maxCount) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  if (!w || !w->cls) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // Keeps maxCount - 1 from going negative and turning into a huge size_t below.
  if (!buffer || maxCount <= 0) return 0;
  const std::u16string& name = w->cls->name;
  // One place is held back for the terminator: "Button" with maxCount 4 gives min(6, 3) = 3, so
  // the buffer gets "But" and a null, and the answer is 3. With maxCount 1 only the null is
  // written.
  int n = static_cast<int>(std::min<size_t>(name.size(), static_cast<size_t>(maxCount - 1)));
  std::copy(name.begin(), name.begin() + n, buffer);
  buffer[n] = 0;
  return n;
}

ULONG_PTR GetClassLongPtrW(HWND hwnd, int index) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  if (!w || !w->cls) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  WindowClass& c = *w->cls;
  switch (index) {
    case GCLP_HICON: return reinterpret_cast<ULONG_PTR>(c.icon);
    case GCLP_HICONSM: return reinterpret_cast<ULONG_PTR>(c.iconSm);
    case GCLP_HCURSOR: return reinterpret_cast<ULONG_PTR>(c.cursor);
    case GCLP_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(c.background);
    case GCLP_WNDPROC: return reinterpret_cast<ULONG_PTR>(c.proc);
    case GCL_STYLE: return c.style;
  }
  // A class without an icon also answers 0, so zero alone does not tell failure; the last error
  // does.
  SetLastError(ERROR_INVALID_INDEX);
  return 0;
}

ULONG_PTR SetClassLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  if (!w || !w->cls) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // This is a reference to the shared class, so a change made through one window holds for each
  // window of that class.
  WindowClass& c = *w->cls;
  ULONG_PTR old = 0;
  switch (index) {
    case GCLP_HICON:
      // The old value is read before it is overwritten and goes back to the caller; the replaced
      // handle is not destroyed here.
      old = reinterpret_cast<ULONG_PTR>(c.icon);
      c.icon = reinterpret_cast<HICON>(value);
      return old;
    case GCLP_HICONSM:
      old = reinterpret_cast<ULONG_PTR>(c.iconSm);
      c.iconSm = reinterpret_cast<HICON>(value);
      return old;
    case GCLP_HCURSOR:
      old = reinterpret_cast<ULONG_PTR>(c.cursor);
      c.cursor = reinterpret_cast<HCURSOR>(value);
      return old;
    case GCLP_HBRBACKGROUND:
      old = reinterpret_cast<ULONG_PTR>(c.background);
      c.background = reinterpret_cast<HBRUSH>(value);
      return old;
    case GCL_STYLE:
      old = c.style;
      // The style is 32 bits wide, so the upper half of a 64-bit value is dropped.
      c.style = static_cast<UINT>(value);
      return old;
  }
  SetLastError(ERROR_INVALID_INDEX);
  return 0;
}
