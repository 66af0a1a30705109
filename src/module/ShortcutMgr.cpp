#include "module/ShortcutMgr.h"

#include <algorithm>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListPanel.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/services/ChatDataManager.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameDataModel.h"
#include "mainframe/MainFrameWindow.h"
#include "mainframe/menus/SessionMenuHelper.h"
#include "module/EditionHook.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "notifications/presence/PTFocusNotificationMgr.h"
#include "notifications/presence/PTFocusNotificationWnd.h"
#include "phone/IPTUIPhoneManager.h"
#include "vadorar/Policy.h"
#include "win32/Win32.h"

namespace {

constexpr WORD kScreenshotShortcutId = 248;
constexpr WORD kViewModeShortcutId = 249;
constexpr WORD kJumpBoxShortcutId = 255;
constexpr WORD kSearchShortcutId = 256;
constexpr WORD kAddNewLineShortcutId = 257;
constexpr WORD kCopySelectionShortcutId = 264;
constexpr WORD kCloseChatShortcutId = 250;
constexpr WORD kPreviousChatShortcutId = 251;
constexpr WORD kNextChatShortcutId = 252;

// The chat list's view, which the list's shortcuts act on; null without the list controller.
CChatListPanel* ChatListPanelOfShortcuts() {
  CChatListController* list = GetChatListController();
  return list ? list->GetPanel() : nullptr;
}
constexpr WORD kHistoryBackShortcutId = 253;
constexpr WORD kHistoryForwardShortcutId = 254;

// Only into a main window the user is looking at: visible and active.
void FocusMainFrameSearch() {
  CMainFrameController* controller = GetMainFrameController();
  HWND hwnd = controller ? controller->GetMainFrameHwnd() : nullptr;
  if (!hwnd || !IsWindowVisible(hwnd) || GetActiveWindow() != hwnd) return;
  controller->GetMainFrameWindow()->FocusSearchBox();
}
constexpr int kShareHotKeySetting = 266;
constexpr int kChatFontScaleSetting = 271;
constexpr int kRestoreDefaultsSetting = 217;
constexpr int kShareToolbarToggleSetting = 265;
constexpr WCHAR kEscAtomName[] = u"im_globaleschotkey";
constexpr WORD kChatFontLargerCommand = 49290;
constexpr WORD kChatFontSmallerCommand = 49291;
// The full table: the twenty entries and the share entry.
constexpr int kMaxAcceleratorRecords = kShortcutEntryCount + 1;

// The register result each entry's stored document carried at the last load (false when
// the document was absent or rejected).
bool g_loadedRegisterResults[kShortcutEntryCount] = {};

// Where the hot keys of the share entry and Esc live: the sign-in window, or the thread.
HWND SignInWindowHandle() { return CYLWndContainer::GetInstance()->GetWindowHandleByKind(2); }

void CopyDefault(ShortcutEntry& entry, const ShortcutEntry& row, HWND hwnd) {
  entry = row;
  entry.hwnd = hwnd;
}

}  // namespace

// ---- the manager ----------------------------------------------------------------------

CShortcutMgr* CShortcutMgr::GetInstance() {
  static CShortcutMgr instance;
  return &instance;
}

// The entries start cleared, as Uninit leaves them: only loading gives them their shortcuts.
CShortcutMgr::CShortcutMgr() = default;

CShortcutMgr::~CShortcutMgr() { Shutdown(); }

void CShortcutMgr::Init(kpref::IPolicyUpdateObserver* observer, CAcceleratorAcionSink* sink) {
  m_fullStarted = true;
  kpref::IPolicyProvider* provider = kpref::GetPolicyProvider();
  if (provider && observer) {
    m_pObserver = observer;
    std::vector<kpref::kPolicyId> ids;
    for (int id : {kRestoreDefaultsSetting, kChatFontScaleSetting,
                   static_cast<int>(kShareShortcutId), kShareToolbarToggleSetting})
      ids.push_back(static_cast<kpref::kPolicyId>(id));
    for (const ShortcutEntry& row : kShortcutDefaults) {
      const auto id = static_cast<kpref::kPolicyId>(row.id);
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    provider->AddObserver(observer, ids);
  }
  m_pSink = sink;
  LoadShortcuts();
  StoreRegisterResults(false);
}

void CShortcutMgr::InitShareOnly(kpref::IPolicyUpdateObserver* observer,
                                 CAcceleratorAcionSink* sink) {
  if (m_fullStarted || m_shareOnlyStarted) return;
  m_shareOnlyStarted = true;
  kpref::IPolicyProvider* provider = kpref::GetPolicyProvider();
  if (!provider || !observer || !sink) return;
  m_pObserver = observer;
  provider->AddObserver(observer, {kShareShortcutId, kShareToolbarToggleSetting});
  m_pSink = sink;
  if (!m_shareEntry.global) RebuildAcceleratorTable();
}

void CShortcutMgr::Uninit() {
  m_fullStarted = false;
  m_shareOnlyStarted = false;
  if (m_pObserver)
    if (kpref::IPolicyProvider* provider = kpref::GetPolicyProvider())
      provider->RemoveObserver(m_pObserver);
  m_pObserver = nullptr;
  m_pSink = nullptr;
  if (m_accelTable) {
    DestroyAcceleratorTable(m_accelTable);
    m_accelTable = nullptr;
  }
  for (ShortcutEntry& entry : m_entries) ReleaseShortcut(entry);
}

void CShortcutMgr::Shutdown() {
  Uninit();
  DisableShareToolbarShortcut(false, false);
  UnregisterGlobalEscHotKey();
}

bool CShortcutMgr::TranslateAccelerator(HWND hwnd, MSG* msg) {
  if (!hwnd || !msg || !m_accelTable) return false;
  // Only key presses and characters can match a record; the mouse and key releases, most of
  // the stream, need not reach the table.
  const UINT message = msg->message;
  if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN && message != WM_CHAR &&
      message != WM_SYSCHAR)
    return false;
  if (!IsWindow(hwnd)) return false;
  return TranslateAcceleratorW(hwnd, m_accelTable, msg) != 0;
}

void CShortcutMgr::OnHotKey(UINT message, WPARAM id, LPARAM) {
  if (message != WM_HOTKEY) return;
  if (m_escAtom != 0 && id == m_escAtom) {
    RunEscHotKey();
    return;
  }
  FireCommand(GetCommandByHotKeyId(id));
}

void CShortcutMgr::RunEscHotKey() {
  // The direct-share toolbar is not part of this build: there is never a hidden toolbar to
  // bring back, so a press only ends the Esc hot key.
  UnregisterGlobalEscHotKey();
}

WORD CShortcutMgr::GetCommandByHotKeyId(WPARAM hotKeyId) const {
  if (hotKeyId == 0) return 0;
  if (m_shareEntry.atom != 0 && hotKeyId == m_shareEntry.atom)
    return m_shareActive ? m_shareEntry.id : 0;
  for (const ShortcutEntry& entry : m_entries)
    if (entry.atom != 0 && hotKeyId == entry.atom) return entry.id;
  return 0;
}

WORD CShortcutMgr::GetShortcutIdByCommand(WORD cmd) const {
  if (m_shareEntry.cmd == cmd && m_shareEntry.id != 0) return m_shareActive ? m_shareEntry.id : 0;
  for (const ShortcutEntry& entry : m_entries)
    if (entry.cmd == cmd) return entry.id;
  return 0;
}

void CShortcutMgr::FireCommand(WORD id) {
  if (m_pSink && id != 0) m_pSink->OnShortcutCommand(id);
}

ShortcutEntry* CShortcutMgr::FindEntry(WORD id) {
  for (ShortcutEntry& entry : m_entries)
    if (entry.id == id) return &entry;
  return nullptr;
}

const ShortcutEntry* CShortcutMgr::FindEntry(WORD id) const {
  return const_cast<CShortcutMgr*>(this)->FindEntry(id);
}

Vrel::CStringW CShortcutMgr::GetShortcutText(WORD id) const {
  if (m_shareEntry.id == id && id != 0)
    return FormatShortcutText(m_shareEntry.fVirt(), m_shareEntry.key);
  if (const ShortcutEntry* entry = FindEntry(id))
    return FormatShortcutText(entry->fVirt(), entry->key);
  return Vrel::CStringW();
}

void CShortcutMgr::RegisterAllAndNotify() {
  for (ShortcutEntry& entry : m_entries) SetHotKeyRegistered(entry, true);
  NotifyShortcutText();
}

void CShortcutMgr::LoadShortcuts() {
  HWND mainFrame = GetMainFrameHwnd();
  if (!mainFrame) return;
  for (ShortcutEntry& entry : m_entries) ReleaseShortcut(entry);
  for (int k = 0; k < kShortcutEntryCount; ++k) {
    const ShortcutEntry& row = kShortcutDefaults[k];
    ShortcutEntry& entry = m_entries[k];
    g_loadedRegisterResults[k] = false;
    entry.group = row.group;
    if (IsFixedFontShortcut(row.id)) {
      entry.SetFVirt(row.fVirt());
      entry.key = row.key;
      entry.global = row.global;
    } else if (!ReadShortcutSetting(row.id, entry, nullptr, &g_loadedRegisterResults[k])) {
      entry = row;
    }
    entry.cmd = row.cmd;
    entry.name = row.name;
    entry.id = row.id;
    entry.can_edit = row.can_edit;
    entry.can_global = row.can_global;
    entry.hwnd = mainFrame;
  }
  if (RebuildAcceleratorTable()) RegisterAllAndNotify();
}

void CShortcutMgr::RestoreDefaults() {
  HWND mainFrame = GetMainFrameHwnd();
  if (!mainFrame) return;
  for (ShortcutEntry& entry : m_entries) ReleaseShortcut(entry);
  for (int k = 0; k < kShortcutEntryCount; ++k)
    CopyDefault(m_entries[k], kShortcutDefaults[k], mainFrame);
  if (m_shareActive) {
    DisableShareToolbarShortcut(false, false);
    EnableShareToolbarShortcut(false, true);
  }
  if (RebuildAcceleratorTable()) RegisterAllAndNotify();
}

bool CShortcutMgr::SetHotKeyRegistered(ShortcutEntry& entry, bool on) {
  if (on) {
    if (!entry.global) return false;
    if (entry.id == kScreenshotShortcutId && !IsScreenshotShortcutAllowed()) return false;
    entry.atom = GlobalAddAtomW(entry.name.GetString());
    entry.registered =
        RegisterHotKey(entry.hwnd, entry.atom, entry.modifiers(), entry.key) != FALSE;
    if (!entry.registered && entry.atom != 0) {
      // A number kept after its atom went could come back for another name and fire this
      // shortcut's command for a key it never registered.
      GlobalDeleteAtom(entry.atom);
      entry.atom = 0;
    }
    return entry.registered;
  }
  if (!entry.registered) return false;
  if (!UnregisterHotKey(entry.hwnd, entry.atom)) return false;
  entry.registered = false;
  GlobalDeleteAtom(entry.atom);
  entry.atom = 0;
  return true;
}

bool CShortcutMgr::ReleaseShortcut(ShortcutEntry& entry) {
  const bool off = SetHotKeyRegistered(entry, false);
  if (!off && entry.registered && entry.atom != 0) GlobalDeleteAtom(entry.atom);
  entry.Clear();
  return off;
}

bool CShortcutMgr::RebuildAcceleratorTable() {
  if (m_accelTable) {
    DestroyAcceleratorTable(m_accelTable);
    m_accelTable = nullptr;
  }
  ACCEL records[kMaxAcceleratorRecords] = {};
  int count = 0;
  if (m_fullStarted) {
    for (const ShortcutEntry& entry : m_entries) {
      // A released entry (id 0) is no shortcut until it is loaded again.
      if (entry.id == 0 || entry.global) continue;
      if (entry.id == kScreenshotShortcutId && !IsScreenshotShortcutAllowed()) continue;
      records[count++] = ACCEL{entry.fVirt(), entry.key, entry.cmd};
    }
  }
  if (m_shareActive && !m_shareEntry.global)
    records[count++] = ACCEL{m_shareEntry.fVirt(), m_shareEntry.key, m_shareEntry.cmd};
  if (count == 0) return true;
  m_accelTable = CreateAcceleratorTableW(records, count);
  return m_accelTable != nullptr;
}

bool CShortcutMgr::RegisterResultOf(const ShortcutEntry& entry) const {
  return entry.global ? entry.registered : m_accelTable != nullptr;
}

void CShortcutMgr::StoreRegisterResults(bool all) {
  for (int k = 0; k < kShortcutEntryCount; ++k) {
    const ShortcutEntry& entry = m_entries[k];
    const bool result = RegisterResultOf(entry);
    if (all || !result || !g_loadedRegisterResults[k])
      WriteShortcutSetting(entry, result, m_pObserver);
  }
}

void CShortcutMgr::StoreLocalShortcutsFailed() {
  for (const ShortcutEntry& entry : m_entries)
    if (!entry.global) WriteShortcutSetting(entry, false, m_pObserver);
}

bool CShortcutMgr::ApplyShortcutChange(ShortcutEntry& entry, const kpref::IPolicyItem* item,
                                       bool* registerResult) {
  const bool wasGlobal = entry.global;
  const BYTE oldFVirt = entry.fVirt();
  const WORD oldKey = entry.key;
  if (IsFixedFontShortcut(entry.id)) return true;
  if (!ReadShortcutSetting(entry.id, entry, item, registerResult)) return false;
  if ((!wasGlobal || !entry.global) && !RebuildAcceleratorTable()) return false;
  if (entry.fVirt() != oldFVirt || entry.key != oldKey) {
    if (wasGlobal && entry.global) {
      if (entry.registered && !SetHotKeyRegistered(entry, false)) return false;
      if (!SetHotKeyRegistered(entry, true)) return false;
    }
    NotifyShortcutText(&entry);
  }
  if (wasGlobal == entry.global) return true;
  if (wasGlobal && entry.registered && !SetHotKeyRegistered(entry, false)) return false;
  if (!entry.global) return true;
  return SetHotKeyRegistered(entry, true);
}

void CShortcutMgr::OnShortcutSettingChanged(WORD id, const kpref::IPolicyItem* item) {
  ShortcutEntry* entry = FindEntry(id);
  if (!entry) return;
  bool documentResult = false;
  if (ApplyShortcutChange(*entry, item, &documentResult)) {
    if (!documentResult) WriteShortcutSetting(*entry, true, m_pObserver);
    return;
  }
  if (!m_accelTable) {
    StoreLocalShortcutsFailed();
    if (!entry->global) return;
  }
  WriteShortcutSetting(*entry, false, m_pObserver);
}

void CShortcutMgr::EnableShareToolbarShortcut(bool rebuild, bool skipStored) {
  if (m_shareActive) return;
  m_shareEntry = kShareShortcutDefault;
  if (!skipStored) ReadShortcutSetting(kShareShortcutId, m_shareEntry, nullptr, nullptr);
  m_shareEntry.hwnd = SignInWindowHandle();
  m_shareActive = true;
  if (m_shareEntry.global) {
    if (SetHotKeyRegistered(m_shareEntry, true))
      Vrel::UpdateUserSettingAsBoolean(kShareHotKeySetting, true, 1, m_pObserver);
  } else if (rebuild && !RebuildAcceleratorTable()) {
    StoreLocalShortcutsFailed();
  }
  NotifyShortcutText(&m_shareEntry);
}

void CShortcutMgr::DisableShareToolbarShortcut(bool rebuild, bool store) {
  if (!m_shareActive) return;
  m_shareActive = false;
  if (m_shareEntry.global) {
    if (ReleaseShortcut(m_shareEntry) && store)
      Vrel::UpdateUserSettingAsBoolean(kShareHotKeySetting, false, 1, m_pObserver);
  } else if (rebuild && !RebuildAcceleratorTable()) {
    StoreLocalShortcutsFailed();
  }
  m_shareEntry.Clear();
}

void CShortcutMgr::RegisterGlobalEscHotKey() {
  if (m_escAtom != 0) return;
  m_escAtom = GlobalAddAtomW(kEscAtomName);
  if (m_escAtom == 0) return;
  m_escWindow = SignInWindowHandle();
  if (!RegisterHotKey(m_escWindow, m_escAtom, MOD_NOREPEAT, VK_ESCAPE)) {
    GlobalDeleteAtom(m_escAtom);
    m_escAtom = 0;
  }
}

void CShortcutMgr::UnregisterGlobalEscHotKey() {
  if (m_escAtom == 0) return;
  // A window already gone took its hot key with it; the atom is still ours to delete.
  UnregisterHotKey(m_escWindow, m_escAtom);
  m_escWindow = nullptr;
  GlobalDeleteAtom(m_escAtom);
  m_escAtom = 0;
}

void CShortcutMgr::NotifyShortcutText(const ShortcutEntry* entry) {
  if (!m_pSink) return;
  if (entry) {
    m_pSink->OnShortcutTextChanged(entry->id, GetShortcutText(entry->id));
    return;
  }
  for (const ShortcutEntry& each : m_entries)
    m_pSink->OnShortcutTextChanged(each.id, GetShortcutText(each.id));
}

void CShortcutMgr::OnShareShortcutSettingChanged() {
  if (!m_shareActive) return;
  const bool wasGlobal = m_shareEntry.global;
  DisableShareToolbarShortcut(false, false);
  EnableShareToolbarShortcut(false, false);
  if ((!wasGlobal || !m_shareEntry.global) && !RebuildAcceleratorTable())
    StoreLocalShortcutsFailed();
}

void CShortcutMgr::OnShareToolbarToggleSetting() {
  if (m_shareActive && m_pSink) m_pSink->OnShortcutCommand(kShareShortcutId);
}

bool CShortcutMgr::IsScreenshotShortcutAllowed() {
  CChatDataManager* data = GetChatDataManager();
  return data && data->IsScreenshotEnabled();
}

bool CShortcutMgr::IsShortcutCommandBlocked() {
  // The search detail popup and the chat profile card join this test with their windows.
  return GetMainFrameController() == nullptr;
}

bool CShortcutMgr::IsFontSizeCommandBlocked(WORD cmd) {
  if (cmd != kChatFontLargerCommand && cmd != kChatFontSmallerCommand) return false;
  CMainFrameDataModel* model = GetMainFrameDataModel();
  if (!model) return false;
  const int page = model->GetPage();
  return page != IPTMainFrameDataModel::kChatPage && page != IPTMainFrameDataModel::kPhonePage;
}

// ---- the command sink -----------------------------------------------------------------

CAcceleratorAcion* CAcceleratorAcion::GetInstance() {
  static CAcceleratorAcion instance;
  return &instance;
}

void CAcceleratorAcion::OnShortcutTextChanged(WORD id, const Vrel::CStringW& text) {
  // The other texts go to the chat list and the session menus, which join with their windows.
  CMainFrameController* controller = GetMainFrameController();
  if (!controller) return;
  if (id == kSearchShortcutId) {
    if (CMainFrameWindow* window = controller->GetMainFrameWindow())
      window->SetSearchShortcutText(text);
    return;
  }
  if (id == kHistoryBackShortcutId || id == kHistoryForwardShortcutId) {
    CChatListController* list = GetChatListController();
    if (CChatListPanel* panel = list ? list->GetPanel() : nullptr)
      panel->SetHistoryShortcutHints(id == kHistoryBackShortcutId, id == kHistoryForwardShortcutId,
                                     text);
    return;
  }
  if (id == kJumpBoxShortcutId) {
    CChatListController* list = GetChatListController();
    if (CChatListPanel* panel = list ? list->GetPanel() : nullptr)
      panel->SetSearchShortcutHint(text);
    return;
  }
  if (id == kCloseChatShortcutId) {
    CSessionMenuHelper::GetInstance()->SetCloseChatShortcutText(text);
    return;
  }
  if (id != kViewModeShortcutId) return;
  if (CMainFrameDataModel* model = GetMainFrameDataModel()) model->SetViewModeShortcutText(text);
}

void CAcceleratorAcion::OnShortcutCommand(WORD id) {
  bool claimed = false;
  InvokeEditionHook(1, 183, 2, id, &claimed);
  if (claimed) return;
  switch (id) {
    case kEnlargeFontShortcutId: StepChatFontScale(true); break;
    case kReduceFontShortcutId: StepChatFontScale(false); break;
    case 259:
    case 260:
    case 261:
    case 262:
    case 263:
      if (IPTUIPhoneManager* phone = GetPTUIPhoneManager()) phone->HandlePhoneShortcut(id);
      break;
    case kScreenshotShortcutId:
      if (CMainFrameController* controller = GetMainFrameController())
        if (CMainFrameWindow* window = controller->GetMainFrameWindow()) window->StartScreenshot();
      break;
    case kViewModeShortcutId:
      // The chat pages' popups stand where the old layout put their owners.
      if (CMainFrameController* controller = GetMainFrameController()) {
        CYLWndContainer::GetInstance()->HideChatPopups();
        controller->ToggleViewMode();
      }
      break;
    case kJumpBoxShortcutId: {
      CChatListController* list = GetChatListController();
      if (CChatListPanel* panel = list ? list->GetPanel() : nullptr) panel->FocusSearchBox();
      break;
    }
    case kSearchShortcutId: FocusMainFrameSearch(); break;
    case kAddNewLineShortcutId: AddNewLineInChat(); break;
    case kCloseChatShortcutId:
      if (CChatListPanel* panel = ChatListPanelOfShortcuts()) panel->CloseSelectedRow();
      break;
    case kPreviousChatShortcutId:
    case kNextChatShortcutId:
      if (CChatListPanel* panel = ChatListPanelOfShortcuts())
        panel->SelectAdjacentSession(id == kPreviousChatShortcutId);
      break;
    case kCopySelectionShortcutId:
      if (CMainFrameController* controller = GetMainFrameController())
        controller->CopyForegroundSelection();
      break;
    case kHistoryBackShortcutId:
    case kHistoryForwardShortcutId:
      if (CChatListController* list = GetChatListController())
        list->NavigateHistory(id == kHistoryBackShortcutId);
      break;
    // The share toolbar and the chat list act through windows that join with their own pages.
    default: break;
  }
}

// On the chat page the open chat's compose box takes the line break while it has the focus.
void CAcceleratorAcion::AddNewLineInChat() {
  CMainFrameDataModel* model = GetMainFrameDataModel();
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!GetMainFrameController() || !model || !chat ||
      model->GetPage() != IPTMainFrameDataModel::kChatPage)
    return;
  auto* page = dynamic_cast<CChatMsgController*>(chat->GetCurrentSessionHost());
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  if (!panel) return;
  if (panel->IsInputFocused()) panel->InsertComposeLineBreak();
  else panel->InsertEditorLineBreak();
}

void CAcceleratorAcion::StepChatFontScale(bool up) {
  static constexpr int kScales[] = {80, 100, 120, 150, 180, 200};
  constexpr int kCount = static_cast<int>(sizeof(kScales) / sizeof(kScales[0]));
  Vrel::CStringW text;
  if (!QueryStringPolicyValueFromMemory(kChatFontScaleSetting, text, nullptr, nullptr) ||
      text.IsEmpty())
    return;
  const int current = ChatFontScaleFromText(text);
  int next = 0;
  for (int i = 0; i < kCount; ++i)
    if (kScales[i] == current) {
      const int j = up ? i + 1 : i - 1;
      if (j >= 0 && j < kCount) next = kScales[j];
    }
  if (next == 0) return;
  Vrel::CStringW stored;
  stored.Format(u"%d", next);
  Vrel::UpdateUserSettingAsString(kChatFontScaleSetting, stored.GetString(), 1, nullptr);
  if (CChatDataManager* data = GetChatDataManager()) data->SetPolicy271Value(next);
  SendHub<kNotifyChatFontScaleChanged>(0, 0);
  // The new size, briefly over the main window, in the compact form; it replaces a shown one.
  Vrel::CStringW notice = stored;
  notice += u"%";
  CPTFocusNotificationMgr::GetInstance()->ShowNotification(
      notice, false, CYLWndContainer::GetInstance()->GetMainFrameHwnd(),
      CPTFocusNotificationWnd::kCompactMode);
}
