#pragma once
// Hub notification ids: the module's event vocabulary, shared by the raising code and the
// handlers that add themselves for an id.

#include "win32/WinTypes.h"

// ---- App-module events, dialog commands and the quit sequence ----
// Each id tells who raises it, whether it is sent (synchronous) or posted, and its two values.
// "data" is the app module's event record, valid only while the send runs; "value" and
// "param" are the event's integer argument. An address sent with an id is valid only while
// the send runs: a handler copies what it keeps.

// Sign-in and sign-out. OnSignInResult sends 294, 2, 295 (result, 0) in this order;
// OnSignedOut sends 296, 17, 297 (value, 0), then posts 19 (0, 0).
constexpr UINT kNotifySignInResult = 2;         // OnSignInResult: send (result, 0)
constexpr UINT kNotifySignInResultBegin = 294;  // OnSignInResult, before 2: send (result, 0)
constexpr UINT kNotifySignInResultEnd = 295;    // OnSignInResult, after 2: send (result, 0)
constexpr UINT kNotifySignedOutState = 17;      // OnSignedOut: send (value, 0)
constexpr UINT kNotifySignedOutBegin = 296;     // OnSignedOut, before 17: send (value, 0)
constexpr UINT kNotifySignedOutEnd = 297;       // OnSignedOut, after 17: send (value, 0)
// OnSignedOut: post (0, 0); the window container destroys the chat-side windows.
constexpr UINT kNotifySignedOut = 19;

// OnAppEvent, by the event's number.
constexpr UINT kNotifyAppEvent15 = 3;         // OnAppEvent 15: send (value, 0)
constexpr UINT kNotifyAppEvent6 = 4;          // OnAppEvent 6: send (0, 0)
constexpr UINT kNotifyAppEvent7Before = 293;  // OnAppEvent 7, before 5: send (value, 0)
constexpr UINT kNotifyAppEvent7 = 5;          // OnAppEvent 7, after 293: send (value, 0)
constexpr UINT kNotifyAppEvent16 = 6;         // OnAppEvent 16: send (0, 0)
constexpr UINT kNotifyAppEvent35 = 10;        // OnAppEvent 35: send (0, 0)
constexpr UINT kNotifyAppEvent36 = 11;        // OnAppEvent 36: send (0, 0)
constexpr UINT kNotifyAppEvent37 = 12;        // OnAppEvent 37: send (0, 0)
constexpr UINT kNotifyAppStateNotice = 13;    // OnAppStateNotice (OnAppEvent 8): send (value, 0)
// OnSignInProgress (OnAppEvent 10): send (address of the value, 0).
constexpr UINT kNotifySignInProgress = 15;
constexpr UINT kNotifyAppEvent14 = 16;  // OnAppEvent 14: send (address of the value, 0)
constexpr UINT kNotifyAppEvent21 = 21;  // OnAppEvent 21: send (0, 0)
// OnAccountNotice (OnAppEvent 11): send (address of the value, 0).
constexpr UINT kNotifyAccountNotice = 25;
constexpr UINT kNotifyAppStatePost = 26;          // OnAppStatePost (OnAppEvent 9): post (value, 0)
constexpr UINT kNotifyAppEvent12 = 27;            // OnAppEvent 12: post (0, 0)
constexpr UINT kNotifyAppEvent50 = 30;            // OnAppEvent 50: post (0, 0)
constexpr UINT kNotifyAppEvent22 = 75;            // OnAppEvent 22: post (value, 0)
constexpr UINT kNotifyAppEvent23 = 76;            // OnAppEvent 23: post (0, 0)
constexpr UINT kNotifyAppEvent17 = 81;            // OnAppEvent 17: post (value, 0)
constexpr UINT kNotifyUpdateDownloaded = 85;      // OnAppEvent 25: post (value, 0)
constexpr UINT kNotifyUpdateDownloadFailed = 86;  // OnAppEvent 28: post (0, 0)
constexpr UINT kNotifyAppEvent30 = 87;            // OnAppEvent 30: post (value, 0)
constexpr UINT kNotifyAppEvent70 = 94;            // OnAppEvent 70: post (0, 0)
constexpr UINT kNotifyAppEvent71 = 95;            // OnAppEvent 71: post (0, 0)
constexpr UINT kNotifyAppEvent86 = 101;           // OnAppEvent 86: post (0, 0)
constexpr UINT kNotifyAppEvent72 = 372;           // OnAppEvent 72: post (0, 0)
constexpr UINT kNotifyAppEvent31 = 373;           // OnAppEvent 31: post (0, 0)
constexpr UINT kNotifyAppEvent32 = 374;           // OnAppEvent 32: post (0, 0)
constexpr UINT kNotifyAppEvent78 = 376;           // OnAppEvent 78: send (value, 0)
constexpr UINT kNotifyAppEvent84 = 377;           // OnAppEvent 84: send (value, 0)

// OnAppDataEvent, by the event's number: (data, 0) unless told otherwise.
constexpr UINT kNotifyAppData0 = 35;  // OnAppDataEvent 0: send (data, 0)
constexpr UINT kNotifyAppData1 = 38;  // OnAppDataEvent 1: send (data, 0)
constexpr UINT kNotifyAppData2 = 39;  // OnAppDataEvent 2: send (data, 0)
constexpr UINT kNotifyAppData3 = 36;  // OnAppDataEvent 3: send (data, 0)
constexpr UINT kNotifyAppData7 = 37;  // OnAppDataEvent 7: send (data, 0)
constexpr UINT kNotifyAppData8 = 40;  // OnAppDataEvent 8: send (0, 0)
constexpr UINT kNotifyAppData9 = 46;  // OnAppDataEvent 9: send (data, 0)
// OnAppDataEvent 10 about another account: send (data, 0).
constexpr UINT kNotifyAppData10Other = 47;
// OnAppDataEvent 10 about the user's own account: send (0, address of a copy of its 64-bit value).
constexpr UINT kNotifyAppData10Own = 65;
constexpr UINT kNotifyAppData11 = 48;   // OnAppDataEvent 11: send (data, 0)
constexpr UINT kNotifyAppData12 = 49;   // OnAppDataEvent 12: send (data, 0)
constexpr UINT kNotifyAppData13 = 79;   // OnAppDataEvent 13: send (data, 0)
constexpr UINT kNotifyAppData18 = 22;   // OnAppDataEvent 18: send (data, 0)
constexpr UINT kNotifyAppData19 = 23;   // OnAppDataEvent 19: send (data, 0)
constexpr UINT kNotifyAppData20 = 24;   // OnAppDataEvent 20: send (data, 0)
constexpr UINT kNotifyAppData21 = 51;   // OnAppDataEvent 21: send (data, 0)
constexpr UINT kNotifyAppData23 = 53;   // OnAppDataEvent 23: post (0, 0)
constexpr UINT kNotifyAppData24 = 99;   // OnAppDataEvent 24: send (data, 0)
constexpr UINT kNotifyAppData25 = 100;  // OnAppDataEvent 25: send (data, 0)
// OnIncomingRequest (OnAppDataEvent 4): send (data, 0); 43 follows with the picked name.
constexpr UINT kNotifyIncomingRequest = 42;

// OnAppNotify, by the notice's number: (param, data) unless told otherwise.
constexpr UINT kNotifyAppNotify0 = 90;    // OnAppNotify 0: send (param, data)
constexpr UINT kNotifyAppNotify2 = 91;    // OnAppNotify 2: send (param, data)
constexpr UINT kNotifyAppNotify3 = 93;    // OnAppNotify 3: send (param, data)
constexpr UINT kNotifyAppNotify4 = 28;    // OnAppNotify 4: post (param, 0)
constexpr UINT kNotifyAppNotify5 = 29;    // OnAppNotify 5: post (param, 0)
constexpr UINT kNotifyAppNotify8 = 168;   // OnAppNotify 8: send (param, data)
constexpr UINT kNotifyAppNotify9 = 97;    // OnAppNotify 9: send (param, data)
constexpr UINT kNotifyAppNotify10 = 96;   // OnAppNotify 10: send (param, data)
constexpr UINT kNotifyAppNotify25 = 98;   // OnAppNotify 25: send (param, data)
constexpr UINT kNotifyAppNotify26 = 169;  // OnAppNotify 26: send (param, data)
// OnAppNotify 27, after the invitation dialog is shown: send (param, address of the
// invitation record's further block).
constexpr UINT kNotifyAppNotify27 = 170;
constexpr UINT kNotifyAppNotify28 = 32;   // OnAppNotify 28: send (param, data)
constexpr UINT kNotifyAppNotify29 = 33;   // OnAppNotify 29: send (param, data)
constexpr UINT kNotifyAppNotify32 = 375;  // OnAppNotify 32: send (param, data)

// OnAppRequest and the single-purpose sink operations.
// OnAppRequest 0: post (owner window, 0); the invitation window is filled and shown.
constexpr UINT kNotifyShowInvitation = 72;
// CloseInvitation (OnAppRequest 4, OnAppEvent 22 with value 0): post (0, 0).
constexpr UINT kNotifyInvitationClosed = 74;
constexpr UINT kNotifyAppRequest22 = 77;  // OnAppRequest 22: post (param, 0)
constexpr UINT kNotifyAppRequest23 = 78;  // OnAppRequest 23: post (0, 0)
// OnAppTripleEvent: send (value, address of three 32-bit values).
constexpr UINT kNotifyAppTripleEvent = 50;
// OnProxyAuthRequired: post (0, 0); the proxy settings window is shown.
constexpr UINT kNotifyShowProxySettings = 88;
// OnItemListUpdated: post (the operation's second argument, its third argument).
constexpr UINT kNotifyItemListUpdated = 103;
constexpr UINT kNotifyAppSignal = 105;  // OnAppSignal: send (value, 0)
// Conference-process message asking to always show the meeting controls: post (flag, 0).
constexpr UINT kNotifyAlwaysShowMeetingControls = 278;
// The user closed the tooltip with close button: (0, 0).
constexpr UINT kNotifyTooltipWithCloseClosed = 249;
// App-module state events: post (value, 0).
constexpr UINT kNotifyAppState0 = 102;
constexpr UINT kNotifyAppState2 = 104;

// Quit. RequestQuit asks 286 through CollectQueryAnswers (0, 0): handlers answer non-zero
// while something objects to quitting; when it quits it sends 18 (0, 0) before the registry
// hears that the module goes down.
constexpr UINT kNotifyQuitting = 18;
constexpr UINT kNotifyQueryQuit = 286;
// The module comes up (after the app module is known) and goes down.
constexpr UINT kNotifyModuleInit1 = 287;
constexpr UINT kNotifyModuleInit2 = 288;
constexpr UINT kNotifyModuleInit3 = 289;
constexpr UINT kNotifyModuleUninit1 = 290;
constexpr UINT kNotifyModuleUninit2 = 291;
constexpr UINT kNotifyModuleUninit3 = 292;

// Dialog commands. A text value is a `const WCHAR*` valid only while the send runs.
// Dialog command 64, when the 100 ms notice timer fires: post (address of the kept text,
// address of the kept 64-bit value); both live in the module class.
constexpr UINT kNotifyNoticeTimer = 191;
constexpr UINT kNotifyMeetingItemDeleted = 92;  // command 13, after a deletion: post (0, 0)
// Command 20: owned post (address of a heap Vrel::CStringW, 0): a handler takes it with
// TakePayload.
constexpr UINT kNotifyChatTextCommand = 116;
constexpr UINT kNotifySessionSecondText = 155;  // command 15: send (text, 0)
constexpr UINT kNotifyGroupUpdated =
    157;  // command 23: send (group id, the group operation's result)
// Command 21: send (text, address of the file-content manager's answer text).
constexpr UINT kNotifyFileTextAnswer = 179;
constexpr UINT kNotifyContactAdded = 315;  // command 19: post (0, 0)
// Command 48: send (address of the chat data manager's first pending text, address of its
// second).
constexpr UINT kNotifyPendingChatTexts = 363;
// Commands 69 to 71, by the dialog's data value 0 to 4: send (text, 0, 1 or 2 by command).
constexpr UINT kNotifyMessageCommand0 = 392;
constexpr UINT kNotifyMessageCommand1 = 393;
constexpr UINT kNotifyMessageCommand4 = 394;
constexpr UINT kNotifyMessageCommand2 = 395;
constexpr UINT kNotifyMessageCommand3 = 396;
// Edition notices of the app module's extension sink.
constexpr UINT kNotifyEditionNotice1 = 402;
constexpr UINT kNotifyEditionNotice2 = 403;
constexpr UINT kNotifyEditionNotice3 = 404;

// ---- App-module sink, second block ----
// Sign-in records. A sent record lives only while the send runs; the heap record of a posted
// 174, 175 or 378 belongs to the handler, which deletes it.
// OnSignInProgressRecord: send (address of {string, two values, string}, 0).
constexpr UINT kNotifySignInProgressRecord = 7;
// OnSignInString: send (address of {string, value, string}, 0).
constexpr UINT kNotifySignInStringEvent = 8;
// OnSignInAccount: send (address of {two strings, value, string}, 0).
constexpr UINT kNotifySignInAccountEvent = 9;
constexpr UINT kNotifySignInPair = 14;  // OnSignInPair: send (value, value)
// OnSignInNotice: post (heap record {value, string, string}, 0).
constexpr UINT kNotifySignInHeapRecord = 174;
// OnSignInId and OnSignInIds: post (heap tagStringQuad, 0).
constexpr UINT kNotifySignInHeapQuad = 175;
// OnSignInResultRecord: post (heap sign-in result record, 0).
constexpr UINT kNotifySignInResultRecord = 378;
constexpr UINT kNotifySignInState = 390;     // OnSignInState: send (value, 0)
constexpr UINT kNotifyMainFrameEvent = 247;  // OnMainFrameEvent: send (value, 0)
// OnDownloadFinished, for the pending request: send (result, 0).
constexpr UINT kNotifyDownloadFinished = 266;
constexpr UINT kNotifyDirectShareState = 281;  // OnDirectShareState: send (state, 0)
// Entry result code 0: send (address of the record's fourth string, address of the record).
constexpr UINT kNotifyEntryResult = 354;
// Entry result code 1 and the pending meeting result, through SendEntryState: send (state,
// 0), never for state 102.
constexpr UINT kNotifyEntryState = 355;
// The pending meeting result and CheckPendingMeeting: send (address of the record's second
// trailing string, address of its first trailing string).
constexpr UINT kNotifyPendingMeetingResult = 389;

// ---- Messenger events ----
// Raised by the messenger face of the module class. A string value is a `const WCHAR*`
// (NUL-terminated); a record, list or set value is its address. Both live only while the
// synchronous send runs. Posted ids carry plain integers only.
// Messenger sink: post (0, 0 or 1) or send (session id, 0); OnIncomingRequest, after 42:
// send (address of the picked name, 0).
constexpr UINT kNotifyUnreadCountsChanged = 43;
// Messenger sink: send (tagStringIntRecord*, 0); OnAppDataEvent 5: send (data, 0).
constexpr UINT kNotifySessionValueChanged = 45;
constexpr UINT kNotifyContactRequestChanged = 54;    // send (jid or 0, 0/1/2)
constexpr UINT kNotifyChatListStateRefresh = 56;     // post (0, 0)
constexpr UINT kNotifySessionStateChanged = 57;      // send (session id, 0)
constexpr UINT kNotifyServerNotice = 58;             // send (kind, address of the notice's texts)
constexpr UINT kNotifySessionStateListChanged = 59;  // send (session id, 0)
constexpr UINT kNotifyAddContactResultCode = 60;     // post (0, code)
constexpr UINT kNotifyInvitationSent = 61;           // send (0, tagSessionNotifyParam*)
constexpr UINT kNotifyThreadSyncAvailable = 62;      // send (0, 0)
constexpr UINT kNotifyMessengerReconnecting = 106;   // send (0, 0)
constexpr UINT kNotifyConnectionStateChanged = 107;  // send (code, 0)
constexpr UINT kNotifyMyPresenceChanged = 108;       // post (0, 0)
// Messenger sink: post (0, 0 or 1), one row sends (0, 0); dialog command 14: post (0, 0).
constexpr UINT kNotifyChatDataRefreshed = 109;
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
// A message left through the session service's send (sent after every accepted send).
constexpr UINT kNotifyMessageSent = 141;  // send (session id, 0)
// Messenger sink and public-room join: post (0, 0) or send (1, 0); dialog command 17:
// post (0, 0).
constexpr UINT kNotifyChatListRefresh = 142;
constexpr UINT kNotifySessionUpdated = 143;  // send (session id, 0)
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
constexpr UINT kNotifyPinHistoryCleared = 201;       // send (session id, 0)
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
// The session service on a ringing call: send (0, tagRingingCallId*); 65 takes the call on,
// 66 lets it go.
constexpr UINT kNotifyRingingCallTaken = 65;
constexpr UINT kNotifyRingingCallDropped = 66;
constexpr UINT kNotifySessionNotice = 245;      // send (mapped code or 0, tagSessionNotifyParam*)
constexpr UINT kNotifyBuddyProfileReady = 246;  // send (jid, 0)
constexpr UINT kNotifyBuddyNotice = 248;        // send (jid, code)
constexpr UINT kNotifyConferenceEvent = 251;    // send (ConferenceEventRecord*, 0)
constexpr UINT kNotifyChatServiceSuspended = 269;    // post (0, 0)
constexpr UINT kNotifySessionHistoryCleared = 277;   // send (session id, 0)
constexpr UINT kNotifyPresenceListEvent = 285;       // send (IdList*, mode)
constexpr UINT kNotifyPersonalNoteResult = 304;      // send (request id, error)
constexpr UINT kNotifyStarredSessionsChanged = 306;  // send (0, 0)
constexpr UINT kNotifyStarredMessagesChanged = 307;  // send (0, 0), or (StarEventRecord*, 0)
constexpr UINT kNotifyStarredMessagesResult =
    308;                                     // send (request id, map of session id to message ids*)
constexpr UINT kNotifySessionPending = 320;  // send (0, 0)
constexpr UINT kNotifySharedFileChanged = 360;    // send (file id, 0)
constexpr UINT kNotifySessionBuddyChanged = 361;  // send (jid, 0)
constexpr UINT kNotifyCustomGroupResult =
    369;  // send (CustomGroupResult* or tagCustomGroupResult*, 0)
// 397, 398 and 400: send (address of the messenger's MembersNoticeRecord, 0).
constexpr UINT kNotifyMembersJoinedByLink = 397;         // send (value, 0)
constexpr UINT kNotifyMembersMoved = 398;                // send (value, 0)
constexpr UINT kNotifySessionPresenceLineChanged = 399;  // send (session id, 0)
constexpr UINT kNotifyChannelNotice = 400;               // send (value, 0)
// The main window's layout (1 wide, 0 narrow) and the start of a message image's download.
constexpr UINT kNotifyMainFrameWideLayout = 301;      // send (wide-layout flag, 0)
constexpr UINT kNotifyMessageImageDownloading = 329;  // send (ChatMessageInfo*, 0)
// The message lists' vocabulary, sent by the chat callback manager (the file progress is
// kNotifyMessageImageDownloading, 329).
constexpr UINT kNotifyListMessageUpdated = 321;       // send (ChatMessageInfo*, result)
constexpr UINT kNotifyListMessageRemoved = 322;       // send (session id, message id)
constexpr UINT kNotifyListMessageRefreshed = 323;     // send (ChatMessageInfo*, 1 or 0)
constexpr UINT kNotifyListMessageResult = 324;        // send (ChatMessageInfo*, result)
constexpr UINT kNotifyListMessageEdited = 325;        // send (ChatMessageInfo*, the event's value)
constexpr UINT kNotifyListWaitingRequestEnded = 326;  // send (event record, 0)
constexpr UINT kNotifyListHeaderRedraw = 327;         // send (buddy or session id, value)
constexpr UINT kNotifyListFileStateChanged = 328;     // send (ChatMessageInfo*, 0)
constexpr UINT kNotifyListMessageFailed5003 = 330;    // send (ChatMessageInfo*, 0 or 1)
constexpr UINT kNotifyListMessageChanged = 331;       // send (ChatMessageInfo*, 0)
constexpr UINT kNotifyListMessageChangedPending = 332;  // send (ChatMessageInfo*, 0)
constexpr UINT kNotifyListFilesOutdated = 335;          // send (session id, time range*)
constexpr UINT kNotifyListUnsupportedResolved = 336;    // send (event record, 0)
constexpr UINT kNotifyListThreadRootRemoved = 351;      // send (session id, message id)
constexpr UINT kNotifyListThreadReply = 352;            // send (event record, thread id)
// A session's history was reset: send (session id, 7).
constexpr UINT kNotifySessionReset = 205;
// A session was starred (flag 0) or unstarred (the caller's flag, 0 or 1) and the messenger
// took the change.
constexpr UINT kNotifySessionStarChanged = 303;  // send (session id, flag)
// The first value of the failed variants of 148, 158 and 177.
constexpr WPARAM kMessengerFailedResult = 5003;
// Tray icon: beside app-module events 7 (5) and 16 (6), sign-in (2), sign-out (17) and a new
// message (146), the tray listens to these.
constexpr UINT kNotifyTrayClientState = 83;
constexpr UINT kNotifyTrayNormalIcon = 184;

// Chat notification settings, raised by the session service and the notification-settings
// helper after a write the service accepted. Besides these the per-session kind lists send
// kNotifySessionUpdated (session id, 0) for the session added.
constexpr UINT kNotifyGroupNotifySettingsChanged = 232;  // post (0, 0)
// Post (1, 0) after the global kind, (0, 0) after a session's kind.
constexpr UINT kNotifyNotifyKindsChanged = 233;
constexpr UINT kNotifyUnreadOnTopChanged = 270;  // post (value, 0)
// Post (value, 0) after setting A; send (value, session id) after a session's own value.
constexpr UINT kNotifyUnreadBadgeSettingChanged = 272;
// Send (session id, 0): redraw the session's mute state, whether or not the switch changed.
constexpr UINT kNotifySessionMuteChanged = 275;

// Channel and group results of the messenger face. The record is a tagGroupEventInfo that
// lives for the send only; the rows that put it first carry a number second.
constexpr UINT kNotifyGroupCreated = 123;           // send (0, tagGroupEventInfo*)
constexpr UINT kNotifyGroupActionResult = 124;      // send (0, tagGroupEventInfo*)
constexpr UINT kNotifyGroupInfoChanged = 125;       // send (tagGroupEventInfo*, code)
constexpr UINT kNotifyGroupSettingResult = 126;     // send (GroupCombinedResult*, code)
constexpr UINT kNotifyGroupMembershipEnded = 127;   // send (0, tagGroupEventInfo*)
constexpr UINT kNotifyGroupInvitationResult = 128;  // send (0, tagGroupEventInfo*)
constexpr UINT kNotifyGroupMemberLeftResult = 129;  // send (0, tagGroupEventInfo*)
constexpr UINT kNotifyGroupPairEvent = 130;         // send (tagGroupEventInfo*, value)
constexpr UINT kNotifyGroupRemoved = 131;           // send (0, tagGroupEventInfo*)
constexpr UINT kNotifyGroupMemberChanged = 132;     // send (0, tagGroupEventInfo*)
constexpr UINT kNotifyGroupPropertyChanged = 133;   // send (0, tagGroupEventInfo*)
constexpr UINT kNotifyGroupMembersAdded = 134;      // send (0, tagGroupEventInfo*)
// The search manager's, group-member reader's, public-room search's, thread-data service's
// and policy observer's reports. Records are tagStringIntRecord {text, A, B, C}; ids are
// sent as the address of their text. All are sent, none posted (the join result's 142 is
// kNotifyChatListRefresh, posted (0, 0)).
constexpr UINT kNotifyFileSearchResult = 185;          // OnFileSearchResult: send (record*, 0)
constexpr UINT kNotifyMessageSearchResult = 186;       // OnMessageSearchResult: send (record*, 0)
constexpr UINT kNotifyLocalMessageSearchResult = 187;  // OnLocalMessageSearchResult: (record*, 0)
constexpr UINT kNotifyRecentSearchResult = 188;        // OnRecentSearchResult: send (record*, 0)
constexpr UINT kNotifySearchProgress = 189;            // OnSearchProgress: send (value, state)
constexpr UINT kNotifySearchBuddyResult = 190;         // OnBuddySearchResult: send (request id, 0)
constexpr UINT kNotifyGroupMembersRead = 305;          // OnGroupMembersRead: send (group value, 0)
constexpr UINT kNotifyPublicRoomEvent = 136;       // OnSearchEvent: send (value, INT_PTR* detail)
constexpr UINT kNotifyChatFontScaleChanged = 364;  // policy 271 stored: send (0, 0)
constexpr UINT kNotifyThreadsSynced = 379;         // OnThreadsSynced: send (request, result)
constexpr UINT kNotifyCommentsSynced = 380;        // OnCommentsSynced: send (request, result)
// OnThreadMessageUpdated: send (tagStringTriple* {session id, message id}, 1).
constexpr UINT kNotifyThreadMessageUpdated = 381;
// OnCommentsChanged with its flag set: send (thread value, comment id) once per id.
constexpr UINT kNotifyCommentChanged = 382;
// OnThreadInfoChanged with its flag set: send (tagStringQuad* of the four texts, 0).
constexpr UINT kNotifyThreadInfoChanged = 383;
constexpr UINT kNotifyThreadOptionChanged = 384;  // OnThreadOptionChanged: send (value, 0)
constexpr UINT kNotifyThreadStateChanged = 385;   // OnThreadStateChanged: send (value, state)
// OnThreadDataArrived: send (session id, thread id); its count is not passed on.
constexpr UINT kNotifyThreadDataArrived = 386;
// OnParentMessageArrived: send (tagThreadParentRecord* {session id, message id, extra}, 0).
constexpr UINT kNotifyParentMessageArrived = 387;
// OnCommentsRemoved: send (thread value, comment id) once per id.
constexpr UINT kNotifyCommentRemoved = 388;

// The chat data manager stored policy 186 as the user's setting: post (1, 0).
constexpr UINT kNotifyPolicy186Changed = 264;

// The main window's page changed; the data model sends it after storing the page.
constexpr UINT kNotifyMainFramePageChanged = 300;  // send (page, 0)
// The main window's status notices and requests.
constexpr UINT kNotifyMainFrameShown = 84;           // the main window was shown: send (0, 0)
constexpr UINT kNotifyMinimizeMainFrame = 221;       // 1 minimise, other values restore: (flag, 0)
constexpr UINT kNotifyPhoneUnreadChanged = 276;      // the phone's counts changed: (0, 0)
constexpr UINT kNotifyPhoneAvailability = 252;       // phone availability changed: (value, 0)
constexpr UINT kNotifyLeavingWideLayout = 313;       // sent before the view switch leaves wide
constexpr UINT kNotifyShowMainFrameOnPage = 316;     // show the main window on a page: (page, 0)
constexpr UINT kNotifyEnsureWideMinimumWidth = 317;  // widen a narrow wide-mode window: (0, 0)
constexpr UINT kNotifyMainFrameCreated = 298;        // the main window's layout is ready: send
constexpr UINT kNotifyMainFrameDestroyed = 299;      // the main window goes: send (0, 0)

// The sign-in window: hub 18 arms its pending credentials (value 1), and the ids it listens to.
constexpr UINT kNotifySignInPendingCredentials = 18;
constexpr UINT kSignInWindowHubIds[] = {1,  2,  3,  4,  5,  6,   7,   8,   9,   10,  11,  12, 13,
                                        14, 17, 18, 75, 82, 174, 175, 355, 376, 377, 378, 390};

// The sign-in window: 17 refills the edits from the remembered credentials, 82 resumes a
// sign-in by the backend's login type (value: the page to show otherwise).
constexpr UINT kNotifySignInCredentialsReady = 17;
constexpr UINT kNotifyResumeLoginByType = 82;
