// The presence the chat list asks the messenger for: only the buddies of the rows in view,
// at most a fixed number of them, handed over once scrolling stopped.

#include <algorithm>
#include <set>

#include "chat/list/ChatListItem.h"
#include "chat/list/ChatListPanel.h"
#include "contacts/IPTUIContactsManager.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"

namespace {

// The null messenger test lets ResubscribePresence pass on its pointer unchecked; with no
// messenger no row passes, so a refill then adds nothing.
bool ChatListPresenceKnown(ns_kavo_messager::IKavoMessenger* messenger, const WCHAR* id) {
  return messenger && id && *id && messenger->GetBuddyWithJid(id, 0, 0) != nullptr;
}

}  // namespace

// Does nothing for a null list, a control without the ListEx interface or a negative first index.
// Items that are not CChatListItem rows, and hidden rows, are passed over.
template <typename Visit>
void CChatListPanel::ForEachVisibleRow(DuiLib::CControlUI* list, Visit visit) const {
  auto* rows = list ? static_cast<CListUIEx*>(list->GetInterface(u"ListEx")) : nullptr;
  if (!rows) return;
  int first = -1;
  int last = -1;
  rows->GetVisibleItemRange(first, last);
  if (first < 0) return;
  // The range is clamped to the items the list holds: with 5 items and a range of 3 to 9, only
  // rows 3 and 4 are visited.
  last = std::min(last, rows->GetCount() - 1);
  for (int i = first; i <= last; ++i) {
    auto* row = dynamic_cast<CChatListItem*>(rows->GetItemAt(i));
    if (row && row->IsVisible()) visit(row);
  }
}

void CChatListPanel::UpdateVisiblePresence() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return;
  IPTUIContactsManager* contacts = GetPTUIContactsManager();
  // Ids of the previous request are skipped, so a pass collects only rows that are new since then.
  const std::set<std::u16string> subscribed(m_subscribed.begin(), m_subscribed.end());
  std::set<std::u16string> seen;
  ns_kavo_messager::IdList collected;
  auto consider = [&](CChatListItem* row) {
    // The visitor cannot stop the walk, so once the limit is reached it turns away each further
    // row here.
    if (collected.size() >= kMaxPresenceIds) return;
    const Vrel::CStringW& id = row->GetSessionId();
    if (id.IsEmpty()) return;
    std::u16string key(id.View());
    if (subscribed.count(key) || seen.count(key)) return;
    if (contacts && contacts->IsPresenceExempt(id)) return;
    if (!ChatListPresenceKnown(messenger, id)) return;
    seen.insert(key);
    collected.push_back(std::move(key));
  };
  ForEachVisibleRow(m_pList, consider);
  ForEachVisibleRow(m_pSearchList, consider);
  // With nothing new in view, m_subscribed and the messenger's subscription stay as they are.
  if (collected.empty()) return;
  m_subscribed = std::move(collected);
  // Listeners get a pointer to the member itself, so it has to be filled before this call.
  SendHub<kNotifyPresenceWanted>(&m_subscribed, 1);
  messenger->SubscribePresence(m_subscribed, 0);
}

void CChatListPanel::ResubscribePresence(ns_kavo_messager::IdList& ids, bool refill) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  std::set<std::u16string> present(ids.begin(), ids.end());
  size_t added = 0;
  // Ids already in the caller's list are not added twice and do not use up the limit, which counts
  // additions only.
  auto add = [&](std::u16string id) {
    if (added >= kMaxPresenceIds || !present.insert(id).second) return;
    ids.push_back(std::move(id));
    ++added;
  };
  if (!refill) {
    for (const std::u16string& id : m_subscribed) add(id);
    if (messenger) messenger->SubscribePresence(m_subscribed, 0);
    return;
  }
  for (int i = 0, count = RowCount(); i < count && added < kMaxPresenceIds; ++i) {
    CChatListItem* row = RowAt(i);
    if (!row || !row->IsVisible() || !ChatListPresenceKnown(messenger, row->GetSessionId()))
      continue;
    add(std::u16string(row->GetSessionId().View()));
  }
}

void CChatListPanel::RefreshVisibleRowsPresence() {
  ForEachVisibleRow(m_pList, [](CChatListItem* row) { row->UpdatePresence(); });
}

void CChatListPanel::OnBuddyPresenceChanged(const WCHAR* jid) {
  if (!jid || !*jid) return;
  // The same buddy can have a row in both lists, so the break below ends only the search within
  // one of them.
  for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(m_pList), m_pSearchList}) {
    auto* list = control ? static_cast<DuiLib::CListUI*>(control->GetInterface(u"List")) : nullptr;
    if (!list) continue;
    for (int i = 0, count = list->GetCount(); i < count; ++i) {
      auto* row = dynamic_cast<CChatListItem*>(list->GetItemAt(i));
      if (row && row->GetSessionId().CompareNoCase(jid) == 0) {
        row->UpdatePresence();
        break;
      }
    }
  }
}
