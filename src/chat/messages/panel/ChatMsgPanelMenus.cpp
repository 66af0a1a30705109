// The message panels' shared menus: built once by the first panel, counted by every panel
// that initialised with a window and a messenger, released by the last of them.

#include <vector>

#include "chat/ChatMenuLook.h"
#include "chat/ResourceIds.h"
#include "chat/menus/CheckBoxMenuItem.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "controls/ResourceIds.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "meetings/MeetingOptionDataModel.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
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

constexpr UINT kCaptureOptionCommand = 53;
constexpr UINT kMeetOptionCommand = 100;
constexpr UINT kUploadFromComputerCommand = 93;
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

constexpr UploadSource kUploadSources[] = {
    {1, 88, module_res::kStringFileServiceCode1, chat_res::kImageLogoDropbox},
    {4, 89, module_res::kStringFileServiceCode4, chat_res::kImageLogoBox},
    {5, 90, module_res::kStringFileServiceCode5, chat_res::kImageLogoSharePoint},
    {3, 91, module_res::kStringFileServiceCode3, chat_res::kImageLogoGoogleDrive},
    {2, 92, module_res::kStringFileServiceCode2, chat_res::kImageLogoOneDrive},
};
constexpr UploadSource kUploadFromComputer = {
    0, kUploadFromComputerCommand, chat_res::kStringUploadFromComputer, chat_res::kImageComputer};

const UploadSource* FindUploadSource(int code) {
  for (const UploadSource& source : kUploadSources)
    if (source.code == code) return &source;
  return nullptr;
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
  SetUpCheckMenu(*g_pCaptureOptionMenu, kCaptureOptionCommand, chat_res::kStringCaptureHidesWindow);
  SetCheckBoxMenuItem(*g_pCaptureOptionMenu, kCaptureOptionCommand, !CaptureOptionStoredOff());

  g_pMeetOptionMenu = NewChatDrawMenu(owner, sink, true);
  SetUpCheckMenu(*g_pMeetOptionMenu, kMeetOptionCommand, chat_res::kStringStartMeetingsWithVideo);
  if (CMeetingOptionDataModel* options = GetMeetingOptionDataModel())
    SetCheckBoxMenuItem(*g_pMeetOptionMenu, kMeetOptionCommand, options->IsStartWithVideo() != 0);
}

void CChatMsgPanel::HideSharedMenus() {
  ForEachPanelMenu([](Skarn::CSafeDrawMenu*& menu) {
    if (!menu) return;
    menu->HideMenu();
    menu->SetSink(nullptr);
  });
}

void CChatMsgPanel::ReleaseSharedMenus() {
  HideSharedMenus();
  if (!m_bCountsForMenus) return;
  m_bCountsForMenus = false;
  if (g_nPanelMenuUsers > 0) --g_nPanelMenuUsers;
  if (g_nPanelMenuUsers == 0) ForEachPanelMenu(&ReleasePanelMenu);
}
