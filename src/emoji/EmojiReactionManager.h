#pragma once
// The emoji reactions of one message row: a chip per emoji somebody reacted with, in the
// order of each emoji's first reaction, and an add-reaction button shown while the pointer
// is over the row. Reactions live in the messenger's thread-data service: the manager reads
// them, asks for changes and waits for the service's events; nothing is kept here.

#include <map>
#include <vector>

#include "emoji/EmojiReactionButtonHelper.h"
#include "host/MessengerRecords.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

namespace DuiLib {
class CButtonUI;
class CContainerUI;
}  // namespace DuiLib
class CEmojiReactionItem;
class CEmojiReactionBuddyListTooltipWnd;
class CEmojiReactionFullBuddyListWnd;
class CMessageEmojiReactionLayoutUI;
class CMessageItemWithHeaderAndAvatar;
class IEmojiItem;

class CEmojiReactionManager : public CEmojiReactionButtonHelper, private Vrel::CTimerProc {
 public:
  // The chips by emoji text; the row's layout owns the controls.
  using ChipMap = std::map<Vrel::CStringW, CEmojiReactionItem*>;

  CEmojiReactionManager();
  explicit CEmojiReactionManager(CMessageItemWithHeaderAndAvatar* item);
  ~CEmojiReactionManager() override;

  void SetMessageItem(CMessageItemWithHeaderAndAvatar* item) { m_pMessageItem = item; }
  CMessageItemWithHeaderAndAvatar* GetMessageItem() const { return m_pMessageItem; }
  // The row the chips go into (null: none); the add button is made in it.
  void SetReactionLayout(CMessageEmojiReactionLayoutUI* layout);
  CMessageEmojiReactionLayoutUI* GetLayout() const { return m_pLayout; }
  DuiLib::CButtonUI* GetAddButton() const { return m_pAddButton; }

  // Renews the chips from the service; fromSync (answering a counts event) queues no count
  // refresh of its own.
  void UpdateReactions(bool fromSync);
  // Adds the user's reaction with the emoji, or takes it away when the user has it.
  void ToggleReaction(const Vrel::CStringW& emoji);
  // Asks for the reactors of one emoji and shows them under its chip; refresh asks the
  // server for a fresh list.
  void ShowWhoReacted(const Vrel::CStringW& emoji, bool refresh);
  // The reactors arrived (the list's reactors-ready event): the chip stops waiting and
  // shows them. Nothing for an emoji without a chip.
  void OnReactionBuddiesReady(const Vrel::CStringW& emoji);
  // A counts refresh came back: no refresh is pending any more, and the row reads again.
  void OnCountsSynced();
  void RefreshChipImages();
  // Whether the messenger's message holds any reaction.
  bool HasReactions() const;

  // ---- what the pickers and the reactor windows read ----
  const ChipMap& GetChips() const { return m_chips; }
  CEmojiReactionItem* FindChip(const Vrel::CStringW& emoji) const;
  int GetChipCount() const;
  // The reactions as the chips show them: count (clamped), own flag, first time.
  void GetReactions(ns_kavo_messager::EmojiReactionMap& reactions) const;
  // Whether the user reacted with the emoji (the quick picker marks those).
  bool IsOwnReaction(const Vrel::CStringW& emoji) const;
  Vrel::CStringW GetMessageSessionId() const;
  Vrel::CStringW GetMessageId() const;
  // The reactors of the emoji (its entry of the map only), by (time, JID), each JID once.
  static void CollectReactionBuddies(const ns_kavo_messager::EmojiReactorMap& reactors,
                                     const Vrel::CStringW& emoji,
                                     std::vector<Vrel::CStringW>& jids);
  // The reactor windows say while they show this row's reactions (null: no more).
  void SetFullListWindow(CEmojiReactionFullBuddyListWnd* window) { m_pFullListWnd = window; }
  CEmojiReactionFullBuddyListWnd* GetFullListWindow() const { return m_pFullListWnd; }
  void SetTooltipWindow(CEmojiReactionBuddyListTooltipWnd* window) { m_pTooltipWnd = window; }
  CEmojiReactionBuddyListTooltipWnd* GetTooltipWindow() const { return m_pTooltipWnd; }
  void SetImagesStale() { m_imagesStale = true; }

 private:
  friend class CEmojiReactionManagerTestApi;

  bool IsCountSyncPending() const { return m_countSyncPending; }
  int GetRetryCount() const { return m_retryCount; }

 public:
  bool IsPickerOpen() const { return m_pickerOpen; }

  // ---- what the pickers tell the row (IEmojiReactionSelectWindowSink, IEmojiSelectWndSink) ----
  void OnReactionEmojiSelected(const Vrel::CStringW& emoji) override;
  void OnReactionSelectWndClosed() override;
  bool IsReactionEmojiSelected(const Vrel::CStringW& emoji) override;
  void OnReactionSelectWndShown() override;
  void OnEmojiSelected(IEmojiItem* emoji) override;
  void OnEmojiSelectWndClosed() override;
  void OnEmojiSelectWndShown() override;
  Vrel::CStringW GetSessionId() const override;

  // The row's events: the add button shows on entering when the user may react, and hides
  // when the pointer leaves the row's rectangle.
  bool OnLayoutEvent(void* param);
  // The retry timer fired (also the tests' way in).
  void OnRetryTimer();

  // Merges a reaction answer into the chips, both in key order: counts above 0 make or
  // update a chip, the rest take theirs away.
  void ApplyReactions(const ns_kavo_messager::EmojiReactionMap& reactions);
  bool IsRetryTimerRunning() const { return m_retryTimer.IsRunning(); }

 private:
  void OnTimer(Vrel::CTimerID* timer) override;
  void CreateChip(const Vrel::CStringW& emoji, const ns_kavo_messager::EmojiReactionInfo& info);
  void UpdateChip(CEmojiReactionItem* chip, const ns_kavo_messager::EmojiReactionInfo& info);
  void RemoveChip(const Vrel::CStringW& emoji);
  int FindInsertIndex(LONGLONG time) const;
  void AddReaction(const Vrel::CStringW& emoji);
  void RemoveReaction(const Vrel::CStringW& emoji);
  void ShowBuddyListTooltip(CEmojiReactionItem* chip,
                            const ns_kavo_messager::EmojiReactorMap& reactors);
  // The pointer left the row unless a picker is being swapped for the other.
  void OnPointerLeft();

  CMessageItemWithHeaderAndAvatar* m_pMessageItem = nullptr;  // not owned
  ChipMap m_chips;
  CMessageEmojiReactionLayoutUI* m_pLayout = nullptr;  // owned by the item
  DuiLib::CButtonUI* m_pAddButton = nullptr;           // owned by the holder
  DuiLib::CContainerUI* m_pAddHolder = nullptr;        // owned by the layout
  bool m_imagesStale = false;
  bool m_pickerOpen = false;
  CEmojiReactionFullBuddyListWnd* m_pFullListWnd = nullptr;
  CEmojiReactionBuddyListTooltipWnd* m_pTooltipWnd = nullptr;
  bool m_countSyncPending = false;
  Vrel::CTimerID m_retryTimer;
  int m_retryCount = 0;  // never reset: at most 5 retries in the item's lifetime
};
