#include "emoji/EmojiReactionManager.h"

#include <algorithm>
#include <climits>
#include <set>
#include <unordered_set>
#include <utility>

#include "chat/ChatUIManager.h"
#include "chat/items/MessageEmojiReactionLayoutUI.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "duilib/ButtonUI.h"
#include "duilib/ContainerUI.h"
#include "duilib/Delegate.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"
#include "emoji/IEmojiItem.h"
#include "emoji/reactions/EmojiReactionBuddyListTooltipWnd.h"
#include "emoji/reactions/EmojiReactionCountInfoSyncMgr.h"
#include "emoji/reactions/EmojiReactionFullBuddyListWnd.h"
#include "emoji/reactions/EmojiReactionItem.h"
#include "host/IMessengerMessage.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "vadorar/Time.h"
#include "win32/Win32.h"

namespace {

constexpr UINT kReactionRetryMs = 10000;
constexpr int kReactionMaxRetries = 5;
constexpr int kReactionMaxProbes = 64;

ns_kavo_messager::IThreadDataService* ReactionThreadData() {
  ISessionService* service = GetSessionService();
  return service ? service->GetThreadDataMgr() : nullptr;
}

}  // namespace

CEmojiReactionManager::CEmojiReactionManager() = default;

CEmojiReactionManager::CEmojiReactionManager(CMessageItemWithHeaderAndAvatar* item)
    : m_pMessageItem(item) {}

CEmojiReactionManager::~CEmojiReactionManager() {
  // The reactor windows are the container's: the one that shows this row goes away with it,
  // so no popup calls a dead manager.
  if (m_pTooltipWnd) m_pTooltipWnd->HidePopup();
  if (m_pFullListWnd) m_pFullListWnd->HidePopup();
  m_pFullListWnd = nullptr;
  m_pTooltipWnd = nullptr;
  m_retryTimer.Stop();
  if (m_pLayout) {
    m_pLayout->OnEvent -= DuiLib::MakeDelegate(this, &CEmojiReactionManager::OnLayoutEvent);
    m_pLayout->SetReactionManager(nullptr);
  }
  for (auto& [emoji, chip] : m_chips)
    if (chip) chip->SetReactionManager(nullptr);
  m_chips.clear();
}

Vrel::CStringW CEmojiReactionManager::GetMessageSessionId() const {
  return m_pMessageItem ? m_pMessageItem->GetSessionId() : Vrel::CStringW();
}

Vrel::CStringW CEmojiReactionManager::GetMessageId() const {
  return m_pMessageItem ? m_pMessageItem->GetMessageId() : Vrel::CStringW();
}

void CEmojiReactionManager::SetReactionLayout(CMessageEmojiReactionLayoutUI* layout) {
  const auto onEvent = DuiLib::MakeDelegate(this, &CEmojiReactionManager::OnLayoutEvent);
  if (m_pLayout) {
    m_pLayout->OnEvent -= onEvent;
    m_pLayout->SetReactionManager(nullptr);
    if (m_pAddHolder) {
      m_pLayout->Remove(m_pAddHolder);
      m_pAddHolder = nullptr;
      m_pAddButton = nullptr;
      SetReactionButton(nullptr);
    }
  }
  m_pLayout = layout;
  if (!m_pLayout) return;
  m_pLayout->SetReactionManager(this);
  m_pLayout->OnEvent += onEvent;
  m_pAddHolder = new DuiLib::CContainerUI;
  m_pAddHolder->SetFixedWidth(25);
  m_pAddHolder->SetFixedHeight(25);
  m_pAddHolder->SetPadding(RECT{2, 0, 0, 0});
  m_pAddHolder->OnEvent += onEvent;
  m_pLayout->Add(m_pAddHolder);
  m_pAddButton = new DuiLib::CButtonUI;
  m_pAddHolder->Add(m_pAddButton);
  m_pAddButton->SetName(u"btn_emoji_reaction_add");
  m_pAddButton->ApplyAttributeList(
      u"width=\"25\" height=\"25\" showhandcursor=\"true\" "
      u"normalimage=\"res='emoji_reaction_add.svg' restype='TKIMGRES' source='4,2,29,27' "
      u"corner='5,5,5,5' highcontrast_coloradaptive='true' \" "
      u"pushedimage=\"res='emoji_reaction_add_press.svg' restype='TKIMGRES' "
      u"source='4,2,29,27' corner='5,5,5,5' highcontrast_coloradaptive='true' \" "
      u"highcontrast_showimage=\"true\" highcontrast_showborder=\"false\" ");
  m_pAddButton->OnEvent += onEvent;
  m_pAddButton->SetVisible(false);
  SetReactionButton(m_pAddButton);
}

void CEmojiReactionManager::UpdateReactions(bool fromSync) {
  ns_kavo_messager::IThreadDataService* threads = ReactionThreadData();
  if (!threads) return;
  const Vrel::CStringW sessionId = GetMessageSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  const bool refresh =
      threads->NeedSyncEmojiCountInfo(sessionId.GetString(), messageId.GetString()) != 0 &&
      !fromSync && !m_countSyncPending;
  ns_kavo_messager::EmojiReactionMap reactions;
  std::u16string text;
  threads->GetEmojiReactions(1, sessionId.GetString(), messageId.GetString(), reactions, text);
  if (refresh) {
    CEmojiReactionCountInfoSyncMgr::Instance().Queue(sessionId, messageId);
    m_countSyncPending = true;
    m_retryTimer.Start(kReactionRetryMs, this, false);
  }
  if (!m_pLayout || !m_pMessageItem) return;
  ApplyReactions(reactions);
  if (GetChipCount() > 0) {
    m_pMessageItem->RefreshHeader();
    m_pMessageItem->RefreshNextItem();
  }
  m_pMessageItem->RelayoutItem();
}

void CEmojiReactionManager::ApplyReactions(const ns_kavo_messager::EmojiReactionMap& reactions) {
  // Both maps in key order: one walk merges them.
  std::vector<Vrel::CStringW> gone;
  auto chip = m_chips.begin();
  auto next = reactions.begin();
  std::vector<std::pair<Vrel::CStringW, const ns_kavo_messager::EmojiReactionInfo*>> made;
  while (chip != m_chips.end() || next != reactions.end()) {
    const bool onlyChip =
        next == reactions.end() ||
        (chip != m_chips.end() && chip->first.View() < std::u16string_view(next->first));
    const bool onlyNew =
        chip == m_chips.end() ||
        (next != reactions.end() && std::u16string_view(next->first) < chip->first.View());
    if (onlyChip) {
      gone.push_back(chip->first);
      ++chip;
    } else if (onlyNew) {
      if (next->second.count > 0 && !next->first.empty())
        made.emplace_back(Vrel::CStringW(next->first.c_str()), &next->second);
      ++next;
    } else {
      if (next->second.count > 0) UpdateChip(chip->second, next->second);
      else gone.push_back(chip->first);
      ++chip;
      ++next;
    }
  }
  for (const Vrel::CStringW& emoji : gone) RemoveChip(emoji);
  for (const auto& [emoji, info] : made) CreateChip(emoji, *info);
}

int CEmojiReactionManager::GetChipCount() const {
  if (!m_pLayout) return 0;
  int count = m_pLayout->GetCount() - 1;
  if (m_pLayout->GetExtraChild()) --count;
  return std::max(count, 0);
}

int CEmojiReactionManager::FindInsertIndex(LONGLONG time) const {
  const int n = GetChipCount();
  int low = 0;
  int high = n;
  auto chipAt = [this, n](int index) -> CEmojiReactionItem* {
    if (index < 0 || index >= n) return nullptr;
    return dynamic_cast<CEmojiReactionItem*>(m_pLayout->GetItemAt(index));
  };
  for (int probe = 0; probe < kReactionMaxProbes && low <= high; ++probe) {
    const int mid = (low + high) / 2;
    CEmojiReactionItem* a = chipAt(mid);
    CEmojiReactionItem* b = chipAt(mid - 1);
    if (a && b) {
      if (b->GetFirstTime() <= time && time < a->GetFirstTime()) return mid;
      if (time < b->GetFirstTime()) high = mid - 1;
      else low = mid + 1;
    } else if (a) {
      if (time < a->GetFirstTime()) return mid;
      low = mid + 1;
    } else if (b) {
      if (time >= b->GetFirstTime()) return mid;
      high = mid - 1;
    } else {
      return mid;
    }
  }
  return 0;
}

void CEmojiReactionManager::CreateChip(const Vrel::CStringW& emoji,
                                       const ns_kavo_messager::EmojiReactionInfo& info) {
  if (!m_pLayout) return;
  auto* chip = new CEmojiReactionItem;
  const LONGLONG time = info.firstTime > 0 ? info.firstTime : Vrel::Time::NowMs();
  m_pLayout->AddAt(chip, FindInsertIndex(time));
  chip->SetReactionManager(this);
  chip->SetEmoji(emoji);
  chip->LoadChipImage();
  chip->SetCount(info.count);
  chip->UpdateCountText();
  chip->SetOwn(info.own != 0);
  chip->UpdateBackground();
  chip->SetFirstTime(time);
  chip->UpdateAccessibleName();
  chip->OnEvent += DuiLib::MakeDelegate(this, &CEmojiReactionManager::OnLayoutEvent);
  m_chips[emoji] = chip;
  m_pLayout->SetVisible(true);
  if (m_pMessageItem) m_pMessageItem->SetThreadPartAttached(true);
  if (m_pFullListWnd)
    m_pFullListWnd->AddTab(emoji, chip->GetCount(), m_pLayout->GetItemIndex(chip));
}

void CEmojiReactionManager::UpdateChip(CEmojiReactionItem* chip,
                                       const ns_kavo_messager::EmojiReactionInfo& info) {
  if (!chip) return;
  chip->SetCount(info.count);
  chip->UpdateCountText();
  chip->SetOwn(info.own != 0);
  chip->UpdateBackground();
  chip->UpdateAccessibleName();
  if (m_pLayout) m_pLayout->NeedUpdate();
  if (m_pFullListWnd) m_pFullListWnd->UpdateTab(chip->GetEmoji(), chip->GetCount());
  if (m_pTooltipWnd && m_pTooltipWnd->IsShown() &&
      DuiLib::CompareNoCase(m_pTooltipWnd->GetEmoji().View(), chip->GetEmoji().View()) == 0)
    ShowWhoReacted(chip->GetEmoji(), false);
}

void CEmojiReactionManager::RemoveChip(const Vrel::CStringW& emoji) {
  auto found = m_chips.find(emoji);
  if (found == m_chips.end()) return;
  CEmojiReactionItem* chip = found->second;
  m_chips.erase(found);
  if (m_pFullListWnd) m_pFullListWnd->RemoveTab(emoji);
  if (!m_pLayout || !chip) return;
  chip->SetReactionManager(nullptr);
  m_pLayout->Remove(chip);
  if (GetChipCount() == 0) {
    if (m_pMessageItem) m_pMessageItem->SetThreadPartAttached(false);
    m_pLayout->SetVisible(false);
  }
}

CEmojiReactionItem* CEmojiReactionManager::FindChip(const Vrel::CStringW& emoji) const {
  auto found = m_chips.find(emoji);
  return found == m_chips.end() ? nullptr : found->second;
}

void CEmojiReactionManager::GetReactions(ns_kavo_messager::EmojiReactionMap& reactions) const {
  reactions.clear();
  for (const auto& [emoji, chip] : m_chips) {
    if (!chip) continue;
    ns_kavo_messager::EmojiReactionInfo& info = reactions[std::u16string(emoji.View())];
    info.emoji = std::u16string(emoji.View());
    info.count = chip->GetCount();
    info.firstTime = chip->GetFirstTime();
    info.own = chip->IsOwn() ? 1 : 0;
  }
}

bool CEmojiReactionManager::IsOwnReaction(const Vrel::CStringW& emoji) const {
  CEmojiReactionItem* chip = FindChip(emoji);
  return chip && chip->IsOwn();
}

void CEmojiReactionManager::ToggleReaction(const Vrel::CStringW& emoji) {
  CChatUIManager* chat = GetChatUIManager();
  if (!chat || !chat->GetEmojiHelper() || emoji.IsEmpty()) return;
  if (IsOwnReaction(emoji)) RemoveReaction(emoji);
  else AddReaction(emoji);
  if (!m_pMessageItem) return;
  // The row changes only by what the service reports when the list reads it again.
  tagStringTriple record;
  record.first = std::u16string(GetMessageSessionId().View());
  record.second = std::u16string(GetMessageId().View());
  SendHub<kNotifyListReactionsShown>(&record, 0);
}

void CEmojiReactionManager::AddReaction(const Vrel::CStringW& emoji) {
  ns_kavo_messager::IThreadDataService* threads = ReactionThreadData();
  if (!threads) return;
  std::u16string request;
  threads->AddEmojiReaction(GetMessageSessionId().GetString(), GetMessageId().GetString(),
                            emoji.GetString(), request);
}

void CEmojiReactionManager::RemoveReaction(const Vrel::CStringW& emoji) {
  ns_kavo_messager::IThreadDataService* threads = ReactionThreadData();
  if (!threads) return;
  std::u16string request;
  threads->RemoveEmojiReaction(GetMessageSessionId().GetString(), GetMessageId().GetString(),
                               emoji.GetString(), request);
}

void CEmojiReactionManager::CollectReactionBuddies(
    const ns_kavo_messager::EmojiReactorMap& reactors, const Vrel::CStringW& emoji,
    std::vector<Vrel::CStringW>& jids) {
  jids.clear();
  // The requested emoji's reactors only: an answer may carry other emoji too.
  auto found = reactors.find(std::u16string(emoji.View()));
  if (found == reactors.end()) return;
  std::vector<std::pair<LONGLONG, std::u16string_view>> order;
  order.reserve(found->second.size());
  for (const auto& [jid, time] : found->second)
    if (!jid.empty()) order.emplace_back(time, jid);
  std::sort(order.begin(), order.end());
  // Hashed: one look-up per entry, so thousands of reactors cost a sort and one pass.
  std::unordered_set<std::u16string_view> seen;
  seen.reserve(order.size());
  jids.reserve(order.size());
  for (const auto& [time, jid] : order)
    if (seen.insert(jid).second) jids.emplace_back(std::u16string(jid).c_str());
}

void CEmojiReactionManager::ShowWhoReacted(const Vrel::CStringW& emoji, bool refresh) {
  CEmojiReactionItem* chip = FindChip(emoji);
  ns_kavo_messager::IThreadDataService* threads = ReactionThreadData();
  if (!chip || !threads) return;
  const int flag = refresh || chip->IsWaitingForBuddies() ? 1 : 0;
  ns_kavo_messager::EmojiReactorMap reactors;
  std::u16string request;
  threads->GetEmojiReactionBuddies(flag, GetMessageSessionId().GetString(),
                                   GetMessageId().GetString(), emoji.GetString(), reactors,
                                   request);
  if (!request.empty()) {
    chip->SetWaitingForBuddies(true);
    return;
  }
  if (reactors.empty()) return;
  ShowBuddyListTooltip(chip, reactors);
  if (m_pFullListWnd) {
    std::vector<Vrel::CStringW> jids;
    CollectReactionBuddies(reactors, emoji, jids);
    m_pFullListWnd->SetBuddies(emoji, jids);
  }
}

void CEmojiReactionManager::ShowBuddyListTooltip(
    CEmojiReactionItem* chip, const ns_kavo_messager::EmojiReactorMap& reactors) {
  if (!chip || !chip->IsHot() || !chip->GetManager()) return;
  std::vector<Vrel::CStringW> jids;
  CollectReactionBuddies(reactors, chip->GetEmoji(), jids);
  if (jids.empty()) return;
  DuiLib::CPaintManagerUI* pm = chip->GetManager();
  RECT anchor = chip->GetPos();
  ::MapWindowPoints(pm->GetPaintWindow(), nullptr, reinterpret_cast<POINT*>(&anchor), 2);
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->ShowEmojiReactionBuddyListTooltip(pm, anchor, jids, this, chip->GetEmoji());
  if (CEmojiReactionBuddyListTooltipWnd* tooltip = container->GetEmojiReactionBuddyListTooltip())
    tooltip->StopHideTimer();
}

void CEmojiReactionManager::OnReactionBuddiesReady(const Vrel::CStringW& emoji) {
  CEmojiReactionItem* chip = FindChip(emoji);
  if (!chip) return;
  chip->SetWaitingForBuddies(false);
  ShowWhoReacted(emoji, true);
}

void CEmojiReactionManager::OnCountsSynced() {
  m_countSyncPending = false;
  m_retryTimer.Stop();
  UpdateReactions(true);
}

void CEmojiReactionManager::RefreshChipImages() {
  if (!m_imagesStale) return;
  for (auto& [emoji, chip] : m_chips)
    if (chip) chip->LoadChipImage();
  m_imagesStale = false;
}

bool CEmojiReactionManager::HasReactions() const {
  ISessionService* service = GetSessionService();
  if (!service || !m_pMessageItem) return false;
  ns_kavo_messager::IMessengerMessage* message =
      service->GetMessage(GetMessageSessionId().GetString(), GetMessageId().GetString());
  return message && message->GetEmojiReactionCount() > 0;
}

// ---- what the pickers tell the row ----

void CEmojiReactionManager::OnReactionEmojiSelected(const Vrel::CStringW& emoji) {
  ToggleReaction(emoji);
  ShowReactionSelectWnd(false);
}

void CEmojiReactionManager::OnReactionSelectWndClosed() {
  CEmojiReactionButtonHelper::OnReactionSelectWndClosed();
  // A swap to the emoji picker keeps the row as it is.
  if (IsSwitching()) return;
  m_pickerOpen = false;
  OnPointerLeft();
}

bool CEmojiReactionManager::IsReactionEmojiSelected(const Vrel::CStringW& emoji) {
  return IsOwnReaction(emoji);
}

void CEmojiReactionManager::OnReactionSelectWndShown() { m_pickerOpen = true; }

void CEmojiReactionManager::OnEmojiSelected(IEmojiItem* emoji) {
  if (!emoji) return;
  ToggleReaction(emoji->GetText());
  ShowEmojiSelectWnd(false);
}

void CEmojiReactionManager::OnEmojiSelectWndClosed() {
  CEmojiReactionButtonHelper::OnEmojiSelectWndClosed();
  if (IsSwitching()) return;
  m_pickerOpen = false;
  OnPointerLeft();
}

void CEmojiReactionManager::OnEmojiSelectWndShown() { m_pickerOpen = true; }

Vrel::CStringW CEmojiReactionManager::GetSessionId() const { return GetMessageSessionId(); }

void CEmojiReactionManager::OnPointerLeft() {
  if (!m_pLayout) return;
  DuiLib::TEventUI leave{};
  leave.Type = DuiLib::UIEVENT_MOUSELEAVE;
  leave.pSender = m_pLayout;
  leave.ptMouse = POINT{INT_MIN, INT_MIN};
  OnLayoutEvent(&leave);
}

bool CEmojiReactionManager::OnLayoutEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event || !m_pAddButton || !m_pLayout) return true;
  if (event->Type == DuiLib::UIEVENT_MOUSEENTER) {
    bool allowed = true;
    CChatSessionService* service = GetChatSessionService();
    if (GetChatDataManager() && service)
      allowed = GetKavoMessenger() != nullptr &&
                service->CanPostInSession(GetMessageSessionId().GetString());
    m_pAddButton->SetVisible(allowed && m_pMessageItem && !m_pMessageItem->IsLastReplyable());
  } else if (event->Type == DuiLib::UIEVENT_MOUSELEAVE) {
    // Hover goes to the deepest control: moving onto a chip or the button leaves the row
    // only as the manager of hover sees it. The row is left when the pointer leaves its
    // rectangle.
    const RECT& row = m_pLayout->GetPos();
    if (::PtInRect(&row, event->ptMouse)) return true;
    if (!m_pAddButton->IsFocused() && !m_pickerOpen) m_pAddButton->SetVisible(false);
  }
  return true;
}

void CEmojiReactionManager::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_retryTimer) OnRetryTimer();
}

void CEmojiReactionManager::OnRetryTimer() {
  m_retryTimer.Stop();
  m_countSyncPending = false;
  if (m_retryCount < kReactionMaxRetries) {
    UpdateReactions(false);
    ++m_retryCount;
  }
}
