/*
 * Collects the user's complaints about a meeting and passes them to the app interface as feedback.
 * InitWindow ties each box to a row of a static table that holds its control name, label and code.
 * Change notifications lead to UpdateSubmit, which enables Submit under the same condition that
 * lets BuildAnswer succeed. A click on Submit runs Send, which builds the answer from the live
 * controls, and only then closes the window. A press on free background is turned into a caption
 * drag.
 */
#include "account/dialogs/BadExperienceWnd.h"

#include "account/ResourceIds.h"
#include "account/dialogs/FeedbackWnd.h"
#include "controls/DialogParts.h"
#include "duilib/UIlib.h"
#include "host/IYLPTAppAPI.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "skarn/DuiLibUtils.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr int kBeFeedbackKind = 1;
// Change and selection-change notifications of the comment box.
constexpr DWORD kBeCommentEvents = 0x80001;

// One check box: the control name InitWindow binds, the resource id of its label, and the code
// BuildAnswer appends when it is checked.
struct BeBoxRow {
  LPCTSTR name;
  UINT textId;
  LPCTSTR code;
};

// In the order the codes are sent; only the last code has no comma.
constexpr BeBoxRow kBeBoxes[] = {
    {u"chk_others_cannot_hear", account_res::kStringOthersCannotHear, u"8,"},
    {u"chk_I_cannot_hear", account_res::kStringICannotHear, u"9,"},
    {u"chk_Others_cannot_see", account_res::kStringOthersCannotSee, u"10,"},
    {u"chk_I_cannot_see", account_res::kStringICannotSee, u"11,"},
    {u"chk_poor_audio", account_res::kStringPoorAudio, u"2,"},
    {u"chk_poor_video", account_res::kStringPoorVideo, u"1"},
};

}  // namespace

CBadExperienceWnd::CBadExperienceWnd() = default;

CBadExperienceWnd::~CBadExperienceWnd() = default;

LPCTSTR CBadExperienceWnd::GetWindowClassName() const { return u"kBadExperienceWndClass"; }

UINT CBadExperienceWnd::GetSkinRes() { return account_res::kLayoutBadExperienceWnd; }

void CBadExperienceWnd::InitWindow() {
  const CNamedControlBinder bind(m_pm);
  bind(m_pClose, u"btn_close", u"Button");
  bind(m_pSubmit, u"btn_submit", u"Button");
  bind(m_pTitle, u"text_title", u"Label");
  bind(m_pComment, u"rich_comment", u"RichEdit");
  bind(m_pFeedbacks, u"vlayout_feedbacks", u"Container");
  // The index links a box to its table row here and again in BuildAnswer, so m_boxes and kBeBoxes
  // must keep the same length and order. A shorter table would be read past its end.
  for (size_t i = 0; i < m_boxes.size(); ++i) {
    bind(m_boxes[i], kBeBoxes[i].name, u"CheckBox");
    if (m_boxes[i]) m_boxes[i]->SetText(module_res::Text(kBeBoxes[i].textId));
  }
  if (m_pClose)
    if (DuiLib::CAccProxyObject* acc = m_pClose->GetAccProxyObject())
      acc->SetPrefixName(module_res::Text(account_res::kStringFeedbackClosePrefix));
  if (m_pSubmit) {
    m_pSubmit->SetText(module_res::Text(account_res::kStringBadExperienceSubmit));
    // Nothing is checked or typed yet; UpdateSubmit enables the button later.
    m_pSubmit->SetEnabled(false);
  }
  if (m_pTitle) m_pTitle->SetText(module_res::Text(account_res::kStringBadExperienceTitle));
  if (m_pComment) {
    // The new events are added to the mask so that those the control already reports stay on.
    m_pComment->SetEventMask(m_pComment->GetEventMask() | kBeCommentEvents);
    m_pComment->SetPromptText(module_res::Text(account_res::kStringBadExperienceCommentPrompt));
  }
  if (m_pFeedbacks) {
    // The callback receives the control as a void pointer and asks it for its container interface.
    // It captures nothing, so it holds no reference to this window.
    m_pFeedbacks->OnSize += [](void* param) {
      auto* control = static_cast<DuiLib::CControlUI*>(param);
      Skarn::CDuiLibUtils::AdjustContainerUIChildItemsHeight(
          static_cast<DuiLib::CContainerUI*>(control->GetInterface(u"Container")));
      return true;
    };
    // The window's first layout placed the column before its boxes had their texts: fit them
    // now, and again at each new size.
    Skarn::CDuiLibUtils::AdjustContainerUIChildItemsHeight(m_pFeedbacks);
  }
  SetCustomAccWindowTitle(module_res::Text(account_res::kStringBadExperienceTitle));
  Skarn::SetMagicWindowProperty(m_hWnd);
}

// Lets UpdateSubmit use the controls without further tests. m_pFeedbacks is left out because only
// the layout needs it.
bool CBadExperienceWnd::AllBound() const {
  if (!m_pSubmit || !m_pClose || !m_pTitle || !m_pComment) return false;
  for (DuiLib::CCheckBoxUI* box : m_boxes)
    if (!box) return false;
  return true;
}

// UpdateSubmit and BuildAnswer both use this, so a comment of spaces alone counts as empty for the
// button and for the answer alike.
Vrel::CStringW CBadExperienceWnd::TrimmedComment() const {
  if (!m_pComment) return Vrel::CStringW();
  Vrel::CStringW comment(m_pComment->GetText().GetData());
  comment.Trim();
  return comment;
}

void CBadExperienceWnd::UpdateSubmit() {
  if (!AllBound()) return;
  bool any = false;
  for (DuiLib::CCheckBoxUI* box : m_boxes) any = any || box->GetCheck();
  m_pSubmit->SetEnabled(any || !TrimmedComment().IsEmpty());
}

// With the first and fifth boxes checked, "quality" is "NOT GOOD|8,2,"; with only the last it is
// "NOT GOOD|1"; with a comment alone it is "NOT GOOD|". When the result is false, both output
// arguments are left as they were.
bool CBadExperienceWnd::BuildAnswer(Vrel::CStringW& text,
                                    std::map<std::string, Vrel::CStringW>& fields) const {
  std::u16string quality = u"NOT GOOD|";
  bool any = false;
  for (size_t i = 0; i < m_boxes.size(); ++i) {
    if (!m_boxes[i] || !m_boxes[i]->GetCheck()) continue;
    quality += kBeBoxes[i].code;
    any = true;
  }
  Vrel::CStringW comment = TrimmedComment();
  if (!any && comment.IsEmpty()) return false;
  // Entries left in the caller's map must not travel with this answer.
  fields.clear();
  fields["quality"] = Vrel::CStringW(quality.c_str());
  CFeedbackWnd::AddProfileEmail(fields);
  // The comment goes into the map only; the text holds the quality string and the meeting text.
  if (!comment.IsEmpty()) fields["addComments"] = comment;
  // The map already has its own copy, so the string can be moved; quality must not be read after
  // this.
  std::u16string full = std::move(quality);
  full += u"  \r\n";
  full += m_meetingText.View();
  text = Vrel::CStringW(full.c_str());
  return true;
}

void CBadExperienceWnd::Send() {
  IYLPTAppAPI* app = GetYLPTUIAppAPI();
  if (!app) return;
  Vrel::CStringW text;
  std::map<std::string, Vrel::CStringW> fields;
  if (BuildAnswer(text, fields)) app->SendFeedback(text, kBeFeedbackKind, fields);
}

// The title and the column around the boxes are not tested, so a press there starts a drag.
bool CBadExperienceWnd::StartsDrag(POINT pt) const {
  if (IsOnShownControl(m_pClose, pt) || IsOnShownControl(m_pSubmit, pt) ||
      IsOnShownControl(m_pComment, pt))
    return false;
  for (DuiLib::CCheckBoxUI* box : m_boxes)
    if (IsOnShownControl(box, pt)) return false;
  return true;
}

LRESULT CBadExperienceWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_KUI_BUTTONCLICKED:
      OnButtonClicked(reinterpret_cast<DuiLib::CControlUI*>(wParam));
      return 0;
    case WM_LBUTTONDOWN: {
      POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // The press is replayed as one on the caption, which makes Windows move the window. That
      // message carries screen coordinates, hence the conversion. The original press still goes on
      // to the base class.
      if (StartsDrag(pt)) {
        POINT screen = pt;
        ::ClientToScreen(m_hWnd, &screen);
        ::PostMessageW(m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
      }
      break;
    }
    case WM_DESTROY:
      // Needs the window handle, so it runs before the base class handles the message. The cleared
      // pointers then make AllBound false, and a late notification changes nothing.
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      m_pClose = m_pSubmit = nullptr;
      m_pTitle = nullptr;
      m_pComment = nullptr;
      m_pFeedbacks = nullptr;
      m_boxes.fill(nullptr);
      break;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

// The sender is not checked: UpdateSubmit recomputes the state from scratch, so an extra call does
// no harm.
void CBadExperienceWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_SELECTCHANGED || msg.sType == DUI_MSGTYPE_TEXTCHANGED)
    UpdateSubmit();
}

void CBadExperienceWnd::OnButtonClicked(DuiLib::CControlUI* control) {
  if (!control) return;
  if (control == m_pSubmit) {
    // Send reads the boxes and the comment, so it must run before the close. WM_CLOSE is sent, not
    // posted, and is handled before the call returns.
    Send();
    ::SendMessageW(m_hWnd, WM_CLOSE, 0, 0);
  } else if (control == m_pClose) {
    ::SendMessageW(m_hWnd, WM_CLOSE, 0, 0);
  }
}

// Closes without sending an answer.
void CBadExperienceWnd::OnDefaultCancel() { ::SendMessageW(m_hWnd, WM_CLOSE, 0, 0); }
