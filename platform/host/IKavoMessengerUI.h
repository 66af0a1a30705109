#pragma once

// The messenger's UI sink: every chat, contact, channel, file and presence event the
// messenger reports. The module implements it and registers it with
// IKavoMessenger::SetUISink once signed in. The operations keep their slot order (the
// number after each); the defaults do nothing and answer 0, so an implementation
// overrides only what it handles. Only IsGroupOptionSet (192) and IsNetworkPathReachable
// (199) have answers the messenger reads. Every argument lives for the call only.
// Operations whose meaning the messenger gives no name for are called OnReservedN.

#include "host/MessengerRecords.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IKavoMessengerUI {
 public:
  // Connection and own state.
  virtual int OnMessengerInitialized() { return 0; }                                       // 1
  virtual int OnReconnecting() { return 0; }                                               // 2
  virtual int OnConnectionStateChanged(int /*code: 0 connected*/) { return 0; }            // 3
  virtual int OnMyPresenceChanged(INT_PTR /*presence*/, INT_PTR /*detail*/) { return 0; }  // 4
  virtual int OnChatDataRefreshed() { return 0; }                                          // 5
  virtual int OnReserved6(INT_PTR) { return 0; }                                           // 6
  virtual int OnReserved7(INT_PTR, INT_PTR) { return 0; }                                  // 7

  // Buddies and buddy groups.
  virtual int OnBuddyPictureChanged(const WCHAR* /*jid*/) { return 0; }                // 8
  virtual int OnBuddyProfileReady(const WCHAR* /*jid*/, int /*result*/) { return 0; }  // 9
  virtual int OnBuddiesInfoUpdated(const IdList& /*jids*/) { return 0; }               // 10
  virtual int OnBuddiesInfoLoaded(const IdList& /*jids*/) { return 0; }                // 11
  virtual int OnBuddyGroupsLoaded(INT_PTR /*value*/) { return 0; }                     // 12
  virtual int OnBuddyPresenceChanged(const WCHAR* /*jid*/) { return 0; }               // 13
  virtual int OnBuddyGroupChanged(const WCHAR* /*groupId*/) { return 0; }              // 14
  virtual int OnBuddyGroupRemoved(const WCHAR* /*groupId*/) { return 0; }              // 15
  virtual int OnBuddyGroupMemberAdded(const WCHAR* /*groupId*/, const WCHAR* /*jid*/) {
    return 0;
  }  // 16
  virtual int OnBuddyGroupMembersRemoved(const WCHAR* /*groupId*/, const IdList& /*jids*/) {
    return 0;
  }  // 17
  virtual int OnSessionMembersChanged(INT_PTR /*value*/, const IdList& /*sessionIds*/) {
    return 0;
  }  // 18
  virtual int OnBuddyListLoaded(const std::vector<BuddyListEntry>& /*entries*/, int /*complete*/) {
    return 0;
  }  // 19
  virtual int OnBuddyInfoChanged(const WCHAR* /*jid*/, int /*valueA*/, int /*valueB*/) {
    return 0;
  }                                                                                     // 20
  virtual int OnBuddyGroupListChanged(INT_PTR /*value*/, IdList /*ids*/) { return 0; }  // 21
  virtual int OnBuddyGroupListLoaded(INT_PTR /*value*/, IdList /*ids*/) { return 0; }   // 22
  virtual int OnReserved23(INT_PTR) { return 0; }                                       // 23
  virtual int OnBuddiesPresenceChanged(const IdList& /*jids*/) { return 0; }            // 24
  virtual int OnPresenceListEvent(const IdList& /*jids*/, int /*mode*/) { return 0; }   // 25

  // Contacts, invitations and searches for people.
  virtual int OnContactInviteResult(const WCHAR* /*address*/, int /*result*/,
                                    const WCHAR* /*jid*/) {
    return 0;
  }                                                                                         // 26
  virtual int OnContactInviteResultById(int /*value*/, const WCHAR* /*jid*/) { return 0; }  // 27
  virtual int OnBuddyContactChanged(const WCHAR* /*jid*/, int /*code*/) { return 0; }       // 28
  virtual int OnContactsChanged(INT_PTR /*value*/) { return 0; }                            // 29
  virtual int OnAddBuddyResult(const WCHAR* /*jid*/, int /*result*/) { return 0; }          // 30
  virtual int OnDirectorySearchResult(const WCHAR* /*key*/, int /*result*/) { return 0; }   // 31
  virtual int OnSearchBuddyByTypeResult(const WCHAR* /*requestId*/, int /*result*/) {
    return 0;
  }  // 32
  virtual int OnSearchBuddyByPhoneResult(const WCHAR* /*requestId*/, int /*result*/) {
    return 0;
  }                                                                                            // 33
  virtual int OnAddBuddyResultRecord(const AddBuddyResultRecord& /*record*/) { return 0; }     // 34
  virtual int OnDirectorySearchReset() { return 0; }                                           // 35
  virtual int OnReserved36(INT_PTR) { return 0; }                                              // 36
  virtual int OnEmailInvitationResult(const WCHAR* /*jid*/, int /*result*/) { return 0; }      // 37
  virtual int OnContactRequestReceived(const WCHAR* /*jid*/, INT_PTR /*value*/) { return 0; }  // 38
  virtual int OnContactRequestAccepted(const WCHAR* /*jid*/) { return 0; }                     // 39
  virtual int OnContactRequestDeclined(const WCHAR* /*jid*/) { return 0; }                     // 40
  virtual int OnReserved41(INT_PTR, INT_PTR) { return 0; }                                     // 41
  virtual int OnContactRequestsCleared(INT_PTR /*value*/) { return 0; }                        // 42
  virtual int OnReserved43(INT_PTR, INT_PTR) { return 0; }                                     // 43
  virtual int OnReserved44(INT_PTR, INT_PTR) { return 0; }                                     // 44
  virtual int OnAddContactResult(const ContactRequestInfo& /*request*/, int /*code*/) {
    return 0;
  }                                                                                         // 45
  virtual int OnReserved46(INT_PTR, INT_PTR) { return 0; }                                  // 46
  virtual int OnContactRequestUpdated(const ContactRequestInfo& /*request*/) { return 0; }  // 47
  virtual int OnContactRequestRemoved(const WCHAR* /*jid*/) { return 0; }                   // 48
  virtual int OnContactRequestsReloaded(INT_PTR /*value*/) { return 0; }                    // 49
  virtual int OnInvitationSent(const tagSessionNotifyParam& /*param*/) { return 0; }        // 50

  // Channel and group results.
  virtual int OnCreateGroupResult(const GroupActionResult& /*result*/) { return 0; }  // 51
  virtual int OnGroupActionResult(const GroupActionResult& /*result*/) { return 0; }  // 52
  virtual int OnGroupInfoChanged(int /*code*/, const WCHAR* /*firstId*/, const WCHAR* /*groupId*/,
                                 INT_PTR /*valueA*/, INT_PTR /*valueB*/, const LONGLONG* /*time*/,
                                 int /*v1*/, int /*v2*/, int /*v3*/, int /*v4*/) {
    return 0;
  }  // 53
  virtual int OnGroupSettingResult(int /*code*/, const GroupCombinedResult& /*result*/) {
    return 0;
  }  // 54
  virtual int OnGroupMembershipEnded(int /*code*/, const WCHAR* /*memberId*/,
                                     const WCHAR* /*groupId*/, const LONGLONG* /*time*/) {
    return 0;
  }                                                                                        // 55
  virtual int OnGroupInvitationResult(const GroupActionResult& /*result*/) { return 0; }   // 56
  virtual int OnGroupMemberLeftResult(const GroupActionResult& /*result*/) { return 0; }   // 57
  virtual int OnReserved58(INT_PTR, INT_PTR, INT_PTR) { return 0; }                        // 58
  virtual int OnGroupPropertyChanged(const GroupPropertyChange& /*change*/) { return 0; }  // 59
  virtual int OnGroupMemberChanged(int /*code*/, const WCHAR* /*memberId*/,
                                   const WCHAR* /*groupId*/, const WCHAR* /*fourthId*/,
                                   const LONGLONG* /*time*/) {
    return 0;
  }                                                                                   // 60
  virtual int OnGroupMembersAdded(const GroupActionResult& /*result*/) { return 0; }  // 61
  virtual int OnSessionPending(const PendingSessionInfo& /*session*/) { return 0; }   // 62
  virtual int OnMembersJoinedByLink(INT_PTR /*value*/) { return 0; }                  // 63
  virtual int OnMembersMoved(INT_PTR /*value*/) { return 0; }                         // 64
  virtual int OnChannelNotice(INT_PTR /*value*/) { return 0; }                        // 65
  virtual int OnSessionPresenceLineChanged(const WCHAR* /*sessionId*/) { return 0; }  // 66
  virtual int OnGroupRemoved(const WCHAR* /*groupId*/) { return 0; }                  // 67
  virtual int OnReserved68(INT_PTR) { return 0; }                                     // 68
  virtual int OnReserved69(INT_PTR) { return 0; }                                     // 69
  virtual int OnReserved70() { return 0; }                                            // 70

  // Sessions and the chat list.
  virtual int OnChatListChanged() { return 0; }                                  // 71
  virtual int OnSessionUpdated(const WCHAR* /*sessionId*/) { return 0; }         // 72
  virtual int OnSessionHistoryCleared(const WCHAR* /*sessionId*/) { return 0; }  // 73
  virtual int OnSessionStateChanged(const WCHAR* /*sessionId*/) { return 0; }    // 74
  virtual int OnStarredMessagesChanged() { return 0; }                           // 75
  virtual int OnSessionInfoChanged(const WCHAR* /*sessionId*/) { return 0; }     // 76
  virtual int OnReserved77(INT_PTR, INT_PTR, INT_PTR, INT_PTR) { return 0; }     // 77
  virtual int OnStarredMessagesResult(
      const WCHAR* /*requestId*/, int /*result*/,
      const std::map<std::u16string, IdList>& /*messageIdsBySession*/) {
    return 0;
  }                                                                   // 78
  virtual int OnChatListOrderChanged() { return 0; }                  // 79
  virtual int OnReserved80() { return 0; }                            // 80
  virtual int OnChatListReloaded() { return 0; }                      // 81
  virtual int OnChatListRefreshNeeded() { return 0; }                 // 82
  virtual int OnThreadSyncAvailable(INT_PTR /*value*/) { return 0; }  // 83
  virtual int OnSyncStarted() { return 0; }                           // 84
  virtual int OnSyncFinished(INT_PTR /*value*/) { return 0; }         // 85

  // Pinned messages.
  virtual int OnMessagePinned(const PinEventRecord& /*event*/) { return 0; }    // 86
  virtual int OnMessageUnpinned(const PinEventRecord& /*event*/) { return 0; }  // 87
  virtual int OnPinRemoved(const PinEventRecord& /*event*/) { return 0; }       // 88
  virtual int OnPinStatesChanged(INT_PTR /*value*/, INT_PTR /*state*/,
                                 const std::map<std::u16string, std::u16string>& /*bySession*/) {
    return 0;
  }  // 89
  virtual int OnPinHistorySynced(INT_PTR /*value*/, int /*showTip*/, const WCHAR* /*sessionId*/,
                                 INT_PTR /*unused*/, LONGLONG /*anchor*/) {
    return 0;
  }  // 90

  // Devices of the account.
  virtual int OnDeviceListUpdated() { return 0; }                                              // 91
  virtual int OnDeviceInfoUpdated(const kDeviceInfo& /*device*/) { return 0; }                 // 92
  virtual int OnDeviceInfosUpdated(const std::vector<kDeviceInfo>& /*devices*/) { return 0; }  // 93
  virtual int OnSignOutDeviceResult(int /*result*/, const kDeviceInfo& /*device*/) {
    return 0;
  }  // 94

  // Messages.
  virtual int OnMessageUpdated(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/,
                               int /*result*/) {
    return 0;
  }  // 95
  virtual int OnMessageSendResult(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/,
                                  LONGLONG /*serverTime*/, int /*result*/) {
    return 0;
  }                                                                                    // 96
  virtual int OnReserved97(INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR) { return 0; }  // 97
  virtual int OnMessageEditResult(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/,
                                  LONGLONG /*serverTime*/, int /*result*/) {
    return 0;
  }                                                // 98
  virtual int OnReserved99(INT_PTR) { return 0; }  // 99
  virtual int OnReserved100() { return 0; }        // 100
  virtual int OnMessageArrived(const WCHAR* /*sessionId*/, const WCHAR* /*senderJid*/,
                               const WCHAR* /*messageId*/) {
    return 0;
  }                                                                                           // 101
  virtual int OnSessionValueChanged(const WCHAR* /*sessionId*/, int /*value*/) { return 0; }  // 102
  virtual int OnReserved103(INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR) { return 0; }        // 103
  virtual int OnMeetingChatEvent(const MessageStateRecord& /*event*/) { return 0; }           // 104
  virtual int OnCallChatEvent(const MessageStateRecord& /*event*/) { return 0; }              // 105
  virtual int OnSubscriptionEvent(const WCHAR* /*id*/, INT_PTR /*value*/, int /*valueA*/,
                                  int /*valueB*/) {
    return 0;
  }  // 106
  virtual int OnGroupPairEvent(const WCHAR* /*groupId*/, const WCHAR* /*firstId*/,
                               INT_PTR /*value*/) {
    return 0;
  }                                                                   // 107
  virtual int OnReserved108(INT_PTR, INT_PTR, INT_PTR) { return 0; }  // 108

  // Files and transfers.
  virtual int OnFileTransferResult(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/,
                                   LONGLONG /*time*/, int /*result*/) {
    return 0;
  }  // 109
  virtual int OnFileTransferProgress(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/,
                                     LONGLONG /*time*/, int /*valueA*/, int /*valueB*/,
                                     int /*valueC*/) {
    return 0;
  }  // 110
  virtual int OnFileStateChanged(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/,
                                 LONGLONG /*time*/, int /*state*/) {
    return 0;
  }  // 111
  virtual int OnFileProgress(const WCHAR* /*fileId*/, const WCHAR* /*sessionId*/, int /*percent*/,
                             int /*q*/, int /*r*/) {
    return 0;
  }  // 112
  virtual int OnDownloadProgress(INT_PTR /*downloadId*/, int /*w1*/, int /*w2*/, int /*w3*/) {
    return 0;
  }  // 113
  virtual int OnFileProgressById(const WCHAR* /*fileId*/, int /*percent*/, int /*q*/, int /*r*/) {
    return 0;
  }  // 114
  virtual int OnMessageSendFailed(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/,
                                  LONGLONG /*serverTime*/) {
    return 0;
  }  // 115
  virtual int OnFileTransferFailed(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/,
                                   LONGLONG /*time*/) {
    return 0;
  }  // 116
  virtual int OnFileShareFailed(const WCHAR* /*fileId*/, const WCHAR* /*sessionId*/) {
    return 0;
  }                                                                                     // 117
  virtual int OnFileUploadFailed(const WCHAR* /*fileId*/) { return 0; }                 // 118
  virtual int OnDownloadAborted(INT_PTR /*downloadId*/) { return 0; }                   // 119
  virtual int OnDownloadFinished(INT_PTR /*downloadId*/, int /*result*/) { return 0; }  // 120
  virtual int OnFileShared(const WCHAR* /*fileId*/, const WCHAR* /*sessionId*/,
                           INT_PTR /*result*/) {
    return 0;
  }  // 121
  virtual int OnFileForwarded(const WCHAR* /*fileId*/, const WCHAR* /*name*/,
                              const WCHAR* /*sessionId*/, INT_PTR /*unused*/,
                              const WCHAR* /*messageId*/, INT_PTR /*result*/) {
    return 0;
  }  // 122
  virtual int OnMessageFileShared(const WCHAR* /*fileId*/, const WCHAR* /*sessionId*/,
                                  const WCHAR* /*messageId*/, INT_PTR /*unused*/,
                                  INT_PTR /*result*/) {
    return 0;
  }  // 123
  virtual int OnFileRemoved(const WCHAR* /*fileId*/, const WCHAR* /*sessionId*/,
                            INT_PTR /*result*/) {
    return 0;
  }  // 124
  virtual int OnFileUploadCompleted(const WCHAR* /*fileId*/, const WCHAR* /*sessionId*/,
                                    INT_PTR /*result*/) {
    return 0;
  }  // 125
  virtual int OnFileShareCompleted(const WCHAR* /*fileId*/, const WCHAR* /*sessionId*/,
                                   INT_PTR /*result*/) {
    return 0;
  }  // 126
  virtual int OnFileTransferReset(const WCHAR* /*fileId*/, const WCHAR* /*sessionId*/,
                                  INT_PTR /*result*/) {
    return 0;
  }  // 127
  virtual int OnReserved128(INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR,
                            INT_PTR) {
    return 0;
  }  // 128
  virtual int OnSessionFilesPage(const WCHAR* /*sessionId*/, INT_PTR /*requestId*/, int /*v1*/,
                                 int /*v2*/, int /*v3*/, int /*v4*/, int /*v5*/) {
    return 0;
  }  // 129
  virtual int OnSessionFilesPageByKey(const WCHAR* /*sessionId*/, const WCHAR* /*key*/,
                                      INT_PTR /*requestId*/, int /*v1*/, int /*v2*/, int /*v3*/,
                                      int /*v4*/, int /*v5*/) {
    return 0;
  }  // 130
  virtual int OnReserved131(INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR,
                            INT_PTR) {
    return 0;
  }  // 131
  virtual int OnSessionImagesPage(const WCHAR* /*sessionId*/, INT_PTR /*requestId*/, int /*v1*/,
                                  int /*v2*/, int /*v3*/, int /*v4*/, int /*v5*/) {
    return 0;
  }  // 132
  virtual int OnReserved133(INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR,
                            INT_PTR) {
    return 0;
  }  // 133
  virtual int OnReserved134(INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR) {
    return 0;
  }  // 134
  virtual int OnFileEvent(INT_PTR /*result*/, const WCHAR* /*fileId*/, const WCHAR* /*sessionId*/,
                          const WCHAR* /*thirdId*/) {
    return 0;
  }                                                                     // 135
  virtual int OnFileDeleted(const WCHAR* /*fileId*/) { return 0; }      // 136
  virtual int OnFileInfoUpdated(const WCHAR* /*fileId*/) { return 0; }  // 137
  virtual int OnFileInfoRemoved(const WCHAR* /*fileId*/) { return 0; }  // 138
  virtual int OnMessageDeleted(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/) {
    return 0;
  }                                                                                        // 139
  virtual int OnFileTransferCompleted(const FileTransferResult& /*result*/) { return 0; }  // 140
  virtual int OnFileMessageEditResult(const WCHAR* /*requestId*/, INT_PTR /*unused2*/,
                                      INT_PTR /*result*/, INT_PTR /*unused4*/, INT_PTR /*unused5*/,
                                      const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/,
                                      LONGLONG /*serverTime*/) {
    return 0;
  }  // 141
  virtual int OnReserved142(INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR) {
    return 0;
  }                                                                            // 142
  virtual int OnReserved143(INT_PTR) { return 0; }                             // 143
  virtual int OnReserved144(INT_PTR, INT_PTR, INT_PTR) { return 0; }           // 144
  virtual int OnReserved145(INT_PTR, INT_PTR, INT_PTR) { return 0; }           // 145
  virtual int OnReserved146(INT_PTR, INT_PTR, INT_PTR) { return 0; }           // 146
  virtual int OnReserved147(INT_PTR, INT_PTR, INT_PTR, INT_PTR) { return 0; }  // 147
  virtual int OnReserved148(INT_PTR, INT_PTR, INT_PTR, INT_PTR) { return 0; }  // 148
  virtual int OnChatListInvalidated() { return 0; }                            // 149

  // Notes, redraws, counts and buddy states.
  virtual int OnPersonalNoteResult(const WCHAR* /*requestId*/, int /*error*/) { return 0; }  // 150
  virtual int OnDisplaySettingsChanged(INT_PTR /*value*/) { return 0; }                      // 151
  virtual int OnSessionRedraw(INT_PTR /*value*/, const WCHAR* /*sessionId*/, int /*valueA*/,
                              int /*valueB*/) {
    return 0;
  }  // 152
  virtual int OnMessageCountsChanged(INT_PTR /*value*/, const WCHAR* /*sessionId*/, int /*count*/) {
    return 0;
  }                                          // 153
  virtual int OnReserved154() { return 0; }  // 154
  virtual int OnMessageFilesChanged(const WCHAR* /*sessionId*/, const IdList& /*messageIds*/) {
    return 0;
  }                                                                                     // 155
  virtual int OnBuddyStatusChanged(const WCHAR* /*jid*/) { return 0; }                  // 156
  virtual int OnSessionBuddyChanged(const WCHAR* /*jid*/, int /*state*/) { return 0; }  // 157
  virtual int OnSessionsRemoved(IdList /*sessionIds*/) { return 0; }                    // 158
  virtual int OnMessageRevoked(const MessageChangeInfo& /*message*/, INT_PTR /*result*/) {
    return 0;
  }  // 159
  virtual int OnMessageEdited(const MessageChangeInfo& /*message*/, INT_PTR /*changed*/) {
    return 0;
  }  // 160
  virtual int OnMessageChanged(const tagStringTriple& /*message*/, int /*result*/) {
    return 0;
  }                                                                                   // 161
  virtual int OnBlockedListChanged() { return 0; }                                    // 162
  virtual int OnBuddiesBlocked(const IdList& /*jids*/) { return 0; }                  // 163
  virtual int OnBuddiesUnblocked(const IdList& /*jids*/) { return 0; }                // 164
  virtual int OnBuddyDetailResult(const BuddyDetailRecord& /*detail*/) { return 0; }  // 165
  virtual int OnServerNotice(const ServerNoticeRecord& /*notice*/) { return 0; }      // 166

  // GIFs and reactions.
  virtual int OnGiphyListResult(const GiphyListAnswer& /*answer*/) { return 0; }    // 167
  virtual int OnGiphySearchResult(const GiphyListAnswer& /*answer*/) { return 0; }  // 168
  virtual int OnReactionChanged(const WCHAR* /*first*/, const WCHAR* /*second*/,
                                const WCHAR* /*third*/, const WCHAR* /*fourth*/) {
    return 0;
  }                                                                                       // 169
  virtual int OnGiphyFileDownloaded(const GiphyDownloadAnswer& /*answer*/) { return 0; }  // 170
  virtual int OnReserved171(INT_PTR, INT_PTR) { return 0; }                               // 171
  virtual int OnFilesOutdated(const IdList& /*ids*/, int /*valueA*/, int /*valueB*/) {
    return 0;
  }                                                                                     // 172
  virtual int OnReserved173(INT_PTR, INT_PTR, INT_PTR) { return 0; }                    // 173
  virtual int OnReserved174(INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR) { return 0; }  // 174
  virtual int OnReserved175(INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR) { return 0; }  // 175

  // Notices, custom groups, availability alerts.
  virtual int OnBuddyNotice(const WCHAR* /*jid*/, int /*code*/) { return 0; }                // 176
  virtual int OnConferenceEvent(const ConferenceEventRecord& /*event*/) { return 0; }        // 177
  virtual int OnStarredSessionsChanged() { return 0; }                                       // 178
  virtual int OnCustomGroupResult(const CustomGroupResult& /*result*/) { return 0; }         // 179
  virtual int OnReserved180(INT_PTR, INT_PTR, INT_PTR) { return 0; }                         // 180
  virtual int OnCustomGroupMembersResult(const CustomGroupResult& /*result*/) { return 0; }  // 181
  virtual int OnAlertWatchListLoaded() { return 0; }                                         // 182
  virtual int OnAlertWatchListChanged(const IdList& /*jids*/) { return 0; }                  // 183
  virtual int OnAlertBuddyAvailable(const WCHAR* /*jid*/, INT_PTR /*value*/) { return 0; }   // 184
  virtual int OnAlertWatchAdded(const IdList& /*jids*/, int /*ok*/) { return 0; }            // 185
  virtual int OnAlertWatchRemoved(const IdList& /*jids*/, int /*ok*/) { return 0; }          // 186
  virtual int OnReserved187(INT_PTR, INT_PTR) { return 0; }                                  // 187
  virtual int OnSentMessageDelivered(const SentMessageInfo& /*message*/, int /*value*/) {
    return 0;
  }                                                          // 188
  virtual int OnReserved189(INT_PTR, INT_PTR) { return 0; }  // 189
  virtual int OnOpenWebAddress(INT_PTR /*kind*/, INT_PTR /*value*/, const WCHAR* /*url*/,
                               INT_PTR /*extra*/) {
    return 0;
  }  // 190
  virtual int OnSharedFileChanged(INT_PTR /*value*/, const WCHAR* /*fileId*/, INT_PTR /*extra*/) {
    return 0;
  }                                                                           // 191
  virtual int IsGroupOptionSet(INT_PTR /*a1*/, INT_PTR /*a2*/) { return 0; }  // 192
  virtual int OnReserved193() { return 0; }                                   // 193
  virtual int OnChatServiceStateChanged(int /*state*/) { return 0; }          // 194
  virtual int OnReserved195() { return 0; }                                   // 195
  virtual int OnReserved196() { return 0; }                                   // 196
  virtual int OnLeaveNotice(int /*countdown*/, int /*value*/) { return 0; }   // 197
  virtual int OnReserved198() { return 0; }                                   // 198
  // 1 when the path is local or its network root answered recently, else 0.
  virtual int IsNetworkPathReachable(const WCHAR* /*path*/) { return 0; }  // 199
  // The later page of a session's shared-files query: the error code (0 success), the
  // request it answers, the session, the files' ids and how many the server still holds.
  virtual int OnSessionFileQueryAnswered(int /*error*/, const WCHAR* /*requestId*/,
                                         const WCHAR* /*sessionId*/, const IdList& /*fileIds*/,
                                         LONGLONG /*remainder*/) {
    return 0;
  }  // 200

 protected:
  // The messenger never owns its sink.
  ~IKavoMessengerUI() = default;
};

}  // namespace ns_kavo_messager
