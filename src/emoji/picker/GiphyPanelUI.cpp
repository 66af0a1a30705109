#include "emoji/picker/GiphyPanelUI.h"

#include <algorithm>

#include "chat/IPTUIChatManager.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/messages/ISessionHost.h"
#include "duilib/AccProxyObject.h"
#include "duilib/DialogBuilder.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditFormat.h"
#include "duilib/RichEditUI.h"
#include "duilib/ScrollBarUI.h"
#include "emoji/ResourceIds.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "emoji/picker/GiphyItemUI.h"
#include "emoji/picker/GiphyListUI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "skarn/LoadResString.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kGiphyClearFocusColor = 65535;
constexpr const WCHAR* kGiphyRating = u"pg-13";

void GiphyPanelShow(DuiLib::CControlUI* control, bool shown) {
  if (control) control->SetVisible(shown);
}

bool GiphySameNoCase(std::u16string_view a, std::u16string_view b) {
  return DuiLib::CompareNoCase(a, b) == 0;
}

}  // namespace

CGiphyPanelUI::CGiphyPanelUI(DuiLib::IDialogBuilderCallback* callback,
                             DuiLib::CPaintManagerUI* manager)
    : m_pCallback(callback), m_pPickerWnd(dynamic_cast<CEmojiSelectWnd*>(callback)) {
  CRowBuilderCallback builder(callback);
  DuiLib::CDialogBuilder dialog;
  if (!dialog.Create(DuiLib::STRINGorID(kLayoutGiphyPanel), kXmlResourceType, &builder, manager,
                     this))
    ::OutputDebugStringW(u"CGiphyPanelUI: the panel's layout is missing\n");
  RegisterNotifications();
}

CGiphyPanelUI::~CGiphyPanelUI() {
  m_searchTimer.Stop();
  m_focusTimer.Stop();
  const auto notify = DuiLib::MakeDelegate(this, &CGiphyPanelUI::OnControlNotify);
  if (m_pSearchBox) m_pSearchBox->OnNotify -= notify;
  if (m_pClearButton) m_pClearButton->OnNotify -= notify;
  if (m_pList) {
    m_pList->GetVerticalScrollBar()->OnNotify -= notify;
    m_pList->OnSize -= DuiLib::MakeDelegate(this, &CGiphyPanelUI::OnListResize);
  }
  CNotificationCenter::GetInstance()->RemoveHandler(this);
}

LPCTSTR CGiphyPanelUI::GetClass() const { return u"GiphyPanelUI"; }

LPVOID CGiphyPanelUI::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CompareNoCase(pt::WideView(name), u"GiphyPanel") == 0) return this;
  return DuiLib::CVerticalLayoutUI::GetInterface(name);
}

void CGiphyPanelUI::BindControls() {
  m_pSearchBox = dynamic_cast<DuiLib::CRichEditUI*>(FindSubControl(u"edit_giphy_searchbox"));
  m_pClearButton = FindSubControl(u"btn_giphy_cancelsearch");
  m_pList = dynamic_cast<CGiphyListUI*>(FindSubControl(u"layout_giphy_list"));
  m_pErrorArea = FindSubControl(u"win_error_info");
  m_pErrorLabel = dynamic_cast<DuiLib::CLabelUI*>(FindSubControl(u"lb_error_info"));
}

void CGiphyPanelUI::DoInit() {
  BindControls();
  const auto notify = DuiLib::MakeDelegate(this, &CGiphyPanelUI::OnControlNotify);
  if (m_pSearchBox) {
    m_pSearchBox->SetPromptText(Skarn::LoadResStringEx(kStringEmojiSearchPrompt));
    m_pSearchBox->SetEventMask(m_pSearchBox->GetEventMask() | ENM_CHANGE);
    m_pSearchBox->OnNotify += notify;
  }
  if (m_pClearButton) {
    m_pClearButton->SetFocusBorderColor(kGiphyClearFocusColor);
    m_pClearButton->GetAccProxyObject()->SetDisplayName(
        Skarn::LoadResStringEx(kStringEmojiSearchCancelName));
    m_pClearButton->OnNotify += notify;
  }
  if (m_pList) {
    m_pList->GetVerticalScrollBar()->OnNotify += notify;
    m_pList->OnSize += DuiLib::MakeDelegate(this, &CGiphyPanelUI::OnListResize);
  }
}

void CGiphyPanelUI::RegisterNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : {kNotifyGiphySearchResult, kNotifyGiphyListResult, kNotifyGiphyFileDownloaded})
    hub->AddHandler(id, this);
}

void CGiphyPanelUI::OnNotify(UINT id, WPARAM value1, LPARAM) {
  switch (id) {
    case kNotifyGiphySearchResult:
      OnSearchResult(HubValue1<kNotifyGiphySearchResult>(value1));
      break;
    case kNotifyGiphyListResult: OnSearchResult(HubValue1<kNotifyGiphyListResult>(value1)); break;
    case kNotifyGiphyFileDownloaded:
      OnGifDownloaded(HubValue1<kNotifyGiphyFileDownloaded>(value1));
      break;
    default: break;
  }
}

bool CGiphyPanelUI::PickerWindowExists() const {
  return m_pPickerWnd && m_pPickerWnd->GetHWND() && ::IsWindow(m_pPickerWnd->GetHWND());
}

Vrel::CStringW CGiphyPanelUI::SearchText() const {
  return m_pSearchBox ? Vrel::CStringW(m_pSearchBox->GetText().View()) : Vrel::CStringW();
}

// ---- typing and timers ----

bool CGiphyPanelUI::OnControlNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !msg->pSender) return true;
  DuiLib::CControlUI* sender = msg->pSender;
  const std::u16string_view type = msg->sType.View();
  if (sender == m_pSearchBox && type == u"textchanged") {
    GiphyPanelShow(m_pClearButton, !SearchText().IsEmpty());
    m_searchTimer.Start(kSearchDelayMs, this, false);
  } else if (sender == m_pClearButton && type == DUI_MSGTYPE_CLICK) {
    if (m_pSearchBox) {
      m_pSearchBox->SetText(u"");
      m_pSearchBox->SetFocus();
    }
  } else if (m_pList && sender == m_pList->GetVerticalScrollBar() && type == u"listscroll") {
    if (msg->wParam == 2 && m_bMoreLoaded == 0) {
      LoadRemainingItems();
      m_bMoreLoaded = 1;
    }
  }
  return true;
}

void CGiphyPanelUI::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_searchTimer) {
    m_searchTimer.Stop();
    Search();
  } else if (timer == &m_focusTimer) {
    m_focusTimer.Stop();
    if (m_pSearchBox) m_pSearchBox->SetFocus();
  }
}

// ---- the lists ----

void CGiphyPanelUI::Search() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!m_pSearchBox || !m_pPickerWnd || !messenger) return;
  const Vrel::CStringW text = SearchText();
  ns_kavo_messager::GiphySearchParam request;
  request.query = text.GetString();
  request.secondText = m_pPickerWnd->GetSinkSessionId().GetString();
  request.count = kSearchCount;
  request.offset = kSearchOffset;
  request.rating = kGiphyRating;
  std::u16string requestId;
  if (text.IsEmpty()) {
    ns_kavo_messager::IdList ids;
    if (messenger->GetDefaultGiphyList(ids) != 0) {
      // A request that did not go leaves no id an old answer could match.
      messenger->RequestDefaultGiphy(request, requestId);
      m_strRequestId = Vrel::CStringW(requestId.c_str());
    } else {
      m_strRequestId.Empty();
      FillList(ids);
    }
    return;
  }
  messenger->SearchGiphy(request, requestId);
  m_strRequestId = Vrel::CStringW(requestId.c_str());
}

void CGiphyPanelUI::OnSearchResult(const ns_kavo_messager::GiphyListAnswer* answer) {
  if (!answer || !PickerWindowExists() || !m_pSearchBox) return;
  if (!GiphySameNoCase(answer->requestId, m_strRequestId.View()) ||
      !GiphySameNoCase(answer->searchText, SearchText().View()))
    return;
  if (answer->result != 0) {
    ShowError(answer->result > 999 ? kErrorService : kErrorFailed);
    return;
  }
  FillList(answer->gifIds);
}

void CGiphyPanelUI::FillList(const ns_kavo_messager::IdList& ids) {
  if (!m_pList || !m_pPickerWnd || !m_pSearchBox || !m_pManager) return;
  m_bMoreLoaded = 0;
  if (ids.empty()) {
    ShowError(kErrorEmpty);
    return;
  }
  GiphyPanelShow(m_pList, true);
  GiphyPanelShow(m_pErrorArea, false);
  CancelPendingDownloads();
  m_pList->RemoveAll();
  m_ids.clear();
  m_nFocusIndex = 0;
  int made = 0;
  for (const std::u16string& id : ids) {
    // An id listed twice gets one tile.
    auto [at, added] = m_ids.emplace(id, false);
    if (!added || made >= kFirstTiles) continue;
    MakeTile(id);
    at->second = true;
    ++made;
  }
}

void CGiphyPanelUI::LoadRemainingItems() {
  for (auto& [id, made] : m_ids) {
    if (made) continue;
    MakeTile(id);
    made = true;
  }
}

CGiphyItemUI* CGiphyPanelUI::MakeTile(const std::u16string& id) {
  auto* tile = new CGiphyItemUI(m_pCallback, m_pManager);
  AddItem(tile);
  tile->SetGifId(Vrel::CStringW(id.c_str()));
  tile->SetSearchText(SearchText());
  tile->SetSessionId(m_pPickerWnd ? m_pPickerWnd->GetSinkSessionId() : Vrel::CStringW());
  tile->SetState(CGiphyItemUI::kStateCreated);
  tile->LoadGif();
  tile->UpdateLook();
  tile->SetVisible(true);
  return tile;
}

void CGiphyPanelUI::AddItem(CGiphyItemUI* tile) {
  if (!m_pList || !tile) return;
  m_pList->Add(tile);
  tile->SetPanel(this);
  SizeTile(tile);
}

void CGiphyPanelUI::SizeTile(CGiphyItemUI* tile) const {
  if (!m_pList || !tile) return;
  if (!m_pManager) return;
  const int room = m_pList->GetWidth() - m_pList->GetVerticalScrollBar()->GetFixedWidth(true) -
                   m_pManager->ToPixel(m_pList->GetSpace());
  tile->SetFixedWidth(std::max(0, room / 2), true);
  tile->SetFixedHeight(m_pManager->ToPixel(kTileHeight), true);
}

bool CGiphyPanelUI::OnListResize(void*) {
  if (!m_pList || m_pList->GetWidth() == m_nListWidth) return true;
  m_nListWidth = m_pList->GetWidth();
  for (int i = 0; i < m_pList->GetCount(); ++i)
    SizeTile(static_cast<CGiphyItemUI*>(m_pList->GetItemAt(i)));
  return true;
}

void CGiphyPanelUI::ShowError(int kind) {
  const UINT texts[] = {kStringGiphyErrorEmpty, kStringGiphyErrorFailed, kStringGiphyErrorService};
  if (kind < kErrorEmpty || kind > kErrorService) return;
  if (m_pErrorLabel) m_pErrorLabel->SetText(Skarn::LoadResStringEx(texts[kind]));
  GiphyPanelShow(m_pList, false);
  GiphyPanelShow(m_pErrorArea, true);
}

void CGiphyPanelUI::Refresh() {
  if (!PickerWindowExists() || !m_pPickerWnd->IsVisible() || !IsVisible() || !m_pList) return;
  if (m_ids.empty() && m_pList->GetCount() == 0) {
    Search();
    return;
  }
  for (int i = 0; i < GetTileCount(); ++i) {
    CGiphyItemUI* tile = GetTileAt(i);
    tile->LoadGif();
    tile->UpdateLook();
  }
}

int CGiphyPanelUI::GetTileCount() const { return m_pList ? m_pList->GetCount() : 0; }

CGiphyItemUI* CGiphyPanelUI::GetTileAt(int index) const {
  if (!m_pList || index < 0 || index >= m_pList->GetCount()) return nullptr;
  return static_cast<CGiphyItemUI*>(m_pList->GetItemAt(index));
}

// ---- downloads ----

void CGiphyPanelUI::OnGifDownloaded(const ns_kavo_messager::GiphyDownloadAnswer* answer) {
  if (!answer || !PickerWindowExists()) return;
  for (int i = 0; i < GetTileCount(); ++i) {
    CGiphyItemUI* tile = GetTileAt(i);
    if (!GiphySameNoCase(tile->GetSessionId().View(), answer->sessionId) ||
        !GiphySameNoCase(tile->GetDownloadRequestId().View(), answer->requestId))
      continue;
    if (answer->result != 0) tile->SetState(CGiphyItemUI::kStatePreviewFailed);
    else tile->LoadGif();
    tile->UpdateLook();
  }
}

void CGiphyPanelUI::CancelPendingDownloads() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return;
  for (int i = 0; i < GetTileCount(); ++i) {
    CGiphyItemUI* tile = GetTileAt(i);
    if (tile->GetState() == CGiphyItemUI::kStatePreviewDownloading)
      messenger->CancelGiphyDownload(tile->GetDownloadRequestId().GetString());
  }
}

// ---- sending ----

void CGiphyPanelUI::OnItemClicked(CGiphyItemUI* tile) {
  if (tile) SendGif(tile->GetGifId(), tile->GetSearchText());
}

void CGiphyPanelUI::SendGif(const Vrel::CStringW& gifId, const Vrel::CStringW&) {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!m_pPickerWnd || !chat) return;
  const Vrel::CStringW session = m_pPickerWnd->GetSinkSessionId();
  const Vrel::CStringW thread = m_pPickerWnd->GetSinkThreadId();
  ISessionHost* host = session.IsEmpty() ? nullptr : chat->GetSessionHost(session.GetString());
  // The session's send takes the GIF by id; the search text stays with the tile.
  if (host && host->SendGif(gifId.GetString(), 0, thread.GetString())) m_pPickerWnd->HidePopup();
}

// ---- keys ----

void CGiphyPanelUI::FocusTile(int index) {
  if (CGiphyItemUI* tile = GetTileAt(index)) tile->SetFocus();
}

void CGiphyPanelUI::ScrollUpTo(CGiphyItemUI* tile) {
  if (!m_pList || !tile) return;
  const int above = m_pList->GetPos().top - tile->GetPos().top;
  if (above <= 0) return;
  SIZE pos = m_pList->GetScrollPos();
  pos.cy -= above;
  m_pList->SetScrollPos(pos);
}

void CGiphyPanelUI::ScrollDownTo(CGiphyItemUI* tile) {
  if (!m_pList || !tile) return;
  const RECT list = m_pList->GetPos();
  const RECT at = tile->GetPos();
  if (list.bottom - at.top >= kScrollReach) return;
  const int below = at.bottom - list.bottom;
  if (below <= 0) return;
  SIZE pos = m_pList->GetScrollPos();
  pos.cy += below;
  m_pList->SetScrollPos(pos);
}

void CGiphyPanelUI::OnKeyDown(UINT key) {
  DuiLib::CControlUI* focus = m_pManager ? m_pManager->GetFocus() : nullptr;
  const int count = GetTileCount();
  switch (key) {
    case VK_RETURN:
    case VK_SPACE: {
      if (m_pClearButton && focus == m_pClearButton && m_pSearchBox) {
        m_pSearchBox->SetText(u"");
        if (key == VK_SPACE && m_pList) {
          // The space would land in the box that takes the focus now: the list holds it
          // until the key is over.
          m_pList->SetFocus();
          m_focusTimer.Start(kFocusDelayMs, this, false);
        } else {
          m_pSearchBox->SetFocus();
        }
        return;
      }
      CGiphyItemUI* tile = GetTileAt(m_nFocusIndex);
      if (tile && focus == tile) OnItemClicked(tile);
      return;
    }
    case VK_LEFT: {
      if (count == 0) return;
      m_nFocusIndex = std::clamp(m_nFocusIndex - 1, 0, count - 1);
      FocusTile(m_nFocusIndex);
      if (m_nFocusIndex % 2 == 1) ScrollUpTo(GetTileAt(m_nFocusIndex));
      return;
    }
    case VK_RIGHT: {
      if (m_nFocusIndex + 1 >= count) return;
      ++m_nFocusIndex;
      FocusTile(m_nFocusIndex);
      if (m_nFocusIndex % 2 == 0) ScrollDownTo(GetTileAt(m_nFocusIndex));
      return;
    }
    case VK_UP: {
      if (count == 0) return;
      bool moved = false;
      if (m_bFirstKey) {
        moved = m_nFocusIndex != 0;
        m_nFocusIndex = 0;
        m_bFirstKey = 0;
      } else if (m_nFocusIndex - 2 >= 0) {
        m_nFocusIndex -= 2;
        moved = true;
      }
      FocusTile(m_nFocusIndex);
      if (moved) ScrollUpTo(GetTileAt(m_nFocusIndex));
      return;
    }
    case VK_DOWN: {
      if (count == 0) return;
      if (m_pSearchBox && focus == m_pSearchBox) {
        m_nFocusIndex = 0;
        FocusTile(0);
        ScrollDownTo(GetTileAt(0));
      } else if (m_nFocusIndex + 2 < count) {
        m_nFocusIndex += 2;
        FocusTile(m_nFocusIndex);
        ScrollDownTo(GetTileAt(m_nFocusIndex));
      }
      return;
    }
    default: return;
  }
}
