/*
 * Receives the messenger's callbacks as a base class: constructor and destructor are protected, so
 * an object exists only as part of a derived one. A callback takes strings and records that belong
 * to the caller, and where several events share work the private Send, Show and Notify helpers
 * carry it on to the hub or the watchers. What the class itself keeps between callbacks is two
 * lists of search watchers and a table of network roots, with no lock on either. The messenger,
 * the app interface and both timers are reached through virtual hooks, which a derived class can
 * replace. Toast delay and leave countdown each come as a start and stop pair, so a change to one
 * half needs a look at the other.
 */
#pragma once
// The messenger face of the module class: each event is copied into a small record and
// sent (or posted) to the hub under a fixed id; the listeners do the work. A few events do
// more: they hold reminder toasts back around a reconnect, mark buddies whose accounts were
// disabled, let the contact-search data sources refresh and forward device-list changes.
// The face runs on the UI thread only, as the messenger calls its sink there; only the
// network-path test hands its file-system check to a worker.

#include <memory>
#include <vector>

#include "host/IKavoMessengerUI.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// Names are enough here, because the header uses these types only through pointers, references and
// weak_ptr; code that locks a watcher or reads an event needs the full definitions. Keep `class`
// and `struct` as in the definitions, since the Microsoft compiler encodes the difference in
// linker names.
class IYLPTAppAPI;
class CBuddySearchWatcher;
struct tagBuddySearchEvent;
namespace ns_kavo_messager {
class IKavoMessenger;
}

// Each handler is marked `override`, so a parameter type that drifts from the interface stops the
// build instead of quietly adding a second function that the messenger never calls. Change a
// signature here only together with the interface.
class CYLPTUIMessengerSink : public ns_kavo_messager::IKavoMessengerUI {
 public:
  // The two lists of contact-search watchers: the first hears buddy changes and searches
  // by type, the second buddy changes and searches by phone number.
  enum BuddySearchList : int { BuddySearchByType = 0, BuddySearchByPhone = 1 };
  // The list holds a weak reference, so registering does not keep a watcher alive: the caller must
  // hold its own shared_ptr, and a watcher that has been destroyed simply fails to lock. A watcher
  // interested in both kinds of search has to be added once per list.
  void AddBuddySearchWatcher(BuddySearchList list, std::weak_ptr<CBuddySearchWatcher> watcher);

  // Connection and own state.
  int OnReconnecting() override;                                       // 2
  // A reconnect touches the toast timer twice: OnReconnecting goes with StopToastDelay, this event
  // with RestartToastDelay. The restart has to depend on `code`, since a state change that is not
  // a success would otherwise start the delay while the connection is still down.
  int OnConnectionStateChanged(int code) override;                     // 3
  int OnMyPresenceChanged(INT_PTR presence, INT_PTR detail) override;  // 4
  int OnChatDataRefreshed() override;                                  // 5

  // Buddies and buddy groups.
  int OnBuddyPictureChanged(const WCHAR* jid) override;                          // 8
  int OnBuddyProfileReady(const WCHAR* jid, int result) override;                // 9
  int OnBuddiesInfoUpdated(const ns_kavo_messager::IdList& jids) override;       // 10
  int OnBuddiesInfoLoaded(const ns_kavo_messager::IdList& jids) override;        // 11
  int OnBuddyGroupsLoaded(INT_PTR value) override;                               // 12
  int OnBuddyPresenceChanged(const WCHAR* jid) override;                         // 13
  int OnBuddyGroupChanged(const WCHAR* groupId) override;                        // 14
  int OnBuddyGroupRemoved(const WCHAR* groupId) override;                        // 15
  int OnBuddyGroupMemberAdded(const WCHAR* groupId, const WCHAR* jid) override;  // 16
  int OnBuddyGroupMembersRemoved(const WCHAR* groupId,
                                 const ns_kavo_messager::IdList& jids) override;  // 17
  int OnSessionMembersChanged(INT_PTR value,
                              const ns_kavo_messager::IdList& sessionIds) override;  // 18
  int OnBuddyListLoaded(const std::vector<ns_kavo_messager::BuddyListEntry>& entries,
                        int complete) override;                                       // 19
  int OnBuddyInfoChanged(const WCHAR* jid, int valueA, int valueB) override;          // 20
  // The ids arrive by value here, in OnBuddyGroupListLoaded and in OnSessionsRemoved, while other
  // list events take a const reference. The handler therefore owns its copy and may move from it;
  // turning the parameter into a reference would no longer match the interface.
  int OnBuddyGroupListChanged(INT_PTR value, ns_kavo_messager::IdList ids) override;  // 21
  int OnBuddyGroupListLoaded(INT_PTR value, ns_kavo_messager::IdList ids) override;   // 22
  int OnBuddiesPresenceChanged(const ns_kavo_messager::IdList& jids) override;        // 24
  int OnPresenceListEvent(const ns_kavo_messager::IdList& jids, int mode) override;   // 25

  // Contacts, invitations and searches for people.
  int OnContactInviteResult(const WCHAR* address, int result, const WCHAR* jid) override;     // 26
  // The number comes before the jid here, whereas OnContactInviteResult has the address first and
  // the jid last, so the two cannot share an argument order.
  int OnContactInviteResultById(int value, const WCHAR* jid) override;                        // 27
  int OnBuddyContactChanged(const WCHAR* jid, int code) override;                             // 28
  int OnContactsChanged(INT_PTR value) override;                                              // 29
  int OnAddBuddyResult(const WCHAR* jid, int result) override;                                // 30
  int OnDirectorySearchResult(const WCHAR* key, int result) override;                         // 31
  // Answers a search by type and so concerns list 0, BuddySearchByType; OnSearchBuddyByPhoneResult
  // is the counterpart for list 1. The request id is what lets a watcher tell its own search from
  // another's, so it has to travel with the result.
  int OnSearchBuddyByTypeResult(const WCHAR* requestId, int result) override;                 // 32
  int OnSearchBuddyByPhoneResult(const WCHAR* requestId, int result) override;                // 33
  int OnAddBuddyResultRecord(const ns_kavo_messager::AddBuddyResultRecord& record) override;  // 34
  int OnDirectorySearchReset() override;                                                      // 35
  int OnEmailInvitationResult(const WCHAR* jid, int result) override;                         // 37
  int OnContactRequestReceived(const WCHAR* jid, INT_PTR value) override;                     // 38
  int OnContactRequestAccepted(const WCHAR* jid) override;                                    // 39
  int OnContactRequestDeclined(const WCHAR* jid) override;                                    // 40
  int OnContactRequestsCleared(INT_PTR value) override;                                       // 42
  int OnAddContactResult(const ns_kavo_messager::ContactRequestInfo& request,
                         int code) override;                                                  // 45
  int OnContactRequestUpdated(const ns_kavo_messager::ContactRequestInfo& request) override;  // 47
  int OnContactRequestRemoved(const WCHAR* jid) override;                                     // 48
  int OnContactRequestsReloaded(INT_PTR value) override;                                      // 49
  int OnInvitationSent(const ns_kavo_messager::tagSessionNotifyParam& param) override;        // 50

  // Sessions and the chat list.
  int OnSessionPending(const ns_kavo_messager::PendingSessionInfo& session) override;  // 62
  int OnMembersJoinedByLink(INT_PTR value) override;                                   // 63
  int OnMembersMoved(INT_PTR value) override;                                          // 64
  int OnChannelNotice(INT_PTR value) override;                                         // 65
  int OnSessionPresenceLineChanged(const WCHAR* sessionId) override;                   // 66
  int OnChatListChanged() override;                                                    // 71
  int OnSessionUpdated(const WCHAR* sessionId) override;                               // 72
  int OnSessionHistoryCleared(const WCHAR* sessionId) override;                        // 73
  int OnSessionStateChanged(const WCHAR* sessionId) override;                          // 74
  int OnStarredMessagesChanged() override;                                             // 75
  int OnSessionInfoChanged(const WCHAR* sessionId) override;                           // 76
  // The map has one entry per session id, each with the list of its message ids: three messages
  // from two sessions arrive as two entries, with two ids and one id for example. The request id
  // belongs to the answer as a whole, not to a single session.
  int OnStarredMessagesResult(const WCHAR* requestId, int result,
                              const std::map<std::u16string, ns_kavo_messager::IdList>&
                                  messageIdsBySession) override;  // 78
  int OnChatListOrderChanged() override;                          // 79
  int OnChatListReloaded() override;                              // 81
  int OnChatListRefreshNeeded() override;                         // 82
  int OnThreadSyncAvailable(INT_PTR value) override;              // 83
  int OnSyncStarted() override;                                   // 84
  int OnSyncFinished(INT_PTR value) override;                     // 85

  // Pinned messages.
  int OnMessagePinned(const ns_kavo_messager::PinEventRecord& event) override;    // 86
  int OnMessageUnpinned(const ns_kavo_messager::PinEventRecord& event) override;  // 87
  int OnPinRemoved(const ns_kavo_messager::PinEventRecord& event) override;       // 88
  // The strings in the map are built of char16_t, which C++ treats as a different type from WCHAR
  // although both are 16 bits wide on Windows. Copying them into a record with WCHAR strings
  // therefore takes an explicit conversion.
  int OnPinStatesChanged(INT_PTR value, INT_PTR state,
                         const std::map<std::u16string, std::u16string>& bySession) override;  // 89
  // `unused` has to stay in the list although nothing is meant to be read from it: it holds the
  // place between the session id and the 64-bit anchor, and the override must match the interface
  // parameter for parameter.
  int OnPinHistorySynced(INT_PTR value, int showTip, const WCHAR* sessionId, INT_PTR unused,
                         LONGLONG anchor) override;  // 90

  // Devices of the account.
  int OnDeviceListUpdated() override;                                             // 91
  int OnDeviceInfoUpdated(const ns_kavo_messager::kDeviceInfo& device) override;  // 92
  int OnDeviceInfosUpdated(
      const std::vector<ns_kavo_messager::kDeviceInfo>& devices) override;  // 93
  int OnSignOutDeviceResult(int result,
                            const ns_kavo_messager::kDeviceInfo& device) override;  // 94

  // Messages.
  int OnMessageUpdated(const WCHAR* sessionId, const WCHAR* messageId, int result) override;  // 95
  // Has the same parameter types in the same order as OnMessageEditResult, so the compiler will
  // not notice if the two are mixed up; the id the event is sent under has to tell them apart. The
  // server time is 64 bits wide and must not pass through an int or a DWORD.
  int OnMessageSendResult(const WCHAR* sessionId, const WCHAR* messageId, LONGLONG serverTime,
                          int result) override;  // 96
  int OnMessageEditResult(const WCHAR* sessionId, const WCHAR* messageId, LONGLONG serverTime,
                          int result) override;  // 98
  int OnMessageArrived(const WCHAR* sessionId, const WCHAR* senderJid,
                       const WCHAR* messageId) override;                                     // 101
  int OnSessionValueChanged(const WCHAR* sessionId, int value) override;                     // 102
  // Takes the same record type as OnCallChatEvent, which is what allows both to go through
  // SendMessageStateCopy.
  int OnMeetingChatEvent(const ns_kavo_messager::MessageStateRecord& event) override;        // 104
  int OnCallChatEvent(const ns_kavo_messager::MessageStateRecord& event) override;           // 105
  int OnSubscriptionEvent(const WCHAR* id, INT_PTR value, int valueA, int valueB) override;  // 106

  // Files and transfers.
  int OnFileTransferResult(const WCHAR* sessionId, const WCHAR* messageId, LONGLONG time,
                           int result) override;  // 109
  int OnFileTransferProgress(const WCHAR* sessionId, const WCHAR* messageId, LONGLONG time,
                             int valueA, int valueB, int valueC) override;  // 110
  int OnFileStateChanged(const WCHAR* sessionId, const WCHAR* messageId, LONGLONG time,
                         int state) override;  // 111
  // The file id comes first and the session id second, while OnFileTransferProgress starts with
  // the session id and then the message id. All of these are plain WCHAR pointers, so swapped ids
  // compile without a warning and only show up as events for the wrong item.
  int OnFileProgress(const WCHAR* fileId, const WCHAR* sessionId, int percent, int q,
                     int r) override;                                               // 112
  // A download is named by a number as wide as a pointer, not by a string. Keep it in an INT_PTR
  // on the whole way to the listener: in a 64-bit build an int would drop the upper half, and this
  // event would no longer match OnDownloadFinished or OnDownloadAborted for the same download.
  int OnDownloadProgress(INT_PTR downloadId, int w1, int w2, int w3) override;      // 113
  int OnFileProgressById(const WCHAR* fileId, int percent, int q, int r) override;  // 114
  int OnMessageSendFailed(const WCHAR* sessionId, const WCHAR* messageId,
                          LONGLONG serverTime) override;  // 115
  int OnFileTransferFailed(const WCHAR* sessionId, const WCHAR* messageId,
                           LONGLONG time) override;                                        // 116
  int OnFileShareFailed(const WCHAR* fileId, const WCHAR* sessionId) override;             // 117
  int OnFileUploadFailed(const WCHAR* fileId) override;                                    // 118
  int OnDownloadAborted(INT_PTR downloadId) override;                                      // 119
  int OnDownloadFinished(INT_PTR downloadId, int result) override;                         // 120
  int OnFileShared(const WCHAR* fileId, const WCHAR* sessionId, INT_PTR result) override;  // 121
  int OnFileForwarded(const WCHAR* fileId, const WCHAR* name, const WCHAR* sessionId,
                      INT_PTR unused, const WCHAR* messageId, INT_PTR result) override;  // 122
  int OnMessageFileShared(const WCHAR* fileId, const WCHAR* sessionId, const WCHAR* messageId,
                          INT_PTR unused, INT_PTR result) override;                         // 123
  int OnFileRemoved(const WCHAR* fileId, const WCHAR* sessionId, INT_PTR result) override;  // 124
  int OnFileUploadCompleted(const WCHAR* fileId, const WCHAR* sessionId,
                            INT_PTR result) override;  // 125
  int OnFileShareCompleted(const WCHAR* fileId, const WCHAR* sessionId,
                           INT_PTR result) override;  // 126
  int OnFileTransferReset(const WCHAR* fileId, const WCHAR* sessionId,
                          INT_PTR result) override;  // 127
  // Shares its shape with OnSessionImagesPage: session id, request id, then five ints in a row.
  // OnSessionFilesPageByKey slips the key in as second argument, which moves all that follows by
  // one. The five ints convert into each other freely, so keep their order when copying them.
  int OnSessionFilesPage(const WCHAR* sessionId, INT_PTR requestId, int v1, int v2, int v3, int v4,
                         int v5) override;  // 129
  int OnSessionFilesPageByKey(const WCHAR* sessionId, const WCHAR* key, INT_PTR requestId, int v1,
                              int v2, int v3, int v4, int v5) override;  // 130
  int OnSessionImagesPage(const WCHAR* sessionId, INT_PTR requestId, int v1, int v2, int v3, int v4,
                          int v5) override;  // 132
  // Here the result leads and the ids follow, the reverse of OnFileShared and its neighbours,
  // where the result comes last.
  int OnFileEvent(INT_PTR result, const WCHAR* fileId, const WCHAR* sessionId,
                  const WCHAR* thirdId) override;                                            // 135
  int OnFileDeleted(const WCHAR* fileId) override;                                           // 136
  int OnFileInfoUpdated(const WCHAR* fileId) override;                                       // 137
  int OnFileInfoRemoved(const WCHAR* fileId) override;                                       // 138
  int OnMessageDeleted(const WCHAR* sessionId, const WCHAR* messageId) override;             // 139
  int OnFileTransferCompleted(const ns_kavo_messager::FileTransferResult& result) override;  // 140
  // Of the first five parameters only the first and the third, request id and result, are there to
  // be read; the second, fourth and fifth just keep the positions that the interface lays down.
  // The ids and the time follow as sixth to eighth.
  int OnFileMessageEditResult(const WCHAR* requestId, INT_PTR unused2, INT_PTR result,
                              INT_PTR unused4, INT_PTR unused5, const WCHAR* sessionId,
                              const WCHAR* messageId,
                              LONGLONG serverTime) override;  // 141
  int OnChatListInvalidated() override;                       // 149

  // Notes, redraws, counts and buddy states.
  int OnPersonalNoteResult(const WCHAR* requestId, int error) override;  // 150
  int OnDisplaySettingsChanged(INT_PTR value) override;                  // 151
  int OnSessionRedraw(INT_PTR value, const WCHAR* sessionId, int valueA,
                      int valueB) override;                                               // 152
  int OnMessageCountsChanged(INT_PTR value, const WCHAR* sessionId, int count) override;  // 153
  int OnMessageFilesChanged(const WCHAR* sessionId,
                            const ns_kavo_messager::IdList& messageIds) override;  // 155
  int OnBuddyStatusChanged(const WCHAR* jid) override;                             // 156
  int OnSessionBuddyChanged(const WCHAR* jid, int state) override;                 // 157
  int OnSessionsRemoved(ns_kavo_messager::IdList sessionIds) override;             // 158
  int OnMessageRevoked(const ns_kavo_messager::MessageChangeInfo& message,
                       INT_PTR result) override;  // 159
  int OnMessageEdited(const ns_kavo_messager::MessageChangeInfo& message,
                      INT_PTR changed) override;  // 160
  int OnMessageChanged(const ns_kavo_messager::tagStringTriple& message,
                       int result) override;                                            // 161
  // Names no buddy, so a listener can only read the whole blocked list again; OnBuddiesBlocked and
  // OnBuddiesUnblocked carry the jids concerned.
  int OnBlockedListChanged() override;                                                  // 162
  int OnBuddiesBlocked(const ns_kavo_messager::IdList& jids) override;                  // 163
  int OnBuddiesUnblocked(const ns_kavo_messager::IdList& jids) override;                // 164
  int OnBuddyDetailResult(const ns_kavo_messager::BuddyDetailRecord& detail) override;  // 165
  int OnServerNotice(const ns_kavo_messager::ServerNoticeRecord& notice) override;      // 166

  // GIFs and reactions.
  int OnGiphyListResult(const ns_kavo_messager::GiphyListAnswer& answer) override;    // 167
  int OnGiphySearchResult(const ns_kavo_messager::GiphyListAnswer& answer) override;  // 168
  int OnReactionChanged(const WCHAR* first, const WCHAR* second, const WCHAR* third,
                        const WCHAR* fourth) override;                                        // 169
  int OnGiphyFileDownloaded(const ns_kavo_messager::GiphyDownloadAnswer& answer) override;    // 170
  int OnFilesOutdated(const ns_kavo_messager::IdList& ids, int valueA, int valueB) override;  // 172

  // Notices, custom groups, availability alerts.
  int OnBuddyNotice(const WCHAR* jid, int code) override;                                // 176
  int OnConferenceEvent(const ns_kavo_messager::ConferenceEventRecord& event) override;  // 177
  int OnStarredSessionsChanged() override;                                               // 178
  int OnCustomGroupResult(const ns_kavo_messager::CustomGroupResult& result) override;   // 179
  int OnCustomGroupMembersResult(
      const ns_kavo_messager::CustomGroupResult& result) override;                 // 181
  int OnAlertWatchListLoaded() override;                                           // 182
  int OnAlertWatchListChanged(const ns_kavo_messager::IdList& jids) override;      // 183
  int OnAlertBuddyAvailable(const WCHAR* jid, INT_PTR value) override;             // 184
  // `ok` speaks for the whole list, not for single jids, so the event cannot express that some
  // were added and others were not.
  int OnAlertWatchAdded(const ns_kavo_messager::IdList& jids, int ok) override;    // 185
  int OnAlertWatchRemoved(const ns_kavo_messager::IdList& jids, int ok) override;  // 186
  int OnSentMessageDelivered(const ns_kavo_messager::SentMessageInfo& message,
                             int value) override;  // 188
  int OnOpenWebAddress(INT_PTR kind, INT_PTR value, const WCHAR* url,
                       INT_PTR extra) override;                                         // 190
  int OnSharedFileChanged(INT_PTR value, const WCHAR* fileId, INT_PTR extra) override;  // 191
  int OnChatServiceStateChanged(int state) override;                                    // 194
  // The countdown behind this notice is run through StartLeaveCountdown and StopLeaveCountdown. As
  // it ends in a restart and a quit, a countdown that is no longer wanted must be stopped before
  // its 20 ticks are over.
  int OnLeaveNotice(int countdown, int value) override;                                 // 197
  // The messenger waits for the returned int on the UI thread, and a file-system call on a share
  // that is gone can block for many seconds, hence the worker. The answer is remembered per
  // network root in m_networkRoots, so two paths below one root share one entry and one running
  // check.
  int IsNetworkPathReachable(const WCHAR* path) override;                               // 199
  // The error comes first, ahead of the request id that ties the answer to its query. `remainder`
  // is 64 bits wide, unlike the int counts of the page events.
  int OnSessionFileQueryAnswered(int error, const WCHAR* requestId, const WCHAR* sessionId,
                                 const ns_kavo_messager::IdList& fileIds,
                                 LONGLONG remainder) override;  // 200

  // Channel and group results: each sends one tagGroupEventInfo, or shows the error text
  // of a failure instead.
  int OnCreateGroupResult(const ns_kavo_messager::GroupActionResult& result) override;  // 51
  // A result here ends in one of two ways: the event record goes to the hub, or
  // ShowGroupResultError shows the failure. OnCreateGroupResult has a third way out through
  // OpenCreatedGroupChat. A new group handler should keep these exclusive, or the listeners would
  // act on a change that did not take place.
  int OnGroupActionResult(const ns_kavo_messager::GroupActionResult& result) override;  // 52
  int OnGroupInfoChanged(int code, const WCHAR* firstId, const WCHAR* groupId, INT_PTR valueA,
                         INT_PTR valueB, const LONGLONG* time, int v1, int v2, int v3,
                         int v4) override;  // 53
  // The code arrives beside the record, not inside a GroupActionResult as with
  // OnGroupActionResult, so a failure can be told without opening the record.
  int OnGroupSettingResult(int code,
                           const ns_kavo_messager::GroupCombinedResult& result) override;  // 54
  int OnGroupMembershipEnded(int code, const WCHAR* memberId, const WCHAR* groupId,
                             const LONGLONG* time) override;                                 // 55
  // Code 50 has its own path, ShowInvitationRefused, because the user needs the tip about the
  // refused members instead of a general error text; other failure codes go the usual way.
  int OnGroupInvitationResult(const ns_kavo_messager::GroupActionResult& result) override;   // 56
  int OnGroupMemberLeftResult(const ns_kavo_messager::GroupActionResult& result) override;   // 57
  int OnGroupPropertyChanged(const ns_kavo_messager::GroupPropertyChange& change) override;  // 59
  // Carries what SendMemberEvent takes: code, three ids and the time. OnGroupMembershipEnded has
  // the same set without the fourth id. The time is passed by pointer, so its value has to be
  // copied before an event outlives the call.
  int OnGroupMemberChanged(int code, const WCHAR* memberId, const WCHAR* groupId,
                           const WCHAR* fourthId, const LONGLONG* time) override;            // 60
  int OnGroupMembersAdded(const ns_kavo_messager::GroupActionResult& result) override;       // 61
  // Brings no code, so there is no failure to show for it; the same holds for OnGroupPairEvent.
  int OnGroupRemoved(const WCHAR* groupId) override;                                         // 67
  int OnGroupPairEvent(const WCHAR* groupId, const WCHAR* firstId, INT_PTR value) override;  // 107

 protected:
  CYLPTUIMessengerSink() = default;
  // While this destructor runs, the derived part is already gone, so a virtual call from here
  // reaches this class's own GetSinkMessenger or StopToastDelay and not the override of a test
  // face. Work that needs an override has to be done in the derived destructor.
  ~CYLPTUIMessengerSink();

  // What the face needs of the module class. The defaults ask the module class; a test
  // face answers for itself.
  virtual ns_kavo_messager::IKavoMessenger* GetSinkMessenger();
  virtual IYLPTAppAPI* GetSinkAppAPI();
  // The toast-delay timer: restarted after a successful connection, stopped on reconnect.
  virtual void RestartToastDelay();
  virtual void StopToastDelay();
  // The leave notice's countdown of the module class: 20 ticks, then a restart and a quit.
  virtual void StartLeaveCountdown();
  virtual void StopLeaveCountdown();

 private:
  // Gives the test class access to the private helpers, the watcher lists and the root table
  // without making them part of the interface.
  friend class CYLPTUIMessengerSinkTestApi;

  // The network roots the reachability test has asked about, with their last answer and
  // the check that is running for them on a worker, if any.
  struct NetworkCheck;
  struct NetworkRootEntry {
    Vrel::CStringW root;
    // A new entry counts as unreachable until a check has stored its answer, so the first question
    // about a root cannot be answered with yes from this field alone.
    bool reachable = false;
    // A 32-bit value that can wrap. Subtract it as unsigned when measuring an age: a start of
    // 0xFFFFFFFB and an end of 5 give 10, whereas comparing the two directly would put the end
    // before the start.
    DWORD checkTick = 0;
    int64_t checkTime = 0;
    // Null while no check is running for this root, which is how a second check for the same root
    // can be avoided. Shared ownership allows the worker's state to outlive the entry if the
    // worker holds a reference too.
    std::shared_ptr<NetworkCheck> running;
  };
  // Static, so it has no access to a face or its root table: the outcome has to come back through
  // the returned object, and the UI thread stores it in the entry. WaitForNetworkChecks is static
  // as well and waits for the checks of other faces too, so it can take as long as the slowest of
  // them.
  static std::shared_ptr<NetworkCheck> StartNetworkCheck(const Vrel::CStringW& path);
  // Returns when no check of any face is running any more.
  static void WaitForNetworkChecks();

  // Takes a single jid, so an event that brings a list has to call it once per disabled buddy.
  void SendDisabledAccount(const WCHAR* jid);
  // The window container's link prompt with this description, after the current callback.
  void PostLinkPrompt(const Vrel::CStringW& description);
  // Takes no argument, so the INT_PTR value that comes with an event such as
  // OnContactRequestsCleared does not reach the listeners this way.
  void SendContactRequestsCleared();
  // Has no place for the `ok` flag of OnAlertWatchAdded and OnAlertWatchRemoved; a caller with
  // such a flag must act on it before coming here.
  void SendAlertWatchSet(const ns_kavo_messager::IdList& jids);
  // A buddy change concerns both watcher lists, whereas a search answer concerns one.
  // RefreshBuddySearchList handles one list per call, so reaching every watcher takes a call for
  // index 0 and another for index 1.
  void NotifyBuddyChanged(const WCHAR* jid);
  void RefreshBuddySearchList(BuddySearchList list, const tagBuddySearchEvent& event);
  // Returns an int like the handlers do, so a handler can pass the value straight back to the
  // messenger.
  int SendMessageStateCopy(const ns_kavo_messager::MessageStateRecord& event);
  // The error text of a failed group result (the module class's ShowGroupError).
  void ShowGroupResultError(int code, int value);
  // Code 50 of an invitation result: the tip about the refused members and the refresh of
  // the id the session service relates to the group.
  void ShowInvitationRefused(const WCHAR* groupId);
  // The create result's O flag: the group's chat is opened instead of notifying.
  void OpenCreatedGroupChat(const WCHAR* groupId);
  // A member's event with its time: sent as `id`, or the error text of a failed code.
  int SendMemberEvent(UINT id, int code, const WCHAR* memberId, const WCHAR* groupId,
                      const WCHAR* fourthId, const LONGLONG* time);

  // Indexed by BuddySearchList, 0 for type and 1 for phone; a third enumerator needs a third
  // element here, or the index runs past the end. Adding a watcher can move a vector's storage, so
  // a loop over a list must not keep iterators across a call that may register another one.
  std::vector<std::weak_ptr<CBuddySearchWatcher>> m_buddySearchLists[2];
  // Belongs to the UI thread alone. A worker must not write into an entry, as adding another root
  // may move all the entries while its check is still running.
  std::vector<NetworkRootEntry> m_networkRoots;

  // The search manager's buddy-search answer for the first buddy-search list's watchers.
 protected:
  // Protected, so that a derived class can hand in an answer that did not come through a callback;
  // RefreshBuddySearchList itself is private and out of its reach. The arguments are those of
  // OnSearchBuddyByTypeResult, and the list is fixed to index 0.
  void RefreshFirstBuddySearchList(const WCHAR* requestId, int result);
};
