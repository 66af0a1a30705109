#pragma once
// The thread item's state a test reads and the steps it drives directly: the answers of the
// comment requests, the seen check and the paint of the hint line.

#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"

class MessageThreadItemTestApi {
 public:
  static DuiLib::CButtonUI* RepliesButton(CMessageThreadItem& item) { return item.m_repliesButton; }
  static DuiLib::CButtonUI* OlderButton(CMessageThreadItem& item) { return item.m_olderButton; }
  static DuiLib::CButtonUI* NewerButton(CMessageThreadItem& item) { return item.m_newerButton; }
  static CListUIEx* CommentList(CMessageThreadItem& item) { return item.m_commentList; }
  static bool ShowsUnreadDot(CMessageThreadItem& item) { return item.m_showsUnreadDot != 0; }
  static bool IsStateKnown(CMessageThreadItem& item) { return item.m_stateKnown != 0; }
  static bool IsSeen(CMessageThreadItem& item) { return item.m_seen != 0; }
  static size_t PendingLocates(CMessageThreadItem& item) { return item.m_pendingLocates.size(); }
  static CChatSyncCommentRequest& LatestRequest(CMessageThreadItem& item) {
    return item.m_latestRequest;
  }
  static CChatSyncCommentRequest& OlderPageRequest(CMessageThreadItem& item) {
    return item.m_olderPageRequest;
  }
  static CChatSyncCommentRequest& NewerPageRequest(CMessageThreadItem& item) {
    return item.m_newerPageRequest;
  }
  static void OnSeenTimer(CMessageThreadItem& item) { item.OnSeenTimer(); }
  static void Answer(CMessageThreadItem& item, const ns_kavo_messager::CommentQueryParam& query,
                     const ns_kavo_messager::CommentQueryResult& result, int failed,
                     CChatSyncCommentRequest* request) {
    item.OnCommentsSynced(query, result, failed, request);
  }
  static void AddCommentsByIds(CMessageThreadItem& item, const std::vector<Vrel::CStringW>& ids) {
    item.AddCommentsByIds(ids);
  }
  static const DuiLib::CDuiString& HintLineImage(CMessageThreadItem& item) {
    return item.m_hintLineImage;
  }
  static bool IsAnchored(const CMessageThreadItem& item) { return item.IsAnchored(); }
};
