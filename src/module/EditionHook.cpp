/*
 * Routes numbered hook events to the edition's own behaviour. DispatchEditionHook picks a handler
 * by category, and the handler picks by event and argument count; an event it does not know, or
 * one with another count, changes nothing. Arguments arrive as pointer-sized integers, and answers
 * go back by writing through the pointers among them, so the caller's initial value stands where a
 * handler writes nothing. Settings are fetched through the app module when an event needs them,
 * not kept here.
 */
#include "module/EditionHook.h"

#include <string>

#include "account/signin/FTEWindowExQel.h"
#include "chat/list/ChatListController.h"
#include "duilib/UIlib.h"
#include "host/IEditionSettings.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppAPIExt.h"
#include "module/LoadTimeGlobals.h"
#include "module/ModuleAccessors.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/Skarn.h"
#include "win32/Utf.h"

namespace {

// Arguments read back as the type each row gives them.
struct HookArgs {
  // Borrowed from the dispatcher's caller for one call. The index is not checked here, so each
  // handler compares the count before it reads an argument.
  const INT_PTR* values;
  template <class T>
  T* Ptr(int i) const {
    return reinterpret_cast<T*>(values[i]);
  }
  int Int(int i) const { return static_cast<int>(values[i]); }
};

// Null when any link of the chain is missing; callers then leave the argument as it came.
IEditionSettings* EditionSettings() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IYLPTAppAPIExt* ext = app ? app->GetAppAPIExt() : nullptr;
  return ext ? ext->GetEditionSettings() : nullptr;
}

bool HasEditionNotice() {
  IYLPTAppAPI* app = GetPTAppAPI();
  const WCHAR* text = app ? app->GetEditionNoticeText() : nullptr;
  return text && text[0];
}

void Category0(int event, int count, const HookArgs& a) {
  if (event == 8 && count == 1) {
    bool* flag = a.Ptr<bool>(0);
    IYLPTAppAPI* app = GetPTAppAPI();
    IYLPTAppAPIExt* ext = app ? app->GetAppAPIExt() : nullptr;
    if (flag && ext) *flag = ext->GetEditionFlag() != 0;
  } else if (event == 12 && count == 1) {
    bool* flag = a.Ptr<bool>(0);
    if (IEditionSettings* settings = EditionSettings(); flag && settings)
      *flag = settings->GetType() == 1;
  }
}

void Category1(int event, int count, const HookArgs& a) {
  switch (event) {
    case 15:
      // The argument serves only as a presence test; what is cleared is global state.
      if (count == 1 && a.Ptr<CYLPTUI>(0)) Skarn::g_qel_xml.clear();
      break;
    case 21:
      if (count == 2 && a.values[0] && a.Ptr<int>(1)) *a.Ptr<int>(1) = 0;
      break;
    case 22:
      if (count == 2 && a.Int(0) == 98) {
        CFTEWindowEx* window = CYLWndContainer::GetInstance()->GetSignInWindow();
        if (window && IsWindow(window->GetHWND())) window->ShowPage(0, 1);
      }
      break;
    case 29:
      if (count == 0)
        if (CYLPTUI* ui = GetYLPTUI()) ui->ChooseLanguage();
      break;
    case 38:
      if (count == 1 && a.Ptr<bool>(0)) *a.Ptr<bool>(0) = false;
      break;
    case 183:
      if (count == 2 && a.Ptr<bool>(1)) {
        static constexpr int kUnavailable[] = {246, 247, 248, 249, 250, 251, 252, 255, 256, 257};
        IEditionSettings* settings = EditionSettings();
        // Only the low 16 bits are the id: 0x000100F6 is compared as 246 and matches.
        int id = static_cast<WORD>(a.values[0]);
        if (settings && settings->GetValue() == 0)
          for (int unavailable : kUnavailable)
            if (id == unavailable) *a.Ptr<bool>(1) = true;
      }
      break;
    default:  // 36 and the events the edition leaves alone
      break;
  }
}

void Category2(int event, int count, const HookArgs& a) {
  if (event == 47 && count == 3) {
    bool* handled = a.Ptr<bool>(2);
    if (handled) *handled = false;
    // The page index travels by value.
    auto* edition = dynamic_cast<CFTEWindowExQel*>(a.Ptr<CFTEWindowEx>(0));
    // The cast yields null for a window that is not of the edition's own class, and its page is
    // then left alone.
    if (edition) edition->SetCurrentPage(a.Int(1));
  } else if (event == 50 && count == 2) {
    if (auto* text = a.Ptr<DuiLib::CDuiString>(1)) {
      std::u16string value(text->GetData(), text->GetLength());
      NormalizeSsoAddress(value);
      *text = value.c_str();
    }
  }
}

void Category3(int event, int count, const HookArgs& a) {
  // The edition fetches the user profile for meeting views and shows nothing of it.
  if (event == 77 && count == 5) (void)GetPTUserProfile();
  // Meeting time texts: (seconds since 1970, buffer, buffer size, format), in the locale of
  // the interface language.
  if (event == 75 && count == 4) {
    const auto* seconds = a.Ptr<const __time64_t>(0);
    WCHAR* buffer = a.Ptr<WCHAR>(1);
    const auto* format = a.Ptr<const WCHAR>(3);
    // Kept signed until the test below: a negative size cast to size_t would become a huge buffer
    // length.
    const INT_PTR size = a.values[2];
    CYLPTUI* ui = GetYLPTUI();
    if (seconds && buffer && format && size > 0)
      FormatTimeForLanguage(ui ? ui->GetLanguageId() : 0, *seconds, buffer,
                            static_cast<size_t>(size), format);
  }
}

void Category11(int event, int count, const HookArgs& a) {
  if (event == 118 && count == 1) {
    // The new window is handed over through the slot; nothing here keeps or frees it.
    if (auto** slot = a.Ptr<CFTEWindowEx*>(0)) *slot = new CFTEWindowExQel();
  }
  // 122 (the container's destruction of all windows) and 123: nothing in this edition.
}

void Category19(int event, int count, const HookArgs& a) {
  // Can only raise the flag: without a notice the caller's value stays, rather than being set to
  // false.
  if (event == 14 && count == 1 && a.Ptr<bool>(0) && HasEditionNotice()) *a.Ptr<bool>(0) = true;
}

void Category20(int event, int count, const HookArgs& a) {
  if (event == 168 && count == 1 && a.Ptr<int>(0))
    if (IEditionSettings* settings = EditionSettings()) *a.Ptr<int>(0) = settings->GetValue();
}

// The chat list: the robots' category header, titled by its own string, shows while the
// edition has a notice; the list makes it only once.
void Category24(int event, int count, const HookArgs& a) {
  if (event == 13 && count == 1 && a.Ptr<CChatListController>(0) && HasEditionNotice())
    a.Ptr<CChatListController>(0)->AddCategoryThreeHeader();
}

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

}  // namespace

void NormalizeSsoAddress(std::u16string& text) {
  size_t first = 0;
  while (first < text.size() && IsSpace(text[first])) ++first;
  size_t last = text.size();
  while (last > first && IsSpace(text[last - 1])) --last;
  text = text.substr(first, last - first);
  for (char16_t& c : text)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  // Only a leading scheme counts: "x?https://" is not an address on the secure scheme,
  // and "http://x" is moved to it rather than prefixed.
  static constexpr std::u16string_view kSecure = u"https://";
  static constexpr std::u16string_view kPlain = u"http://";
  // The compare cuts its range to the text's length, so a text shorter than the scheme simply
  // fails to match.
  if (text.compare(0, kSecure.size(), kSecure) == 0) return;
  if (text.compare(0, kPlain.size(), kPlain) == 0) {
    text = std::u16string(kSecure) + text.substr(kPlain.size());
    return;
  }
  text = std::u16string(kSecure) + text;
}

void DispatchEditionHook(int category, int event, int count, const INT_PTR* args, int given) {
  if (CEditionHookWatch::s_watcher)
    CEditionHookWatch::s_watcher(CEditionHookWatch::s_context, category, event, count, args, given);
  // Handlers rely on count for their reads, so a count above the number of arguments given would
  // let them read past the array: count 3 with 2 given skips them all.
  if (count >= 0 && count <= given) {
    HookArgs a{args};
    switch (category) {
      case 0: Category0(event, count, a); break;
      case 1: Category1(event, count, a); break;
      case 2: Category2(event, count, a); break;
      case 3: Category3(event, count, a); break;
      case 11: Category11(event, count, a); break;
      case 19: Category19(event, count, a); break;
      case 20: Category20(event, count, a); break;
      case 24: Category24(event, count, a); break;
      default: break;
    }
  }
  // Runs last, and also when the handlers were skipped, so what it writes through the arguments
  // replaces their answers.
  if (CEditionHookWatch::s_answerer)
    CEditionHookWatch::s_answerer(CEditionHookWatch::s_context, category, event, count, args,
                                  given);
}
