#include "HostEmojiPicker.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "emoji/EmojiCatalogueFacts.h"
#include "emoji/picker/EmojiPickerFacts.h"
#include "host/IVrelMessageQueueClient.h"
#include "vadorar/Policy.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

constexpr const char16_t* kPickerClass = u"TKEmojiSelectWndClass";
constexpr const char16_t* kSkinToneClass = u"TKEmojiSkintoneSelectWndClass";

HWND ShownPickerWindow(const char16_t* windowClass) {
  HWND hwnd = FindWindowW(windowClass, nullptr);
  return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
}

std::string TabState(HWND picker, const char16_t* name) {
  auto* tab = dynamic_cast<DuiLib::COptionUI*>(FindNamed(picker, name));
  if (!tab) return "missing";
  if (!tab->IsVisible()) return "hidden";
  if (tab->IsSelected()) return "selected";
  return tab->IsEnabled() ? "shown" : "disabled";
}

// A cell's short name: the tooltip of its picture, wherever it sits in the cell.
std::string CellName(DuiLib::CControlUI* cell) {
  if (!cell) return std::string();
  const DuiLib::CDuiString tip = cell->GetToolTip();
  if (!tip.IsEmpty()) return pt::Utf16ToUtf8(tip.GetData());
  auto* box = dynamic_cast<DuiLib::CContainerUI*>(cell);
  for (int i = 0; box && i < box->GetCount(); ++i) {
    const std::string name = CellName(box->GetItemAt(i));
    if (!name.empty()) return name;
  }
  return std::string();
}

// A title's text: its own, or its first label's.
std::string TitleText(DuiLib::CControlUI* control) {
  if (!control) return std::string();
  if (!control->GetText().IsEmpty()) return pt::Utf16ToUtf8(control->GetText().GetData());
  auto* box = dynamic_cast<DuiLib::CContainerUI*>(control);
  for (int i = 0; box && i < box->GetCount(); ++i) {
    const std::string text = TitleText(box->GetItemAt(i));
    if (!text.empty()) return text;
  }
  return std::string();
}

int CountOf(DuiLib::CControlUI* control) {
  auto* box = dynamic_cast<DuiLib::CContainerUI*>(control);
  return box ? box->GetCount() : 0;
}

}  // namespace

void PrintEmojiPicker() {
  HWND picker = ShownPickerWindow(kPickerClass);
  if (!picker) {
    std::printf("emoji picker: not shown\n");
    return;
  }
  auto* facts = static_cast<IEmojiPickerFacts*>(GetPropW(picker, kEmojiPickerFactsProperty));
  const std::string session = facts ? pt::Utf16ToUtf8(facts->GetPickerSessionId()) : "";
  DuiLib::CControlUI* bar = FindNamed(picker, u"tabbar_emoji_skin_tone");
  std::printf("emoji picker for %s: Unicode tab %s, custom tab %s, GIF tab %s; skin-tone bar %s\n",
              session.empty() ? "(nobody)" : session.c_str(),
              TabState(picker, u"tab_unicode_emojis").c_str(),
              TabState(picker, u"tab_custom_emojis").c_str(),
              TabState(picker, u"tab_giphy").c_str(), bar && bar->IsVisible() ? "shown" : "hidden");
  auto* list = dynamic_cast<DuiLib::CListUI*>(FindNamed(picker, u"unicode_emoji_panel_list"));
  if (!list) {
    std::printf("Unicode emoji panel: no grid\n");
    return;
  }
  // Titles at even places, their cells' containers after them; the recent pair first.
  std::string line;
  for (int i = 0; i + 1 < list->GetCount(); i += 2) {
    DuiLib::CControlUI* title = list->GetItemAt(i);
    DuiLib::CControlUI* cells = list->GetItemAt(i + 1);
    if (i == 0) {
      line += cells->IsVisible() ? "recent row shown " + std::to_string(CountOf(cells))
                                 : std::string("recent row hidden");
      continue;
    }
    line += ", \"" + TitleText(title) + "\" " + std::to_string(CountOf(cells));
  }
  std::printf("Unicode emoji panel: %s\n", line.c_str());
}

void PrintEmojiSearch() {
  HWND picker = ShownPickerWindow(kPickerClass);
  auto* edit =
      picker ? dynamic_cast<DuiLib::CRichEditUI*>(FindNamed(picker, u"emoji_panel_search_edit"))
             : nullptr;
  auto* list =
      picker ? dynamic_cast<DuiLib::CListUI*>(FindNamed(picker, u"unicode_emoji_panel_search_list"))
             : nullptr;
  if (!edit || !list) {
    std::printf("Unicode emoji search: not shown\n");
    return;
  }
  int count = 0;
  std::string names;
  for (int i = 0; i < list->GetCount(); ++i) {
    auto* box = dynamic_cast<DuiLib::CContainerUI*>(list->GetItemAt(i));
    for (int j = 0; box && j < box->GetCount(); ++j) {
      const std::string name = CellName(box->GetItemAt(j));
      if (name.empty()) continue;
      ++count;
      names += " " + name;
    }
  }
  std::printf("Unicode emoji search \"%s\": %d result%s%s\n",
              pt::Utf16ToUtf8(edit->GetText().GetData()).c_str(), count, count == 1 ? "" : "s",
              names.c_str());
}

void PrintSkinToneWindow() {
  HWND window = ShownPickerWindow(kSkinToneClass);
  if (!window) {
    std::printf("skin-tone window: not shown\n");
    return;
  }
  std::string line;
  for (int i = 0; i < 6; ++i) {
    const std::u16string name = u"btn_emoji_skintone_select" + std::u16string(1, u'0' + i);
    DuiLib::CControlUI* button = FindNamed(window, name.c_str());
    const std::string tone = button ? pt::Utf16ToUtf8(button->GetUserData().GetData()) : "?";
    line += std::string(i ? ", " : "") + "1f44d" + (tone.empty() ? "" : "-" + tone);
  }
  std::printf("skin-tone window: %s\n", line.c_str());
}

void PrintChosenSkinTone(Vrel::IVrelMessageQueueClient* module) {
  auto* facts = dynamic_cast<IEmojiCatalogueFacts*>(module);
  const std::u16string tone = facts ? facts->GetEmojiCatalogue().skinTone : std::u16string();
  int setting = 0;
  Vrel::QueryInt32PolicyValueFromMemory(169, setting, nullptr, nullptr);
  std::printf("skin tone: \"%s\", setting 169 = %d\n", pt::Utf16ToUtf8(tone).c_str(), setting);
}

}  // namespace host
