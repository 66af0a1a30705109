#include "mainframe/menus/MeetingMenuHelper.h"

#include "controls/ResourceIds.h"
#include "duilib/HighDpi.h"
#include "host/IMeetingItem.h"
#include "host/IMeetingItemMgr.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/MeetingMenuActionHelper.h"
#include "meetings/IMeetingControlUIManager.h"
#include "module/EditionHook.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/DrawMenu.h"
#include "win32/Win32.h"

using module_res::Text;

namespace {

// The edition layer's say over the meeting menu's commands.
constexpr int kMmhHookCategory = 3;
constexpr int kMmhHookEvent = 77;

Skarn::tagPicResData MmhPicture(const WCHAR* name, RECT corner) {
  Skarn::tagPicResData picture;
  picture.strImageName = name;
  picture.nDrawMode = 1;
  picture.rcCorner = corner;
  return picture;
}

UINT MmhCommandText(int id) {
  switch (id) {
    case CMeetingMenuHelper::kCommandEdit:
    case CMeetingMenuHelper::kCommandEditPersonal: return mainframe_res::kStringMeetingMenuEdit;
    case CMeetingMenuHelper::kCommandDelete: return mainframe_res::kStringMeetingMenuDelete;
    case CMeetingMenuHelper::kCommandCopyInvitation:
      return mainframe_res::kStringMeetingMenuCopyInvitation;
    case CMeetingMenuHelper::kCommandJoin: return mainframe_res::kStringMeetingMenuJoin;
    case CMeetingMenuHelper::kCommandWebMeeting: return mainframe_res::kStringMeetingMenuWeb;
    default: return 0;
  }
}

}  // namespace

void CMeetingMenuHelper::MenuReleaser::operator()(Skarn::CSafeDrawMenu* menu) const {
  if (menu) menu->Release();
}

CMeetingMenuHelper* CMeetingMenuHelper::GetInstance() {
  static CMeetingMenuHelper instance;
  return &instance;
}

CMeetingMenuHelper::CMeetingMenuHelper() : m_pMenu(new Skarn::CSafeDrawMenu()) {}

CMeetingMenuHelper::~CMeetingMenuHelper() {
  if (m_pMenu) m_pMenu->SetSink(nullptr);
}

IMeetingItem* CMeetingMenuHelper::FindMeetingItem(LONGLONG meetingNumber, LONGLONG secondNumber) {
  IYLPTAppAPI* app = GetPTAppAPI();
  IMeetingItemMgr* items = app ? app->GetMeetingItemMgr() : nullptr;
  if (!items) return nullptr;
  const int count = items->GetMeetingCount();
  for (int i = 0; i < count; ++i) {
    IMeetingItem* item = items->GetMeetingAt(i);
    if (item && item->GetMeetingNumber() == meetingNumber &&
        item->GetTargetMeetingNumber() == secondNumber)
      return item;
  }
  return nullptr;
}

std::vector<int> CMeetingMenuHelper::BuildMenuCommands(LONGLONG meetingNumber,
                                                       LONGLONG secondNumber, BOOL linkFlag,
                                                       BOOL webMeetingFlag) {
  std::vector<int> commands;
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app || !app->GetMeetingItemMgr()) return commands;
  IYLPTAppMeetingAPI* conference = app->GetMeetingAPI();
  const BOOL inConference = conference && conference->GetMeetingState() != 0;
  const BOOL running = conference && conference->GetCurrentMeetingNumber() == meetingNumber;
  const BOOL menuAllowed = conference ? conference->IsMeetingMenuAllowed(0) : FALSE;

  if (!linkFlag && !webMeetingFlag) {
    IMeetingItem* item = FindMeetingItem(meetingNumber, secondNumber);
    if (!item) return commands;
    const bool f1 = item->GetFlagF1() != 0;
    const bool f2 = item->GetFlagF2() != 0;
    const bool personal = meetingNumber != 0 && secondNumber == 0 && item->IsPMI();
    const int edit = personal ? kCommandEditPersonal : kCommandEdit;
    if (running) {
      if (!f1 || f2) commands = {kCommandCopyInvitation};
    } else if (f1) {
      // In a conference only the plain edit is offered, the personal one not.
      const int allowedEdit = inConference ? kCommandEdit : edit;
      if (f2) {
        commands = {kCommandCopyInvitation, allowedEdit};
      } else {
        commands = {allowedEdit};
      }
    } else if (personal) {
      commands = {kCommandCopyInvitation, kCommandEditPersonal};
    } else {
      commands = {kCommandCopyInvitation, kCommandEdit, kCommandDelete};
    }
    InvokeEditionHook(kMmhHookCategory, kMmhHookEvent, 4, meetingNumber,
                      static_cast<int>(inConference), static_cast<int>(menuAllowed), &commands);
  }
  if (webMeetingFlag) commands.push_back(kCommandWebMeeting);
  return commands;
}

bool CMeetingMenuHelper::HasMenuItems(LONGLONG meetingNumber, LONGLONG secondNumber,
                                      BOOL linkFlag) {
  return !BuildMenuCommands(meetingNumber, secondNumber, linkFlag, FALSE).empty();
}

void CMeetingMenuHelper::InitDrawMenu(HWND owner, CMeetingMenuActionHelper* action) {
  m_pMenu->InitDrawMenu(
      owner, this, MmhPicture(controls_res::kImageMenuBkDefault, {14, 14, 14, 14}),
      Skarn::tagPicResData(), MmhPicture(controls_res::kImageMenuItemSelected, {0, 4, 0, 4}),
      MmhPicture(controls_res::kImageMenuSeparatorBkDefault, {0, 0, 0, 0}), Skarn::tagPicResData(),
      9, 13, 9, 13, TRUE);
  m_pMenu->SetMenuTextColor(0x000000, 0xFFFFFF);
  m_pMenu->SetLeftInnerMargin(12);
  m_pMenu->SetRightInnerMargin(24);
  m_pAction = action;
}

void CMeetingMenuHelper::ShowMeetingMenu(LONGLONG meetingNumber, LONGLONG secondNumber,
                                         const WCHAR* joinLink, const WCHAR* password,
                                         BOOL linkFlag, HWND owner, POINT client,
                                         const DuiLib::CHighDpi* dpi, BOOL webMeetingFlag,
                                         const WCHAR* webMeetingDetails) {
  // A request while the menu is up leaves the shown meeting as it is.
  if (m_pMenu->IsMenuShown()) return;
  if (!m_bMenuSetUp) {
    InitDrawMenu(owner, CMeetingMenuActionHelper::GetInstance());
    m_bMenuSetUp = true;
  }
  m_nMeetingNumber = meetingNumber;
  m_nSecondNumber = secondNumber;
  m_strJoinLink = joinLink ? joinLink : u"";
  m_strPassword = password ? password : u"";
  m_strWebMeetingDetails = webMeetingDetails ? webMeetingDetails : u"";
  IMeetingControlUIManager* meetings = GetMeetingControlUIManager();
  if (!meetings) return;
  m_bInProgress = meetings->IsMeetingInProgress(
                      CMeetingMenuActionHelper::ActionNumber(meetingNumber, secondNumber))
                      ? 1
                      : 0;
  ShowDrawMenu(BuildMenuCommands(meetingNumber, secondNumber, linkFlag, webMeetingFlag), owner,
               client, dpi);
}

void CMeetingMenuHelper::AppendSeparator() {
  m_pMenu->AddMenuItem(kSeparatorId, u"", nullptr, 0, 0, TRUE, 0, 0);
}

void CMeetingMenuHelper::ShowDrawMenu(const std::vector<int>& commands, HWND owner, POINT client,
                                      const DuiLib::CHighDpi* dpi) {
  if (m_pMenu->IsMenuShown() || !owner || !::IsWindow(owner) || commands.empty()) return;
  m_pMenu->RemoveAllMenus();
  bool itemCommandSeen = false;
  for (int id : commands) {
    const UINT textId = MmhCommandText(id);
    const Vrel::CStringW text = textId ? module_res::Text(textId) : Vrel::CStringW();
    if (id == kCommandJoin && itemCommandSeen) AppendSeparator();
    if (id >= kCommandEdit && id <= kCommandCopyInvitation) itemCommandSeen = true;
    m_pMenu->AddMenuItem(static_cast<UINT>(id), text, nullptr, 0, 0, FALSE, 0, 0);
    if ((id == kCommandCopyInvitation || id == kCommandJoin) && m_bInProgress)
      m_pMenu->SetMenuEnabled(static_cast<UINT>(id), FALSE);
  }
  m_pMenu->SetSink(this);
  m_pMenu->ChangeParentWnd(owner);
  POINT screen = client;
  DuiLib::CHighDpi::ClientToScreenHdpi(owner, &screen, dpi ? dpi->GetScale() : 100);
  m_pMenu->ShowMenu(owner, screen, 0, FALSE);
}

void CMeetingMenuHelper::OnMenuCommand(int id) {
  if (!m_pAction) return;
  tagMeetingMenuData data;
  data.meetingNumber = m_nMeetingNumber;
  data.secondNumber = m_nSecondNumber;
  data.joinLink = m_strJoinLink;
  data.password = m_strPassword;
  data.webMeetingDetails = m_strWebMeetingDetails;
  LRESULT result = 0;
  m_pAction->OnUIEvent(CMeetingMenuActionHelper::kEventMenuCommand, static_cast<WPARAM>(id),
                       reinterpret_cast<LPARAM>(&data), &result);
}
