/*
 * Keeps a grid of sticker tiles in step with the sticker service and turns clicks, keys and
 * service events into sends, uploads, deletions and changes of pane. Reload is the centre: it
 * empties the grid, sorts the service's list, appends tiles through AddItem and leaves
 * SetPanelState to choose what shows. Changes reported while the picker is hidden only set a flag,
 * which RefreshIfDirty redeems once the panel shows. The state and the edit flag change together
 * in SetPanelState, and Reload does nothing in edit mode. The control pointers stay null until
 * DoInit has bound them, so the methods test them.
 */
#include "emoji/picker/CustomEmojiPanelUI.h"

#include <algorithm>

#include "chat/IPTUIChatManager.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ISessionService.h"
#include "chat/services/SaveFileHelpers.h"
#include "duilib/DialogBuilder.h"
#include "duilib/EditStyleLayoutUI.h"
#include "duilib/HighContrast.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "emoji/ResourceIds.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "host/IStickerMgr.h"
#include "host/IWebFile.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "skarn/DuiLibUtils.h"
#include "skarn/LoadResString.h"
#include "vadorar/FileName.h"
#include "vadorar/Guid.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "win32/WinUser.h"

namespace {

// The common library's folder of the user's application data.
constexpr int kStickerSpecialFolder = 5;
// Counted in UTF-16 units without the dot, which MakeStickerFilePath adds itself.
constexpr int kStickerExtensionLimit = 8;

// Only ASCII letters and digits pass, so an extension cannot bring a separator, a colon or a
// second dot into a file path. "gif" passes, ".gif" and "tar.gz" fail on the dot. A refusal costs
// the file its extension, not its name.
bool IsSoundStickerExtension(const std::u16string& extension) {
  if (extension.empty() || extension.size() > kStickerExtensionLimit) return false;
  return std::all_of(extension.begin(), extension.end(), [](char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  });
}

// Whether the store knows the sticker's file, and the file's ordering value.
struct StickerOrderKey {
  // Stays false for an empty file id or a missing file record; the value then means nothing and
  // IsStickerEarlier does not look at it.
  bool known = false;
  LONGLONG value = 0;
};

// The value is copied out while the file object is in scope, so the key can be sorted with after
// the object is gone.
StickerOrderKey StickerOrderKeyOf(const PrivateStickerInfo& sticker) {
  StickerOrderKey key;
  if (sticker.fileId.empty()) return key;
  ScopedFileObject file(sticker.fileId.c_str());
  if (!file) return key;
  key.known = true;
  key.value = file.Get()->GetOrderValue();
  return key;
}

// Known files first, by their ordering values (the high halves signed, the low halves
// unsigned); unknown ones keep their places among themselves.
bool IsStickerEarlier(const StickerOrderKey& a, const StickerOrderKey& b) {
  if (a.known != b.known) return a.known;
  // Two unknown stickers are "not earlier" in both directions, which makes them equal for the
  // sort; a stable sort then leaves them in the service's order.
  if (!a.known) return false;
  // The two steps together order like a signed 64-bit compare: 0xFFFFFFFF00000005 has the high
  // half -1 and comes before 0x0000000000000001, whose high half is 0. The low halves decide only
  // when the high ones are equal.
  const auto highA = static_cast<int32_t>(static_cast<uint64_t>(a.value) >> 32);
  const auto highB = static_cast<int32_t>(static_cast<uint64_t>(b.value) >> 32);
  if (highA != highB) return highA < highB;
  return static_cast<uint32_t>(a.value) < static_cast<uint32_t>(b.value);
}

void CustomPanelShow(DuiLib::CControlUI* control, bool shown) {
  if (control) control->SetVisible(shown);
}

}  // namespace

// The owner is null when the callback is not a CEmojiSelectWnd; the panel then still builds, but
// counts as not showing and has no popup to hide or button to update.
CCustomEmojiPanelUI::CCustomEmojiPanelUI(DuiLib::IDialogBuilderCallback* callback,
                                         DuiLib::CPaintManagerUI* manager)
    : m_pCallback(callback), m_pOwner(dynamic_cast<CEmojiSelectWnd*>(callback)) {
  CRowBuilderCallback builder(callback);
  DuiLib::CDialogBuilder dialog;
  // A missing layout is only logged. The named controls are then not found, BindControls leaves
  // null pointers, and the methods return early on them.
  if (!dialog.Create(DuiLib::STRINGorID(kLayoutCustomEmojiPanel), kXmlResourceType, &builder,
                     manager, this))
    ::OutputDebugStringW(u"CCustomEmojiPanelUI: the panel's layout is missing\n");
  // Registered with the bare pointer, so the destructor has to take this handler out again.
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  hub->AddHandler(kNotifySignInResult, this);
  hub->AddHandler(kNotifySignedOutState, this);
}

// Undoes what the constructor and DoInit attached: the timer, the two size handlers, the hub's
// registration and the service's callback each hold a pointer to this object and would call into
// freed memory if left in place.
CCustomEmojiPanelUI::~CCustomEmojiPanelUI() {
  m_retryTimer.Stop();
  if (m_pNormal) m_pNormal->OnSize -= DuiLib::MakeDelegate(this, &CCustomEmojiPanelUI::OnListSize);
  if (m_pAddPane)
    m_pAddPane->OnSize -= DuiLib::MakeDelegate(this, &CCustomEmojiPanelUI::OnListSize);
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  if (IStickerMgr* service = GetStickerMgr()) service->SetCallback(nullptr);
}

LPCTSTR CCustomEmojiPanelUI::GetClass() const { return u"CustomEmojiPanelUI"; }

// The name asked for lacks the "UI" that GetClass ends with, and its case is ignored. The pointer
// returned is that of the most derived class: with several bases, a caller must cast it back to
// CCustomEmojiPanelUI and not straight to one of the other bases.
LPVOID CCustomEmojiPanelUI::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CompareNoCase(pt::WideView(name), u"CustomEmojiPanel") == 0) return this;
  return DuiLib::CVerticalLayoutUI::GetInterface(name);
}

// The names must match those in the layout. A control that is missing, or for the first two of
// another type, gives null; SetPanelState does nothing at all unless the grid and the three other
// panes were found.
void CCustomEmojiPanelUI::BindControls() {
  m_pNormal = dynamic_cast<DuiLib::CEditStyleLayoutUI*>(FindSubControl(u"normal"));
  m_pAddPane = dynamic_cast<DuiLib::CContainerUI*>(FindSubControl(u"add_emoji"));
  const WCHAR* tips[] = {u"lb_add_tip1", u"lb_add_tip2", u"lb_add_tip3", u"lb_add_tip4"};
  for (int i = 0; i < 4; ++i) m_pAddTips[i] = FindSubControl(tips[i]);
  m_pAddMorePane = FindSubControl(u"add_more_emoji");
  m_pAddMoreTip = FindSubControl(u"tips_add_more_emoji");
  m_pSyncingPane = FindSubControl(u"syncing");
  m_pSyncingTip = FindSubControl(u"tips_syncing");
}

// The order matters: the controls are bound before their texts are set, and the service gets its
// callback last, so that an event finds the controls bound and the first list loaded.
void CCustomEmojiPanelUI::DoInit() {
  BindControls();
  if (m_pAddTips[0]) m_pAddTips[0]->SetText(Skarn::LoadResStringEx(kStringCustomEmojiAddTip1));
  if (m_pAddTips[1]) {
    // The command's name is an argument of one pass, whatever it holds.
    Vrel::CStringW text;
    text.Format(Skarn::LoadResStringEx(kStringCustomEmojiAddTip2),
                Skarn::LoadResStringEx(kStringCustomEmojiAddCommand));
    m_pAddTips[1]->SetText(text.GetString());
  }
  if (m_pAddTips[2]) m_pAddTips[2]->SetText(Skarn::LoadResStringEx(kStringCustomEmojiAddTip3));
  if (m_pAddTips[3]) m_pAddTips[3]->SetText(Skarn::LoadResStringEx(kStringCustomEmojiAddTip4));
  if (m_pAddMoreTip) m_pAddMoreTip->SetText(Skarn::LoadResStringEx(kStringCustomEmojiAddMore));
  if (m_pSyncingTip) m_pSyncingTip->SetText(Skarn::LoadResStringEx(kStringCustomEmojiSyncing));
  // One handler serves the grid and the add pane and tells them apart by the sender. Each += here
  // has its -= in the destructor.
  if (m_pNormal) m_pNormal->OnSize += DuiLib::MakeDelegate(this, &CCustomEmojiPanelUI::OnListSize);
  if (m_pAddPane)
    m_pAddPane->OnSize += DuiLib::MakeDelegate(this, &CCustomEmojiPanelUI::OnListSize);
  Reload();
  if (IStickerMgr* service = GetStickerMgr()) service->SetCallback(this);
}

void CCustomEmojiPanelUI::PaintBkColor(HDC hDC) {
  // In high contrast the system theme's colour replaces the control's own background, so the base
  // class must not paint after it.
  if (DuiLib::HighContrastSupportAndModeON()) {
    DuiLib::CRenderEngine::DrawColor(hDC, m_rcItem,
                                     DuiLib::CHighContrast::GetThemeColor(DuiLib::kHcBackground));
    return;
  }
  DuiLib::CVerticalLayoutUI::PaintBkColor(hDC);
}

// Visibility is compared before and after the base call, because the effective state need not
// follow the argument alone. A call that changes nothing triggers no refresh, and one that hides
// the panel is stopped by RefreshIfDirty's own test.
void CCustomEmojiPanelUI::SetVisible(bool visible) {
  const bool was = IsVisible();
  DuiLib::CVerticalLayoutUI::SetVisible(visible);
  if (was != IsVisible()) RefreshIfDirty();
}

// The same check for the visibility a parent passes down, which does not go through SetVisible.
void CCustomEmojiPanelUI::SetInternVisible(bool visible) {
  const bool was = IsVisible();
  DuiLib::CVerticalLayoutUI::SetInternVisible(visible);
  if (was != IsVisible()) RefreshIfDirty();
}

// ---- the grid ----

int CCustomEmojiPanelUI::UsableGridWidth() const {
  if (!m_pNormal) return 0;
  const RECT rc = m_pNormal->GetPos();
  return std::max(0, static_cast<int>(rc.right - rc.left));
}

// Takes the three gaps between four tiles off the width and divides the rest. With 300 pixels and
// a gap of 4 at 150 %, that is (300 - 3 * 6) / 4 = 70, and the 2 pixels left over stay unused. A
// width smaller than the gaps gives 0, which ApplyTileSize ignores.
int CCustomEmojiPanelUI::TileSizeFor(int usableWidth) const {
  const int space = m_pNormal ? m_pNormal->GetSpace() : 0;
  const int spacePx = m_pManager ? m_pManager->GetDPIObj()->ToPixel(space) : space;
  return std::max(0, (usableWidth - (kColumns - 1) * spacePx) / kColumns);
}

void CCustomEmojiPanelUI::ApplyTileSize(CCustomEmojiItemUI* item) const {
  // Until the grid has had a width the tile keeps the size it came with; OnListSize sizes it
  // later.
  if (!item || m_nLastWidth <= 0) return;
  const int size = TileSizeFor(m_nLastWidth);
  if (size <= 0) return;
  item->SetFixedWidth(size, true);
  item->SetFixedHeight(size, true);
}

bool CCustomEmojiPanelUI::OnListSize(void* param) {
  auto* sender = static_cast<DuiLib::CControlUI*>(param);
  if (sender && sender == m_pAddPane) {
    AdjustAddPane();
    return true;
  }
  const int width = UsableGridWidth();
  // Tiles depend on the width alone, so a change of height needs nothing. Resizing tiles asks for
  // a new layout, which can raise this event again; the equal width ends that round.
  if (width == m_nLastWidth || width <= 0) return true;
  m_nLastWidth = width;
  for (int i = 0; i < GetItemCount(); ++i) ApplyTileSize(GetItem(i));
  NeedParentUpdate();
  return true;
}

void CCustomEmojiPanelUI::AdjustAddPane() {
  if (m_pAddPane) Skarn::CDuiLibUtils::AdjustContainerUIChildItemsHeight(m_pAddPane);
}

int CCustomEmojiPanelUI::GetItemCount() const { return m_pNormal ? m_pNormal->GetCount() : 0; }

// Null also for a child of the grid that is not a tile, so callers test each result.
CCustomEmojiItemUI* CCustomEmojiPanelUI::GetItem(int index) const {
  return m_pNormal ? dynamic_cast<CCustomEmojiItemUI*>(m_pNormal->GetItemAt(index)) : nullptr;
}

// On true the grid holds the tile; on false the caller still owns it and must delete it, as Reload
// and AddStickerTile do.
bool CCustomEmojiPanelUI::AddItem(CCustomEmojiItemUI* item) {
  if (!item || !m_pNormal || !m_pNormal->Add(item)) return false;
  // Needed when the grid was laid out before it had tiles: its width is taken over here, since no
  // size event need follow.
  if (m_nLastWidth <= 0) {
    const int width = UsableGridWidth();
    if (width > 0) m_nLastWidth = width;
  }
  ApplyTileSize(item);
  // Set once per change: setting the grid's state again would clear every tile's selection
  // at each tile a reload appends.
  const int state = m_bEditMode ? kStateEdit : kStateNormal;
  // Has to come after the tile was added: with an empty grid SetPanelState would turn the request
  // into the empty state.
  if (m_nState != state) SetPanelState(state);
  item->SetPanel(this);
  NeedParentUpdate();
  return true;
}

// The keyboard index goes back to 0 because the tile it stood for is gone. The panel's state is
// left alone; the caller sets it, or the next AddItem does.
void CCustomEmojiPanelUI::RemoveAllItems() {
  if (m_pNormal) m_pNormal->RemoveAll();
  m_nKeyIndex = 0;
}

// Matches by file id, ignoring case, and returns the first hit. Two empty ids compare equal, so
// this suits only stickers that have an id; OnUploadStickerResult compares paths for the others.
CCustomEmojiItemUI* CCustomEmojiPanelUI::FindItem(const PrivateStickerInfo& sticker) const {
  for (int i = 0; i < GetItemCount(); ++i) {
    CCustomEmojiItemUI* item = GetItem(i);
    if (item && DuiLib::CompareNoCase(item->GetSticker().fileId, sticker.fileId) == 0) return item;
  }
  return nullptr;
}

int CCustomEmojiPanelUI::GetSelectedCount() const {
  int count = 0;
  for (int i = 0; i < GetItemCount(); ++i)
    if (CCustomEmojiItemUI* item = GetItem(i); item && item->IsSelected()) ++count;
  return count;
}

void CCustomEmojiPanelUI::UpdatePickerDeleteButton(int count) {
  if (m_pOwner) m_pOwner->UpdateDeleteButton(count);
}

void CCustomEmojiPanelUI::ClearSelection() {
  for (int i = 0; i < GetItemCount(); ++i)
    if (CCustomEmojiItemUI* item = GetItem(i)) item->SetSelected(false);
  UpdatePickerDeleteButton(0);
}

// Shows the panes that belong to a state and keeps the edit flag in line with it. Without all the
// panes it returns before touching the state.
void CCustomEmojiPanelUI::SetPanelState(int state) {
  if (!m_pNormal || !m_pAddPane || !m_pAddMorePane || !m_pSyncingPane) return;
  // Any other state needs tiles: asking for the edit state with an empty grid shows the add pane
  // instead. Callers must therefore fill the grid before they ask.
  if (state != kStateEmpty && GetItemCount() == 0) state = kStateEmpty;
  switch (state) {
    case kStateEmpty:
      CustomPanelShow(m_pSyncingPane, false);
      CustomPanelShow(m_pNormal, false);
      CustomPanelShow(m_pAddPane, true);
      CustomPanelShow(m_pAddMorePane, false);
      // Leaving edit mode here is what lets Reload work again, for instance after the last tile
      // was deleted.
      m_bEditMode = false;
      break;
    case kStateEdit:
      CustomPanelShow(m_pSyncingPane, false);
      CustomPanelShow(m_pNormal, true);
      CustomPanelShow(m_pAddPane, false);
      CustomPanelShow(m_pAddMorePane, true);
      m_bEditMode = true;
      break;
    // The tiles are already in the hidden grid; OnStickerDownloaded shows it when the first one
    // becomes ready.
    case kStateSyncing:
      CustomPanelShow(m_pSyncingPane, true);
      CustomPanelShow(m_pNormal, false);
      CustomPanelShow(m_pAddPane, false);
      CustomPanelShow(m_pAddMorePane, false);
      m_bEditMode = false;
      break;
    default:
      // Marks made in edit mode must not survive into a state where a click sends, and the
      // picker's delete count goes back to 0 with them.
      ClearSelection();
      CustomPanelShow(m_pSyncingPane, false);
      CustomPanelShow(m_pNormal, true);
      CustomPanelShow(m_pAddPane, false);
      CustomPanelShow(m_pAddMorePane, false);
      m_bEditMode = false;
      break;
  }
  m_nState = state;
}

// In edit mode a click toggles the mark and reports the new total; otherwise it sends, and the
// popup closes whatever SendSticker returns.
void CCustomEmojiPanelUI::OnItemClicked(CCustomEmojiItemUI* item) {
  if (!item) return;
  if (m_bEditMode) {
    item->SetSelected(!item->IsSelected());
    UpdatePickerDeleteButton(GetSelectedCount());
    return;
  }
  SendSticker(item->GetSticker());
  if (m_pOwner) m_pOwner->HidePopup();
}

// ---- keys ----

void CCustomEmojiPanelUI::FocusTileAt(int index) {
  if (CCustomEmojiItemUI* item = GetItem(index)) item->SetFocus();
}

// Moves the index over tiles numbered row by row, so index 5 is the second tile of the second row,
// then focuses that tile and scrolls the grid if the row is out of sight.
void CCustomEmojiPanelUI::OnKeyDown(UINT key) {
  if (!m_pNormal) return;
  SIZE scroll = m_pNormal->GetScrollPos();
  const RECT grid = m_pNormal->GetPos();
  const int count = GetItemCount();
  auto tileRect = [this](int index) {
    CCustomEmojiItemUI* item = GetItem(index);
    return item ? item->GetPos() : RECT{0, 0, 0, 0};
  };
  bool reached = false;
  switch (key) {
    case VK_RETURN:
    case VK_SPACE: {
      CCustomEmojiItemUI* item = GetItem(m_nKeyIndex);
      // The index alone is not enough: if the focus has moved off that tile, the key does nothing.
      if (item && item->IsFocused()) OnItemClicked(item);
      return;
    }
    case VK_DOWN:
      // Moves only if a tile lies straight below. With six tiles, index 1 goes to 5, but index 2
      // stays, since 6 is past the end.
      if (m_nKeyIndex + kColumns < count) {
        m_nKeyIndex += kColumns;
        FocusTileAt(m_nKeyIndex);
        const RECT rc = tileRect(m_nKeyIndex);
        // With the grid's bottom at 400 and a tile from 350 to 410, the distance of 50 is under
        // the margin of 60 and the grid scrolls on by 10, the part that was hidden.
        if (grid.bottom - rc.top < kScrollMargin) scroll.cy += rc.bottom - grid.bottom;
        reached = true;
      }
      break;
    case VK_RIGHT:
      if (m_nKeyIndex < count - 1) {
        ++m_nKeyIndex;
        FocusTileAt(m_nKeyIndex);
        const RECT rc = tileRect(m_nKeyIndex);
        // A step to the right can only leave the view when it wraps to a new row, as from 3 to 4.
        if (m_nKeyIndex % kColumns == 0 && grid.bottom - rc.top < kScrollMargin)
          scroll.cy += rc.bottom - grid.bottom;
        reached = true;
      }
      break;
    case VK_UP:
      // The panel's first Up goes to tile 0 wherever the index was. Later ones go up a row, and in
      // the top row the index stays put while its tile is focused again.
      if (m_bFirstKey) {
        m_bFirstKey = false;
        m_nKeyIndex = 0;
      } else if (m_nKeyIndex - kColumns >= 0) {
        m_nKeyIndex -= kColumns;
      }
      if (count > 0) {
        FocusTileAt(m_nKeyIndex);
        const RECT rc = tileRect(m_nKeyIndex);
        if (rc.top < grid.top) scroll.cy -= grid.top - rc.top;
        reached = true;
      }
      break;
    case VK_LEFT:
      if (m_nKeyIndex - 1 >= 0) --m_nKeyIndex;
      if (count > 0) {
        FocusTileAt(m_nKeyIndex);
        const RECT rc = tileRect(m_nKeyIndex);
        // Stepping left changes the row only when it lands in the last column, as from 4 to 3;
        // then the row above may have to scroll down into view.
        if (m_nKeyIndex % kColumns == kColumns - 1 && rc.top < grid.top)
          scroll.cy -= grid.top - rc.top;
        reached = true;
      }
      break;
    default: return;
  }
  if (reached) m_pNormal->SetScrollPos(scroll);
}

// ---- visibility ----

bool CCustomEmojiPanelUI::IsOwnerShowing() const {
  // The picker and the panel must both be visible. Without a CEmojiSelectWnd owner this is false,
  // and changes are only noted.
  return m_pOwner && m_pOwner->IsVisible() && IsVisible();
}

// The flag is cleared after the call; as the panel is known to show at this point,
// OnStickersChanged goes on to Reload and does not set it again.
void CCustomEmojiPanelUI::RefreshIfDirty() {
  if (!IsOwnerShowing() || !m_bRefreshPending) return;
  OnStickersChanged();
  m_bRefreshPending = false;
}

// ---- the sticker service ----

Vrel::CStringW CCustomEmojiPanelUI::GetStickerFolder() {
  ISessionService* service = GetSessionService();
  return service ? StickerFolderFor(service->GetMyJid()) : Vrel::CStringW();
}

// Taken by value because the cleaning edits the string in place. Empty is returned when there is
// no usable name or no base folder, and callers must not build a path on it.
Vrel::CStringW CCustomEmojiPanelUI::StickerFolderFor(Vrel::CStringW jid) {
  if (jid.IsEmpty()) return Vrel::CStringW();
  // The id comes from the server: made a plain name, it cannot climb out of the folder.
  MakeValidFileName(jid, false);
  // Cleaning may leave nothing, and "." and ".." hold no forbidden character yet would name the
  // base folder or its parent.
  if (jid.IsEmpty() || jid == u"." || jid == u"..") return Vrel::CStringW();
  Vrel::CStringW folder = Vrel::CFileName::GetSpecialDirectory(kStickerSpecialFolder, true);
  if (folder.IsEmpty()) return Vrel::CStringW();
  // CreateDirectoryW makes one level at a time, hence one call for the user's folder and one for
  // "Stickers" in it. It also fails when the folder exists, so its result is not read.
  folder += u"\\";
  folder += jid;
  ::CreateDirectoryW(folder.GetString(), nullptr);
  folder += u"\\Stickers";
  ::CreateDirectoryW(folder.GetString(), nullptr);
  return folder;
}

// Only composes the path and creates no file. The GUID keeps two downloads from meeting on one
// name; "png" gives a name of the form GUID.png, an unsound extension the bare GUID.
Vrel::CStringW CCustomEmojiPanelUI::MakeStickerFilePath(const std::u16string& extension) {
  Vrel::CStringW path = GetStickerFolder();
  if (path.IsEmpty()) return path;
  path += u"\\";
  path += Vrel::VrelGUID::GetStr();
  if (IsSoundStickerExtension(extension)) {
    path += u".";
    path += extension.c_str();
  }
  return path;
}

void CCustomEmojiPanelUI::Reload() {
  // Rebuilding in edit mode would throw away the tiles the user has marked.
  if (!m_pNormal || m_bEditMode) return;
  RemoveAllItems();
  IStickerMgr* service = GetStickerMgr();
  std::vector<PrivateStickerInfo> stickers;
  if (service) service->GetStickers(stickers);
  if (stickers.empty()) {
    SetPanelState(kStateEmpty);
    return;
  }
  // Each sticker's ordering value is asked for once, not at every comparison.
  std::vector<std::pair<StickerOrderKey, size_t>> order;
  order.reserve(stickers.size());
  // Keys are paired with list positions, so the sort moves small pairs and not whole records.
  // Values 7, unknown and 3 end up as positions 2, 0, 1.
  for (size_t i = 0; i < stickers.size(); ++i)
    order.emplace_back(StickerOrderKeyOf(stickers[i]), i);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return IsStickerEarlier(a.first, b.first); });
  bool anyReady = false;
  for (const auto& entry : order) {
    auto* item = new CCustomEmojiItemUI(m_pCallback, m_pManager);
    if (!AddItem(item)) {
      delete item;
      continue;
    }
    bool ready = false;
    // Comes after AddItem, which has given the tile its panel and size by then.
    item->SetStickerData(stickers[entry.second], &ready);
    anyReady = anyReady || ready;
  }
  // One settled tile is enough to show the grid. If no tile could be added at all, SetPanelState
  // turns this into the empty state.
  if (!anyReady) SetPanelState(kStateSyncing);
}

// Appends at the end without sorting; the next Reload puts the sticker in its ordered place.
void CCustomEmojiPanelUI::AddStickerTile(const PrivateStickerInfo& sticker) {
  auto* item = new CCustomEmojiItemUI(m_pCallback, m_pManager);
  if (!AddItem(item)) {
    delete item;
    return;
  }
  item->SetStickerData(sticker, nullptr);
}

void CCustomEmojiPanelUI::ArmRetry() {
  // Many tiles may ask during one reload; they share the timer, and a later request does not push
  // the deadline back.
  if (!m_retryTimer.IsRunning()) m_retryTimer.Start(kRetryMs, this, false);
}

void CCustomEmojiPanelUI::OnTimer(Vrel::CTimerID* timer) {
  if (timer != &m_retryTimer) return;
  // Stopped before the refresh, so that ArmRetry finds it idle if a tile asks for another wait.
  m_retryTimer.Stop();
  OnStickersChanged();
}

// Finds the sticker by the request id that AddPendingDownload stored, then binds the tile's record
// again so that it looks for its picture on disk. Unknown ids, such as those cleared at sign-out,
// are ignored.
void CCustomEmojiPanelUI::OnStickerDownloaded(const WCHAR* requestId, int result) {
  if (result != 0 || !requestId) return;
  auto it = m_pendingDownloads.find(requestId);
  if (it == m_pendingDownloads.end()) return;
  // A copy, since erasing the entry would leave a reference dangling.
  const PrivateStickerInfo sticker = it->second;
  m_pendingDownloads.erase(it);
  // Looked up afresh because a Reload since the request may have replaced the tile or dropped it.
  CCustomEmojiItemUI* item = FindItem(sticker);
  if (!item) return;
  bool ready = false;
  item->SetStickerData(item->GetSticker(), &ready);
  // The first ready tile ends the syncing state; later downloads leave the state as it is.
  if (ready && m_nState == kStateSyncing) SetPanelState(kStateNormal);
  NeedParentUpdate();
}

// However many changes arrive while the picker is hidden, they cost one Reload when it shows.
void CCustomEmojiPanelUI::OnStickersChanged() {
  if (!IsOwnerShowing()) {
    m_bRefreshPending = true;
    return;
  }
  Reload();
}

void CCustomEmojiPanelUI::OnStickerAdded(const PrivateStickerInfo& sticker) {
  AddStickerTile(sticker);
}

void CCustomEmojiPanelUI::OnUploadStickerResult(int result, const PrivateStickerInfo& sticker) {
  if (result != 0) return;
  // A kind-1 sticker has no file id: it is the same tile when it is the same file.
  CCustomEmojiItemUI* existing = nullptr;
  // Stops at the first match. A sticker without an id is compared only with tiles that have none
  // either, so a path never decides between a local and a stored sticker.
  for (int i = 0; i < GetItemCount() && !existing; ++i) {
    CCustomEmojiItemUI* item = GetItem(i);
    if (!item) continue;
    const PrivateStickerInfo& own = item->GetSticker();
    const bool same = sticker.fileId.empty()
                          ? own.fileId.empty() && DuiLib::CompareNoCase(own.path, sticker.path) == 0
                          : DuiLib::CompareNoCase(own.fileId, sticker.fileId) == 0;
    if (same) existing = item;
  }
  if (!existing) {
    AddStickerTile(sticker);
    return;
  }
  // The same picture was uploaded before: the user hears so at the emoji button instead of
  // finding a second tile.
  if (GetPTUIChatManager())
    CYLWndContainer::GetInstance()->ShowEmojiNotificationWnd(
        Vrel::CStringW(), Skarn::LoadResStringEx(kStringCustomEmojiDuplicate));
}

// False for an empty list, a single file over the limit, a missing service or an upload the
// service did not answer with 1. A file left out of the loop does not change the result.
bool CCustomEmojiPanelUI::UploadStickers(const std::vector<Vrel::CStringW>& paths) {
  if (paths.empty()) return false;
  auto sizeOf = [](const Vrel::CStringW& path, LONGLONG& size) {
    // Sharing for reading only makes the open fail while another program has the file open for
    // writing.
    HANDLE file = ::CreateFileW(path.GetString(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER value{};
    const bool ok = ::GetFileSizeEx(file, &value) != FALSE;
    ::CloseHandle(file);
    size = value.QuadPart;
    return ok;
  };
  if (paths.size() == 1) {
    LONGLONG size = 0;
    // The limit itself is allowed: 8 * 1024 * 1024 = 8388608 bytes pass, one byte more does not.
    // Only a single file earns a message.
    if (sizeOf(paths[0], size) && size > kMaxUploadBytes) {
      CYLWndContainer::GetInstance()->ShowErrorMessageWnd(
          0, Skarn::LoadResStringEx(kStringCustomEmojiTooLargeTitle),
          Skarn::LoadResStringEx(kStringCustomEmojiTooLarge));
      return false;
    }
  }
  IStickerMgr* service = GetStickerMgr();
  if (!service) return false;
  bool all = true;
  for (const Vrel::CStringW& path : paths) {
    LONGLONG size = 0;
    // Several files at once: a large one is left out without a word.
    if (!sizeOf(path, size) || size > kMaxUploadBytes) continue;
    std::u16string answer;
    // A refused file does not stop the others from being uploaded.
    if (service->UploadSticker(path.GetString(), answer) != 1) all = false;
  }
  return all;
}

void CCustomEmojiPanelUI::DeleteSelected() {
  IStickerMgr* service = GetStickerMgr();
  if (!m_pNormal || !service) return;
  // Collected first, because removing a tile shifts the indexes of those after it.
  std::vector<CCustomEmojiItemUI*> chosen;
  for (int i = 0; i < GetItemCount(); ++i)
    if (CCustomEmojiItemUI* item = GetItem(i); item && item->IsSelected()) chosen.push_back(item);
  for (CCustomEmojiItemUI* item : chosen) {
    // The record lives in the tile, so the service must be told before the tile leaves the grid.
    service->DeleteSticker(item->GetSticker());
    m_pNormal->Remove(item);
    NeedParentUpdate();
    if (GetItemCount() == 0) SetPanelState(kStateEmpty);
  }
  m_nKeyIndex = 0;
  UpdatePickerDeleteButton(0);
}

// Sends to the session and thread the picker was opened for. A kind-1 sticker goes out as an image
// file, others by their record through the session service. The result tells whether the sticker
// was handed over.
bool CCustomEmojiPanelUI::SendSticker(const PrivateStickerInfo& sticker) {
  ISessionService* sessions = GetSessionService();
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!sessions || !chat) return false;
  Vrel::CStringW sessionId, threadId;
  if (m_pOwner) {
    if (!m_pOwner->IsCustomEmojiAvailable()) return false;
    sessionId = m_pOwner->GetSinkSessionId();
    threadId = m_pOwner->GetSinkThreadId();
  }
  ISessionHost* host = chat->GetSessionHost(sessionId.GetString());
  if (!host) return false;
  bool sent = false;
  if (sticker.kind == 1) {
    // The service may name any path: only a picture the policy lets through leaves.
    if (!CCustomEmojiItemUI::IsShowableLocalPicture(sticker.path)) return false;
    host->SendImageFile(sticker.path.c_str(), threadId.GetString());
    sent = true;
  } else {
    sent = sessions->SendPrivateSticker(sticker, sessionId.GetString(), threadId.GetString()) != 0;
  }
  // Outside a thread the chat scrolls to the new message; inside one, the thread's reply view is
  // opened instead.
  if (threadId.IsEmpty()) {
    host->ScrollToLatest();
    host->RefreshPanelSoon();
  } else {
    host->OpenThreadReply(threadId.GetString());
  }
  return sent;
}

// The event carries only ids, so the full record is fetched and passed on through the hub. The
// record is a local variable: a handler that wants to keep anything of it must copy it.
void CCustomEmojiPanelUI::OnStickerMessageSent(int result, const WCHAR* sessionId,
                                               const WCHAR* messageId) {
  ISessionService* sessions = GetSessionService();
  if (result != 0 || !sessions || !GetPTUIChatManager() || !sessionId || !messageId) return;
  ChatMessageInfo record;
  if (!sessions->GetMessageRecord(sessionId, messageId, record)) return;
  record.sessionId = sessionId;
  SendHub<kNotifyListMessageResult>(&record, 0);
}

void CCustomEmojiPanelUI::OnStickerMessageAdded(const WCHAR* sessionId, const WCHAR* messageId) {
  ISessionService* sessions = GetSessionService();
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!sessions || !chat || !sessionId || !messageId) return;
  ChatMessageInfo record;
  if (!sessions->GetMessageRecord(sessionId, messageId, record)) return;
  record.sessionId = sessionId;
  // Nothing is added when the session has no host. The message goes in before the scroll, so that
  // the latest one is this one.
  if (ISessionHost* host = chat->GetSessionHost(sessionId)) {
    host->AddMessage(record);
    host->ScrollToLatest();
  }
}

void CCustomEmojiPanelUI::OnNotify(UINT id, WPARAM, LPARAM) {
  if (id == kNotifySignInResult) {
    // DoInit could register only with a service that existed at that time, so signing in registers
    // the panel again.
    if (IStickerMgr* service = GetStickerMgr()) service->SetCallback(this);
  } else if (id == kNotifySignedOutState) {
    RemoveAllItems();
    // A download answered after sign-out then finds no entry and is dropped. The empty state below
    // also leaves edit mode, which would otherwise block the next Reload.
    m_pendingDownloads.clear();
    SetPanelState(kStateEmpty);
  }
}
