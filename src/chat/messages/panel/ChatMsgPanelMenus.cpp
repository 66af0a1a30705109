// The message panels' shared menus: built once by the first panel, counted by every panel
// that initialised with a window and a messenger, released by the last of them.

#include <iterator>
#include <vector>

#include "chat/ChatMenuLook.h"
#include "chat/ResourceIds.h"
#include "chat/menus/CheckBoxMenuItem.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/messages/panel/PanelMenuCommands.h"
#include "controls/ResourceIds.h"
#include "duilib/PaintManagerUI.h"
#include "chat/services/ISessionService.h"
#include "duilib/HighDpi.h"
#include "host/IKavoMessenger.h"
#include "meetings/MeetingOptionDataModel.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/DrawMenu.h"
#include "vadorar/AppPropData.h"

Skarn::CSafeDrawMenu* g_pMsgMenu = nullptr;
Skarn::CSafeDrawMenu* g_pPinMenu = nullptr;
Skarn::CSafeDrawMenu* g_pUploadMenu = nullptr;
Skarn::CSafeDrawMenu* g_pCaptureOptionMenu = nullptr;
Skarn::CSafeDrawMenu* g_pMeetOptionMenu = nullptr;
int g_nPanelMenuUsers = 0;
int g_nUploadMenuHeight = 0;

namespace {

constexpr int kUploadMenuPadding = 20;
constexpr int kUploadItemHeight = 30;
constexpr int kCheckItemHeight = 22;
constexpr int kIconKindSingle = 1;
constexpr int kIconKindStates = 2;
constexpr WCHAR kCaptureOptionSection[] = u"KavoChat";
constexpr WCHAR kCaptureOptionKey[] = u"pt.kavo.screencapture_option_minimize";
// Behind a picture's name: the picture drawn in white, for the item under the selection.
constexpr WCHAR kWhitePictureSuffix[] = u"|*#FFFFFFFF";

// An upload source: the messenger's provider code, the item's command, text and picture.
struct UploadSource {
  int code;
  UINT command;
  UINT text;
  const WCHAR* icon;
};

// By provider code, which is also the order the upload menu lists them in when it opens.
constexpr UploadSource kUploadSources[] = {
    {1, 88, module_res::kStringFileServiceCode1, chat_res::kImageLogoDropbox},
    {2, 92, module_res::kStringFileServiceCode2, chat_res::kImageLogoOneDrive},
    {3, 91, module_res::kStringFileServiceCode3, chat_res::kImageLogoGoogleDrive},
    {4, 89, module_res::kStringFileServiceCode4, chat_res::kImageLogoBox},
    {5, 90, module_res::kStringFileServiceCode5, chat_res::kImageLogoSharePoint},
};
constexpr int kUploadSourceCount = static_cast<int>(std::size(kUploadSources));
constexpr UploadSource kUploadFromComputer = {0, panel_menu::kUploadFromComputer,
                                              chat_res::kStringUploadFromComputer,
                                              chat_res::kImageComputer};

const UploadSource* FindUploadSource(int code) {
  return code >= 1 && code <= kUploadSourceCount ? &kUploadSources[code - 1] : nullptr;
}

// The message and pinned menus get their items per showing; only the sub-menu arrow and the
// margins are set now.
void SetUpListMenu(Skarn::CSafeDrawMenu& menu) {
  menu.AppendIconResource(chat_res::kImageMenuExtend, kIconKindSingle);
  menu.SetLeftInnerMargin(18);
  menu.SetRightInnerMargin(8);
  menu.SetRightIconMargin(8);
}

void AddUploadItem(Skarn::CSafeDrawMenu& menu, const UploadSource& source) {
  const Vrel::CStringW white = Vrel::CStringW(source.icon) + kWhitePictureSuffix;
  menu.AppendIconResource(source.icon, kIconKindStates);
  menu.AppendIconResource(white, kIconKindStates);
  const Vrel::CStringW text = module_res::Text(source.text);
  menu.AddMenuItem(source.command, text, u"", 0, 0, FALSE, kUploadItemHeight, 0);
  menu.SetMenuIcon(source.command, source.icon);
  menu.SetMenuIconHightlight(source.command, white);
  menu.SetMenuBoldFont(source.command, FALSE);
  menu.SetMenuIconVisible(source.command, TRUE);
  g_nUploadMenuHeight += kUploadItemHeight;
}

void SetUpUploadMenu(Skarn::CSafeDrawMenu& menu) {
  menu.SetLeftInnerMargin(10);
  menu.SetRightInnerMargin(10);
  menu.SetLeftIconMargin(5);
  g_nUploadMenuHeight = kUploadMenuPadding;
  std::vector<int> codes;
  if (ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger())
    messenger->GetCloudStorageSources(codes);
  // A code the client does not know names no service it can offer.
  for (int code : codes)
    if (const UploadSource* source = FindUploadSource(code)) AddUploadItem(menu, *source);
  AddUploadItem(menu, kUploadFromComputer);
}

// A menu of one check-box item, unchecked until the caller knows better.
void SetUpCheckMenu(Skarn::CSafeDrawMenu& menu, UINT command, UINT text) {
  menu.SetLeftInnerMargin(17);
  menu.SetRightInnerMargin(17);
  AddCheckBoxMenuItem(menu, command, module_res::Text(text), kCheckItemHeight);
}

// The capture option is on unless the user turned it off: only a stored false unchecks it.
bool CaptureOptionStoredOff() {
  Vrel::IKavoAppPropData* store = Vrel::GetKavoAppPropData();
  Vrel::CStringW value;
  if (!store || !store->GetProperty(kCaptureOptionKey, value, kCaptureOptionSection, 0, 0))
    return false;
  value.Trim();
  return value == u"0" || value.CompareNoCase(u"false") == 0;
}

// Flips a check item and tells the screen reader its new state with the item's text; answers
// the new state.
bool ToggleCheckItem(Skarn::CSafeDrawMenu& menu, UINT id, UINT text) {
  const bool checked = !menu.GetMenuChecked(id);
  SetCheckBoxMenuItem(menu, id, checked);
  const Vrel::CStringW said =
      module_res::Text(checked ? chat_res::kStringChecked : chat_res::kStringUnchecked) + u" " +
      module_res::Text(text);
  NotifyAccText(said.GetString());
  return checked;
}

void ReleasePanelMenu(Skarn::CSafeDrawMenu*& menu) {
  if (!menu) return;
  menu->ReleaseMenu();
  delete menu;
  menu = nullptr;
}

void ForEachPanelMenu(void (*action)(Skarn::CSafeDrawMenu*&)) {
  for (Skarn::CSafeDrawMenu** menu :
       {&g_pMsgMenu, &g_pPinMenu, &g_pUploadMenu, &g_pCaptureOptionMenu, &g_pMeetOptionMenu})
    action(*menu);
}

}  // namespace

int CloudSourceOfUploadCommand(int command) {
  for (const UploadSource& source : kUploadSources)
    if (static_cast<int>(source.command) == command) return source.code;
  return 0;
}

void CChatMsgPanel::InitMenus() {
  // Counted once: a second initialisation of the same panel must not keep the menus alive
  // past its teardown.
  if (m_bCountsForMenus) return;
  const HWND owner = m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr;
  if (!owner || !GetKavoMessenger()) return;
  m_bCountsForMenus = true;
  if (++g_nPanelMenuUsers != 1) return;

  Skarn::IDrawMenuSink* sink = this;
  g_pMsgMenu = NewChatDrawMenu(owner, sink, true);
  SetUpListMenu(*g_pMsgMenu);
  g_pPinMenu = NewChatDrawMenu(owner, sink, true);
  SetUpListMenu(*g_pPinMenu);
  g_pUploadMenu = NewChatDrawMenu(owner, sink, false);
  SetUpUploadMenu(*g_pUploadMenu);

  g_pCaptureOptionMenu = NewChatDrawMenu(owner, sink, true);
  SetUpCheckMenu(*g_pCaptureOptionMenu, panel_menu::kCaptureOption,
                 chat_res::kStringCaptureHidesWindow);
  SetCheckBoxMenuItem(*g_pCaptureOptionMenu, panel_menu::kCaptureOption, !CaptureOptionStoredOff());

  g_pMeetOptionMenu = NewChatDrawMenu(owner, sink, true);
  SetUpCheckMenu(*g_pMeetOptionMenu, panel_menu::kMeetVideoOption,
                 chat_res::kStringStartMeetingsWithVideo);
  if (CMeetingOptionDataModel* options = GetMeetingOptionDataModel())
    SetCheckBoxMenuItem(*g_pMeetOptionMenu, panel_menu::kMeetVideoOption,
                        options->IsStartWithVideo() != 0);
}

void CChatMsgPanel::HideSharedMenus() {
  ForEachPanelMenu([](Skarn::CSafeDrawMenu*& menu) {
    if (!menu) return;
    menu->HideMenu();
    menu->SetSink(nullptr);
    // A menu keeps no window of a panel that may be going: the next showing gives it one.
    menu->ChangeParentWnd(nullptr);
  });
}

void CChatMsgPanel::ReleaseSharedMenus() {
  HideSharedMenus();
  if (!m_bCountsForMenus) return;
  m_bCountsForMenus = false;
  if (g_nPanelMenuUsers > 0) --g_nPanelMenuUsers;
  if (g_nPanelMenuUsers == 0) ForEachPanelMenu(&ReleasePanelMenu);
}

// ---- the upload and option menus of the compose tool bar and the meet button ----

namespace {

// Menus open at a point of the panel's window (pixels), shown on the screen.
POINT MenuPointOnScreen(DuiLib::CContainerUI& panel, POINT client) {
  panel.ClientToScreenHdpi(client);
  return client;
}

}  // namespace

void CChatMsgPanel::ShowUploadMenu(DuiLib::CControlUI* anchor, const Vrel::CStringW& threadId,
                                   bool computerOnly, bool computerEnabled) {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!service || !messenger || !service->CheckSendAllowedOrAlert(m_strSessionId)) return;
  m_strUploadThreadId = threadId;
  std::vector<int> codes;
  if (!computerOnly) messenger->GetCloudStorageSources(codes);
  if (codes.empty() || IsNewChatMode()) {
    AttachFilesFromComputer();
    return;
  }
  if (!g_pUploadMenu || g_pUploadMenu->IsMenuShown()) return;
  g_pUploadMenu->RemoveAllMenus();
  g_nUploadMenuHeight = kUploadMenuPadding;
  // However long the messenger's list, the menu offers each known service once: once every
  // service was seen, the rest of the list can add nothing.
  bool listed[kUploadSourceCount] = {};
  int seen = 0;
  for (int code : codes) {
    if (!FindUploadSource(code) || listed[code - 1]) continue;
    listed[code - 1] = true;
    if (++seen == kUploadSourceCount) break;
  }
  for (int i = 0; i < kUploadSourceCount; ++i)
    if (listed[i]) AddUploadItem(*g_pUploadMenu, kUploadSources[i]);
  AddUploadItem(*g_pUploadMenu, kUploadFromComputer);
  g_pUploadMenu->SetMenuEnabled(panel_menu::kUploadFromComputer, computerEnabled ? TRUE : FALSE);
  if (!anchor || !m_pPaintManager) return;

  // The menu stands on the anchor's top edge, its height being in layout units.
  const DuiLib::CHighDpi* dpi = m_pPaintManager->GetDPIObj();
  const RECT rc = anchor->GetPos();
  const POINT at = {static_cast<LONG>(rc.left) - dpi->ToPixel(10),
                    static_cast<LONG>(rc.top) - dpi->ToPixel(g_nUploadMenuHeight)};
  ShowPanelMenu(*g_pUploadMenu, MenuPointOnScreen(*this, at));
}

void CChatMsgPanel::ShowMeetOptionMenu() {
  if (!g_pMeetOptionMenu || !m_pBtnMeetOption || g_pMeetOptionMenu->IsMenuShown()) return;
  if (CMeetingOptionDataModel* options = GetMeetingOptionDataModel())
    SetCheckBoxMenuItem(*g_pMeetOptionMenu, panel_menu::kMeetVideoOption,
                        options->IsStartWithVideo() != 0);
  ShowOptionMenu(*g_pMeetOptionMenu, *m_pBtnMeetOption);
}

void CChatMsgPanel::ShowScreenCaptureMenu() {
  if (!g_pCaptureOptionMenu || !m_pBtnScreenShotOption || g_pCaptureOptionMenu->IsMenuShown())
    return;
  ShowOptionMenu(*g_pCaptureOptionMenu, *m_pBtnScreenShotOption);
}

// An option menu drops from its button: a little left of it and over its bottom edge.
void CChatMsgPanel::ShowOptionMenu(Skarn::CSafeDrawMenu& menu, DuiLib::CControlUI& anchor) {
  if (!m_pPaintManager) return;
  const DuiLib::CHighDpi* dpi = m_pPaintManager->GetDPIObj();
  const RECT rc = anchor.GetPos();
  const POINT at = {static_cast<LONG>(rc.left) - dpi->ToPixel(9),
                    static_cast<LONG>(rc.bottom) - dpi->ToPixel(5)};
  ShowPanelMenu(menu, MenuPointOnScreen(*this, at));
}

void CChatMsgPanel::ShowPanelMenu(Skarn::CSafeDrawMenu& menu, POINT screen) {
  const HWND window = GetPanelHwnd();
  if (!window) return;
  menu.ChangeParentWnd(window);
  menu.SetSink(this);
  menu.ShowMenu(window, screen, 0, FALSE, 0, 0, 0, nullptr);
}

// ---- the two option items ----

void CChatMsgPanel::ToggleCaptureOption() {
  if (!g_pCaptureOptionMenu) return;
  const bool checked = ToggleCheckItem(*g_pCaptureOptionMenu, panel_menu::kCaptureOption,
                                       chat_res::kStringCaptureHidesWindow);
  if (Vrel::IKavoAppPropData* store = Vrel::GetKavoAppPropData())
    store->SetProperty(kCaptureOptionKey, checked ? u"true" : u"false", kCaptureOptionSection, 0);
}

void CChatMsgPanel::ToggleMeetVideoOption() {
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  if (!g_pMeetOptionMenu || !options) return;
  const bool checked = ToggleCheckItem(*g_pMeetOptionMenu, panel_menu::kMeetVideoOption,
                                       chat_res::kStringStartMeetingsWithVideo);
  options->SetStartWithVideo(checked ? 1 : 0);
  UpdateMeetButtonIcon();
}
