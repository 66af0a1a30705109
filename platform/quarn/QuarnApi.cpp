// QuarnStartup, QuarnShutdown, LoadResXml and LoadMenuW.

#include "quarn/Quarn.h"

#include <tinyxml2.h>

#include "quarn/QuarnRuntime.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"
#include "win32/WinMenu.h"
#include "win32/WinRes.h"

using pt::quarn::CQuarnRuntime;

BOOL QuarnStartup(HMODULE resources, DWORD) { return CQuarnRuntime::Instance().Startup(resources); }

void QuarnShutdown() { CQuarnRuntime::Instance().Shutdown(); }

BOOL LoadResXml(UINT id) { return CQuarnRuntime::Instance().SelectTable(id); }

namespace {

bool IsTrue(const tinyxml2::XMLElement* e, const char* attribute) {
  const char* value = e->Attribute(attribute);
  return value && (std::string_view(value) == "true" || std::string_view(value) == "1");
}

// Appends the children of a <Menu> or <Popup> element; false on an element it does not know.
bool AppendChildren(HMODULE module, HMENU menu, const tinyxml2::XMLElement* parent) {
  for (const tinyxml2::XMLElement* e = parent->FirstChildElement(); e;
       e = e->NextSiblingElement()) {
    std::string_view kind = e->Name();
    std::u16string text = pt::quarn::ResolveText(
        module, pt::Utf8ToUtf16(e->Attribute("text") ? e->Attribute("text") : ""));
    UINT state = (IsTrue(e, "grayed") ? MF_GRAYED | MF_DISABLED : 0) |
                 (IsTrue(e, "checked") ? MF_CHECKED : 0);
    if (kind == "Separator") {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else if (kind == "Item") {
      AppendMenuW(menu, MF_STRING | state, e->UnsignedAttribute("id"), text.c_str());
    } else if (kind == "Popup") {
      HMENU sub = CreatePopupMenu();
      if (!AppendChildren(module, sub, e) ||
          !AppendMenuW(menu, MF_POPUP | state, reinterpret_cast<UINT_PTR>(sub), text.c_str())) {
        DestroyMenu(sub);
        return false;
      }
    } else {
      OutputDebugStringA(("LoadMenuW: unknown menu element " + std::string(kind)).c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

HMENU LoadMenuW(HINSTANCE hInstance, LPCWSTR lpMenuName) {
  HRSRC found = FindResourceW(hInstance, lpMenuName, RT_MENU);
  if (!found) return nullptr;
  const char* bytes = static_cast<const char*>(LockResource(LoadResource(hInstance, found)));
  tinyxml2::XMLDocument doc;
  if (!bytes || doc.Parse(bytes, SizeofResource(hInstance, found)) != tinyxml2::XML_SUCCESS ||
      !doc.RootElement() || std::string_view(doc.RootElement()->Name()) != "Menu") {
    OutputDebugStringA("LoadMenuW: malformed menu resource");
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  HMENU menu = CreateMenu();
  if (!AppendChildren(hInstance, menu, doc.RootElement())) {
    DestroyMenu(menu);
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  return menu;
}
