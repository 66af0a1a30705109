// The main menu controller's side of the user header and the personal note: what the first
// two rows show, the e-mail line and its masking, and the note's round trip to the
// messenger.
#include "mainframe/menus/MainMenuController.h"

#include <string>
#include <vector>

#include "account/IPTUIAccountManager.h"
#include "duilib/ControlUI.h"
#include "host/IEmailMasker.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IUserProfile.h"
#include "host/IYLPTAppAPI.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/MainMenuWnd.h"
#include "module/HubPayload.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "skarn/LoadResString.h"
#include "vadorar/Policy.h"

namespace {

// The user's choice to see the full e-mail address in the menu.
constexpr int kMmnSettingShowEmail = 296;
// The messenger state in which chat moderation is not shown.
constexpr int kMmnMessengerStateHidesModeration = 2;

// Sign-ins through another service: their e-mail line is the sign-in account, never masked.
bool MmnIsOtherSignIn(int loginType) { return loginType >= 21 && loginType <= 23; }

// The e-mail line of those sign-ins: the account text put into the type's text, or the
// type's own text when the service gave none.
Vrel::CStringW MmnSignInLine(int loginType, const Vrel::CStringW& account) {
  struct Texts {
    UINT empty;
    UINT withAccount;
  };
  const Texts texts[] = {
      {mainframe_res::kStringSignInPartner, mainframe_res::kStringSignInPartnerAccount},
      {mainframe_res::kStringSignInSocial, mainframe_res::kStringSignInSocialAccount},
      {mainframe_res::kStringSignInDirectory, mainframe_res::kStringSignInDirectoryAccount},
  };
  const Texts& t = texts[loginType - 21];
  if (account.IsEmpty()) return Skarn::LoadResStringEx(t.empty);
  Vrel::CStringW line;
  if (!line.Format(Skarn::LoadResStringEx(t.withAccount), account)) line = account;
  return line;
}

// The address as the line shows it: masked while the masker masks and the user did not ask
// for the full address.
Vrel::CStringW MmnEmailLine(IYLPTAppAPI* app, IUserProfile* profile, bool shown) {
  Vrel::CStringW email(profile->GetEmail());
  IEmailMasker* masker = app->GetEmailMasker();
  if (!email.IsEmpty() && masker && masker->IsMaskingOn() && !shown)
    email = masker->GetMaskedEmail(email).c_str();
  return email;
}

}  // namespace

void CMainMenuController::LoadPersonalNote() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* me = messenger ? messenger->GetMyself() : nullptr;
  if (me) m_strPersonalNote = me->GetPersonalNote();
}

void CMainMenuController::RefreshUserInfo() {
  CMainMenuWnd* window = m_pWindow.get();
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!window || !app) return;
  const int loginType = app->GetSignInState();
  const Vrel::CStringW name(app->GetMyDisplayName());

  std::vector<std::u16string> addresses;
  app->GetVanityAddress(addresses);
  Vrel::CStringW vanity;
  if (!addresses.empty()) vanity = addresses.front().c_str();
  if (!vanity.IsEmpty()) {
    vanity.Replace(u"http://", u"");
    vanity.Replace(u"https://", u"");
    vanity.Replace(u"www.", u"");
  }
  IPTUIAccountManager* account = GetPTUIAccountManager();
  window->SetUserInfo(name, app->QueryAccountFlagA(0), app->QueryAccountFlagB(),
                      account ? account->GetAccountBadgeFlag() : 0, vanity);

  ns_kavo_messager::IKavoMessenger* messenger = app->GetMessenger();
  if (DuiLib::CControlUI* icon = window->FindControl(u"icon_chat_moderation")) {
    icon->SetVisible(app->IsChatEnabled() && messenger &&
                     messenger->GetMessengerState() != kMmnMessengerStateHidesModeration &&
                     app->HasChatModeration());
  }

  if (IUserProfile* profile = app->GetUserProfile()) {
    if (MmnIsOtherSignIn(loginType)) {
      window->SetEmailLine(MmnSignInLine(loginType, profile->GetSignInAccountText()));
    } else {
      bool shown = false;
      Vrel::QueryBooleanPolicyValueFromMemory(kMmnSettingShowEmail, shown);
      window->SetEmailLine(MmnEmailLine(app, profile, shown));
      window->SetEmailMaskButton(shown, loginType);
    }
  }

  const bool chat = app->IsChatEnabled() != FALSE;
  for (const WCHAR* item : {u"ele_available", u"ele_dnd", u"ele_away", u"ele_personal_note"})
    window->ShowItem(item, chat);
  if (chat && messenger && !m_strPersonalNote.IsEmpty()) window->SetPersonalNote(m_strPersonalNote);
}

void CMainMenuController::SetEmailShown(bool shown) {
  CMainMenuWnd* window = m_pWindow.get();
  IYLPTAppAPI* app = GetPTAppAPI();
  IUserProfile* profile = app ? app->GetUserProfile() : nullptr;
  if (!window || !profile) return;
  const int loginType = app->GetSignInState();
  if (MmnIsOtherSignIn(loginType)) return;
  const Vrel::CStringW line = MmnEmailLine(app, profile, shown);
  if (!line.IsEmpty()) window->SetEmailLine(line);
  window->SetEmailMaskButton(shown, loginType);
  Vrel::UpdateUserSettingAsBoolean(kMmnSettingShowEmail, shown, 1, nullptr);
}

void CMainMenuController::SavePersonalNote(bool focused) {
  CMainMenuWnd* window = m_pWindow.get();
  if (!window) return;
  if (focused) {
    m_strNoteAtFocus = window->GetNoteEditorText();
    return;
  }
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return;
  const Vrel::CStringW note = window->GetNoteEditorText();
  if (note == m_strNoteAtFocus) return;
  ns_kavo_messager::IKavoMessenger* messenger = app->GetMessenger();
  if (!messenger) return;
  std::u16string requestId;
  const int accepted = messenger->SetPersonalNote(note, requestId);
  m_strNoteRequestId = requestId.c_str();
  if (!accepted) return;
  window->SetPersonalNote(note);
  m_strPersonalNote = note;
}

void CMainMenuController::DeletePersonalNote() {
  CMainMenuWnd* window = m_pWindow.get();
  IYLPTAppAPI* app = GetPTAppAPI();
  ns_kavo_messager::IKavoMessenger* messenger = app ? app->GetMessenger() : nullptr;
  if (!window || !messenger) return;
  m_strPersonalNote.Empty();
  std::u16string requestId;
  const int accepted = messenger->SetPersonalNote(u"", requestId);
  m_strNoteRequestId = requestId.c_str();
  if (accepted) window->SetPersonalNote(Vrel::CStringW());
}

// The messenger's answer to a note change. Only the pending request's answer counts; a
// failure clears the stored note, so the next opening shows none.
void CMainMenuController::OnPersonalNoteResult(WPARAM value1, LPARAM value2) {
  const auto result = HubRead<kNotifyPersonalNoteResult>(value1, value2);
  if (!result.value1 || m_strNoteRequestId.IsEmpty()) return;
  if (m_strNoteRequestId.CompareNoCase(result.value1) != 0) return;
  m_strNoteRequestId.Empty();
  if (result.value2) m_strPersonalNote.Empty();
}
