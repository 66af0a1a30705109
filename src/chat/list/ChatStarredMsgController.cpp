/*
 * Fills the starred messages page from an index of session ids and server times, a page of entries
 * at a time. LoadAll rebuilds the index and sets m_cursor to its start; AddNextPage moves the
 * cursor on and requests the messages the panel reports as missing. The answer arrives as a hub
 * notification and is matched by m_fetchId, which also holds LoadMore back while a request is
 * open. Other notifications add or remove single messages and keep the list's font scale current.
 * Work that needs the panel is skipped while m_pPanel is null.
 */
#include "chat/list/ChatStarredMsgController.h"

#include <map>
#include <new>
#include <string_view>

#include "chat/ChatControlClasses.h"
#include "chat/IPTUIChatManager.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/input/RichEditUIEx.h"
#include "chat/input/snippet/SourceCodeEdit.h"
#include "chat/input/TextEditStyleLayoutUI.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/items/cards/AppTemplateContentUI.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "controls/ChatImageContainerUI.h"
#include "controls/ChatImageUI.h"
#include "controls/D2DImageUI.h"
#include "controls/ListUIEx.h"
#include "controls/TunedTextUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ShortcutMgr.h"
#include "module/YLPTUI.h"
#include "skarn/NewAvatarUI.h"
#include "skarn/VerticalSideBarUI.h"
#include "vadorar/Policy.h"

namespace {

constexpr int kStarredScaleSetting = 271;
constexpr WCHAR kStarredDefaultScaleText[] = u"100";
constexpr int kStarredDefaultScale = 100;
// The starred page has a session id of its own, so it can be compared with the chat manager's
// current session like an ordinary chat.
constexpr WCHAR kStarredSessionId[] = u"special_session_starred_msgs";

// Maps class names of the page's layouts to the functions that make the controls; CreateControl
// looks them up here. A custom class used in those layouts needs an entry.
constexpr chat_controls::ControlClass kStarredControlClasses[] = {
    {u"ListEx", &chat_controls::Make<CListUIEx>},
    {u"NewAvatarUI", &chat_controls::Make<Skarn::CNewAvatarUI>},
    {u"SystemMsgItem", &chat_controls::Make<CSystemMsgItemUI>},
    {u"ChatImage", &chat_controls::MakeChatImage},
    {u"TunedText", &chat_controls::Make<CTunedTextUI>},
    {u"ChatImageContainer", &chat_controls::Make<CChatImageContainerUI>},
    {u"VerticalSideBar", &chat_controls::Make<Skarn::CVerticalSideBarUI>},
    {u"TextLinkRichEdit", &chat_controls::Make<CTextLinkUIRichEdit>},
    {u"MarkdownRichEdit", &chat_controls::Make<CMarkdownUIRichEdit>},
    {u"TextEditStyleLayout", &chat_controls::Make<CTextEditStyleLayoutUI>},
    {u"D2DImage", &chat_controls::Make<CD2DImageUI>},
    {u"RichEditEx", &chat_controls::Make<CRichEditUIEx>},
    {u"SourceCodeEdit", &chat_controls::Make<CSourceCodeEdit>},
    {u"AppTemplateContent", &chat_controls::Make<CAppTemplateContentUI>},
};

}  // namespace

CChatStarredMsgController::CChatStarredMsgController(CPTUIControllerBase* owner)
    : CPTUIPageController(owner, kControllerId) {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : {kNotifyStarredMessagesChanged, kNotifyStarredMessagesResult,
                  kNotifyChatFontScaleChanged, kNotifyStarredPageFontScaleApplied})
    hub->AddHandler(id, this);
}

CChatStarredMsgController::~CChatStarredMsgController() {
  // One call takes the controller off the hub for every id the constructor registered, so an id
  // added there needs no change here.
  CNotificationCenter::GetInstance()->RemoveHandler(this);
}

CChatStarredMsgPanel* CChatStarredMsgController::MakePanel(DuiLib::CPaintManagerUI* pManager) {
  // A failed allocation gives null instead of an exception, so the caller has to allow for a
  // missing panel.
  return new (std::nothrow) CChatStarredMsgPanel(pManager, this, this);
}

DuiLib::CControlUI* CChatStarredMsgController::CreateControl(LPCTSTR pstrClass) {
  return chat_controls::Create(kStarredControlClasses, pstrClass);
}

// The panel is gone at this point; with the pointer cleared, later notifications skip it instead
// of using a destroyed view.
void CChatStarredMsgController::OnViewDestroyed() { m_pPanel = nullptr; }

// ---- opening, loading ----

void CChatStarredMsgController::OnPageOpened() {
  // The scale is put on the list before any entries are loaded into it.
  ApplyScale();
  if (m_reloadPending) {
    LoadAll();
    m_reloadPending = 0;
  }
  if (!m_pPanel) return;
  m_pPanel->RefreshItemsVisibility();
  m_pPanel->SetItemsAnimationActive(true);
  m_pPanel->SetItemsOffscreen(false);
}

void CChatStarredMsgController::LoadAll() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!m_pPanel || !messenger) return;
  m_pPanel->Clear();
  m_index.clear();
  // Clearing the index invalidates the cursor, so it is set again at once. Emptying m_fetchId
  // makes a late answer to an earlier request fail the match in OnStarredFetched, which keeps it
  // out of the new list.
  m_cursor = m_index.end();
  m_fetchId.Empty();
  ns_kavo_messager::StarredRowEntries entries;
  messenger->GetStarredRowEntries(entries);
  for (const auto& [sessionId, times] : entries)
    for (const LONGLONG time : times)
      m_index.insert({Vrel::CStringW(sessionId.c_str()), static_cast<int64_t>(time)});
  m_cursor = m_index.begin();
  if (m_index.empty()) return;
  AddNextPage();
  // Offered only while entries remain. With kPageSize + 1 entries the first page takes kPageSize,
  // the cursor rests on the last one and the offer stays; with exactly kPageSize it goes.
  m_pPanel->ShowLoadMore(m_cursor != m_index.end());
  m_pPanel->SetScrollToEndPending();
}

void CChatStarredMsgController::LoadMore() {
  // One id is held, so one request can be followed at a time; a second page has to wait for the
  // answer to the first.
  if (!m_pPanel || !GetKavoMessenger() || !m_fetchId.IsEmpty()) return;
  m_pPanel->ShowLoadMore(false);
  AddNextPage();
  m_pPanel->ShowLoadMore(m_cursor != m_index.end());
}

// The cursor only moves on: a page costs its own entries, however long the index is.
void CChatStarredMsgController::AddNextPage() {
  StarredEntryList page;
  for (size_t n = 0; n < kPageSize && m_cursor != m_index.end(); ++n, ++m_cursor)
    page.push_back(*m_cursor);
  StarredEntryList missing;
  // The panel adds what it can and lists the rest in missing. It is used without a check, so
  // callers must have tested m_pPanel.
  m_pPanel->AddEntries(page, &missing);
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (missing.empty() || !messenger) return;
  ns_kavo_messager::StarredRowEntries wanted;
  // Groups the entries by session for a single request: (A, 5), (A, 9) and (B, 7) become A with 5
  // and 9, and B with 7.
  for (const StarredEntry& entry : missing)
    wanted[entry.sessionId.Str()].push_back(entry.serverTime);
  std::u16string requestId;
  // The id is kept only if the request was accepted; after a failure it stays empty and LoadMore
  // is not blocked.
  if (messenger->FetchStarredMessages(wanted, requestId))
    m_fetchId = Vrel::CStringW(requestId.c_str());
}

void CChatStarredMsgController::OnPageFocused() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat || !m_pPanel) return;
  // Focus alone does not start the animations; the starred page must also be the current session.
  if (chat->GetCurrentSessionId().CompareNoCase(kStarredSessionId) == 0)
    m_pPanel->SetItemsAnimationActive(true);
}

// The user's setting is read once; a missing or empty one is written as the default.
void CChatStarredMsgController::ApplyScale() {
  CChatDataManager* data = GetChatDataManager();
  if (!m_pPanel || !data) return;
  if (m_scalePending) {
    // Cleared before the read, so later calls skip the setting and use the value held by the data
    // manager.
    m_scalePending = 0;
    Vrel::CStringW text;
    if (!QueryStringPolicyValueFromMemory(kStarredScaleSetting, text, nullptr, nullptr) ||
        text.IsEmpty()) {
      Vrel::UpdateUserSettingAsString(kStarredScaleSetting, kStarredDefaultScaleText, 0, nullptr);
      data->SetPolicy271Value(kStarredDefaultScale);
    } else {
      const int scale = ChatFontScaleFromText(text);
      data->SetPolicy271Value(scale > 0 ? scale : kStarredDefaultScale);
    }
  }
  CListUIEx* list = m_pPanel->GetMessageList();
  if (!list) return;
  const int scale =
      data->GetPolicy271Value() > 0 ? data->GetPolicy271Value() : kStarredDefaultScale;
  const int previous = list->GetCustomScaleFactor();
  list->SetCustomScaleFactor(scale);
  // The factor is read back from the list, so the notice depends on what the list really took. It
  // returns to OnNotify, where the thread items are laid out again.
  if (previous != list->GetCustomScaleFactor()) SendHub<kNotifyStarredPageFontScaleApplied>(0, 0);
}

// ---- notifications ----

void CChatStarredMsgController::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  switch (id) {
    case kNotifyStarredMessagesChanged: {
      const auto v = HubRead<kNotifyStarredMessagesChanged>(value1, value2);
      OnStarChanged(v.value1);
      break;
    }
    case kNotifyStarredMessagesResult: {
      const auto v = HubRead<kNotifyStarredMessagesResult>(value1, value2);
      OnStarredFetched(v.value1, v.value2);
      break;
    }
    case kNotifyChatFontScaleChanged: {
      CChatDataManager* data = GetChatDataManager();
      CListUIEx* list = m_pPanel ? m_pPanel->GetMessageList() : nullptr;
      if (!data || !list) break;
      list->SetCustomScaleFactor(data->GetPolicy271Value() > 0 ? data->GetPolicy271Value()
                                                               : kStarredDefaultScale);
      // Sent even if the factor is the same as before, unlike in ApplyScale.
      SendHub<kNotifyStarredPageFontScaleApplied>(0, 0);
      break;
    }
    case kNotifyStarredPageFontScaleApplied:
      if (m_pPanel) m_pPanel->RelayoutThreadItems();
      break;
    default: break;
  }
}

// Without a record nothing tells what changed: the page loads again, now when it shows,
// else when it is next opened.
void CChatStarredMsgController::OnStarChanged(const StarEventRecord* event) {
  if (!event) {
    if (m_pPanel && m_pPanel->IsVisible()) LoadAll();
    else m_reloadPending = 1;
    return;
  }
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!m_pPanel || !messenger || !GetSessionService()) return;
  // The messenger's present state decides, not the event, so a message starred and quickly
  // unstarred ends up as it stands now.
  if (messenger->IsMessageStarred(event->sessionId.GetString(), event->serverTime))
    m_pPanel->AddOneMessage(event->sessionId, event->serverTime);
  else m_pPanel->RemoveOneMessage(event->sessionId, event->serverTime);
}

void CChatStarredMsgController::OnStarredFetched(const WCHAR* requestId,
                                                 const StarredIdsBySession* ids) {
  if (!requestId || !ids || m_fetchId.IsEmpty() || m_fetchId != requestId) return;
  // Cleared before the checks below, so LoadMore is free again even if the answer cannot be used.
  m_fetchId.Empty();
  ISessionService* service = GetSessionService();
  if (!m_pPanel || !service) return;
  StarredEntryList entries;
  for (const auto& [sessionId, messageIds] : *ids)
    for (const std::u16string& messageId : messageIds)
      if (ns_kavo_messager::IMessengerMessage* message =
              service->GetMessage(sessionId.c_str(), messageId.c_str()))
        entries.push_back({Vrel::CStringW(sessionId.c_str()), message->GetServerTime()});
  // Null in place of a missing list means entries still not found start no further request, so an
  // answer cannot set off an endless round of fetches.
  m_pPanel->AddEntries(entries, nullptr);
}
