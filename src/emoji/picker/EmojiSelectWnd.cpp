/*
 * Runs the popup in which the user picks an emoji, a GIF or a sticker, for a reaction or for a
 * compose box. Show stores the sink and the mode, PreparePopup works out which tabs these allow,
 * and a tab's selection comes back through OnNotify to switch the panels. HidePopup undoes a
 * showing and tells the sink last. The picker also closes on a timer, on losing the activation or
 * on input in the owner window; IsBusy holds the first two back. The control pointers are bound
 * per window and cleared at WM_DESTROY, hence the null checks.
 */
#include "emoji/picker/EmojiSelectWnd.h"

#include "chat/ChatMenuLook.h"
#include "chat/ChatUIManager.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "duilib/HighContrast.h"
#include "duilib/UIlib.h"
#include "emoji/EmojiButtonHelper.h"
#include "emoji/EmojiHelper.h"
#include "emoji/ResourceIds.h"
#include "emoji/picker/CustomEmojiPanelUI.h"
#include "emoji/picker/EmojiGifImageUI.h"
#include "emoji/picker/GiphyItemUI.h"
#include "emoji/picker/GiphyListUI.h"
#include "emoji/picker/GiphyPanelUI.h"
#include "emoji/picker/UnicodeEmojiPanelUI.h"
#include "module/EditionHook.h"
#include "module/ModuleAccessors.h"
#include "host/IStickerMgr.h"
#include "skarn/DrawMenu.h"
#include "skarn/Skarn.h"
#include "skarn/WindowHelpers.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "win32/WinCommDlg.h"

namespace {

// Reactions open the picker centred over their chip, the compose box at the button's right.
constexpr float kReactionAlignment = 0.55f;
constexpr float kFullAlignment = 1.0f;
constexpr int kReactionGap = 0;
constexpr int kFullGap = -5;

// Null both when the layout lacks the name and when the control has another class, so one check
// covers both.
template <class T>
T* FindPickerControl(DuiLib::CPaintManagerUI& pm, const WCHAR* name) {
  return dynamic_cast<T*>(pm.FindControl(name));
}

// A missing chat manager or catalogue counts as not loaded, which keeps the skin-tone bar hidden.
bool PickerCatalogueLoaded() {
  CChatUIManager* chat = GetChatUIManager();
  CEmojiHelper* catalogue = chat ? chat->GetEmojiHelper() : nullptr;
  return catalogue && catalogue->IsEmojiLoaded();
}

bool IsPickerControlVisible(DuiLib::CControlUI* control) { return control && control->IsVisible(); }

CGiphyPanelUI* PickerGiphyPanel(DuiLib::CControlUI* control) {
  return dynamic_cast<CGiphyPanelUI*>(control);
}

}  // namespace

CEmojiSelectWnd::CEmojiSelectWnd(DuiLib::CPaintManagerUI* ownerManager)
    : CPopupWindow(true, kLayoutEmojiSelectWnd), m_pOwnerManager(ownerManager) {
  // Taken over at once, so that sizes converted through m_pm before the first showing already use
  // the owner's scale.
  if (m_pOwnerManager) m_pm.SetDPI(m_pOwnerManager->GetDPI());
  AddOwnerFilters();
}

CEmojiSelectWnd::~CEmojiSelectWnd() {
  RemoveOwnerFilters();
  if (m_pOptionMenu) {
    // The menu is reference counted and may outlive the picker, so it must lose its sink before
    // this object goes.
    m_pOptionMenu->SetSink(nullptr);
    m_pOptionMenu->ReleaseMenu();
    m_pOptionMenu->Release();
    m_pOptionMenu = nullptr;
  }
}

LPCTSTR CEmojiSelectWnd::GetWindowClassName() const { return u"TKEmojiSelectWndClass"; }

// The owner's manager is handed this object itself, so each registration must be undone by
// RemoveOwnerFilters before m_pOwnerManager changes or the picker dies.
void CEmojiSelectWnd::AddOwnerFilters() {
  if (!m_pOwnerManager) return;
  m_pOwnerManager->AddPreMessageFilter(this);
  m_pOwnerManager->AddMessageFilter(this);
}

void CEmojiSelectWnd::RemoveOwnerFilters() {
  if (!m_pOwnerManager) return;
  m_pOwnerManager->RemovePreMessageFilter(this);
  m_pOwnerManager->RemoveMessageFilter(this);
}

void CEmojiSelectWnd::SetOwnerPaintManager(DuiLib::CPaintManagerUI* manager) {
  // The same chat window may have moved to a screen of another DPI since the last showing:
  // the picker stands there at the caller's DPI either way.
  if (manager && manager->GetDPI() != m_pm.GetDPI()) {
    SetDpi(manager->GetDPI());
    m_pm.SetDPI(manager->GetDPI());
    m_pm.NeedUpdate();
  }
  // Stopping here keeps the filters from being registered twice. After WM_DESTROY the field is
  // null, so even the same manager gets past this test and is hooked up again for the next window.
  if (manager == m_pOwnerManager) return;
  RemoveOwnerFilters();
  m_pOwnerManager = manager;
  AddOwnerFilters();
}

HWND CEmojiSelectWnd::CreatePopup(HWND hParent, LPCWSTR pstrName, UINT uScaleFactor) {
  // WS_EX_LAYERED has to be in the style here, because SetLayeredWindowAttributes fails on a
  // window without it.
  HWND hwnd = CreateDuiWindow(hParent, pstrName, kPopupStyle, kPopupExStyle | WS_EX_LAYERED,
                              static_cast<int>(uScaleFactor), hParent, FALSE);
  // Outside its bubble the window is never painted: that black is keyed out.
  if (hwnd) ::SetLayeredWindowAttributes(hwnd, RGB(0, 0, 0), 255, LWA_COLORKEY | LWA_ALPHA);
  return hwnd;
}

// ---- showing and hiding ----

void CEmojiSelectWnd::Show(const RECT& rcAnchor, int staysOpen, int mode,
                           IEmojiSelectWndSink* sink) {
  // Another sink's showing is ended properly first, so that sink still hears
  // OnEmojiSelectWndClosed. The same sink showing again gets no such call; its picker is simply
  // prepared anew.
  if (m_pSink && m_pSink != sink) HidePopup();
  // Set before PreparePopup, which asks the sink's chat what the tabs may offer.
  m_pSink = sink;
  PreparePopup(rcAnchor, mode);
  m_bStaysOpen = staysOpen;
  if (m_hWnd && ::IsWindow(m_hWnd)) ::ShowWindow(m_hWnd, m_bActivate ? SW_SHOW : SW_SHOWNA);
  RefreshLayout();
  // A picker shown again on its GIF tab looks for its tiles' files (or its first list) once
  // it shows: the panel does nothing while hidden.
  if (m_pGiphyTab && m_pGiphyTab->IsSelected() && IsGiphyAvailable())
    if (CGiphyPanelUI* giphy = PickerGiphyPanel(m_pGiphyPanel)) giphy->Refresh();
}

// In reaction mode IsExtraTabAllowed is false, so the GIF and custom tabs are hidden, the Unicode
// tab is selected, and then its own button is hidden too: only the Unicode panel is left, with the
// collapse button. In full mode the Unicode tab shows and the other two depend on the chat.
void CEmojiSelectWnd::PreparePopup(const RECT& rcAnchor, int mode) {
  m_nMode = mode;
  const bool reaction = mode == kModeReaction;
  ShowPopup(rcAnchor, kAboveAnchor, reaction ? kReactionAlignment : kFullAlignment,
            reaction ? kReactionGap : kFullGap, true);
  if (m_hWnd && ::IsWindow(m_hWnd) && m_pCustomTab && m_pGiphyTab && m_pUnicodeTab) {
    if (m_pTabBar) m_pTabBar->SetVisible(true);
    if (IsGiphyAvailable()) {
      m_pGiphyTab->SetVisible(true);
    } else {
      m_pGiphyTab->SetVisible(false);
      // A hidden tab must not stay selected. Selecting the Unicode tab raises a selection change,
      // and OnTabSelected then swaps the panels.
      if (m_pGiphyTab->IsSelected()) m_pUnicodeTab->Selected(true);
    }
    if (IsCustomEmojiAvailable()) {
      m_pCustomTab->SetVisible(true);
      if (CCustomEmojiPanelUI* custom = GetCustomPanel()) custom->RefreshIfDirty();
      // The service brings the list up to date; a change comes back as a list event.
      if (IStickerMgr* stickers = GetStickerMgr()) stickers->SyncStickers();
    } else {
      m_pCustomTab->SetVisible(false);
      if (!m_pUnicodeTab->IsSelected()) m_pUnicodeTab->Selected(true);
    }
    m_pUnicodeTab->SetVisible(!reaction);
  }
  // Runs after the chat's own rules because the edition overrides them: a tab made visible above
  // is hidden again here.
  if (EditionHidesExtraTabs()) {
    if (m_pGiphyTab) m_pGiphyTab->SetVisible(false);
    if (m_pCustomTab) m_pCustomTab->SetVisible(false);
  }
  if (m_pCollapseButton) m_pCollapseButton->SetVisible(reaction);
  if (m_pUnicodePanel) {
    m_pUnicodePanel->UpdateDownloadPane();
    if (DuiLib::CControlUI* grid = m_pUnicodePanel->FindSubControl(u"unicode_emoji_panel_list"))
      if (grid->IsVisible()) grid->SetFocus();
  }
  // In delete mode the delete bar stands in place of the tabs, so preparing the picker again must
  // not bring them back beside it.
  if (m_pTabContainer && !m_bDeleteMode) m_pTabContainer->SetVisible(true);
}

// Returns the picker to its starting state, also when nothing was showing, and always reports
// true. The timer is stopped first, while the window handle can still be used.
bool CEmojiSelectWnd::HidePopup() {
  StopAutoCloseTimer();
  CPopupWindow::HidePopup();
  // No forced reload here; the next line reloads the stickers only if the panel was marked as
  // changed meanwhile.
  LeaveDeleteMode(false);
  if (CCustomEmojiPanelUI* custom = GetCustomPanel()) custom->RefreshIfDirty();
  if (m_pUnicodePanel) {
    m_pUnicodePanel->Reset();
    m_pUnicodePanel->SetKeyboardPosition(0, 0);
  }
  m_bMouseInside = 0;
  m_bFileDialogOpen = 0;
  // The sink goes before it is told: a sink that shows the picker again from its handler
  // is a new showing.
  if (IEmojiSelectWndSink* sink = m_pSink) {
    m_pSink = nullptr;
    sink->OnEmojiSelectWndClosed();
  }
  return true;
}

bool CEmojiSelectWnd::IsVisible() const { return m_hWnd && ::IsWindowVisible(m_hWnd); }

// SetTimer replaces a timer of the same id, so each call starts the full kAutoCloseMs again. A
// nonzero m_bStaysOpen turns automatic closing off for the showing.
void CEmojiSelectWnd::StartAutoCloseTimer() {
  // The pointer leaving the opener's button while the file dialog is up must not close the
  // picker under the dialog either.
  if (m_bStaysOpen == 0 && !IsBusy() && m_hWnd && ::IsWindow(m_hWnd))
    ::SetTimer(m_hWnd, kAutoCloseTimerId, kAutoCloseMs, nullptr);
}

void CEmojiSelectWnd::StopAutoCloseTimer() {
  if (m_hWnd && ::IsWindow(m_hWnd)) ::KillTimer(m_hWnd, kAutoCloseTimerId);
}

// The states in which the pointer or the activation leaves the picker although the user is still
// working with it: choosing stickers to delete, the option menu, the file dialog. Without this
// test, opening the dialog would deactivate the picker and close it.
bool CEmojiSelectWnd::IsBusy() const {
  const CCustomEmojiPanelUI* custom = GetCustomPanel();
  return (custom && custom->GetPanelState() == CCustomEmojiPanelUI::kStateEdit) ||
         IsOptionMenuShown() || m_bFileDialogOpen != 0;
}

// ---- the sink ----

Vrel::CStringW CEmojiSelectWnd::GetSinkSessionId() const {
  return m_pSink ? m_pSink->GetSessionId() : Vrel::CStringW();
}

Vrel::CStringW CEmojiSelectWnd::GetSinkThreadId() const {
  return m_pSink ? m_pSink->GetThreadId() : Vrel::CStringW();
}

// ---- what the tabs offer ----

// What both extra tabs need: the full picker, a chat that is not restricted and the file
// content of the app module. A picker without a sink offers whatever the edition allows.
bool CEmojiSelectWnd::IsExtraTabAllowed(bool* noSink) const {
  *noSink = false;
  if (m_nMode != kModeFull) return false;
  if (!m_pSink) {
    *noSink = true;
    // There is no chat to ask, so noSink tells the callers to skip the chat's sticker and GIF
    // settings as well.
    return true;
  }
  const Vrel::CStringW session = m_pSink->GetSessionId();
  // A sink that names no chat is treated the opposite way to a missing sink: it gets no extra
  // tabs.
  if (session.IsEmpty()) return false;
  ISessionService* service = GetSessionService();
  CChatDataManager* data = GetChatDataManager();
  return service && data && !service->IsSessionRestrictedMode(session.GetString()) &&
         data->IsFileContentEnabled();
}

bool CEmojiSelectWnd::IsCustomEmojiAvailable() const {
  bool noSink = false;
  if (!IsExtraTabAllowed(&noSink)) return false;
  CChatDataManager* data = GetChatDataManager();
  // With noSink the data manager is not looked at and may be null; otherwise a missing one means
  // the tab is not offered.
  return noSink || (data && !data->IsStickerRestricted());
}

bool CEmojiSelectWnd::IsGiphyAvailable() const {
  bool noSink = false;
  if (!IsExtraTabAllowed(&noSink)) return false;
  CChatDataManager* data = GetChatDataManager();
  return noSink || (data && data->IsGiphyEnabled());
}

bool CEmojiSelectWnd::EditionHidesExtraTabs() const {
  // Starts as FALSE, so a hook that leaves the value alone keeps the tabs.
  BOOL hide = FALSE;
  InvokeEditionHook(0, 8, 1, &hide);
  return hide != FALSE;
}

// The ids are copied into strings of their own, so the list stays usable when the tiles change.
// Without a GIF panel it is empty.
std::vector<std::pair<std::u16string, int>> CEmojiSelectWnd::GetGiphyTiles() const {
  std::vector<std::pair<std::u16string, int>> tiles;
  if (CGiphyPanelUI* panel = PickerGiphyPanel(m_pGiphyPanel))
    for (int i = 0; i < panel->GetTileCount(); ++i)
      tiles.emplace_back(panel->GetTileAt(i)->GetGifId().View(), panel->GetTileAt(i)->GetState());
  return tiles;
}

// The bar needs both the Unicode tab selected and a loaded catalogue. As the catalogue can arrive
// after the controls are bound, a panel calls this again through IEmojiPanelOwner.
void CEmojiSelectWnd::UpdateSkinToneBar() {
  if (!m_pSkinToneBar) return;
  m_pSkinToneBar->SetVisible(m_pUnicodeTab && m_pUnicodeTab->IsSelected() &&
                             PickerCatalogueLoaded());
}

// The text is loaded afresh each time, so counts never pile up: 3 selected gives the label plus "
// (3)", then 2 gives the label plus " (2)". With 0 the plain label stays and the button is
// disabled, so an empty selection cannot be confirmed.
void CEmojiSelectWnd::UpdateDeleteButton(int selectedCount) {
  if (!m_pDeleteConfirm) return;
  Vrel::CStringW text = Skarn::LoadResStringEx(kStringEmojiDeleteConfirm);
  if (selectedCount > 0) {
    Vrel::CStringW count;
    count.Format(u" (%d)", selectedCount);
    text += count;
  }
  m_pDeleteConfirm->SetText(text.GetString());
  m_pDeleteConfirm->SetEnabled(selectedCount > 0);
}

// Harmless outside delete mode: the panel's state is reset only if it is editing, and the other
// settings are the normal ones. The delete bar's buttons pass refresh as true to rebuild the list;
// HidePopup passes false.
void CEmojiSelectWnd::LeaveDeleteMode(bool refresh) {
  if (m_pDeleteBar) m_pDeleteBar->SetVisible(false);
  if (m_pTabContainer) m_pTabContainer->SetVisible(true);
  if (CCustomEmojiPanelUI* custom = GetCustomPanel()) {
    if (custom->GetPanelState() == CCustomEmojiPanelUI::kStateEdit)
      custom->SetPanelState(CCustomEmojiPanelUI::kStateNormal);
    if (refresh) custom->OnStickersChanged();
  }
  m_bDeleteMode = 0;
}

// The edit state also makes IsBusy true, so the picker does not time out while stickers are being
// marked. Selecting the custom tab makes OnTabSelected show the panel before the tabs give way to
// the delete bar.
void CEmojiSelectWnd::EnterDeleteMode() {
  if (CCustomEmojiPanelUI* custom = GetCustomPanel())
    custom->SetPanelState(CCustomEmojiPanelUI::kStateEdit);
  if (m_pCustomTab) m_pCustomTab->Selected(true);
  if (m_pTabContainer) m_pTabContainer->SetVisible(false);
  if (m_pDeleteBar) m_pDeleteBar->SetVisible(true);
  m_bDeleteMode = 1;
}

// The panel is held as a plain control and cast at each use. A null pointer and a control of
// another class both come out as null.
CCustomEmojiPanelUI* CEmojiSelectWnd::GetCustomPanel() const {
  return dynamic_cast<CCustomEmojiPanelUI*>(m_pCustomPanel);
}

// ---- the custom tab's option menu and file dialog ----

bool CEmojiSelectWnd::IsOptionMenuShown() const {
  return m_pOptionMenu && m_pOptionMenu->IsMenuShown();
}

void CEmojiSelectWnd::ShowOptionMenu() {
  if (!m_pOptionMenu || !m_pOptionButton || m_pOptionMenu->IsMenuShown()) return;
  // The entries are rebuilt at each opening because the delete entry appears only while the panel
  // has stickers.
  m_pOptionMenu->RemoveAllMenus();
  m_pOptionMenu->AddMenuItem(kMenuAddSticker, Skarn::LoadResStringEx(kStringCustomEmojiMenuAdd),
                             nullptr, 0, 0, FALSE, 0, 0);
  CCustomEmojiPanelUI* custom = GetCustomPanel();
  if (custom && custom->GetItemCount() > 0)
    m_pOptionMenu->AddMenuItem(kMenuDeleteStickers,
                               Skarn::LoadResStringEx(kStringCustomEmojiMenuDelete), nullptr, 0, 0,
                               FALSE, 0, 0);
  POINT cursor = {0, 0};
  ::GetCursorPos(&cursor);
  POINT client = cursor;
  ::ScreenToClient(m_hWnd, &client);
  // GetPos is relative to the window's client area, so the cursor is tested in client coordinates,
  // while the menu's position stays in screen coordinates.
  const RECT button = m_pOptionButton->GetPos();
  POINT at = cursor;
  // Opened by the Return key, the menu may find the cursor anywhere; it then hangs from the
  // button's lower right corner instead.
  if (!::PtInRect(&button, client)) {
    at = {button.right, button.bottom};
    ::ClientToScreen(m_hWnd, &at);
  }
  const DuiLib::CHighDpi* dpi = m_pm.GetDPIObj();
  // ShowMenu is given logical units, not pixels: at a scale of 150 %, a position of 300 pixels is
  // passed as 200.
  at = {dpi->ToLogic(at.x), dpi->ToLogic(at.y)};
  m_pOptionMenu->SetSink(this);
  m_pOptionMenu->ShowMenu(m_hWnd, at, 0, TRUE);
}

void CEmojiSelectWnd::OnMenuCommand(int id) { OnMenuItemClicked(id); }

void CEmojiSelectWnd::OnMenuItemClicked(int id) {
  if (id == kMenuAddSticker) {
    // The call returns only once the dialog is closed. A cancelled dialog yields an empty list,
    // which is still passed to UploadStickers.
    const std::vector<Vrel::CStringW> chosen = PickImageFile();
    if (CCustomEmojiPanelUI* custom = GetCustomPanel()) custom->UploadStickers(chosen);
  } else if (id == kMenuDeleteStickers) {
    EnterDeleteMode();
  }
}

std::vector<Vrel::CStringW> CEmojiSelectWnd::PickImageFile() {
  constexpr DWORD kBufferChars = 5200;
  // Zero-filled because the dialog reads the buffer as its initial file name; the leading zero
  // means none.
  std::vector<WCHAR> buffer(kBufferChars, 0);
  // The filter is a run of zero-terminated pairs, label then patterns, and ends with an extra
  // zero. The literal's own terminator supplies that last one, after the \0 written out.
  static constexpr WCHAR kFilter[] = u"Image file (*.jpg;*.png;*.gif)\0*.jpg;*.jpeg;*.png;*.gif\0";
  OPENFILENAMEW ofn = {};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = m_hWnd;
  ofn.lpstrFilter = kFilter;
  ofn.lpstrFile = buffer.data();
  ofn.nMaxFile = kBufferChars;
  ofn.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  // The dialog runs its own message loop, so the picker receives WM_ACTIVATE and mouse messages
  // during the call. The flag makes IsBusy true for that time.
  m_bFileDialogOpen = 1;
  const BOOL chosen = ::GetOpenFileNameW(&ofn);
  m_bFileDialogOpen = 0;
  std::vector<Vrel::CStringW> paths;
  // Without multiple selection the buffer holds a single full path, so the list has at most one
  // entry.
  if (chosen && buffer[0]) paths.emplace_back(buffer.data());
  return paths;
}

// ---- the window ----

DuiLib::CControlUI* CEmojiSelectWnd::CreateControl(LPCTSTR pstrClass) {
  // Turns the layout's class names, in any letter case, into the picker's own controls. The panels
  // receive this window as their host; other names go to the base class.
  if (pstrClass && DuiLib::CompareNoCase(pt::WideView(pstrClass), u"UnicodeEmojiPanelUI") == 0)
    return new CUnicodeEmojiPanelUI(this, &m_pm);
  if (pstrClass && DuiLib::CompareNoCase(pt::WideView(pstrClass), u"GiphyPanelUI") == 0)
    return new CGiphyPanelUI(this, &m_pm);
  if (pstrClass && DuiLib::CompareNoCase(pt::WideView(pstrClass), u"GiphyList") == 0)
    return new CGiphyListUI;
  if (pstrClass && DuiLib::CompareNoCase(pt::WideView(pstrClass), u"CustomEmojiPanelUI") == 0)
    return new CCustomEmojiPanelUI(this, &m_pm);
  return CPopupWindow::CreateControl(pstrClass);
}

// The manager passed in is ignored: panels made this way are tied to m_pm as well.
DuiLib::CControlUI* CEmojiSelectWnd::CreateControlEx(LPCTSTR pstrClass, DuiLib::CPaintManagerUI*) {
  return CreateControl(pstrClass);
}

void CEmojiSelectWnd::InitControls() {
  // The menu is made once and kept when the window is destroyed; only the destructor releases it.
  // The controls, by contrast, are bound anew.
  if (!m_pOptionMenu) m_pOptionMenu = NewChatDrawMenu(m_hWnd, this, true);
  BindControls();
  // The skin-tone button lies outside the panel's own binding, so the panel must be given it
  // before it can update its picture.
  if (m_pUnicodePanel && m_pSkinToneButton) {
    m_pUnicodePanel->SetSkinToneButton(m_pSkinToneButton);
    m_pUnicodePanel->UpdateSkinToneButton();
  }
  if (EditionHidesExtraTabs()) {
    if (m_pGiphyTab) m_pGiphyTab->SetVisible(false);
    if (m_pCustomTab) m_pCustomTab->SetVisible(false);
  }
  // For the second property the inner cast matters: a reader turns the handle back into an
  // IEmojiPickerFacts pointer, whose address can differ from this object's when a class has
  // several bases. WM_DESTROY removes both properties.
  Skarn::SetMagicWindowProperty(m_hWnd);
  ::SetPropW(m_hWnd, kEmojiPickerFactsProperty,
             static_cast<HANDLE>(static_cast<IEmojiPickerFacts*>(this)));
}

void CEmojiSelectWnd::BindControls() {
  m_pCustomPanel = m_pm.FindControl(u"custom_emojipanel");
  m_pUnicodePanel = FindPickerControl<CUnicodeEmojiPanelUI>(m_pm, u"unicode_emojipanel");
  if (m_pUnicodePanel) m_pUnicodePanel->SetVisible(true);
  m_pGiphyPanel = m_pm.FindControl(u"giphy_panel");
  m_pEmojiContainer = m_pm.FindControl(u"emojicontainer");
  m_pTabContainer = m_pm.FindControl(u"tab_container");
  m_pTabBar = m_pm.FindControl(u"tabbar");
  // Ties each tab's member to its layout name and tooltip, so one loop binds them all; a tab the
  // layout lacks leaves its member null and is skipped.
  struct TabRow {
    DuiLib::COptionUI** field;
    const WCHAR* name;
    UINT tooltip;
  };
  const TabRow tabs[] = {{&m_pBuiltinTab, u"tab_km_emojis", kStringEmojiTabUnicode},
                         {&m_pGiphyTab, u"tab_giphy", kStringEmojiTabGiphy},
                         {&m_pCustomTab, u"tab_custom_emojis", kStringEmojiTabCustom},
                         {&m_pUnicodeTab, u"tab_unicode_emojis", kStringEmojiTabUnicode}};
  for (const TabRow& row : tabs) {
    *row.field = FindPickerControl<DuiLib::COptionUI>(m_pm, row.name);
    if (!*row.field) continue;
    (*row.field)->SetToolTip(Skarn::LoadResStringEx(row.tooltip));
    if (row.field != &m_pBuiltinTab) (*row.field)->SetOnlyHorizontallySwitchFocus(true);
  }
  m_pCollapseButton = m_pm.FindControl(u"btn_collapse");
  m_pDeleteBar = m_pm.FindControl(u"delete_bar");
  m_pDeleteCancel = m_pm.FindControl(u"btn_delete_cancel");
  if (m_pDeleteCancel) m_pDeleteCancel->SetText(Skarn::LoadResStringEx(kStringEmojiDeleteCancel));
  m_pDeleteConfirm = m_pm.FindControl(u"btn_delete_confirm");
  if (m_pDeleteConfirm)
    m_pDeleteConfirm->SetText(Skarn::LoadResStringEx(kStringEmojiDeleteConfirm));
  m_pOptionButton = m_pm.FindControl(u"option");
  if (m_pOptionButton) m_pOptionButton->SetText(Skarn::LoadResStringEx(kStringEmojiOption));
  m_pSkinToneBar = m_pm.FindControl(u"tabbar_emoji_skin_tone");
  m_pSkinToneLabel = m_pm.FindControl(u"lb_emoji_panel_skin_tone");
  if (m_pSkinToneLabel)
    m_pSkinToneLabel->SetText(Skarn::LoadResStringEx(kStringEmojiSkinToneLabel));
  m_pSkinToneButton = FindPickerControl<CEmojiGifImageUI>(m_pm, u"btn_emoji_panel_skin_tone");
  // Comes last because it reads both the bar and the Unicode tab bound above.
  UpdateSkinToneBar();
}

// The controls belong to the window's tree and go with it. With null pointers, a HidePopup or a
// notification arriving later passes over them instead of using freed controls.
void CEmojiSelectWnd::ClearControls() {
  m_pCustomPanel = m_pGiphyPanel = m_pEmojiContainer = m_pTabContainer = m_pTabBar = nullptr;
  m_pUnicodePanel = nullptr;
  m_pBuiltinTab = m_pGiphyTab = m_pCustomTab = m_pUnicodeTab = nullptr;
  m_pCollapseButton = m_pDeleteBar = m_pDeleteCancel = m_pDeleteConfirm = nullptr;
  m_pOptionButton = m_pSkinToneBar = m_pSkinToneLabel = nullptr;
  m_pSkinToneButton = nullptr;
}

SIZE CEmojiSelectWnd::GetContentSize() {
  int width = kContentWidth;
  if (m_pEmojiContainer) {
    // The padding is added before the conversion, so it counts as logical units: 10 on each side
    // adds 20, which is 30 pixels at 150 %.
    const RECT margins = m_pEmojiContainer->GetPadding();
    width += margins.left + margins.right;
  }
  return {m_pm.ToPixel(width), m_pm.ToPixel(kContentHeight)};
}

void CEmojiSelectWnd::OnBubblePostPaint(HDC hDC, const RECT& rc) {
  // Does nothing outside high contrast mode, where the bubble's normal look stays.
  if (!hDC || !DuiLib::HighContrastSupportAndModeON()) return;
  RECT window = {0, 0, 0, 0};
  // Covers the whole client area rather than just the bubble; the passed rectangle serves only if
  // the window cannot be measured.
  if (!m_hWnd || !::GetClientRect(m_hWnd, &window)) window = rc;
  HBRUSH fill = ::CreateSolidBrush(DuiLib::CHighContrast::RgbFromAbgr(
      DuiLib::CHighContrast::GetThemeColor(DuiLib::kHcBackground)));
  ::FillRect(hDC, &window, fill);
  ::DeleteObject(fill);
  HBRUSH frame = ::CreateSolidBrush(DuiLib::CHighContrast::RgbFromAbgr(
      DuiLib::CHighContrast::GetThemeColor(DuiLib::kHcSelectedText)));
  ::FrameRect(hDC, &window, frame);
  ::DeleteObject(frame);
}

void CEmojiSelectWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  DuiLib::CControlUI* sender = msg.pSender;
  // Also keeps a null sender from matching a member that is null because the layout lacks that
  // control.
  if (!sender) return;
  if (msg.sType == DUI_MSGTYPE_SELECTCHANGED) {
    if (sender == m_pBuiltinTab || sender == m_pGiphyTab || sender == m_pCustomTab ||
        sender == m_pUnicodeTab)
      OnTabSelected(sender);
  } else if (msg.sType == DUI_MSGTYPE_CLICK) {
    if (sender == m_pDeleteCancel) {
      LeaveDeleteMode(true);
    } else if (sender == m_pDeleteConfirm) {
      // Must come before LeaveDeleteMode, so that the deletion runs while the panel is still in
      // its edit state.
      if (CCustomEmojiPanelUI* custom = GetCustomPanel()) custom->DeleteSelected();
      LeaveDeleteMode(true);
    } else if (sender == m_pOptionButton) {
      ShowOptionMenu();
    } else if (sender == m_pCollapseButton && m_pSink) {
      m_pSink->OnCollapse();
    }
  }
}

// The panels are switched by comparison with the tab, so one is shown and the others hidden. For
// m_pBuiltinTab nothing matches, and the panels, the option button and the skin-tone bar are all
// hidden.
void CEmojiSelectWnd::OnTabSelected(DuiLib::CControlUI* tab) {
  const bool custom = tab == m_pCustomTab;
  const bool unicode = tab == m_pUnicodeTab;
  const bool giphy = tab == m_pGiphyTab;
  if (m_pCustomPanel) m_pCustomPanel->SetVisible(custom);
  if (m_pUnicodePanel) m_pUnicodePanel->SetVisible(unicode);
  if (m_pOptionButton) m_pOptionButton->SetVisible(custom);
  if (m_pGiphyPanel) m_pGiphyPanel->SetVisible(giphy);
  if (m_pSkinToneBar) m_pSkinToneBar->SetVisible(unicode && PickerCatalogueLoaded());
  // Follows SetVisible because the GIF panel does no work while hidden.
  if (giphy)
    if (CGiphyPanelUI* panel = PickerGiphyPanel(m_pGiphyPanel)) panel->Refresh();
}

// True means the key is used up and HandleMessage stops there; false lets the base class have it.
// With the focus on the GIF tab, the left arrow returns false and moves along the tabs; with the
// focus on the option button it goes to the visible panel and returns true.
bool CEmojiSelectWnd::OnKeyDown(WPARAM key) {
  if (key == VK_ESCAPE) {
    if (!IsVisible()) return false;
    HidePopup();
    return true;
  }
  if (key == VK_RETURN && m_pOptionButton && m_pm.GetFocus() == m_pOptionButton) {
    ShowOptionMenu();
    return true;
  }
  if (key != VK_RETURN && key != VK_SPACE && key != VK_LEFT && key != VK_RIGHT && key != VK_UP &&
      key != VK_DOWN)
    return false;
  if (key == VK_LEFT || key == VK_RIGHT) {
    DuiLib::CControlUI* focus = m_pm.GetFocus();
    DuiLib::CControlUI* grid =
        m_pUnicodePanel ? m_pUnicodePanel->FindSubControl(u"unicode_emoji_panel_list") : nullptr;
    // A tab option and the grid itself move along with these keys on their own.
    if (focus &&
        (focus == m_pCustomTab || focus == m_pGiphyTab || focus == m_pUnicodeTab || focus == grid))
      return false;
  }
  // The arrows, Return and Space go to whichever panel is visible, wherever the focus is, and are
  // used up even if the panel does nothing with them.
  if (IsPickerControlVisible(m_pUnicodePanel)) m_pUnicodePanel->OnKeyDown(static_cast<UINT>(key));
  if (IsPickerControlVisible(m_pGiphyPanel))
    PickerGiphyPanel(m_pGiphyPanel)->OnKeyDown(static_cast<UINT>(key));
  if (CCustomEmojiPanelUI* custom = GetCustomPanel(); IsPickerControlVisible(custom))
    custom->OnKeyDown(static_cast<UINT>(key));
  return true;
}

LRESULT CEmojiSelectWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE && !IsBusy()) {
        HWND next = reinterpret_cast<HWND>(lParam);
        // For a popup GetParent gives the owner, so activating a window that belongs to the picker
        // does not close it. A null handle, as when another application takes over, does.
        if (!next || ::GetParent(next) != m_hWnd) HidePopup();
      }
      break;
    case WM_DESTROY:
      RemoveOwnerFilters();
      // Cleared so that the destructor does not remove the filters a second time and a later
      // SetOwnerPaintManager registers them again.
      m_pOwnerManager = nullptr;
      ClearControls();
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      ::RemovePropW(m_hWnd, kEmojiPickerFactsProperty);
      break;
    case WM_KEYDOWN:
      if (OnKeyDown(wParam)) return 1;
      break;
    case WM_TIMER:
      if (wParam == kAutoCloseTimerId) {
        // A window timer fires again and again until it is killed.
        StopAutoCloseTimer();
        HidePopup();
        return 0;
      }
      break;
    case WM_MOUSEMOVE:
      // TrackMouseEvent reports a single leave and must then be asked again. The flag limits that
      // to the first move after each entry, and WM_MOUSELEAVE clears it.
      if (!m_bMouseInside) {
        m_bMouseInside = 1;
        TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&track);
        ::PostMessageW(m_hWnd, kKeepOpenMessage, 0, 0);
      }
      break;
    // Posted to the picker's own window once the pointer enters it, this cancels a close already
    // counting down.
    case kKeepOpenMessage: StopAutoCloseTimer(); return 0;
    case WM_MOUSELEAVE:
      if (!IsBusy()) StartAutoCloseTimer();
      m_bMouseInside = 0;
      break;
    default: break;
  }
  return CPopupWindow::HandleMessage(uMsg, wParam, lParam);
}

// Sees the owner window's messages, not the picker's: moving, resizing, a key, a released button
// or the wheel there closes the picker. It returns 0 and leaves the last parameter untouched, so
// the owner still handles its message as usual.
LRESULT CEmojiSelectWnd::MessageHandler(UINT uMsg, WPARAM, LPARAM, bool&) {
  switch (uMsg) {
    case WM_MOVE:
    case WM_SIZE:
    case WM_KEYDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      if (IsVisible()) HidePopup();
      break;
    default: break;
  }
  return 0;
}
