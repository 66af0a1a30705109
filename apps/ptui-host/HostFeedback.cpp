/*
 * Reads the two meeting feedback windows through their named controls and prints one line for each
 * that is on screen. The two lookups are independent, so one call can print no line, one or both.
 */
#include "HostFeedback.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

// The output follows the order of this array, not the order in which the user ticked the boxes.
constexpr const char16_t* kHfBoxes[] = {u"chk_others_cannot_hear", u"chk_I_cannot_hear",
                                        u"chk_Others_cannot_see",  u"chk_I_cannot_see",
                                        u"chk_poor_audio",         u"chk_poor_video"};

}  // namespace

void PrintFeedbackWindows() {
  if (HWND hwnd = ShownWindow(u"kFeedbackWndClass"))
    std::printf("feedback window kFeedbackWndClass: question \"%s\", buttons \"%s\" \"%s\"\n",
                NamedText(hwnd, u"text_title", "(missing)").c_str(),
                NamedText(hwnd, u"btn_good", "(missing)").c_str(),
                NamedText(hwnd, u"btn_bad", "(missing)").c_str());
  if (HWND hwnd = ShownWindow(u"kBadExperienceWndClass")) {
    std::string checked;
    for (const char16_t* name : kHfBoxes) {
      DuiLib::CControlUI* control = FindNamed(hwnd, name);
      auto* box =
          control ? static_cast<DuiLib::CCheckBoxUI*>(control->GetInterface(u"CheckBox")) : nullptr;
      // A missing control, or one that is no check box, counts as not checked, so it leaves no gap
      // in the list.
      if (!box || !box->GetCheck()) continue;
      if (!checked.empty()) checked += ", ";
      checked += pt::Utf16ToUtf8(name);
    }
    DuiLib::CControlUI* submit = FindNamed(hwnd, u"btn_submit");
    std::printf(
        "bad experience window kBadExperienceWndClass: title \"%s\", checked [%s], comment "
        "\"%s\", submit %s\n",
        NamedText(hwnd, u"text_title", "(missing)").c_str(), checked.c_str(),
        NamedText(hwnd, u"rich_comment", "(missing)").c_str(),
        submit && submit->IsEnabled() ? "enabled" : "disabled");
  }
}

}  // namespace host
