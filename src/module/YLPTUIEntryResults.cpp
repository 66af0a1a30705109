// The entry and pending-meeting results, the privacy, disclaimer, account and join-option
// windows, the sign-in window's pages, the domain choice and the recording folder.

#include <memory>

#include "account/signin/FTEWindowEx.h"
#include "account/IPTUIAccountManager.h"
#include "account/dialogs/SimpleDlgParams.h"
#include "chat/IPTUIChatManager.h"
#include "host/AppSinkRecords.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "mainframe/MainFrameController.h"
#include "module/DialogRecords.h"
#include "module/JoinOptionParam.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/ShellLaunch.h"
#include "module/NotificationCenter.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/WindowHelpers.h"
#include "vadorar/AppPropData.h"
#include "win32/WinBase.h"

using module_res::Formatted;
using module_res::MarkupEscaped;
using module_res::Text;

namespace {

// The sign-in window's pages these operations switch to.
constexpr int kPageSignInStart = 0;
constexpr int kPageGovernmentSso = 7;
constexpr int kPageAgeCheck = 9;
// The kind of a domain choice that signs in to the government cloud.
constexpr int kKindGovernmentCloud = 101;

// Entry result codes.
constexpr int kEntryAddress = 0;
constexpr int kEntryState = 1;
constexpr int kEntryAskUser = 2;
constexpr int kEntryFailed = 3;

// Result notice codes of a pending meeting the module could not join.
constexpr int kPendingCannotJoin = 10001;
constexpr int kPendingNoName = 10002;

// Counts characters without the closing NUL; the buffer in OpenRecordingFolderNow is one larger,
// 1024 in all.
constexpr int kComputerNameChars = 1023;

constexpr const WCHAR* kRecordingWarningIcon =
    u"res='NPT_CHAT_ICON_WARNING.SVG|x3.5' restype='TKIMGRES' valign='center' halign='center'";

// Where the built-in government-cloud domain is configured: the domain a choice without one
// signs in to.
constexpr const WCHAR* kGovernmentDomainKey = u"com.kavo.client.governmentDomain";
constexpr const WCHAR* kGovernmentDomainSection = u"KavoChat";

// The container can still hold a pointer after its window is gone, so the handle is tested with
// IsWindow as well. Callers get null in either case and must check it before use.
CFTEWindowEx* LiveSignInWindow() {
  CFTEWindowEx* window = CYLWndContainer::GetInstance()->GetSignInWindow();
  return window && IsWindow(window->GetHWND()) ? window : nullptr;
}

// Dereferences the window at once, so pass only a non-null result of LiveSignInWindow.
void RaiseSignInWindow(CFTEWindowEx* window) { Skarn::ActiveWindowToTop(window->GetHWND(), TRUE); }

// A missing account manager counts as signed out. OnAccountPage relies on this: after a true
// answer it uses the manager without another null check.
bool IsAccountSignedIn() {
  IPTUIAccountManager* account = GetPTUIAccountManager();
  return account && account->IsLoggedIn();
}

// The domain a choice signs in to: its own, else the fallback as a domain suffix, else the
// configured one.
Vrel::CStringW ChosenDomain(const tagSignInChoiceRecord& choice) {
  Vrel::CStringW domain = choice.fourth;
  if (domain.IsEmpty() && !choice.fifth.IsEmpty()) {
    // The domain is empty here, so this sets just the leading dot: a fallback of "example.com"
    // gives ".example.com", while ".example.com" is taken unchanged and gets no second dot.
    if (choice.fifth[0] != u'.') domain = u".";
    domain += choice.fifth;
  }
  // Reached with an empty domain only if the choice had neither a domain nor a fallback. Without
  // the property store the result stays empty, and callers receive it that way.
  if (domain.IsEmpty())
    if (Vrel::IKavoAppPropData* props = Vrel::GetKavoAppPropData())
      props->GetProperty(kGovernmentDomainKey, domain, kGovernmentDomainSection, 0, 0);
  return domain;
}

// Gives an empty text when the messenger, the own contact or its screen name is missing. Callers
// take empty as "no user to name" and then do not show the prompt that needs the name.
Vrel::CStringW SignedInUserName() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* self = messenger ? messenger->GetMyself() : nullptr;
  const WCHAR* name = self ? self->GetScreenName() : nullptr;
  return Vrel::CStringW(name ? name : u"");
}

// Fills the parts its callers share; a title, icon or button code is added by the caller
// afterwards.
tagSimpleDlgParams CaptionedDialog(HWND owner, UINT description, UINT okText) {
  tagSimpleDlgParams p;
  p.owner = owner;
  p.caption = Text(module_res::kStringCaption);
  p.description = Text(description);
  p.okText = Text(okText);
  return p;
}

// The offer's description: "%1" becomes the meeting's name and "%2" the host's, in one pass,
// so a name that holds "%2" is shown as given.
Vrel::CStringW JoinOptionDescription(const Vrel::CStringW& pattern, const Vrel::CStringW& first,
                                     const Vrel::CStringW& second) {
  std::u16string out;
  const std::u16string_view text = pattern.View();
  out.reserve(text.size() + first.View().size() + second.View().size());
  // The scan runs over the pattern alone and never over inserted text. With the pattern "%1 by
  // %2", the name "A%2" and the host "Bo", the result is "A%2 by Bo". A "%" at the end, or before
  // any other character, is copied as it stands.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'%' && i + 1 < text.size() && (text[i + 1] == u'1' || text[i + 1] == u'2')) {
      out += text[i + 1] == u'1' ? first.View() : second.View();
      // Steps onto the digit; the loop's own increment then passes it, so the digit is not copied
      // after the inserted name.
      ++i;
      continue;
    }
    out += text[i];
  }
  return Vrel::CStringW(out.c_str());
}

void HideSignInAndMainWindows() {
  CYLWndContainer::GetInstance()->HideVisibleSignInWindow();
  if (CMainFrameController* controller = GetMainFrameController()) controller->HideMainFrame();
}

}  // namespace

// The main window is activated before the record is checked, so a null record still brings it up
// and does nothing more. An unknown code ends the same way.
void CYLPTUI::OnEntryResult(int code, const void* record) {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->ActivateMainWindow();
  if (!record) return;
  // The app module's record is valid during this call only; the hub's handlers and the chat
  // data manager see the copy.
  const tagEntryResultRecord copy = *static_cast<const tagEntryResultRecord*>(record);
  switch (code) {
    // The second argument points to a local of this call, so a handler must copy what it wants to
    // keep.
    case kEntryAddress: SendHub<kNotifyEntryResult>(copy.fourth.GetString(), &copy); break;
    case kEntryState:
      SendEntryState(copy.state);
      StoreEntryRecord(copy);
      break;
    case kEntryAskUser: {
      const Vrel::CStringW name = SignedInUserName();
      // The question needs both the record's third text and a user name. If either is empty,
      // nothing is shown and the record is not stored.
      if (copy.third.IsEmpty() || name.IsEmpty()) break;
      tagSimpleDlgParams p;
      p.caption = Text(module_res::kStringCaption);
      p.title = Text(module_res::kStringEntryAskTitle);
      // The description is shown as markup, so the name is escaped first; otherwise markup
      // characters in it would be read as formatting.
      p.description = Formatted(module_res::kStringEntryAskDescription, MarkupEscaped(name));
      p.descriptionIsMarkup = true;
      p.okText = Text(module_res::kStringEntryAskButton);
      p.cancelText = Text(module_res::kStringCancel);
      // Code 46 makes OnDialogCommand post ApplyDataChoice with 1.
      p.okCode = 46;
      container->ShowSimpleMessageDialog(p);
      StoreEntryRecord(copy);
      break;
    }
    case kEntryFailed: container->ShowMessage13587(); break;
    default: break;
  }
}

// The two addresses arrive as wide texts, the second first: the window takes (a2, a1).
void CYLPTUI::ShowPrivacyNotice(WPARAM a, LPARAM b) {
  // The message parameters carry text pointers; a null one becomes an empty text.
  auto text = [](INT_PTR value) {
    const auto* chars = reinterpret_cast<const WCHAR*>(value);
    return chars ? Vrel::CStringW(chars) : Vrel::CStringW();
  };
  HideSignInAndMainWindows();
  CYLWndContainer::GetInstance()->ShowPrivacyNoticeWnd(text(static_cast<INT_PTR>(b)),
                                                       text(static_cast<INT_PTR>(a)));
}

void CYLPTUI::ShowLoginDisclaimer(const void* texts) {
  if (!texts) return;
  const auto& record = *static_cast<const tagLoginDisclaimerRecord*>(texts);
  HideSignInAndMainWindows();
  // The loop only looks for one text that is not empty. The first hit opens the window with texts
  // 0 and 1, whichever text was found, so the title may be empty. If all are empty, control falls
  // through to the plain dialog below.
  for (const Vrel::CStringW& text : record.texts) {
    if (text.IsEmpty()) continue;
    // A title and a markup text.
    CYLWndContainer::GetInstance()->ShowLoginDisclaimerWnd(record.texts[0], record.texts[1]);
    return;
  }
  tagSimpleDlgParams p =
      CaptionedDialog(nullptr, module_res::kStringDisclaimerUnavailable, module_res::kStringOk);
  // With code 57, OnDialogCommand calls Proceed on the third-party interface, so the flow goes on
  // although there was no disclaimer to show.
  p.okCode = 57;
  CYLWndContainer::GetInstance()->ShowSimpleMessageDialog(p);
}

void CYLPTUI::ShowSignInPage() {
  CFTEWindowEx* window = LiveSignInWindow();
  if (!window) return;
  window->ShowPage(kPageAgeCheck, 1);
  RaiseSignInWindow(window);
}

// The value carries a pointer to wide text and is handed on as it is. Unlike the neighbouring
// handlers, this one does not raise the window.
void CYLPTUI::OnSignInPageValue(LPARAM value) {
  if (CFTEWindowEx* window = LiveSignInWindow())
    window->ShowSignInLinkError(reinterpret_cast<const WCHAR*>(value));
}

void CYLPTUI::OnSignInRecord(const void* record) {
  CFTEWindowEx* window = LiveSignInWindow();
  if (!window) return;
  // The second factor the backend asks for: the window takes its own copy of the record.
  if (record) window->OnMfaRequired(*static_cast<const tagMfaRecord*>(record));
  RaiseSignInWindow(window);
}

void CYLPTUI::ShowJoinOption(const WCHAR* data, int withSecondButton, const WCHAR* name,
                             const WCHAR* detail) {
  // Tested before any window is hidden, so a call without data leaves the screen as it was.
  if (!data || !*data) return;
  HideSignInAndMainWindows();
  const Vrel::CStringW meeting(name ? name : u"");
  const Vrel::CStringW host(detail ? detail : u"");
  tagJoinOptionParam p;
  p.caption = Text(module_res::kStringCaption);
  p.title = Formatted(module_res::kStringJoinOptionTitle, meeting);
  p.description =
      JoinOptionDescription(Text(module_res::kStringJoinOptionDescription), meeting, host);
  p.dataText = Vrel::CStringW(data);
  p.okText = Text(module_res::kStringJoinOptionOk);
  // The cancel text is set only on request; otherwise it keeps the default of the parameter
  // record.
  if (withSecondButton) p.cancelText = Text(module_res::kStringJoinOptionCancel);
  CYLWndContainer::GetInstance()->ShowJoinOptionWnd(p);
}

void CYLPTUI::OnAccountPage(LPARAM value) {
  // The sign-out comes first and happens even when there is no live sign-in window to fill in
  // afterwards.
  if (IsAccountSignedIn()) GetPTUIAccountManager()->SignOut(u"");
  if (CFTEWindowEx* window = LiveSignInWindow()) {
    window->SetUserNameText(reinterpret_cast<const WCHAR*>(value));
    RaiseSignInWindow(window);
  }
}

void CYLPTUI::OnDomainChoice(const void* choice) {
  if (!choice) return;
  const auto& given = *static_cast<const tagDomainChoiceRecord*>(choice);
  // Held on the heap because the signed-in path below passes ownership to the dialog, which
  // outlasts the caller's record.
  auto copy = std::make_unique<tagSignInChoiceRecord>();
  copy->first = given.first;
  copy->second = given.second;
  copy->third = given.third;
  copy->fourth = given.domain;
  copy->fifth = given.fallback;
  copy->kind = given.kind;
  // ChosenDomain reads the fourth and fifth texts, so both must be filled before this. From here
  // on the fourth text is the resolved domain, used by the sign-in page and the dialog alike.
  copy->fourth = ChosenDomain(*copy);

  CYLWndContainer* container = CYLWndContainer::GetInstance();
  // Signed out, the choice goes straight to the sign-in window, and is dropped if that window is
  // not live. Signed in, the user is first asked whether to sign out.
  if (!IsAccountSignedIn()) {
    CFTEWindowEx* window = LiveSignInWindow();
    if (!window) return;
    window->RestoreAndCenterWindow();
    // Kind 101 opens page 7; every other kind opens page 0.
    window->ShowPage(copy->kind == kKindGovernmentCloud ? kPageGovernmentSso : kPageSignInStart, 1);
    window->OnSsoSettings(copy->kind, copy->third, copy->fourth, copy->second, true);
    window->ShowWindow(SW_SHOW);
    RaiseSignInWindow(window);
    return;
  }

  HWND owner = container->GetActiveMainHwnd();
  if (owner) Skarn::ActiveWindowToTop(owner, TRUE);
  tagSimpleDlgParams p;
  p.owner = owner;
  p.caption = Text(module_res::kStringCaption);
  p.description =
      Formatted(module_res::kStringDomainChoiceDescription, MarkupEscaped(copy->fourth));
  p.descriptionIsMarkup = true;
  p.okText = Text(module_res::kStringDomainChoiceSignOut);
  p.cancelText = Text(module_res::kStringDomainChoiceStay);
  // Code 55 hands the record back to OnDialogCommand, which posts ContinueSignInLater with it.
  // Code 56 has no case of its own there: the record is taken over and freed, and the sign-in does
  // not go on.
  p.okCode = 55;
  p.closeCode = 56;
  // The move leaves the local pointer null, so the description above had to be built from the
  // record first.
  container->ShowSimpleMessageDialog(p, std::move(copy));
}

void CYLPTUI::OpenLocalRecordingFolder(const OpenLocalRecordingFolderParam_s& param) {
  // The posted call runs after this one has returned, when the caller's pointers may no longer be
  // valid, so both texts are copied; null becomes empty.
  RecordingFolder copy;
  copy.computerName = param.computerName ? param.computerName : u"";
  copy.folderPath = param.folderPath ? param.folderPath : u"";
  PostMethodInvoke(this, &CYLPTUI::OpenRecordingFolderNow, std::move(copy));
}

void CYLPTUI::OpenRecordingFolderNow(RecordingFolder folder) {
  if (!folder.folderPath.IsEmpty()) {
    const DWORD attributes = GetFileAttributesW(folder.folderPath.GetString());
    // The failure value has all bits set, the directory bit included, so without the first test a
    // missing path would pass as a folder. A path that names a file fails the second test and
    // leads to the dialog.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      OpenWithShell(kShellOpenFolder, nullptr, u"open", folder.folderPath.GetString(), nullptr,
                    nullptr, SW_SHOWNORMAL);
      return;
    }
  }
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->ActivateMainWindow();
  WCHAR computer[kComputerNameChars + 1] = {};
  DWORD size = kComputerNameChars;
  const bool readName = GetComputerNameW(computer, &size) != FALSE;
  // The folder is gone from this computer unless the recording was made on another one.
  const bool madeHere = !readName || folder.computerName.CompareNoCase(computer) == 0;
  tagSimpleDlgParams p = CaptionedDialog(
      GetMainFrameHwnd(),
      madeHere ? module_res::kStringRecordingFolderGone : module_res::kStringRecordingElsewhere,
      module_res::kStringOk);
  if (madeHere) p.title = Text(module_res::kStringRecordingFolderGoneTitle);
  p.topmost = true;
  p.iconImage = kRecordingWarningIcon;
  container->ShowSimpleMessageDialog(p);
}

void CYLPTUI::OnPendingMeetingResult(const void* result) {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->ActivateMainWindow();
  if (!result || !GetPTUIChatManager()) return;
  const tagPendingMeetingRecord record = *static_cast<const tagPendingMeetingRecord*>(result);
  // A failed result is shown by its own code, and nothing is stored.
  if (record.code != 0) {
    container->ShowNotice13619(record.code);
    return;
  }
  if (!m_pAppAPI) return;
  IYLPTAppMeetingAPI* meeting = m_pAppAPI->GetMeetingAPI();
  const int state = CurrentMeetingState();
  // States 1 and 2 both count as being in a meeting. This is kept apart from IsInConference below,
  // and the two answers may differ.
  const bool inMeeting = state == 1 || state == 2;

  if (meeting && meeting->IsInConference()) {
    const WCHAR* currentId = meeting->GetCurrentMeetingId();
    // The same meeting needs both the id, compared without case, and the number to match. A null
    // current id is compared as an empty text.
    const bool same = record.meetingId.CompareNoCase(currentId ? currentId : u"") == 0 &&
                      meeting->GetCurrentMeetingNumber() == record.number;
    if (same) {
      StorePendingMeeting(record);
      if (!inMeeting) {
        // The second trailing text goes first here, while CanJoinMeetingDirectly below takes them
        // in the order first, second.
        SendHub<kNotifyPendingMeetingResult>(record.trailing2.GetString(),
                                             record.trailing1.GetString());
        return;
      }
      IPTUIChatManager* chat = GetPTUIChatManager();
      if (chat && chat->CanJoinMeetingDirectly(record.trailing1, record.trailing2))
        container->ShowPrompt60(FALSE, TRUE, TRUE, Vrel::CStringW(), Vrel::CStringW());
      else container->ShowNotice13619(kPendingCannotJoin);
      return;
    }
    const Vrel::CStringW user = SignedInUserName();
    // The result is for another meeting than the current one. The prompt names both the record's
    // name and the user, so without either a notice is shown and the record is not stored.
    if (!user.IsEmpty() && !record.name.IsEmpty()) {
      StorePendingMeeting(record);
      container->ShowPrompt60(TRUE, inMeeting ? TRUE : FALSE, TRUE, record.name, user);
    } else {
      container->ShowNotice13619(kPendingNoName);
    }
    return;
  }

  // Not in a conference, the record is stored before its name is looked at, so it stays stored
  // even when the notice below is shown.
  StorePendingMeeting(record);
  if (!inMeeting) {
    SendEntryState(record.state);
    return;
  }
  if (!record.name.IsEmpty())
    container->ShowPrompt60(FALSE, TRUE, FALSE, record.name, Vrel::CStringW());
  else container->ShowNotice13619(kPendingNoName);
}

void CYLPTUI::ShowAccountDialog() {
  if (!m_pAppAPI) return;
  tagSimpleDlgParams p;
  p.caption = Text(module_res::kStringCaption);
  p.title = Text(module_res::kStringAccountTitle);
  // A ready account gets a plain notice with one button text and no code set here. Otherwise code
  // 6 makes OnDialogCommand call CheckForUpdateAgain.
  if (m_pAppAPI->IsAccountReady()) {
    p.description = Text(module_res::kStringAccountReady);
    p.okText = Text(module_res::kStringOk);
  } else {
    p.description = Text(module_res::kStringAccountNotReady);
    p.okText = Text(module_res::kStringAccountUpdate);
    p.cancelText = Text(module_res::kStringCancel);
    p.okCode = 6;
  }
  CYLWndContainer::GetInstance()->ShowSimpleMessageDialog(p);
}

void CYLPTUI::ShowForceUpdate(const void* record) {
  if (!record) return;
  // The record is the app module's for the call only: the window keeps a copy.
  const ForceUpdateInfo info = *static_cast<const ForceUpdateInfo*>(record);
  CYLWndContainer::GetInstance()->ShowForceUpdateWnd(0, info);
}
