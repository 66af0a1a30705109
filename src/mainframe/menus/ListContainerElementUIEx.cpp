#include "mainframe/menus/ListContainerElementUIEx.h"

#include <string_view>

#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "win32/Win32.h"

namespace {

constexpr char16_t kLceNormalPrefix[] = u"normal_clr";
constexpr char16_t kLceSelectPrefix[] = u"select_clr";
constexpr char16_t kLceNoteHover[] = u"res='PERSONAL_NOTE_BG.SVG?hover' restype='TKIMGRES'";
constexpr char16_t kLceNote[] = u"res='PERSONAL_NOTE_BG.SVG' restype='TKIMGRES'";

bool LceStartsWith(std::u16string_view text, std::u16string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

int LceHexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

bool LceHasName(DuiLib::CControlUI* control) { return !control->GetName().IsEmpty(); }

}  // namespace

CListContainerElementUIEx::CListContainerElementUIEx() = default;
CListContainerElementUIEx::~CListContainerElementUIEx() = default;

LPCTSTR CListContainerElementUIEx::GetClass() const { return u"ListContainerElementUIEx"; }

LPVOID CListContainerElementUIEx::GetInterface(LPCTSTR name) {
  if (name && std::u16string_view(name) == u"ListContainerElementUIEx") return this;
  return CListContainerElementUI::GetInterface(name);
}

bool CListContainerElementUIEx::ParseColour(LPCTSTR value, DWORD& colour) {
  if (!value) return false;
  std::u16string_view text(value);
  size_t at = 0;
  while (at < text.size() && text[at] <= 32) ++at;
  if (at < text.size() && text[at] == u'#') ++at;
  const std::u16string_view digits = text.substr(at);
  // A value with no digits, another character among them, or more digits than an ARGB
  // value holds would give a colour the layout did not mean: it gives none.
  if (digits.empty() || digits.size() > 8) return false;
  DWORD parsed = 0;
  for (char16_t c : digits) {
    const int digit = LceHexDigit(c);
    if (digit < 0) return false;
    parsed = (parsed << 4) | static_cast<DWORD>(digit);
  }
  colour = parsed;
  return true;
}

void CListContainerElementUIEx::SetAttribute(LPCTSTR name, LPCTSTR value) {
  const std::u16string_view key(name ? name : u"");
  const bool on = value && std::u16string_view(value) == u"true";
  if (key == u"auto_set_edit_hover") {
    m_bAutoEditHover = on;
  } else if (key == u"set_edit_text_clr") {
    m_bSetEditTextClr = on;
  } else if (LceStartsWith(key, kLceNormalPrefix)) {
    DWORD colour = 0;
    if (ParseColour(value, colour)) m_normalColours.push_back(colour);
  } else if (LceStartsWith(key, kLceSelectPrefix)) {
    DWORD colour = 0;
    if (ParseColour(value, colour)) m_selectColours.push_back(colour);
  } else {
    CListContainerElementUI::SetAttribute(name, value);
  }
}

void CListContainerElementUIEx::DoEvent(DuiLib::TEventUI& event) {
  if (event.Type == DuiLib::UIEVENT_BUTTONUP && IsEnabled()) {
    RECT rc = GetPos();
    if (::PtInRect(&rc, event.ptMouse) && m_pManager)
      m_pManager->SendNotify(this, u"listmenuclick");
  }
  CListContainerElementUI::DoEvent(event);
}

bool CListContainerElementUIEx::Select(bool select) {
  ApplyStateColours(select);
  ApplyEditHoverImage(select);
  return CListContainerElementUI::Select(select);
}

void CListContainerElementUIEx::CollectNamedTextControls(
    std::vector<DuiLib::CControlUI*>& controls) {
  const bool edits = m_bSetEditTextClr || m_bAutoEditHover;
  // Depth first in child order: each container's children are visited before its next
  // sibling.
  struct Frame {
    DuiLib::CContainerUI* container;
    int next;
  };
  std::vector<Frame> frames = {{this, 0}};
  while (!frames.empty()) {
    Frame& top = frames.back();
    if (top.next >= top.container->GetCount()) {
      frames.pop_back();
      continue;
    }
    DuiLib::CControlUI* child = top.container->GetItemAt(top.next++);
    if (!child) continue;
    if (auto* edit = dynamic_cast<DuiLib::CRichEditUI*>(child)) {
      if (edits && LceHasName(edit)) controls.push_back(edit);
    } else if (dynamic_cast<DuiLib::CLabelUI*>(child)) {
      if (LceHasName(child)) controls.push_back(child);
    }
    if (auto* container = dynamic_cast<DuiLib::CContainerUI*>(child))
      frames.push_back({container, 0});
  }
}

void CListContainerElementUIEx::ApplyStateColours(bool selected) {
  const std::vector<DWORD>& colours = selected ? m_selectColours : m_normalColours;
  if (colours.empty()) return;
  std::vector<DuiLib::CControlUI*> controls;
  CollectNamedTextControls(controls);
  size_t k = 0;
  for (DuiLib::CControlUI* control : controls) {
    if (auto* edit = dynamic_cast<DuiLib::CRichEditUI*>(control)) {
      if (!m_bSetEditTextClr) continue;
      edit->SetTextColor(colours[k % colours.size()]);
      ++k;
    } else if (auto* label = dynamic_cast<DuiLib::CLabelUI*>(control)) {
      label->SetTextColor(colours[k % colours.size()]);
      ++k;
    }
  }
}

void CListContainerElementUIEx::ApplyEditHoverImage(bool selected) {
  if (!m_bAutoEditHover) return;
  std::vector<DuiLib::CControlUI*> controls;
  CollectNamedTextControls(controls);
  for (DuiLib::CControlUI* control : controls) {
    if (auto* edit = dynamic_cast<DuiLib::CRichEditUI*>(control)) {
      edit->SetNormalImage(selected ? kLceNoteHover : kLceNote);
      return;
    }
  }
}
