#pragma once
// Hub notification ids: the module's event vocabulary. Each id's two values are described
// where it is sent.

#include "win32/WinTypes.h"

// Sign-in result (result, 0): 294, 2 and 295 in this order; sign-out (value, 0): 296, 17, 297.
constexpr UINT kNotifySignInResult = 2;
constexpr UINT kNotifySignInResultBegin = 294;
constexpr UINT kNotifySignInResultEnd = 295;
constexpr UINT kNotifySignedOutState = 17;
constexpr UINT kNotifySignedOutBegin = 296;
constexpr UINT kNotifySignedOutEnd = 297;
// Relays of the app-module sink.
constexpr UINT kNotifyAppStateNotice = 13;
constexpr UINT kNotifySignInProgress = 15;  // (address of the value, 0)
constexpr UINT kNotifyAppSignal = 105;
// Sign-out: the window container destroys the chat-side windows.
constexpr UINT kNotifySignedOut = 19;
// The user closed the tooltip with close button: (0, 0).
constexpr UINT kNotifyTooltipWithCloseClosed = 249;
// Invitation window and proxy settings window, filled by the app-module sinks.
constexpr UINT kNotifyShowInvitation = 72;
constexpr UINT kNotifyShowProxySettings = 88;
// App-module state events: (value, 0).
constexpr UINT kNotifyAppState0 = 102;
constexpr UINT kNotifyAppState2 = 104;
// The module quits now: (0, 0), sent before the registry hears that the module goes down.
constexpr UINT kNotifyQuitting = 18;
// The quit query: handlers answer non-zero while something objects to quitting.
constexpr UINT kNotifyQueryQuit = 286;
// The module comes up (after the app module is known) and goes down.
constexpr UINT kNotifyModuleInit1 = 287;
constexpr UINT kNotifyModuleInit2 = 288;
constexpr UINT kNotifyModuleInit3 = 289;
constexpr UINT kNotifyModuleUninit1 = 290;
constexpr UINT kNotifyModuleUninit2 = 291;
constexpr UINT kNotifyModuleUninit3 = 292;
// The notice timer's expiry: (address of the first notice field, address of the second).
constexpr UINT kNotifyNoticeTimer = 191;
// Dialog commands. A text value is a `const WCHAR*` valid only while the send runs.
constexpr UINT kNotifyMeetingItemDeleted = 92;  // post (0, 0)
// Owned post (address of a heap Vrel::CStringW, 0): a handler takes it with TakePayload.
constexpr UINT kNotifyChatTextCommand = 116;
constexpr UINT kNotifySessionSecondText = 155;  // send (session id, 0)
constexpr UINT kNotifyGroupUpdated = 157;       // send (group id, the update's result)
constexpr UINT kNotifyFileTextAnswer = 179;     // send (file id, the file-content answer)
constexpr UINT kNotifyContactAdded = 315;       // post (0, 0)
// Message commands, by the dialog's data value 0 to 4: send (text, 0, 1 or 2 by command).
constexpr UINT kNotifyMessageCommand0 = 392;
constexpr UINT kNotifyMessageCommand1 = 393;
constexpr UINT kNotifyMessageCommand4 = 394;
constexpr UINT kNotifyMessageCommand2 = 395;
constexpr UINT kNotifyMessageCommand3 = 396;
// Edition notices of the app module's extension sink.
constexpr UINT kNotifyEditionNotice1 = 402;
constexpr UINT kNotifyEditionNotice2 = 403;
constexpr UINT kNotifyEditionNotice3 = 404;

// ---- Messenger events ----
// Raised by the messenger face of the module class. A string value is a `const WCHAR*`
// (NUL-terminated); a record, list or set value is its address. Both live only while the
// synchronous send runs. Posted ids carry plain integers only.
constexpr UINT kNotifyUnreadCountsChanged = 43;       // post (0, 0 or 1) / send (session id, 0)
constexpr UINT kNotifySessionValueChanged = 45;       // send (tagStringIntRecord*, 0)
constexpr UINT kNotifyContactRequestChanged = 54;     // send (jid or 0, 0/1/2)
constexpr UINT kNotifyChatListStateRefresh = 56;      // post (0, 0)
constexpr UINT kNotifySessionStateChanged = 57;       // send (session id, 0)
constexpr UINT kNotifyServerNotice = 58;              // send (kind, address of the notice's texts)
constexpr UINT kNotifySessionStateListChanged = 59;   // send (session id, 0)
constexpr UINT kNotifyAddContactResultCode = 60;      // post (0, code)
constexpr UINT kNotifyInvitationSent = 61;            // send (0, tagSessionNotifyParam*)
constexpr UINT kNotifyThreadSyncAvailable = 62;       // send (0, 0)
constexpr UINT kNotifyMessengerReconnecting = 106;    // send (0, 0)
constexpr UINT kNotifyConnectionStateChanged = 107;   // send (code, 0)
constexpr UINT kNotifyMyPresenceChanged = 108;        // post (0, 0)
constexpr UINT kNotifyChatDataRefreshed = 109;        // post (0, 0 or 1); send (0, 0)
constexpr UINT kNotifyBuddyInfoRefreshed = 110;       // send (0, tagStringQuad* {jid, name})
constexpr UINT kNotifyContactInviteResult = 111;      // send (result, tagStringQuad*)
constexpr UINT kNotifyDirectorySearchResult = 112;    // send (result, tagStringQuad* {third = key})
constexpr UINT kNotifyBuddySearchByTypeResult = 113;  // send (result, tagStringQuad* {third = id})
constexpr UINT kNotifyDirectorySearchReset = 114;     // send (0, 0)
constexpr UINT kNotifyAddBuddyResult = 115;          // send (result, tagStringQuad* {second = jid})
constexpr UINT kNotifyBuddyContactChanged = 117;     // send (code, tagStringQuad*)
constexpr UINT kNotifyBuddyAccountDisabled = 118;    // send (jid, 0)
constexpr UINT kNotifyBuddyStatusChanged = 119;      // send (0, tagStringQuad* {jid})
constexpr UINT kNotifyContactRequestReceived = 120;  // post (0, 0)
constexpr UINT kNotifyEmailInvitationResult = 121;   // send (result, tagStringQuad* {second = jid})
constexpr UINT kNotifySessionsRemoved = 137;         // send (0, IdList*)
constexpr UINT kNotifyBuddyDetailResult = 138;       // send (0, tagBuddyDetailRecord*)
constexpr UINT kNotifySyncStarted = 139;             // send (0, 0)
constexpr UINT kNotifySyncFinished = 140;            // send (0, 0)
constexpr UINT kNotifyChatListRefresh = 142;         // post (0, 0) / send (1, 0)
constexpr UINT kNotifySessionUpdated = 143;          // send (session id, 0)
constexpr UINT kNotifyMessageArrived =
    146;  // send (0, tagStringTriple* {session, message, second id})
constexpr UINT kNotifyMessageUpdated = 147;  // send (result, tagStringTriple* {session, message})
constexpr UINT kNotifyMessageSendResult = 148;  // send (result or 5003, tagStringTriple* with A, B)
constexpr UINT kNotifyMessageEditResult = 150;  // send (result, tagStringTriple* with A, B)
constexpr UINT kNotifyMessageStateEvent = 151;  // send (int[3]*, tagMsgStateCopy*)
constexpr UINT kNotifyMessageDeleted = 152;     // send (0, tagStringTriple*)
constexpr UINT kNotifyChatListReloaded = 153;   // send (0, 0)
constexpr UINT kNotifySubscriptionEvent = 156;  // send (value, tagStringIntRecord*)
constexpr UINT kNotifyFileTransferResult = 158;      // send (result or 5003, tagMsgStateRecord*)
constexpr UINT kNotifyFileTransferProgress = 159;    // send (0, tagMsgStateRecord*)
constexpr UINT kNotifyFileStateChanged = 160;        // send (state, tagMsgStateRecord*)
constexpr UINT kNotifyDisplaySettingsChanged = 161;  // send (value, 0)
constexpr UINT kNotifySessionRedraw = 162;           // send (value, tagStringIntRecord*)
constexpr UINT kNotifyMessageCountsChanged = 163;    // send (value, tagStringIntRecord*)
constexpr UINT kNotifyMessageFilesChanged = 164;     // send (session id, IdList*)
constexpr UINT kNotifyChatServiceLimited = 166;      // send (0, 0)
constexpr UINT kNotifyChatServiceRestored = 167;     // send (0, 0)
constexpr UINT kNotifyFileEvent = 177;               // send (result, 0 or 5003; tagFileEventInfo*)
constexpr UINT kNotifyFileStatus = 178;              // send (request id, tagFileStatusRecord*)
constexpr UINT kNotifyFileMessageEditResult = 181;   // send (value, result)
constexpr UINT kNotifyBuddiesInfoUpdated = 197;      // send (IdList*, 0)
constexpr UINT kNotifyBuddyPresenceChanged = 198;    // send (jid, 0)
constexpr UINT kNotifyMessagePinned = 199;           // send (PinEventRecord*, 0)
constexpr UINT kNotifyMessageUnpinned = 200;         // send (PinEventRecord*, 0)
constexpr UINT kNotifyPinRemoved = 202;              // send (PinEventRecord*, 0)
constexpr UINT kNotifyPinStateChanged = 203;         // send (session id, state)
constexpr UINT kNotifyPinHistorySynced =
    204;  // send (session id, LONGLONG* anchor, -1 after a failure)
constexpr UINT kNotifyAlertWatchListLoaded = 206;      // post (0, 0)
constexpr UINT kNotifyAlertBuddyAvailable = 207;       // send (jid, 0)
constexpr UINT kNotifyAlertWatchSet = 208;             // send (IdSet*, 0)
constexpr UINT kNotifyBuddyGroupsLoaded = 210;         // send (value, 0)
constexpr UINT kNotifyBuddyGroupChanged = 211;         // send (group id, 0)
constexpr UINT kNotifyBuddyInfoChanged = 213;          // send (jid, int[2]*)
constexpr UINT kNotifyBuddyGroupRemoved = 214;         // send (group id, 0)
constexpr UINT kNotifyBuddyGroupMemberAdded = 216;     // send (group id, jid)
constexpr UINT kNotifyBuddyGroupMembersRemoved = 217;  // send (group id, IdList*)
constexpr UINT kNotifySessionMembersChanged = 218;     // send (value, IdList*)
constexpr UINT kNotifyBuddyGroupListChanged = 220;     // send (value, IdList*)
constexpr UINT kNotifyMessageRevoked = 222;            // send (result, MessageChangeInfo*)
constexpr UINT kNotifyBlockedListChanged =
    223;  // post (0, 0) / send (1 blocked or -1 unblocked, IdList*)
constexpr UINT kNotifyTransferProgress = 224;      // send (download id, tagTransferProgressRecord*)
constexpr UINT kNotifyMessageEdited = 225;         // send (MessageChangeInfo*, changed)
constexpr UINT kNotifyGiphyListResult = 226;       // send (GiphyListAnswer*, 0)
constexpr UINT kNotifyGiphyFileDownloaded = 227;   // send (GiphyDownloadAnswer*, 0)
constexpr UINT kNotifyGiphySearchResult = 228;     // send (GiphyListAnswer*, 0)
constexpr UINT kNotifyReactionChanged = 229;       // send (tagStringQuad*, 0)
constexpr UINT kNotifyFilesOutdated = 230;         // send (tagStringListRecord*, 0)
constexpr UINT kNotifyChatListOrderChanged = 244;  // post (0, 0)
constexpr UINT kNotifySessionNotice = 245;      // send (mapped code or 0, tagSessionNotifyParam*)
constexpr UINT kNotifyBuddyProfileReady = 246;  // send (jid, 0)
constexpr UINT kNotifyBuddyNotice = 248;        // send (jid, code)
constexpr UINT kNotifyConferenceEvent = 251;    // send (ConferenceEventRecord*, 0)
constexpr UINT kNotifyChatServiceSuspended = 269;    // post (0, 0)
constexpr UINT kNotifySessionHistoryCleared = 277;   // send (session id, 0)
constexpr UINT kNotifyPresenceListEvent = 285;       // send (IdList*, mode)
constexpr UINT kNotifyPersonalNoteResult = 304;      // send (request id, error)
constexpr UINT kNotifyStarredSessionsChanged = 306;  // send (0, 0)
constexpr UINT kNotifyStarredMessagesChanged = 307;  // send (0, 0)
constexpr UINT kNotifyStarredMessagesResult =
    308;                                     // send (request id, map of session id to message ids*)
constexpr UINT kNotifySessionPending = 320;  // send (0, 0)
constexpr UINT kNotifySharedFileChanged = 360;    // send (file id, 0)
constexpr UINT kNotifySessionBuddyChanged = 361;  // send (jid, 0)
constexpr UINT kNotifyCustomGroupResult =
    369;  // send (CustomGroupResult* or tagCustomGroupResult*, 0)
constexpr UINT kNotifyMembersJoinedByLink = 397;         // send (value, 0)
constexpr UINT kNotifyMembersMoved = 398;                // send (value, 0)
constexpr UINT kNotifySessionPresenceLineChanged = 399;  // send (session id, 0)
constexpr UINT kNotifyChannelNotice = 400;               // send (value, 0)
// The main window's layout (1 wide, 0 narrow) and the start of a message image's download.
constexpr UINT kNotifyMainFrameWideLayout = 301;      // send (wide-layout flag, 0)
constexpr UINT kNotifyMessageImageDownloading = 329;  // send (ChatMessageInfo*, 0)
// The first value of the failed variants of 148, 158 and 177.
constexpr WPARAM kMessengerFailedResult = 5003;
// Tray icon: app-module events 7 (value, 0) and 16 (0, 0) of the app sink, and the ids the
// tray listens to beside sign-in (2), sign-out (17) and a new message (146).
constexpr UINT kNotifyAppEvent7 = 5;
constexpr UINT kNotifyAppEvent16 = 6;
constexpr UINT kNotifyTrayClientState = 83;
constexpr UINT kNotifyTrayNormalIcon = 184;
