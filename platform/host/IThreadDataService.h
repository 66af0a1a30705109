#pragma once

// The messenger's thread-data service (threads and comments of messages), reached through
// IKavoMessenger::GetThreadDataService: it also pages a session's messages for the message
// views.

#include <map>
#include <string>
#include <vector>

#include "host/CommentQueryRecords.h"
#include "host/MessengerRecords.h"
#include "host/MsgLoadRecords.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IMessengerMessage;
class ThreadDataUI;

// One row of a session's thread list: the thread's key, then the key of its record.
struct ThreadListRecord {
  std::u16string key;
  std::u16string recordKey;
};
using ThreadList = std::vector<ThreadListRecord>;

// A thread's record: its latest 64-bit time (µs).
struct ThreadRecord {
  std::u16string key;
  LONGLONG time = 0;
};

// One range of a reply draft's text styles, in text positions.
struct ThreadDraftStyleRange {
  int start = 0;
  int end = 0;
};

// The reply a user began in a thread and left: the thread's message id, a value the caller
// keeps (the thread items pass 0), the text and its style ranges by style kind.
struct ThreadReplyDraft {
  std::u16string threadId;
  LONGLONG value = 0;
  std::u16string text;
  std::map<int, std::vector<ThreadDraftStyleRange>> styles;

  bool IsEmpty() const { return text.empty() && styles.empty(); }
};

class IThreadDataService {
 public:
  // Null unregisters.
  virtual void SetUICallback(ThreadDataUI* callback) = 0;

  // The thread time of a message (role name: the value the service keeps for it).
  virtual LONGLONG GetMessageThreadTime(const IMessengerMessage* /*message*/) { return 0; }
  // A deleted message's thread value (role name): the service forgets the thread it names.
  virtual void OnThreadValueRemoved(LONGLONG /*threadValue*/, LONGLONG /*secondValue*/) {}
  // The number of threads the service holds.
  virtual int GetThreadCount() { return 0; }
  // The service's thread option (role name): false when it cannot say.
  virtual bool QueryThreadOption(int& value) {
    value = 0;
    return false;
  }

  // ---- loading a thread's data ----
  // Whether the thread's data is being loaded now, with that load's request id; false when
  // the service cannot say.
  virtual bool IsThreadLoading(const WCHAR* /*sessionId*/, const WCHAR* /*threadId*/, bool& loading,
                               std::u16string& requestId) {
    loading = false;
    requestId.clear();
    return false;
  }
  virtual bool CanRequestThreadData(const WCHAR* /*sessionId*/, const WCHAR* /*threadId*/) {
    return false;
  }
  // Asks for the thread's data from the time on (the service may move it); the request id
  // is empty when the data is there already and nothing will be reported.
  virtual bool RequestThreadData(const WCHAR* /*sessionId*/, const WCHAR* /*threadId*/,
                                 LONGLONG& /*time*/, std::u16string& requestId) {
    requestId.clear();
    return false;
  }
  // A session's thread list; false when the service has none for it.
  virtual bool GetThreadList(const WCHAR* /*sessionId*/, ThreadList& list) {
    list.clear();
    return false;
  }
  virtual bool GetThreadRecord(const WCHAR* /*key*/, ThreadRecord& /*record*/) { return false; }
  // The service's boolean thread option (role name), as the user setting stores it.
  virtual bool GetThreadOption() { return false; }
  virtual void SetThreadOption(bool /*on*/) {}
  // Two values the service takes as they are (role name: the pass-through pair).
  virtual bool ForwardPair(INT_PTR /*first*/, INT_PTR /*second*/) { return false; }

  // ---- paging a session's messages ----
  // Fills the result with one page for the query, from the local store where it can; a page
  // that is not complete (see tagMsgLoadResult) is finished by a server sync reported
  // later. False when the service refuses the query.
  virtual bool LoadMessages(const tagMsgLoadParam& /*query*/, tagMsgLoadResult& /*result*/) {
    return false;
  }
  // Whether the session holds messages older than that message.
  virtual bool HasMessagesBefore(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/) {
    return false;
  }

  // ---- message marks ----
  // Sets or clears the user's on/off mark of a message; false when the service refuses.
  virtual bool MarkMessage(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/) { return false; }
  virtual bool UnmarkMessage(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/) {
    return false;
  }
  // Whether the message carries that mark.
  virtual bool IsMessageMarked(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/) {
    return false;
  }
  // ---- syncing pages of messages and comments ----
  // Fills the result with one page of a thread's comments, as LoadMessages does for a
  // session's messages: a page that is not complete (see CommentQueryResult) is finished by
  // a server sync reported later. False when the service refuses the query.
  virtual bool LoadComments(const CommentQueryParam& /*query*/, CommentQueryResult& /*result*/) {
    return false;
  }
  // Whether the service holds the thread information of the session's message of that
  // server time (µs, as IMessengerMessage::GetServerTime answers).
  virtual bool HasThreadInfo(const WCHAR* /*sessionId*/, LONGLONG /*serverTime*/) { return false; }
  // Asks the server for the thread information of the session's messages of those server
  // times; the request id is empty when nothing was asked.
  virtual bool RequestThreadInfo(const WCHAR* /*sessionId*/,
                                 const std::vector<LONGLONG>& /*serverTimes*/,
                                 std::u16string& requestId) {
    requestId.clear();
    return false;
  }
  // The message's time in the service's own unit, milliseconds since 1970 (its sort time;
  // GetMessageThreadTime is another value); 0 when the service cannot say.
  virtual LONGLONG GetMessageTime(const IMessengerMessage* /*message*/) { return 0; }
  // The order a message row sorts by (ms since 1970): a thread root's latest reply, else the
  // message's server time; 0 when unknown. (The thread time is GetMessageThreadTime.)
  virtual LONGLONG GetSortTime(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/) { return 0; }
  // The server time of a message or reply as the backend gave it (the message's own
  // GetServerTime); 0 when the service does not hold it.
  virtual LONGLONG GetMessageServerTime(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/) {
    return 0;
  }

  // ---- unread threads ----
  // The thread time of the session's thread of that root id; 0 when unknown.
  virtual LONGLONG GetThreadTimeById(const WCHAR* /*sessionId*/, const WCHAR* /*threadId*/) {
    return 0;
  }
  // Above 0 once the service's thread data is ready (role name).
  virtual int GetThreadDataState() { return 0; }

  // ---- a thread's comments, as the thread items read them ----
  // 0 while the thread's comment state is not known yet, 2 when it has no comments, any
  // other value when it has some.
  virtual int GetCommentState(const IMessengerMessage* /*message*/) { return 0; }
  // Whether the thread holds comments before (after) that comment.
  virtual bool HasCommentsBefore(const WCHAR* /*sessionId*/, const WCHAR* /*threadId*/,
                                 const WCHAR* /*commentId*/) {
    return false;
  }
  virtual bool HasCommentsAfter(const WCHAR* /*sessionId*/, const WCHAR* /*threadId*/,
                                const WCHAR* /*commentId*/) {
    return false;
  }
  // The message or comment as the client holds it locally; null when only the server has it.
  virtual IMessengerMessage* HasLocalMessage(const WCHAR* /*sessionId*/,
                                             const WCHAR* /*messageId*/) {
    return nullptr;
  }
  // Whether a page may be anchored on the message without an anchor time.
  virtual bool CanAnchorOnMessage(const IMessengerMessage* /*message*/) { return false; }
  // The thread's stored reply draft; false when none is stored.
  virtual bool GetReplyDraft(const WCHAR* /*sessionId*/, const WCHAR* /*threadId*/,
                             ThreadReplyDraft& /*draft*/) {
    return false;
  }
  // Stores the draft under its thread id; an empty draft clears it.
  virtual void SetReplyDraft(const WCHAR* /*sessionId*/, const ThreadReplyDraft& /*draft*/) {}
  // Above 0 while unread comments of threads are tracked.
  virtual int GetUnreadLevel() { return 0; }

  // ---- emoji reactions of a message ----
  // Non-zero when the message's reaction counts must be refreshed from the server.
  virtual int NeedSyncEmojiCountInfo(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/) {
    return 0;
  }
  // The message's reactions by emoji; the kind is 1 for the current ones; the text is the
  // service's own.
  virtual bool GetEmojiReactions(int /*kind*/, const WCHAR* /*sessionId*/,
                                 const WCHAR* /*messageId*/, EmojiReactionMap& reactions,
                                 std::u16string& text) {
    reactions.clear();
    text.clear();
    return false;
  }
  // Who reacted to the message with the emoji. A non-empty request id means the list comes
  // later, as OnThreadInfoChanged("", session, message, emoji, 1).
  virtual bool GetEmojiReactionBuddies(int /*refresh*/, const WCHAR* /*sessionId*/,
                                       const WCHAR* /*messageId*/, const WCHAR* /*emoji*/,
                                       EmojiReactorMap& reactors, std::u16string& requestId) {
    reactors.clear();
    requestId.clear();
    return false;
  }
  // The user's own reaction with the emoji, added or taken away; an empty request id when
  // the store changed at once.
  virtual bool AddEmojiReaction(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/,
                                const WCHAR* /*emoji*/, std::u16string& requestId) {
    requestId.clear();
    return false;
  }
  virtual bool RemoveEmojiReaction(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/,
                                   const WCHAR* /*emoji*/, std::u16string& requestId) {
    requestId.clear();
    return false;
  }
  // Asks the server for fresh counts of the messages; each message's counts arriving are
  // reported as OnCommentsChanged(0, address of the session id, {message id}, 1).
  virtual bool SyncEmojiCountInfo(const WCHAR* /*sessionId*/, const IdList& /*messageIds*/,
                                  std::u16string& requestId) {
    requestId.clear();
    return false;
  }

 protected:
  ~IThreadDataService() = default;
};

}  // namespace ns_kavo_messager
