#include "chat/services/WindowHelpers.h"

#include <algorithm>
#include <vector>

#include "chat/services/ISessionService.h"
#include "duilib/HighDpi.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/SystemVersion.h"
#include "host/IKavoMessenger.h"
#include "host/IMeetingCardService.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IThreadDataService.h"
#include "host/IWebService.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/YLPTUI.h"
#include "skarn/Clipboard.h"
#include "vadorar/Convert.h"
#include "win32/Win32.h"

namespace {

const WCHAR* CardTextOrEmpty(const WCHAR* text) { return text ? text : u""; }

ns_kavo_messager::IMessengerMessage* FindCardMessage(const WCHAR* sessionId,
                                                     const WCHAR* messageId) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || !sessionId || !messageId) return nullptr;
  ns_kavo_messager::IMessengerSession* session = messenger->GetSessionById(sessionId);
  return session ? session->GetMessageById(messageId) : nullptr;
}

void CopyMeetingCardLink(HWND owner, IWebService* web,
                         const ns_kavo_messager::MeetingCardInfo& card) {
  const Vrel::CStringW number = Vrel::Int64ToString(card.meetingNumber);
  if (number.IsEmpty()) return;
  Vrel::CStringW link = CardTextOrEmpty(web->GetWebDomain(0));
  link += u"/j/";
  link += number;
  Skarn::StringToClipboard(link.GetString(), owner);
}

void JoinMeetingOfCard(IYLPTAppAPI* app, ns_kavo_messager::IMessengerMessage* message,
                       const ns_kavo_messager::MeetingCardInfo& card) {
  CYLPTUI* module = GetYLPTUI();
  IMeetingCardService* cards = module ? module->GetMeetingCardService() : nullptr;
  if (!cards || !cards->CanJoin(message->GetLinkedId())) return;
  const Vrel::CStringW number = Vrel::Int64ToString(card.meetingNumber);
  JoinMeetingRequest request;
  FillJoinMeetingParam(request, number.GetString(), card.firstText.c_str(), card.secondText.c_str(),
                       card.thirdText.c_str(), 0, 0, u"", u"", u"", u"",
                       static_cast<int>(GetTickCount()), 0);
  app->JoinMeeting(request);
}

// The front window of this process or of one of its child processes, for the popup screen.
struct PopupWindowSearch {
  DWORD self = 0;
  std::vector<DWORD> children;
  HWND found = nullptr;
};

BOOL CALLBACK TakePopupWindow(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<PopupWindowSearch*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  const bool own = process == search->self;
  if (!own && std::find(search->children.begin(), search->children.end(), process) ==
                  search->children.end())
    return TRUE;
  if (!IsWindowVisible(hwnd)) return TRUE;
  RECT rc{};
  if (!GetWindowRect(hwnd, &rc) || (rc.left == 0 && rc.right == 0)) return TRUE;
  const LONG_PTR exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
  if (exStyle & WS_EX_TOOLWINDOW) return TRUE;
  // Another program this process started shows its window in front only when it keeps it
  // there; otherwise its window says nothing of where the user looks.
  if (!own && !(exStyle & WS_EX_TOPMOST)) return TRUE;
  search->found = hwnd;
  return FALSE;
}

std::vector<DWORD> PopupChildProcessIds(DWORD self) {
  std::vector<DWORD> children;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return children;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
    if (entry.th32ParentProcessID == self && entry.th32ProcessID != self)
      children.push_back(entry.th32ProcessID);
  CloseHandle(snapshot);
  return children;
}

// The session-change registration lives in the built-in "Wtsapi32.dll" from Windows 10 on;
// the library stays loaded, so the look-up is the only cost of a second call.
FARPROC SessionChangeExport(const char* name) {
  if (!DuiLib::IsWindows10OrGreater()) return nullptr;
  HMODULE library = LoadLibraryW(u"Wtsapi32.dll");
  return library ? GetProcAddress(library, name) : nullptr;
}

}  // namespace

void RunMeetingCardAction(HWND owner, const WCHAR* sessionId, const WCHAR* messageId, int action) {
  ns_kavo_messager::IMessengerMessage* message = FindCardMessage(sessionId, messageId);
  IYLPTAppAPI* app = GetPTAppAPI();
  CYLPTUI* module = GetYLPTUI();
  IWebService* web = module ? module->GetWebService() : nullptr;
  if (!message || !app || !web) return;
  ns_kavo_messager::MeetingCardInfo card;
  if (!message->GetMeetingCardInfo(card)) return;
  switch (action) {
    case kMeetingCardCopyLink: CopyMeetingCardLink(owner, web, card); break;
    case kMeetingCardJoin: JoinMeetingOfCard(app, message, card); break;
    default: break;
  }
}

void FillJoinMeetingParam(JoinMeetingRequest& request, const WCHAR* meetingNumber,
                          const WCHAR* firstText, const WCHAR* secondText, const WCHAR* fourthText,
                          int valueC, int valueD, const WCHAR* fifthText, const WCHAR* sixthText,
                          const WCHAR* seventhText, const WCHAR* extraText, int finalValueA,
                          int finalValueB) {
  request.meetingNumber = CardTextOrEmpty(meetingNumber);
  request.firstText = CardTextOrEmpty(firstText);
  request.secondText = CardTextOrEmpty(secondText);
  request.fourthText = CardTextOrEmpty(fourthText);
  request.valueA = 0;
  request.valueB = 0;
  request.valueC = valueC;
  request.valueD = valueD;
  request.fifthText = CardTextOrEmpty(fifthText);
  request.sixthText = CardTextOrEmpty(sixthText);
  request.seventhText = CardTextOrEmpty(seventhText);
  request.extraText = CardTextOrEmpty(extraText);
  request.hasExtraText = request.extraText.empty() ? 0 : 1;
  request.clearedFlag = 0;
  request.finalValueA = finalValueA;
  request.finalValueB = finalValueB;
}

bool SetMessageMark(bool on, const WCHAR* sessionId, const WCHAR* messageId) {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  if (!threads) return false;
  return on ? threads->MarkMessage(sessionId, messageId)
            : threads->UnmarkMessage(sessionId, messageId);
}

void ClientRectToScreen(HWND hwnd, RECT& rc) {
  POINT topLeft{rc.left, rc.top};
  POINT bottomRight{rc.right, rc.bottom};
  ClientToScreen(hwnd, &topLeft);
  ClientToScreen(hwnd, &bottomRight);
  rc = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

bool IsCursorOverControl(DuiLib::CControlUI* control) {
  if (!control || !control->IsVisible()) return false;
  DuiLib::CPaintManagerUI* manager = control->GetManager();
  if (!manager) return false;
  HWND hwnd = manager->GetPaintWindow();
  POINT pt{};
  if (!hwnd || !GetCursorPos(&pt) || WindowFromPoint(pt) != hwnd) return false;
  if (!ScreenToClient(hwnd, &pt)) return false;
  return PtInRect(&control->GetPos(), pt) != FALSE;
}

void ReleaseReObject(REOBJECT& object) {
  if (object.poleobj) object.poleobj->Release();
  if (object.polesite) object.polesite->Release();
  if (object.pstg) object.pstg->Release();
  object.poleobj = nullptr;
  object.polesite = nullptr;
  object.pstg = nullptr;
}

namespace {

int ControlScaledPadding(DuiLib::CControlUI* control, int logical) {
  DuiLib::CPaintManagerUI* manager = control->GetManager();
  return manager ? manager->GetDPIObj()->ToPixel(logical) : logical;
}

}  // namespace

int GetControlOuterWidth(DuiLib::CControlUI* control) {
  if (!control) return 0;
  const RECT padding = control->GetPadding();
  return control->GetFixedWidth(true) + ControlScaledPadding(control, padding.left) +
         ControlScaledPadding(control, padding.right);
}

int GetControlOuterHeight(DuiLib::CControlUI* control) {
  if (!control) return 0;
  const RECT padding = control->GetPadding();
  return control->GetFixedHeight(true) + ControlScaledPadding(control, padding.top) +
         ControlScaledPadding(control, padding.bottom);
}

void GetPopupScreenRect(int dpi, RECT& rc) {
  PopupWindowSearch search;
  search.self = GetCurrentProcessId();
  search.children = PopupChildProcessIds(search.self);
  EnumWindows(&TakePopupWindow, reinterpret_cast<LPARAM>(&search));
  rc = DuiLib::CHighDpi::GetNearScreenRectHdpi(search.found, TRUE, dpi);
}

bool RegisterSessionChangeNotifications(HWND hwnd) {
  auto reg = reinterpret_cast<PFN_WTSRegisterSessionNotification>(
      SessionChangeExport("WTSRegisterSessionNotification"));
  return reg && reg(hwnd, NOTIFY_FOR_THIS_SESSION);
}

bool UnregisterSessionChangeNotifications(HWND hwnd) {
  auto unreg = reinterpret_cast<PFN_WTSUnRegisterSessionNotification>(
      SessionChangeExport("WTSUnRegisterSessionNotification"));
  return unreg && unreg(hwnd);
}
