#include "duilib/DialogBuilder.h"

#include <memory>
#include <string>
#include <tinyxml2.h>

#include "duilib/BubbleBoxUI.h"
#include "duilib/BubbleOptionUI.h"
#include "duilib/ButtonUI.h"
#include "duilib/CalendarUI.h"
#include "duilib/ComboUI.h"
#include "duilib/ContainerUI.h"
#include "duilib/ControlUI.h"
#include "duilib/DrawInfo.h"
#include "duilib/EditUI.h"
#include "duilib/RichEditUI.h"
#include "duilib/EditStyleLayoutUI.h"
#include "duilib/HorizontalLayoutUI.h"
#include "duilib/HorizontalTabBarUI.h"
#include "duilib/LabelUI.h"
#include "duilib/ListLabelElementUI.h"
#include "duilib/ListUI.h"
#include "duilib/OptionUI.h"
#include "duilib/CheckBoxUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/ProgressUI.h"
#include "duilib/GifImageUI.h"
#include "duilib/WinObjectUI.h"
#include "duilib/SliderUI.h"
#include "duilib/TabLayoutUI.h"
#include "duilib/TextUI.h"
#include "duilib/TimeUI.h"
#include "duilib/VerticalLayoutUI.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

namespace {

// The library's own classes by layout tag. The rest of the family (combo, tile
// layout, GIF image, rich edit, ...) joins this table when it is built.
CControlUI* CreateBuiltin(std::u16string_view tag) {
  struct Entry {
    std::u16string_view name;
    CControlUI* (*make)();
  };
  static const Entry kClasses[] = {
      {u"Control", [] { return static_cast<CControlUI*>(new CControlUI); }},
      {u"Container", [] { return static_cast<CControlUI*>(new CContainerUI); }},
      {u"VerticalLayout", [] { return static_cast<CControlUI*>(new CVerticalLayoutUI); }},
      {u"HorizontalLayout", [] { return static_cast<CControlUI*>(new CHorizontalLayoutUI); }},
      {u"EditStyleLayout", [] { return static_cast<CControlUI*>(new CEditStyleLayoutUI); }},
      {u"TabLayout", [] { return static_cast<CControlUI*>(new CTabLayoutUI); }},
      {u"Label", [] { return static_cast<CControlUI*>(new CLabelUI); }},
      {u"Button", [] { return static_cast<CControlUI*>(new CButtonUI); }},
      {u"Option", [] { return static_cast<CControlUI*>(new COptionUI); }},
      {u"CheckBox", [] { return static_cast<CControlUI*>(new CCheckBoxUI); }},
      {u"Edit", [] { return static_cast<CControlUI*>(new CEditUI); }},
      {u"RichEdit", [] { return static_cast<CControlUI*>(new CRichEditUI); }},
      {u"BubbleBox", [] { return static_cast<CControlUI*>(new CBubbleBoxUI); }},
      {u"BubbleOption", [] { return static_cast<CControlUI*>(new CBubbleOptionUI); }},
      {u"HorizontalTabBar", [] { return static_cast<CControlUI*>(new CHorizontalTabBarUI); }},
      {u"List", [] { return static_cast<CControlUI*>(new CListUI); }},
      {u"ListHeader", [] { return static_cast<CControlUI*>(new CListHeaderUI); }},
      {u"ListHeaderItem", [] { return static_cast<CControlUI*>(new CListHeaderItemUI); }},
      {u"ListContainerElement",
       [] { return static_cast<CControlUI*>(new CListContainerElementUI); }},
      {u"ListLabelElement", [] { return static_cast<CControlUI*>(new CListLabelElementUI); }},
      {u"ScrollBar", [] { return static_cast<CControlUI*>(new CScrollBarUI); }},
      {u"Text", [] { return static_cast<CControlUI*>(new CTextUI); }},
      {u"Progress", [] { return static_cast<CControlUI*>(new CProgressUI); }},
      {u"Slider", [] { return static_cast<CControlUI*>(new CSliderUI); }},
      {u"GifImage", [] { return static_cast<CControlUI*>(new CGifImageUI); }},
      {u"Combo", [] { return static_cast<CControlUI*>(new CComboUI); }},
      {u"Calendar", [] { return static_cast<CControlUI*>(new CCalendarUI); }},
      {u"Time", [] { return static_cast<CControlUI*>(new CTimeUI); }},
      {u"WinObject", [] { return static_cast<CControlUI*>(new CWinObjectUI); }},
  };
  for (const Entry& e : kClasses)
    if (CompareNoCase(e.name, tag) == 0) return e.make();
  return nullptr;
}

bool IsWindowPart(std::u16string_view tag) {
  return CompareNoCase(tag, u"Font") == 0 || CompareNoCase(tag, u"Default") == 0 ||
         CompareNoCase(tag, u"Image") == 0 || CompareNoCase(tag, u"Style") == 0;
}

// Font sizes are logical pixels; beyond this no text of a window is readable, and the text
// engine's own units would not hold the size.
constexpr int kMaxFontSize = 1000;

class Builder {
 public:
  Builder(IDialogBuilderCallback* callback, CPaintManagerUI* manager, CDuiString& error)
      : m_callback(callback), m_manager(manager), m_error(error) {}

  // Builds the subtree of one element; null (with the error set) on failure.
  std::unique_ptr<CControlUI> Parse(const tinyxml2::XMLElement* element) {
    std::u16string tag = pt::Utf8ToUtf16(element->Name());
    CControlUI* made = nullptr;
    if (m_callback) {
      made = m_callback->CreateControl(tag.c_str());
      if (!made) made = m_callback->CreateControlEx(tag.c_str(), m_manager);
    }
    if (!made) made = CreateBuiltin(tag);
    if (!made) {
      Fail("unknown control class \"" + std::string(element->Name()) + "\" at line " +
           std::to_string(element->GetLineNum()));
      return nullptr;
    }
    std::unique_ptr<CControlUI> control(made);
    if (m_manager) {
      if (LPCTSTR defaults = m_manager->GetDefaultAttributeList(tag.c_str()))
        control->ApplyAttributeList(defaults);
    }
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
      std::u16string name = pt::Utf8ToUtf16(a->Name());
      std::u16string value = pt::Utf8ToUtf16(a->Value());
      control->SetAttribute(name.c_str(), value.c_str());
    }
    auto* container = static_cast<IContainerUI*>(control->GetInterface(u"IContainer"));
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
      if (IsWindowPart(pt::Utf8ToUtf16(child->Name()))) continue;
      if (!container) {
        // g++ 12 at -O3 takes the one-character literal's insert before the string for an
        // overlapping copy of an impossible size (a known false positive of -Wrestrict).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
        Fail("\"" + std::string(element->Name()) + "\" at line " +
             std::to_string(element->GetLineNum()) + " cannot hold children");
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        return nullptr;
      }
      std::unique_ptr<CControlUI> sub = Parse(child);
      if (!sub) return nullptr;
      if (!container->Add(sub.get())) {
        Fail("cannot add \"" + std::string(child->Name()) + "\" at line " +
             std::to_string(child->GetLineNum()));
        return nullptr;
      }
      sub.release();  // the container owns it now
    }
    if (m_callback) m_callback->OnCreateControlDone(control.get(), tag.c_str());
    return control;
  }

  void ApplyWindow(const tinyxml2::XMLElement* window) {
    if (!m_manager) return;
    for (const tinyxml2::XMLAttribute* a = window->FirstAttribute(); a; a = a->Next()) {
      std::u16string name = pt::Utf8ToUtf16(a->Name());
      std::u16string value = pt::Utf8ToUtf16(a->Value());
      LPCTSTR n = name.c_str();
      LPCTSTR v = value.c_str();
      SIZE sz = {0, 0};
      DWORD color = 0;
      if (CompareNoCase(name, u"size") == 0) {
        if (ParseSize(v, sz)) m_manager->SetInitSize(sz.cx, sz.cy);
        else RefuseAttribute(n, v);
      } else if (CompareNoCase(name, u"mininfo") == 0) {
        if (ParseSize(v, sz)) m_manager->SetMinInfo(sz.cx, sz.cy);
        else RefuseAttribute(n, v);
      } else if (CompareNoCase(name, u"caption") == 0) {
        RECT rc = {};
        if (ParseRect(v, rc)) m_manager->SetCaptionRect(rc);
        else RefuseAttribute(n, v);
      } else if (CompareNoCase(name, u"defaultfontcolor") == 0) {
        if (ParseColor(v, color)) m_manager->SetDefaultFontColor(color);
        else RefuseAttribute(n, v);
      } else if (CompareNoCase(name, u"disabledfontcolor") == 0) {
        if (ParseColor(v, color)) m_manager->SetDefaultDisabledColor(color);
        else RefuseAttribute(n, v);
      }
    }
    for (const tinyxml2::XMLElement* e = window->FirstChildElement(); e;
         e = e->NextSiblingElement()) {
      std::u16string tag = pt::Utf8ToUtf16(e->Name());
      if (CompareNoCase(tag, u"Font") == 0) AddFont(e);
      else if (CompareNoCase(tag, u"Default") == 0) AddDefault(e);
    }
  }

  // A layout built into a window (a panel, not a window of its own) may still name default
  // attribute lists as its root's first children: controls its window makes at run time
  // take them from the manager.
  void ApplyPanelDefaults(const tinyxml2::XMLElement* root) {
    if (!m_manager) return;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement())
      if (CompareNoCase(pt::Utf8ToUtf16(e->Name()), u"Default") == 0) AddDefault(e);
  }

  void AddDefault(const tinyxml2::XMLElement* e) {
    std::u16string name = pt::Utf8ToUtf16(e->Attribute("name") ? e->Attribute("name") : "");
    std::u16string value = pt::Utf8ToUtf16(e->Attribute("value") ? e->Attribute("value") : "");
    if (!name.empty()) m_manager->AddDefaultAttributeList(name.c_str(), value.c_str());
  }

  // A <Font> whose id or size is malformed, or whose size no font can have, is refused
  // whole: a font half read would stand in for the one the layout meant.
  void AddFont(const tinyxml2::XMLElement* e) {
    int id = -1;
    int size = 12;
    bool ok =
        ReadNumber(e, "id", id) && ReadNumber(e, "size", size) && size >= 0 && size <= kMaxFontSize;
    std::u16string face = pt::Utf8ToUtf16(e->Attribute("name") ? e->Attribute("name") : "");
    if (!ok) {
      std::u16string line = u"DirectUI: font at line " +
                            pt::Utf8ToUtf16(std::to_string(e->GetLineNum())) + u" refused\n";
      OutputDebugStringW(line.c_str());
      return;
    }
    m_manager->AddFont(id, face.c_str(), size, e->BoolAttribute("bold", false),
                       e->BoolAttribute("underline", false), e->BoolAttribute("italic", false));
  }

  // An attribute that is absent keeps the default; one that is present must be a number.
  static bool ReadNumber(const tinyxml2::XMLElement* e, const char* name, int& out) {
    const char* text = e->Attribute(name);
    if (!text) return true;
    return ParseInt(pt::Utf8ToUtf16(text).c_str(), out);
  }

  void Fail(const std::string& why) {
    if (m_error.IsEmpty()) m_error = CDuiString(pt::Utf8ToUtf16(why));
  }

 private:
  IDialogBuilderCallback* m_callback;
  CPaintManagerUI* m_manager;
  CDuiString& m_error;
};

// Layout bytes as UTF-8: UTF-16 text (with its byte-order mark) is converted, a UTF-8
// byte-order mark is skipped.
std::string LayoutBytesToUtf8(const unsigned char* data, size_t size) {
  if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
    std::u16string text;
    for (size_t i = 2; i + 1 < size; i += 2)
      text += static_cast<WCHAR>(data[i] | (data[i + 1] << 8));
    return pt::Utf16ToUtf8(text);
  }
  if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) {
    data += 3;
    size -= 3;
  }
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace

CDialogBuilder::CDialogBuilder() = default;

CControlUI* CDialogBuilder::Create(STRINGorID xml, LPCTSTR type, IDialogBuilderCallback* callback,
                                   CPaintManagerUI* manager, CControlUI* parent) {
  m_sError.Empty();
  auto fail = [&](const CDuiString& why) -> CControlUI* {
    if (m_sError.IsEmpty()) m_sError = why;
    std::u16string line = u"DirectUI: layout not built: " + m_sError.Str();
    OutputDebugStringW(line.c_str());
    return nullptr;
  };

  std::string utf8;
  UINT layoutId = 0;
  if (IS_INTRESOURCE(xml.m_lpstr)) {
    UINT id = LOWORD(reinterpret_cast<ULONG_PTR>(xml.m_lpstr));
    layoutId = id;
    HINSTANCE hres = CPaintManagerUI::GetResourceDll();
    LPCTSTR resType = type && *type ? type : u"XML";
    HRSRC res = FindResourceW(hres, MAKEINTRESOURCEW(id), resType);
    HGLOBAL global = res ? LoadResource(hres, res) : nullptr;
    const void* data = global ? LockResource(global) : nullptr;
    DWORD size = res ? SizeofResource(hres, res) : 0;
    if (!data || size == 0)
      return fail(
          CDuiString(u"layout resource " + pt::Utf8ToUtf16(std::to_string(id)) + u" not found"));
    utf8 = LayoutBytesToUtf8(static_cast<const unsigned char*>(data), size);
  } else {
    std::u16string_view text = pt::WideView(xml.m_lpstr);
    size_t first = text.find_first_not_of(u" \t\r\n\xFEFF");
    if (first == std::u16string_view::npos || text[first] != u'<')
      return fail(u"the layout is not XML text");
    utf8 = pt::Utf16ToUtf8(text.substr(first));
  }

  tinyxml2::XMLDocument doc;
  if (doc.Parse(utf8.data(), utf8.size()) != tinyxml2::XML_SUCCESS) {
    const char* why = doc.ErrorStr();
    return fail(CDuiString(u"malformed XML: " + pt::Utf8ToUtf16(why ? why : "parse error")));
  }
  const tinyxml2::XMLElement* top = doc.RootElement();
  if (!top) return fail(u"the layout has no element");

  Builder builder(callback, manager, m_sError);
  const tinyxml2::XMLElement* rootElement = top;
  if (CompareNoCase(pt::Utf8ToUtf16(top->Name()), u"Window") == 0) {
    rootElement = nullptr;
    for (const tinyxml2::XMLElement* e = top->FirstChildElement(); e; e = e->NextSiblingElement()) {
      if (!IsWindowPart(pt::Utf8ToUtf16(e->Name()))) {
        rootElement = e;
        break;
      }
    }
    if (!rootElement) return fail(u"the window layout has no control");
  }
  // The window part first: its default attribute lists apply to the controls built below.
  if (rootElement != top) builder.ApplyWindow(top);
  else builder.ApplyPanelDefaults(top);
  std::unique_ptr<CControlUI> root = builder.Parse(rootElement);
  if (!root) return fail(u"");

  if (parent) {
    auto* container = static_cast<IContainerUI*>(parent->GetInterface(u"IContainer"));
    if (!container || !container->Add(root.get()))
      return fail(u"the parent cannot hold the layout");
  } else if (manager) {
    // The tree knows its window before it is attached; DoInit runs when it is attached.
    root->SetManager(manager, nullptr, false);
  }
  CControlUI* result = root.release();
  if (callback) callback->QelInitModuleEx(result, layoutId, manager);
  return result;
}

}  // namespace DuiLib
