#pragma once
// The messenger's thread-data service: threads of the data set's messages and their
// comments. A message whose "thread" names an earlier message of its session is a comment
// in that message's thread; comments stay out of the session's own message list, while a
// thread reply ("threadReply") is listed there and counts in its thread's pages too. Sync
// requests answer at once with a request number (0: refused) and report on the next pump
// through the registered ThreadDataUI, as the "threads." rows of sim/SinkTable.h list.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/IThreadDataService.h"
#include "host/ThreadDataUI.h"
#include "sim/CallLog.h"
#include "sim/SinkSlot.h"
#include "sim/SlotPost.h"
#include "sim/messenger/SimMessage.h"
#include "sim/messenger/SimMessengerData.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

namespace sim {

class SimSession;

class SimThreadDataService final : public ns_kavo_messager::IThreadDataService,
                                   private Vrel::CTimerProc {
 public:
  struct Comment {
    std::u16string id;
    std::u16string sender;
    std::u16string body;
    long long time = 0;   // µs
    bool server = false;  // still only in the server's store
  };
  struct Thread {
    std::u16string sessionId;
    std::u16string messageId;  // the message the comments answer
    std::vector<Comment> comments;
  };
  // The messenger's session of that id now, null when it has none (sessions can appear
  // after load).
  using SessionLookup = std::function<SimSession*(const std::u16string&)>;

  SimThreadDataService(const SimMessengerData& data, SessionLookup findSession);
  ~SimThreadDataService();
  SimThreadDataService(const SimThreadDataService&) = delete;
  SimThreadDataService& operator=(const SimThreadDataService&) = delete;

  // IThreadDataService
  void SetUICallback(ns_kavo_messager::ThreadDataUI* callback) override { callback_.Set(callback); }
  // The message's thread time (by its session and id): the data set's "threadTime", or what
  // a reply that arrived since was given; 0 when there is none.
  LONGLONG GetMessageThreadTime(const ns_kavo_messager::IMessengerMessage* message) override;
  void SetMessageThreadTime(const std::u16string& sessionId, const std::u16string& messageId,
                            LONGLONG time) {
    threadTimes_[{sessionId, messageId}] = time;
  }
  // "messenger.threads.count", else the number of threads the service holds.
  int GetThreadCount() override;
  // "messenger.threads.option"; false when the data set gave none.
  bool QueryThreadOption(int& value) override;

  // ---- unread threads ----
  // The thread time of the thread rooted at that message: the root's GetMessageThreadTime
  // while the session holds the root, else 0.
  LONGLONG GetThreadTimeById(const WCHAR* sessionId, const WCHAR* threadId) override;
  // "messenger.threads.state" (1, ready, when absent), until SetThreadDataState.
  int GetThreadDataState() override { return threadState_; }
  void SetThreadDataState(int state) { threadState_ = state; }

  // ---- a thread's comments, as the thread items read them ----
  // 0 until the thread's comments were paged (LoadComments, refused or not) or synced once,
  // then 1 while it has comments and 2 without.
  int GetCommentState(const ns_kavo_messager::IMessengerMessage* message) override;
  // By the thread's comments in time order; false for an unknown thread or comment.
  bool HasCommentsBefore(const WCHAR* sessionId, const WCHAR* threadId,
                         const WCHAR* commentId) override;
  bool HasCommentsAfter(const WCHAR* sessionId, const WCHAR* threadId,
                        const WCHAR* commentId) override;
  // The session's message or comment, unless only the server's store holds it.
  ns_kavo_messager::IMessengerMessage* HasLocalMessage(const WCHAR* sessionId,
                                                       const WCHAR* messageId) override;
  bool CanAnchorOnMessage(const ns_kavo_messager::IMessengerMessage* message) override {
    return message != nullptr;
  }
  // Kept per (session, thread); an empty draft clears the thread's.
  bool GetReplyDraft(const WCHAR* sessionId, const WCHAR* threadId,
                     ns_kavo_messager::ThreadReplyDraft& draft) override;
  void SetReplyDraft(const WCHAR* sessionId,
                     const ns_kavo_messager::ThreadReplyDraft& draft) override;
  // "messenger.threads.unreadLevel" (1 when absent), until SetUnreadLevel.
  int GetUnreadLevel() override { return unreadLevel_; }
  void SetUnreadLevel(int level) { unreadLevel_ = level; }
  // A reply that arrived in the thread of that message, as its newest comment.
  void AddComment(const std::u16string& sessionId, const std::u16string& threadId, Comment comment);
  // A deleted reply leaves its thread's pages. Answers the newest remaining comment's time
  // (µs; 0 when none is left or the thread does not hold the comment).
  long long RemoveComment(const std::u16string& sessionId, const std::u16string& threadId,
                          const std::u16string& commentId);

  // Loading a thread's data. A thread whose load the script started answers loading with
  // its request id; a request is possible for a session the messenger has, and reports on
  // the next pump: the loader brings in the thread's parent message when the server keeps
  // it, then OnThreadDataArrived(session, thread, 1 or 0) ("threads.RequestThreadData").
  // The time stays as given.
  bool IsThreadLoading(const WCHAR* sessionId, const WCHAR* threadId, bool& loading,
                       std::u16string& requestId) override;
  bool CanRequestThreadData(const WCHAR* sessionId, const WCHAR* threadId) override;
  bool RequestThreadData(const WCHAR* sessionId, const WCHAR* threadId, LONGLONG& time,
                         std::u16string& requestId) override;
  // The session's threads: each keyed by the message it answers, its record by
  // "session/message", whose time is its latest comment's.
  bool GetThreadList(const WCHAR* sessionId, ns_kavo_messager::ThreadList& list) override;
  bool GetThreadRecord(const WCHAR* key, ns_kavo_messager::ThreadRecord& record) override;
  // The same option QueryThreadOption answers.
  bool GetThreadOption() override { return threadOption_.value_or(0) != 0; }
  void SetThreadOption(bool on) override { threadOption_ = on ? 1 : 0; }
  // Logged as they came.
  bool ForwardPair(INT_PTR first, INT_PTR second) override {
    forwardedPairs_.emplace_back(first, second);
    return true;
  }
  const std::vector<std::pair<INT_PTR, INT_PTR>>& ForwardedPairs() const { return forwardedPairs_; }

  // Pages of the session's messages in server-time order, oldest first, ids with their
  // server time in ms as both sort times. The anchor message belongs to its page: direction
  // 1 ends there and takes up to Count older messages, direction 2 starts there and takes
  // newer ones; without an anchor message a non-zero AnchorTime anchors at that time (the
  // messages at or before it, at or after it), and without either the page is the newest
  // Count messages. A non-zero AnchorTimeEx is the far bound: direction 1 keeps nothing
  // older, direction 2 nothing newer. Refused (false, the result empty) for an unknown
  // session or anchor message, a count of 0 or another direction.
  bool LoadMessages(const ns_kavo_messager::tagMsgLoadParam& query,
                    ns_kavo_messager::tagMsgLoadResult& result) override;
  // False for an unknown session or message.
  bool HasMessagesBefore(const WCHAR* sessionId, const WCHAR* messageId) override;

  // ---- the server's store and its syncs ----
  // Messages the data set marks "server" (and comments so marked) are in the server's store
  // only: the session does not hold them until a sync fetched them. A page is computed over
  // both stores and answers the local messages of it at once; when it reaches into the
  // server's store it carries flag 4 (direction 1, PendingSyncMsgId: the newest server
  // message of the page) or flag 8 (direction 2, PendingSyncMsgId2: the oldest), and on the
  // next pump the fetch lands those messages in the session and reports the whole page,
  // complete and carrying the same boundary id, through OnThreadsSynced(query*, result*)
  // ("threads.LoadMessages.server"). The records live only for that call. Every query is
  // logged in Calls(): "LoadMessages(session,count,anchor,anchorTime,anchorTimeEx,direction)".
  // A fetched message has no thread information until RequestThreadInfo brings it.
  //
  // LoadComments pages a thread's comments (the thread named by its message id) in time
  // order the same way, with CommentQueryResult's boundary ids (direction 1: boundaryIdA,
  // flag 4; 2: boundaryIdB, flag 8) and OnCommentsSynced ("threads.LoadComments.server");
  // logged as "LoadComments(thread,count,anchor,anchorTime,anchorTimeEx,direction)". The
  // sync text is taken as it is.
  bool LoadComments(const ns_kavo_messager::CommentQueryParam& query,
                    ns_kavo_messager::CommentQueryResult& result) override;
  // True for a message of the session with that server time (µs) whose thread information
  // the service holds: every message but a fetched one not yet asked about.
  bool HasThreadInfo(const WCHAR* sessionId, LONGLONG serverTime) override;
  // Logged as "RequestThreadInfo(session,[time|time])"; on the next pump the service holds
  // the information and reports OnThreadInfoChanged(session, request id, "", "", 1)
  // ("threads.RequestThreadInfo"). False (nothing asked) for an unknown session or no time.
  bool RequestThreadInfo(const WCHAR* sessionId, const std::vector<LONGLONG>& serverTimes,
                         std::u16string& requestId) override;
  // The server time in ms.
  LONGLONG GetMessageTime(const ns_kavo_messager::IMessengerMessage* message) override;
  // A thread root sorts by its latest reply, any other message by its server time (ms).
  LONGLONG GetSortTime(const WCHAR* sessionId, const WCHAR* messageId) override;
  LONGLONG GetMessageServerTime(const WCHAR* sessionId, const WCHAR* messageId) override;

  // The loader's: a message of the session that only the server's store holds.
  void AddServerMessage(const std::u16string& sessionId, std::unique_ptr<SimMessage> message);
  // Whether the server's store still holds the message or comment.
  bool IsOnServer(const std::u16string& id) const;
  // Starred messages the server's store holds: the sessions' server times of them, and the
  // fetch that moves those of some server times into their session (the ids that moved, in
  // server-time order).
  void AddStarredServerTimes(std::map<std::u16string, std::vector<LONGLONG>>& entries) const;
  std::vector<std::u16string> LandStarred(const std::u16string& sessionId,
                                          const std::vector<LONGLONG>& times);
  // The script's: the next sync answers part of its page, partial (flag 16: the half of the
  // fetched messages nearest the boundary land), and the rest one timer turn later, in a
  // delivery of its own ("threads.PartialSync").
  void PartialSync() { partialNext_ = true; }
  // The script's: the next sync is never answered and its messages stay on the server
  // ("threads.HoldSync").
  void HoldSync() { holdNext_ = true; }
  const CallLog& Calls() const { return calls_; }
  // The number of thread-data requests made so far.
  int DataRequests() const { return dataRequests_; }

  // The user's thread mark of a message, kept per message apart from its star: marking a
  // known message marks it, unmarking clears it. False for an unknown session or message.
  // Each call is logged in MarkCalls as "MarkMessage(session,message)" or
  // "UnmarkMessage(session,message)".
  bool MarkMessage(const WCHAR* sessionId, const WCHAR* messageId) override;
  bool UnmarkMessage(const WCHAR* sessionId, const WCHAR* messageId) override;
  bool IsMessageMarked(const WCHAR* sessionId, const WCHAR* messageId) override;
  const CallLog& MarkCalls() const { return markCalls_; }

  // Brings in a thread's parent message from the server's store; true when one came.
  using ParentLoader = std::function<bool(const std::u16string&, const std::u16string&)>;
  void SetParentLoader(ParentLoader loader) { loadParent_ = std::move(loader); }
  // The script's: the thread's data is being loaded under that request id (empty: no more).
  void SetLoading(const std::u16string& sessionId, const std::u16string& threadId,
                  std::u16string requestId);

  // ---- emoji reactions (SimThreadDataReactions.cpp) ----
  // Kept per message from the data set's "reactions" and "reactionsStale". A message's
  // record per emoji: its reactors' count, the earliest reaction time and whether the user
  // (SetSelfJid) is among them; an emoji nobody holds any more is dropped.
  void SetSelfJid(std::u16string jid) { selfJid_ = std::move(jid); }
  // 1 while the data set's stale mark is on the message, until a SyncEmojiCountInfo.
  int NeedSyncEmojiCountInfo(const WCHAR* sessionId, const WCHAR* messageId) override;
  // False (nothing) for a message without reactions.
  bool GetEmojiReactions(int kind, const WCHAR* sessionId, const WCHAR* messageId,
                         ns_kavo_messager::EmojiReactionMap& reactions,
                         std::u16string& text) override;
  // With refresh 0 the emoji's reactors answer at once from the store; with refresh 1 a
  // request id comes back and on the next pump OnThreadInfoChanged("", session, message,
  // emoji, 1) says the list is there ("threads.GetEmojiReactionBuddies").
  bool GetEmojiReactionBuddies(int refresh, const WCHAR* sessionId, const WCHAR* messageId,
                               const WCHAR* emoji, ns_kavo_messager::EmojiReactorMap& reactors,
                               std::u16string& requestId) override;
  // The user's reaction joins (leaves) the store at once, the request id empty; the
  // server's confirmation follows on the next pump as counts synced:
  // OnCommentsChanged(0, address of the session id, {message id}, 1)
  // ("threads.AddEmojiReaction", "threads.RemoveEmojiReaction"). False for an unknown
  // session or message or an empty emoji. Logged as "AddEmojiReaction(session,message,emoji)".
  bool AddEmojiReaction(const WCHAR* sessionId, const WCHAR* messageId, const WCHAR* emoji,
                        std::u16string& requestId) override;
  bool RemoveEmojiReaction(const WCHAR* sessionId, const WCHAR* messageId, const WCHAR* emoji,
                           std::u16string& requestId) override;
  // Logged as "SyncEmojiCountInfo(session,[id|id])"; on the next pump each message's stale
  // mark clears and counts synced is raised for it ("threads.SyncEmojiCountInfo").
  bool SyncEmojiCountInfo(const WCHAR* sessionId, const ns_kavo_messager::IdList& messageIds,
                          std::u16string& requestId) override;
  // The script's: a peer reacted with the emoji ("messenger.AddReaction"), then
  // OnThreadMessageUpdated(session, message) on the next pump. False for an unknown session
  // or message, an empty JID or emoji, or a reaction the peer already has.
  bool AddPeerReaction(const std::u16string& sessionId, const std::u16string& messageId,
                       const std::u16string& jid, const std::u16string& emoji);
  // The reactors of a message by emoji, as the store holds them.
  const ns_kavo_messager::EmojiReactorMap* FindReactions(const std::u16string& sessionId,
                                                         const std::u16string& messageId) const;

  ns_kavo_messager::ThreadDataUI* Callback() const { return callback_.Get(); }
  // What GetThreadCount and QueryThreadOption answer from now on, as an administrator's
  // change of the thread policy leaves them; no callback hears of it.
  void SetThreadState(int count, int option) {
    threadCount_ = count;
    threadOption_ = option;
  }

  // The threads of a session, in the order of the messages they answer.
  std::vector<const Thread*> Threads(const std::u16string& sessionId) const;
  // Null when the message has no comments.
  const Thread* FindThread(const std::u16string& sessionId, const std::u16string& messageId) const;

  // A session's threads: OnThreadsSynced(request, 0) ("threads.SyncThreads"); read them
  // with Threads(). 0 for an unknown session.
  int SyncThreads(const std::u16string& sessionId);
  // One thread's comments: OnThreadDataArrived(session, message, number of comments), then
  // OnCommentsSynced(request, 0) ("threads.SyncComments"). 0 when the message has no thread.
  int SyncComments(const std::u16string& sessionId, const std::u16string& messageId);

 private:
  SessionLookup findSession_;
  std::vector<Thread> threads_;
  std::map<std::pair<std::u16string, std::u16string>, long long> threadTimes_;
  std::optional<int> threadCount_;
  std::optional<int> threadOption_;
  int threadState_ = 1;
  int unreadLevel_ = 1;
  // Threads (by message id) whose comments were paged or synced.
  std::set<std::u16string> commentStateKnown_;
  std::map<std::pair<std::u16string, std::u16string>, ns_kavo_messager::ThreadReplyDraft> drafts_;
  // The thread's comments in time order, or empty; where the comment stands in them.
  std::vector<const Comment*> SortedComments(const std::u16string& sessionId,
                                             const std::u16string& threadId) const;
  int CommentPosition(const WCHAR* sessionId, const WCHAR* threadId, const WCHAR* commentId,
                      size_t& count) const;
  SinkSlot<ns_kavo_messager::ThreadDataUI> callback_;
  int lastRequest_ = 0;
  int dataRequests_ = 0;
  ParentLoader loadParent_;
  std::map<std::pair<std::u16string, std::u16string>, std::u16string> loading_;
  std::vector<std::pair<INT_PTR, INT_PTR>> forwardedPairs_;

  // The server's store, by session, in server-time order.
  std::map<std::u16string, std::vector<std::unique_ptr<SimMessage>>> serverMessages_;
  // Fetched messages without thread information: (session, server time in µs).
  std::set<std::pair<std::u16string, LONGLONG>> missingThreadInfo_;
  bool partialNext_ = false;
  bool holdNext_ = false;
  CallLog calls_;
  // The rests of partial answers, posted at the next timer turn.
  std::vector<std::function<void()>> rests_;
  Vrel::CTimerID restTimer_;

  void OnTimer(Vrel::CTimerID* timer) override;
  // Moves the messages of those ids from the server's store into the session.
  void LandMessages(const std::u16string& sessionId, const std::vector<std::u16string>& ids);
  void LandComments(const std::vector<std::u16string>& ids);
  // The page of the query over both stores; the ids of the page's server messages, nearest
  // the page's boundary first. False when the query is refused.
  bool BuildMessagePage(const ns_kavo_messager::tagMsgLoadParam& query,
                        ns_kavo_messager::tagMsgLoadResult& result,
                        std::vector<std::u16string>& serverIds) const;
  bool BuildCommentPage(const ns_kavo_messager::CommentQueryParam& query,
                        ns_kavo_messager::CommentQueryResult& result,
                        std::vector<std::u16string>& serverIds) const;
  void ScheduleMessageSync(const ns_kavo_messager::tagMsgLoadParam& query,
                           const ns_kavo_messager::tagMsgLoadResult& first,
                           std::vector<std::u16string> serverIds);
  void ScheduleCommentSync(const ns_kavo_messager::CommentQueryParam& query,
                           const ns_kavo_messager::CommentQueryResult& first,
                           std::vector<std::u16string> serverIds);
  // One delivery of a sync: lands the ids, then reports the page as it is now.
  using SyncDelivery = std::function<void(const std::vector<std::u16string>&, bool,
                                          ns_kavo_messager::ThreadDataUI*)>;
  // Posts the sync's delivery as the script asked (answered, partial with its rest, held).
  void ScheduleSync(const char* op, std::vector<std::u16string> serverIds, SyncDelivery deliver);
  void QueueRest(std::function<void()> post);

  std::shared_ptr<int> alive_;

  struct ReactionStore {
    ns_kavo_messager::EmojiReactorMap reactors;
    bool stale = false;
  };
  std::map<std::pair<std::u16string, std::u16string>, ReactionStore> reactions_;
  std::u16string selfJid_;
  // The session's message, when the session holds it.
  SimMessage* FindSessionMessage(const std::u16string& sessionId,
                                 const std::u16string& messageId) const;
  // Writes the message's total reaction count after the store changed.
  void CountReactions(const std::u16string& sessionId, const std::u16string& messageId);
  void RaiseCountsSynced(const std::u16string& sessionId,
                         const std::u16string& messageId);
  bool ChangeOwnReaction(const char* op, const WCHAR* sessionId, const WCHAR* messageId,
                         const WCHAR* emoji, bool add, std::u16string& requestId);
  bool SetMessageMark(const WCHAR* sessionId, const WCHAR* messageId, bool marked);
  // The marked messages as (session, message).
  std::set<std::pair<std::u16string, std::u16string>> marks_;
  CallLog markCalls_;

  // A report the backend raises by itself (a script's), through the registered callback on
  // the next pump, under its row's name in sim/SinkTable.h.
 public:
  void Raise(const char* op, std::function<void(ns_kavo_messager::ThreadDataUI*)> call) {
    PostToSlot<ns_kavo_messager::ThreadDataUI>(callback_, alive_, {{op, std::move(call)}});
  }
};

}  // namespace sim
