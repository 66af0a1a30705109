#pragma once
// Hub notification ids: the module's event vocabulary, shared by the raising code and the
// handlers that add themselves for an id. Each id's two values are declared once, right
// below its constant (HubPayload, see HubPayload.h); code sends and reads them only through
// SendHub, PostHub and HubRead, so an id never carries two kinds of payload. A number is
// INT_PTR where it passes a backend value through unchanged and int where it is a result,
// code or flag; an unused value is int 0.

#include <map>
#include <string>

#include "host/MessengerRecords.h"
#include "module/HubPayload.h"
#include "module/SinkRecords.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {
struct tagMsgLoadParam;
struct tagMsgLoadResult;
struct CommentQueryParam;
struct CommentQueryResult;
}  // namespace ns_kavo_messager

struct ChatMessageInfo;
struct AttachFileRequest;
struct UploadFileRequest;
struct tagOutlookRequestRecord;
struct tagNoticeToastRecord;
struct StarEventRecord;
struct tagRingingCallId;
struct IncomingCallInfo;
struct UnsupportMessageEvent;
struct ThreadUnreadEvent;
struct AppCardSelectResult;
struct AppCardEditResult;
struct EmojiPackProgress;

// The starred messages' answer: message ids by session id.
using StarredIdsBySession = std::map<std::u16string, ns_kavo_messager::IdList>;

// ---- App-module events, dialog commands and the quit sequence ----
// Each id tells who raises it, whether it is sent (synchronous) or posted, and its two values.
// "data" is the app module's event record, valid only while the send runs; "value" and
// "param" are the event's integer argument. An address sent with an id is valid only while
// the send runs: a handler copies what it keeps.

// Sign-in and sign-out. OnSignInResult sends kNotifySignInResultBegin, kNotifySignInResult and
// kNotifySignInResultEnd (result, 0) in this order; OnSignedOut sends kNotifySignedOutBegin,
// kNotifySignedOutState and kNotifySignedOutEnd (value, 0), then posts kNotifySignedOut (0, 0).
constexpr UINT kNotifySignInResult = 2;  // OnSignInResult: send (result, 0)
template <>
struct HubPayload<kNotifySignInResult> : HubValues<int, int> {};
constexpr UINT kNotifySignInResultBegin = 294;  // OnSignInResult, first: send (result, 0)
template <>
struct HubPayload<kNotifySignInResultBegin> : HubValues<int, int> {};
constexpr UINT kNotifySignInResultEnd = 295;  // OnSignInResult, last: send (result, 0)
template <>
struct HubPayload<kNotifySignInResultEnd> : HubValues<int, int> {};
constexpr UINT kNotifySignedOutState = 17;  // OnSignedOut: send (value, 0)
template <>
struct HubPayload<kNotifySignedOutState> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifySignedOutBegin = 296;  // OnSignedOut, first: send (value, 0)
template <>
struct HubPayload<kNotifySignedOutBegin> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifySignedOutEnd = 297;  // OnSignedOut, third: send (value, 0)
template <>
struct HubPayload<kNotifySignedOutEnd> : HubValues<INT_PTR, int> {};
// OnSignedOut: post (0, 0); the window container destroys the chat-side windows.
constexpr UINT kNotifySignedOut = 19;
template <>
struct HubPayload<kNotifySignedOut> : HubValues<int, int> {};

// OnAppEvent, by the event's number.
constexpr UINT kNotifyAppEvent15 = 3;  // OnAppEvent 15: send (value, 0)
template <>
struct HubPayload<kNotifyAppEvent15> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifyAppEvent6 = 4;  // OnAppEvent 6: send (0, 0)
template <>
struct HubPayload<kNotifyAppEvent6> : HubValues<int, int> {};
constexpr UINT kNotifyAppEvent7Before = 293;  // OnAppEvent 7, first: send (value, 0)
template <>
struct HubPayload<kNotifyAppEvent7Before> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifyAppEvent7 = 5;  // OnAppEvent 7, second: send (value, 0)
template <>
struct HubPayload<kNotifyAppEvent7> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifyAppEvent16 = 6;  // OnAppEvent 16: send (0, 0)
template <>
struct HubPayload<kNotifyAppEvent16> : HubValues<int, int> {};
constexpr UINT kNotifyAppEvent35 = 10;  // OnAppEvent 35: send (0, 0)
template <>
struct HubPayload<kNotifyAppEvent35> : HubValues<int, int> {};
constexpr UINT kNotifyAppEvent36 = 11;  // OnAppEvent 36: send (0, 0)
template <>
struct HubPayload<kNotifyAppEvent36> : HubValues<int, int> {};
constexpr UINT kNotifyAppEvent37 = 12;  // OnAppEvent 37: send (0, 0)
template <>
struct HubPayload<kNotifyAppEvent37> : HubValues<int, int> {};
constexpr UINT kNotifyAppStateNotice = 13;  // OnAppStateNotice (OnAppEvent 8): send (value, 0)
template <>
struct HubPayload<kNotifyAppStateNotice> : HubValues<INT_PTR, int> {};
// OnSignInProgress (OnAppEvent 10): send (address of the value, 0).
constexpr UINT kNotifySignInProgress = 15;
template <>
struct HubPayload<kNotifySignInProgress> : HubValues<const LPARAM*, int> {};
constexpr UINT kNotifyAppEvent14 = 16;  // OnAppEvent 14: send (address of the value, 0)
template <>
struct HubPayload<kNotifyAppEvent14> : HubValues<const LPARAM*, int> {};
constexpr UINT kNotifyAppEvent21 = 21;  // OnAppEvent 21: send (0, 0)
template <>
struct HubPayload<kNotifyAppEvent21> : HubValues<int, int> {};
// OnAccountNotice (OnAppEvent 11): send (address of the value, 0).
constexpr UINT kNotifyAccountNotice = 25;
template <>
struct HubPayload<kNotifyAccountNotice> : HubValues<const LPARAM*, int> {};
constexpr UINT kNotifyAppStatePost = 26;  // OnAppStatePost (OnAppEvent 9): post (value, 0)
template <>
struct HubPayload<kNotifyAppStatePost> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifyAppEvent12 = 27;  // OnAppEvent 12: post (0, 0)
template <>
struct HubPayload<kNotifyAppEvent12> : HubValues<int, int> {};
constexpr UINT kNotifyAppEvent50 = 30;  // OnAppEvent 50: post (0, 0)
template <>
struct HubPayload<kNotifyAppEvent50> : HubValues<int, int> {};
constexpr UINT kNotifyAppEvent22 = 75;  // OnAppEvent 22: post (value, 0)
template <>
struct HubPayload<kNotifyAppEvent22> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifyAppEvent23 = 76;  // OnAppEvent 23: post (0, 0)
template <>
struct HubPayload<kNotifyAppEvent23> : HubValues<int, int> {};
constexpr UINT kNotifyAppEvent17 = 81;  // OnAppEvent 17: post (value, 0)
template <>
struct HubPayload<kNotifyAppEvent17> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifyUpdateDownloaded = 85;  // OnAppEvent 25: post (value, 0)
template <>
struct HubPayload<kNotifyUpdateDownloaded> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifyUpdateDownloadFailed = 86;  // OnAppEvent 28: post (0, 0)
template <>
struct HubPayload<kNotifyUpdateDownloadFailed> : HubValues<int, int> {};
constexpr UINT kNotifyAppEvent30 = 87;  // OnAppEvent 30: post (value, 0)
template <>
struct HubPayload<kNotifyAppEvent30> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifyAppEvent70 = 94;  // OnAppEvent 70: post (0, 0)
template <>
struct HubPayload<kNotifyAppEvent70> : HubValues<int, int> {};
constexpr UINT kNotifyAppEvent71 = 95;  // OnAppEvent 71: post (0, 0)
template <>
struct HubPayload<kNotifyAppEvent71> : HubValues<int, int> {};
constexpr UINT kNotifyAppEvent86 = 101;  // OnAppEvent 86: post (0, 0)
template <>
struct HubPayload<kNotifyAppEvent86> : HubValues<int, int> {};
constexpr UINT kNotifyAppEvent72 = 372;  // OnAppEvent 72: post (0, 0)
template <>
struct HubPayload<kNotifyAppEvent72> : HubValues<int, int> {};
constexpr UINT kNotifyAppEvent31 = 373;  // OnAppEvent 31: post (0, 0)
template <>
struct HubPayload<kNotifyAppEvent31> : HubValues<int, int> {};
constexpr UINT kNotifyAppEvent32 = 374;  // OnAppEvent 32: post (0, 0)
template <>
struct HubPayload<kNotifyAppEvent32> : HubValues<int, int> {};
constexpr UINT kNotifyAppEvent78 = 376;  // OnAppEvent 78: send (value, 0)
template <>
struct HubPayload<kNotifyAppEvent78> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifyAppEvent84 = 377;  // OnAppEvent 84: send (value, 0)
template <>
struct HubPayload<kNotifyAppEvent84> : HubValues<INT_PTR, int> {};

// OnAppDataEvent, by the event's number: (data, 0) unless told otherwise.
constexpr UINT kNotifyAppData0 = 35;  // OnAppDataEvent 0: send (data, 0)
template <>
struct HubPayload<kNotifyAppData0> : HubValues<const void*, int> {};
constexpr UINT kNotifyAppData1 = 38;  // OnAppDataEvent 1: send (data, 0)
template <>
struct HubPayload<kNotifyAppData1> : HubValues<const void*, int> {};
constexpr UINT kNotifyAppData2 = 39;  // OnAppDataEvent 2: send (data, 0)
template <>
struct HubPayload<kNotifyAppData2> : HubValues<const void*, int> {};
constexpr UINT kNotifyAppData3 = 36;  // OnAppDataEvent 3: send (data, 0)
template <>
struct HubPayload<kNotifyAppData3> : HubValues<const void*, int> {};
constexpr UINT kNotifyAppData7 = 37;  // OnAppDataEvent 7: send (data, 0)
template <>
struct HubPayload<kNotifyAppData7> : HubValues<const void*, int> {};
constexpr UINT kNotifyAppData8 = 40;  // OnAppDataEvent 8: send (0, 0)
template <>
struct HubPayload<kNotifyAppData8> : HubValues<int, int> {};
// OnAppDataEvent 9, an incoming call: send (the app module's record, 0).
constexpr UINT kNotifyAppData9 = 46;
template <>
struct HubPayload<kNotifyAppData9> : HubValues<const IncomingCallInfo*, int> {};
// OnAppDataEvent 10 about another account: send (data, 0).
constexpr UINT kNotifyAppData10Other = 47;
template <>
struct HubPayload<kNotifyAppData10Other> : HubValues<const void*, int> {};
// OnAppDataEvent 10 about the user's own account: send (0, the record's 64-bit value as a
// ringing call's id); the same id as kNotifyRingingCallTaken, whose payload it carries.
constexpr UINT kNotifyAppData10Own = 65;
constexpr UINT kNotifyAppData11 = 48;  // OnAppDataEvent 11: send (data, 0)
template <>
struct HubPayload<kNotifyAppData11> : HubValues<const void*, int> {};
constexpr UINT kNotifyAppData12 = 49;  // OnAppDataEvent 12: send (data, 0)
template <>
struct HubPayload<kNotifyAppData12> : HubValues<const void*, int> {};
constexpr UINT kNotifyAppData13 = 79;  // OnAppDataEvent 13: send (data, 0)
template <>
struct HubPayload<kNotifyAppData13> : HubValues<const void*, int> {};
constexpr UINT kNotifyAppData18 = 22;  // OnAppDataEvent 18: send (data, 0)
template <>
struct HubPayload<kNotifyAppData18> : HubValues<const void*, int> {};
constexpr UINT kNotifyAppData19 = 23;  // OnAppDataEvent 19: send (data, 0)
template <>
struct HubPayload<kNotifyAppData19> : HubValues<const void*, int> {};
constexpr UINT kNotifyAppData20 = 24;  // OnAppDataEvent 20: send (data, 0)
template <>
struct HubPayload<kNotifyAppData20> : HubValues<const void*, int> {};
constexpr UINT kNotifyAppData21 = 51;  // OnAppDataEvent 21: send (data, 0)
template <>
struct HubPayload<kNotifyAppData21> : HubValues<const void*, int> {};
constexpr UINT kNotifyAppData23 = 53;  // OnAppDataEvent 23: post (0, 0)
template <>
struct HubPayload<kNotifyAppData23> : HubValues<int, int> {};
constexpr UINT kNotifyAppData24 = 99;  // OnAppDataEvent 24: send (notice toast record, 0)
template <>
struct HubPayload<kNotifyAppData24> : HubValues<const tagNoticeToastRecord*, int> {};
constexpr UINT kNotifyAppData25 = 100;  // OnAppDataEvent 25: send (data, 0)
template <>
struct HubPayload<kNotifyAppData25> : HubValues<const tagOutlookRequestRecord*, int> {};
// OnIncomingRequest (OnAppDataEvent 4): send (data, 0); kNotifyUnreadCountsChanged follows
// with the picked name.
constexpr UINT kNotifyIncomingRequest = 42;
template <>
struct HubPayload<kNotifyIncomingRequest> : HubValues<const void*, int> {};

// OnAppNotify, by the notice's number: (param, data) unless told otherwise.
constexpr UINT kNotifyAppNotify0 = 90;  // OnAppNotify 0: send (param, data)
template <>
struct HubPayload<kNotifyAppNotify0> : HubValues<INT_PTR, const void*> {};
constexpr UINT kNotifyAppNotify2 = 91;  // OnAppNotify 2: send (param, data)
template <>
struct HubPayload<kNotifyAppNotify2> : HubValues<INT_PTR, const void*> {};
constexpr UINT kNotifyAppNotify3 = 93;  // OnAppNotify 3: send (param, data)
template <>
struct HubPayload<kNotifyAppNotify3> : HubValues<INT_PTR, const void*> {};
constexpr UINT kNotifyAppNotify4 = 28;  // OnAppNotify 4: post (param, 0)
template <>
struct HubPayload<kNotifyAppNotify4> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifyAppNotify5 = 29;  // OnAppNotify 5: post (param, 0)
template <>
struct HubPayload<kNotifyAppNotify5> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifyAppNotify8 = 168;  // OnAppNotify 8: send (param, data)
template <>
struct HubPayload<kNotifyAppNotify8> : HubValues<INT_PTR, const void*> {};
constexpr UINT kNotifyAppNotify9 = 97;  // OnAppNotify 9: send (param, data)
template <>
struct HubPayload<kNotifyAppNotify9> : HubValues<INT_PTR, const void*> {};
constexpr UINT kNotifyAppNotify10 = 96;  // OnAppNotify 10: send (param, data)
template <>
struct HubPayload<kNotifyAppNotify10> : HubValues<INT_PTR, const void*> {};
constexpr UINT kNotifyAppNotify25 = 98;  // OnAppNotify 25: send (param, data)
template <>
struct HubPayload<kNotifyAppNotify25> : HubValues<INT_PTR, const void*> {};
constexpr UINT kNotifyAppNotify26 = 169;  // OnAppNotify 26: send (param, data)
template <>
struct HubPayload<kNotifyAppNotify26> : HubValues<INT_PTR, const void*> {};
// OnAppNotify 27, after the invitation dialog is shown: send (param, address of the
// invitation record's further block).
constexpr UINT kNotifyAppNotify27 = 170;
template <>
struct HubPayload<kNotifyAppNotify27> : HubValues<INT_PTR, const void*> {};
constexpr UINT kNotifyAppNotify28 = 32;  // OnAppNotify 28: send (param, data)
template <>
struct HubPayload<kNotifyAppNotify28> : HubValues<INT_PTR, const void*> {};
constexpr UINT kNotifyAppNotify29 = 33;  // OnAppNotify 29: send (param, data)
template <>
struct HubPayload<kNotifyAppNotify29> : HubValues<INT_PTR, const void*> {};
constexpr UINT kNotifyAppNotify32 = 375;  // OnAppNotify 32: send (param, data)
template <>
struct HubPayload<kNotifyAppNotify32> : HubValues<INT_PTR, const void*> {};

// OnAppRequest and the single-purpose sink operations.
// OnAppRequest 0: post (owner window, 0); the invitation window is filled and shown.
constexpr UINT kNotifyShowInvitation = 72;
template <>
struct HubPayload<kNotifyShowInvitation> : HubValues<HWND, int> {};
// CloseInvitation (OnAppRequest 4, OnAppEvent 22 with value 0): post (0, 0).
constexpr UINT kNotifyInvitationClosed = 74;
template <>
struct HubPayload<kNotifyInvitationClosed> : HubValues<int, int> {};
constexpr UINT kNotifyAppRequest22 = 77;  // OnAppRequest 22: post (param, 0)
template <>
struct HubPayload<kNotifyAppRequest22> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifyAppRequest23 = 78;  // OnAppRequest 23: post (0, 0)
template <>
struct HubPayload<kNotifyAppRequest23> : HubValues<int, int> {};
// OnAppTripleEvent: send (value, address of three 32-bit values).
constexpr UINT kNotifyAppTripleEvent = 50;
template <>
struct HubPayload<kNotifyAppTripleEvent> : HubValues<INT_PTR, const int*> {};
// The proxy settings window asks for credentials (0, 0); nothing raises it until that
// window exists.
constexpr UINT kNotifyShowProxySettings = 88;
template <>
struct HubPayload<kNotifyShowProxySettings> : HubValues<int, int> {};
// OnItemListUpdated: post (the operation's second argument, its third argument).
constexpr UINT kNotifyItemListUpdated = 103;
template <>
struct HubPayload<kNotifyItemListUpdated> : HubValues<INT_PTR, INT_PTR> {};
constexpr UINT kNotifyAppSignal = 105;  // OnAppSignal: send (value, 0)
template <>
struct HubPayload<kNotifyAppSignal> : HubValues<INT_PTR, int> {};
// Conference-process message asking to always show the meeting controls: post (flag, 0).
constexpr UINT kNotifyAlwaysShowMeetingControls = 278;
template <>
struct HubPayload<kNotifyAlwaysShowMeetingControls> : HubValues<INT_PTR, int> {};
// The user closed the tooltip with close button: (0, 0).
constexpr UINT kNotifyTooltipWithCloseClosed = 249;
template <>
struct HubPayload<kNotifyTooltipWithCloseClosed> : HubValues<int, int> {};
// App-module state events: post (value, 0).
constexpr UINT kNotifyAppState0 = 102;
template <>
struct HubPayload<kNotifyAppState0> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifyAppState2 = 104;
template <>
struct HubPayload<kNotifyAppState2> : HubValues<INT_PTR, int> {};

// Quit. RequestQuit asks kNotifyQueryQuit through CollectQueryAnswers (0, 0): handlers answer
// non-zero while something objects to quitting; when it quits it sends kNotifyQuitting (0, 0)
// before the registry hears that the module goes down.
constexpr UINT kNotifyQuitting = 18;
template <>
struct HubPayload<kNotifyQuitting> : HubValues<int, int> {};
constexpr UINT kNotifyQueryQuit = 286;
template <>
struct HubPayload<kNotifyQueryQuit> : HubValues<int, int> {};
// The module comes up (after the app module is known) and goes down.
constexpr UINT kNotifyModuleInit1 = 287;
template <>
struct HubPayload<kNotifyModuleInit1> : HubValues<int, int> {};
constexpr UINT kNotifyModuleInit2 = 288;
template <>
struct HubPayload<kNotifyModuleInit2> : HubValues<int, int> {};
constexpr UINT kNotifyModuleInit3 = 289;
template <>
struct HubPayload<kNotifyModuleInit3> : HubValues<int, int> {};
constexpr UINT kNotifyModuleUninit1 = 290;
template <>
struct HubPayload<kNotifyModuleUninit1> : HubValues<int, int> {};
constexpr UINT kNotifyModuleUninit2 = 291;
template <>
struct HubPayload<kNotifyModuleUninit2> : HubValues<int, int> {};
constexpr UINT kNotifyModuleUninit3 = 292;
template <>
struct HubPayload<kNotifyModuleUninit3> : HubValues<int, int> {};

// Dialog commands. A text value is a `const WCHAR*` valid only while the send runs.
// Dialog command 64, when the 100 ms notice timer fires: post (address of the kept text,
// address of the kept 64-bit value); both live in the module class.
constexpr UINT kNotifyNoticeTimer = 191;
template <>
struct HubPayload<kNotifyNoticeTimer> : HubValues<const Vrel::CStringW*, const ULONGLONG*> {};
constexpr UINT kNotifyMeetingItemDeleted = 92;  // command 13, after a deletion: post (0, 0)
template <>
struct HubPayload<kNotifyMeetingItemDeleted> : HubValues<int, int> {};
// Command 20: owned post (address of a heap Vrel::CStringW, 0): a handler takes it with
// TakePayload.
constexpr UINT kNotifyChatTextCommand = 116;
template <>
struct HubPayload<kNotifyChatTextCommand> : HubValues<HubOwned<Vrel::CStringW>, int> {};
constexpr UINT kNotifySessionSecondText = 155;  // command 15: send (text, 0)
template <>
struct HubPayload<kNotifySessionSecondText> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyGroupUpdated =
    157;  // command 23: send (group id, the group operation's result)
template <>
struct HubPayload<kNotifyGroupUpdated> : HubValues<const WCHAR*, int> {};
// Command 21: send (text, address of the file-content manager's answer text).
constexpr UINT kNotifyFileTextAnswer = 179;
template <>
struct HubPayload<kNotifyFileTextAnswer> : HubValues<const WCHAR*, const WCHAR*> {};
constexpr UINT kNotifyContactAdded = 315;  // command 19: post (0, 0)
template <>
struct HubPayload<kNotifyContactAdded> : HubValues<int, int> {};
// Command 48: send (address of the chat data manager's first pending text, address of its
// second).
// A chat page applied a new font scale to its message list: send (session id, 0); every
// page of that session applies the change.
constexpr UINT kNotifyChatPageFontScaleApplied = 365;
template <>
struct HubPayload<kNotifyChatPageFontScaleApplied> : HubValues<const WCHAR*, int> {};
// The starred-messages page applied a new chat text scale to its list: send (0, 0).
constexpr UINT kNotifyStarredPageFontScaleApplied = 366;
template <>
struct HubPayload<kNotifyStarredPageFontScaleApplied> : HubValues<int, int> {};
constexpr UINT kNotifyPendingChatTexts = 363;
template <>
struct HubPayload<kNotifyPendingChatTexts>
    : HubValues<const Vrel::CStringW*, const Vrel::CStringW*> {};
// ---- A message page's own events ----
// The banner bar over the message pages hides, and the emoji catalogue loaded (posted once
// its load was merged, so rows drawn before it redraw): send or post (0, 0).
constexpr UINT kNotifyBannerBarHidden = 259;
template <>
struct HubPayload<kNotifyBannerBarHidden> : HubValues<int, int> {};
// The emoji catalogue's events. The pack download's progress, and its end with state 0
// and the result: send (the catalogue's progress record, 0).
constexpr UINT kNotifyEmojiPackProgress = 260;
template <>
struct HubPayload<kNotifyEmojiPackProgress> : HubValues<const EmojiPackProgress*, int> {};
// A short name became the most recent emoji: send (the name, 1 when the list held it already).
constexpr UINT kNotifyRecentEmojiAdded = 261;
template <>
struct HubPayload<kNotifyRecentEmojiAdded> : HubValues<const Vrel::CStringW*, int> {};
// The skin tone changed: send (the catalogue's tone text, 0).
constexpr UINT kNotifySkinToneChanged = 262;
template <>
struct HubPayload<kNotifySkinToneChanged> : HubValues<const Vrel::CStringW*, int> {};
// A thread's unread state changed, so the session's new-messages tip is out of date: send
// (ThreadUnreadEvent*, 1 for a whole load or 0 for a single change).
constexpr UINT kNotifyNewMessagesTipStale = 353;
constexpr UINT kNotifyThreadUnreadChanged = kNotifyNewMessagesTipStale;
template <>
struct HubPayload<kNotifyNewMessagesTipStale> : HubValues<const ThreadUnreadEvent*, int> {};
// A session's compose box goes back to its default character format: send (session id, 0).
constexpr UINT kNotifyComposeFormatReset = 367;
template <>
struct HubPayload<kNotifyComposeFormatReset> : HubValues<const WCHAR*, int> {};
// A compose box outside the page adds a file through the page: send (record, 0), the record
// on the sender's stack.
constexpr UINT kNotifyComposeFileAttach = 368;
template <>
struct HubPayload<kNotifyComposeFileAttach> : HubValues<const AttachFileRequest*, int> {};
// The upload button of a message edited with its files asks the page for its upload sources:
// send (record, 0), the record on the sender's stack.
constexpr UINT kNotifyEditUploadFile = 391;
template <>
struct HubPayload<kNotifyEditUploadFile> : HubValues<const UploadFileRequest*, int> {};

// Commands 69 to 71, by the dialog's data value 0 to 4: send (text, 0, 1 or 2 by command).
constexpr UINT kNotifyMessageCommand0 = 392;
template <>
struct HubPayload<kNotifyMessageCommand0> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyMessageCommand1 = 393;
template <>
struct HubPayload<kNotifyMessageCommand1> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyMessageCommand4 = 394;
template <>
struct HubPayload<kNotifyMessageCommand4> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyMessageCommand2 = 395;
template <>
struct HubPayload<kNotifyMessageCommand2> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyMessageCommand3 = 396;
template <>
struct HubPayload<kNotifyMessageCommand3> : HubValues<const WCHAR*, int> {};
// Edition notices of the app module's extension sink.
constexpr UINT kNotifyEditionNotice1 = 402;
template <>
struct HubPayload<kNotifyEditionNotice1> : HubValues<INT_PTR, INT_PTR> {};
constexpr UINT kNotifyEditionNotice2 = 403;
template <>
struct HubPayload<kNotifyEditionNotice2> : HubValues<int, INT_PTR> {};
constexpr UINT kNotifyEditionNotice3 = 404;
template <>
struct HubPayload<kNotifyEditionNotice3> : HubValues<int, INT_PTR> {};

// ---- App-module sink, second block ----
// Sign-in records. A sent record lives only while the send runs; the heap record of a posted
// kNotifySignInHeapRecord, kNotifySignInHeapQuad or kNotifySignInResultRecord is the hub's
// (HubOwned): a handler that keeps it takes it with TakePayload
// and deletes it, otherwise the hub frees it after the delivery.
// OnSignInProgressRecord: send (address of {string, two values, string}, 0).
constexpr UINT kNotifySignInProgressRecord = 7;
template <>
struct HubPayload<kNotifySignInProgressRecord> : HubValues<const tagSignInProgressRecord*, int> {};
// OnSignInString: send (address of {string, value, string}, 0).
constexpr UINT kNotifySignInStringEvent = 8;
template <>
struct HubPayload<kNotifySignInStringEvent> : HubValues<const tagSignInStringEvent*, int> {};
// OnSignInAccount: send (address of {two strings, value, string}, 0).
constexpr UINT kNotifySignInAccountEvent = 9;
template <>
struct HubPayload<kNotifySignInAccountEvent> : HubValues<const tagSignInAccountEvent*, int> {};
constexpr UINT kNotifySignInPair = 14;  // OnSignInPair: send (value, value)
template <>
struct HubPayload<kNotifySignInPair> : HubValues<INT_PTR, INT_PTR> {};
// OnSignInNotice: post (heap record {value, string, string}, 0).
constexpr UINT kNotifySignInHeapRecord = 174;
template <>
struct HubPayload<kNotifySignInHeapRecord> : HubValues<HubOwned<tagSignInNoticeRecord>, int> {};
// OnSignInId and OnSignInIds: post (heap tagStringQuad, 0).
constexpr UINT kNotifySignInHeapQuad = 175;
template <>
struct HubPayload<kNotifySignInHeapQuad> : HubValues<HubOwned<tagStringQuad>, int> {};
// OnSignInResultRecord: post (heap sign-in result record, 0).
constexpr UINT kNotifySignInResultRecord = 378;
template <>
struct HubPayload<kNotifySignInResultRecord> : HubValues<HubOwned<tagSignInResultRecord>, int> {};
constexpr UINT kNotifySignInState = 390;  // OnSignInState: send (value, 0)
template <>
struct HubPayload<kNotifySignInState> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifyMainFrameEvent = 247;  // OnMainFrameEvent: send (value, 0)
template <>
struct HubPayload<kNotifyMainFrameEvent> : HubValues<INT_PTR, int> {};
// OnDownloadFinished, for the pending request: send (result, 0).
constexpr UINT kNotifyDownloadFinished = 266;
template <>
struct HubPayload<kNotifyDownloadFinished> : HubValues<int, int> {};
constexpr UINT kNotifyDirectShareState = 281;  // OnDirectShareState: send (state, 0)
template <>
struct HubPayload<kNotifyDirectShareState> : HubValues<int, int> {};
// Entry result code 0: send (address of the record's fourth string, address of the record).
constexpr UINT kNotifyEntryResult = 354;
template <>
struct HubPayload<kNotifyEntryResult> : HubValues<const WCHAR*, const void*> {};
// Entry result code 1 and the pending meeting result, through SendEntryState: send (state,
// 0), never for state 102.
constexpr UINT kNotifyEntryState = 355;
template <>
struct HubPayload<kNotifyEntryState> : HubValues<int, int> {};
// The pending meeting result and CheckPendingMeeting: send (address of the record's second
// trailing string, address of its first trailing string).
constexpr UINT kNotifyPendingMeetingResult = 389;
template <>
struct HubPayload<kNotifyPendingMeetingResult> : HubValues<const WCHAR*, const WCHAR*> {};

// ---- Messenger events ----
// Raised by the messenger face of the module class. A string value is a `const WCHAR*`
// (NUL-terminated); a record, list or set value is its address. Both live only while the
// synchronous send runs. Posted ids carry plain integers only.
// Messenger sink: post (0, 0 or 1) or send (session id, 0); OnIncomingRequest, after
// kNotifyIncomingRequest: send (address of the picked name, 0).
constexpr UINT kNotifyUnreadCountsChanged = 43;
template <>
struct HubPayload<kNotifyUnreadCountsChanged> : HubValues<const WCHAR*, int> {};
// A message panel: send (session id, 0) after the user marked a message unread or cleared
// its mark.
constexpr UINT kNotifyMessageUnreadMarkChanged = 44;
template <>
struct HubPayload<kNotifyMessageUnreadMarkChanged> : HubValues<const WCHAR*, int> {};
// Messenger sink: send (tagStringIntRecord*, 0); OnAppDataEvent 5: send (data, 0).
constexpr UINT kNotifySessionValueChanged = 45;
template <>
struct HubPayload<kNotifySessionValueChanged> : HubValues<const tagStringIntRecord*, int> {};
constexpr UINT kNotifyContactRequestChanged = 54;  // send (jid or 0, 0/1/2)
template <>
struct HubPayload<kNotifyContactRequestChanged> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyChatListStateRefresh = 56;  // post (0, 0)
template <>
struct HubPayload<kNotifyChatListStateRefresh> : HubValues<int, int> {};
constexpr UINT kNotifySessionStateChanged = 57;  // send (session id, 0)
template <>
struct HubPayload<kNotifySessionStateChanged> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyServerNotice = 58;  // send (kind, address of the notice's texts)
template <>
struct HubPayload<kNotifyServerNotice> : HubValues<int, const void*> {};
constexpr UINT kNotifySessionStateListChanged = 59;  // send (session id, 0)
template <>
struct HubPayload<kNotifySessionStateListChanged> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyAddContactResultCode = 60;  // post (0, code)
template <>
struct HubPayload<kNotifyAddContactResultCode> : HubValues<int, int> {};
constexpr UINT kNotifyInvitationSent = 61;  // send (0, tagSessionNotifyParam*)
template <>
struct HubPayload<kNotifyInvitationSent> : HubValues<int, const tagSessionNotifyParam*> {};
constexpr UINT kNotifyThreadSyncAvailable = 62;  // send (0, 0)
template <>
struct HubPayload<kNotifyThreadSyncAvailable> : HubValues<int, int> {};
constexpr UINT kNotifyMessengerReconnecting = 106;  // send (0, 0)
template <>
struct HubPayload<kNotifyMessengerReconnecting> : HubValues<int, int> {};
constexpr UINT kNotifyConnectionStateChanged = 107;  // send (code, 0)
template <>
struct HubPayload<kNotifyConnectionStateChanged> : HubValues<int, int> {};
constexpr UINT kNotifyMyPresenceChanged = 108;  // post (0, 0)
template <>
struct HubPayload<kNotifyMyPresenceChanged> : HubValues<int, int> {};
// Messenger sink: post (0, 0 or 1), one row sends (0, 0); dialog command 14: post (0, 0).
constexpr UINT kNotifyChatDataRefreshed = 109;
template <>
struct HubPayload<kNotifyChatDataRefreshed> : HubValues<int, int> {};
constexpr UINT kNotifyBuddyInfoRefreshed = 110;  // send (0, tagStringQuad* {jid, name})
template <>
struct HubPayload<kNotifyBuddyInfoRefreshed> : HubValues<int, const tagStringQuad*> {};
constexpr UINT kNotifyContactInviteResult = 111;  // send (result, tagStringQuad*)
template <>
struct HubPayload<kNotifyContactInviteResult> : HubValues<int, const tagStringQuad*> {};
constexpr UINT kNotifyDirectorySearchResult = 112;  // send (result, tagStringQuad* {third = key})
template <>
struct HubPayload<kNotifyDirectorySearchResult> : HubValues<int, const tagStringQuad*> {};
constexpr UINT kNotifyBuddySearchByTypeResult = 113;  // send (result, tagStringQuad* {third = id})
template <>
struct HubPayload<kNotifyBuddySearchByTypeResult> : HubValues<int, const tagStringQuad*> {};
constexpr UINT kNotifyDirectorySearchReset = 114;  // send (0, 0)
template <>
struct HubPayload<kNotifyDirectorySearchReset> : HubValues<int, int> {};
constexpr UINT kNotifyAddBuddyResult = 115;  // send (result, tagStringQuad* {second = jid})
template <>
struct HubPayload<kNotifyAddBuddyResult> : HubValues<int, const tagStringQuad*> {};
constexpr UINT kNotifyBuddyContactChanged = 117;  // send (code, tagStringQuad*)
template <>
struct HubPayload<kNotifyBuddyContactChanged> : HubValues<int, const tagStringQuad*> {};
constexpr UINT kNotifyBuddyAccountDisabled = 118;  // send (jid, 0)
template <>
struct HubPayload<kNotifyBuddyAccountDisabled> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyBuddyStatusChanged = 119;  // send (0, tagStringQuad* {jid})
template <>
struct HubPayload<kNotifyBuddyStatusChanged> : HubValues<int, const tagStringQuad*> {};
constexpr UINT kNotifyContactRequestReceived = 120;  // post (0, 0)
template <>
struct HubPayload<kNotifyContactRequestReceived> : HubValues<int, int> {};
constexpr UINT kNotifyEmailInvitationResult = 121;  // send (result, tagStringQuad* {second = jid})
template <>
struct HubPayload<kNotifyEmailInvitationResult> : HubValues<int, const tagStringQuad*> {};
constexpr UINT kNotifySessionsRemoved = 137;  // send (0, IdList*)
template <>
struct HubPayload<kNotifySessionsRemoved> : HubValues<int, const ns_kavo_messager::IdList*> {};
constexpr UINT kNotifyBuddyDetailResult = 138;  // send (0, tagBuddyDetailRecord*)
template <>
struct HubPayload<kNotifyBuddyDetailResult> : HubValues<int, const tagBuddyDetailRecord*> {};
constexpr UINT kNotifySyncStarted = 139;  // send (0, 0)
template <>
struct HubPayload<kNotifySyncStarted> : HubValues<int, int> {};
constexpr UINT kNotifySyncFinished = 140;  // send (0, 0)
template <>
struct HubPayload<kNotifySyncFinished> : HubValues<int, int> {};
// A message left through the session service's send (sent after every accepted send).
constexpr UINT kNotifyMessageSent = 141;  // send (session id, 0)
template <>
struct HubPayload<kNotifyMessageSent> : HubValues<const WCHAR*, int> {};
// Messenger sink and public-room join: post (0, 0) or send (1, 0); dialog command 17:
// post (0, 0).
constexpr UINT kNotifyChatListRefresh = 142;
template <>
struct HubPayload<kNotifyChatListRefresh> : HubValues<int, int> {};
// The chat manager and the chat page: a row was added to or removed from the chat list:
// send (0, 0).
constexpr UINT kNotifyChatListChanged = 55;
template <>
struct HubPayload<kNotifyChatListChanged> : HubValues<int, int> {};
// The chat manager: its visit history or recent sessions changed: send (0, 0).
constexpr UINT kNotifySessionVisitsChanged = 63;
template <>
struct HubPayload<kNotifySessionVisitsChanged> : HubValues<int, int> {};
// The chat manager's housekeeping tick found a new calendar day: post (0, 0).
constexpr UINT kNotifyDayChanged = 311;
template <>
struct HubPayload<kNotifyDayChanged> : HubValues<int, int> {};
// The chat manager stored the compose box's height: send (0, 0).
constexpr UINT kNotifyEditBoxHeightSaved = 359;
template <>
struct HubPayload<kNotifyEditBoxHeightSaved> : HubValues<int, int> {};
// The message panel added a message or a local notice by a send: send (session id, 0).
constexpr UINT kNotifyPanelMessageAdded = 154;
template <>
struct HubPayload<kNotifyPanelMessageAdded> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifySessionUpdated = 143;  // send (session id, 0)
template <>
struct HubPayload<kNotifySessionUpdated> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyMessageArrived =
    146;  // send (0, tagStringTriple* {session, message, second id})
template <>
struct HubPayload<kNotifyMessageArrived> : HubValues<int, const tagStringTriple*> {};
// A message was refreshed: send (result, tagStringTriple* {session, message}). Sent by no
// sink of this build; the chat callback manager reads it as it reads kNotifyMessageSendResult.
constexpr UINT kNotifyMessageRefreshed = 149;
template <>
struct HubPayload<kNotifyMessageRefreshed> : HubValues<int, const tagStringTriple*> {};
constexpr UINT kNotifyMessageUpdated = 147;  // send (result, tagStringTriple* {session, message})
template <>
struct HubPayload<kNotifyMessageUpdated> : HubValues<int, const tagStringTriple*> {};
constexpr UINT kNotifyMessageSendResult = 148;  // send (result or 5003, tagStringTriple* with A, B)
template <>
struct HubPayload<kNotifyMessageSendResult> : HubValues<int, const tagStringTriple*> {};
constexpr UINT kNotifyMessageEditResult = 150;  // send (result, tagStringTriple* with A, B)
template <>
struct HubPayload<kNotifyMessageEditResult> : HubValues<int, const tagStringTriple*> {};
constexpr UINT kNotifyMessageStateEvent = 151;  // send (int[3]*, tagMsgStateCopy*)
template <>
struct HubPayload<kNotifyMessageStateEvent> : HubValues<const int*, const tagMsgStateCopy*> {};
constexpr UINT kNotifyMessageDeleted = 152;  // send (0, tagStringTriple*)
template <>
struct HubPayload<kNotifyMessageDeleted> : HubValues<int, const tagStringTriple*> {};
constexpr UINT kNotifyChatListReloaded = 153;  // send (0, 0)
template <>
struct HubPayload<kNotifyChatListReloaded> : HubValues<int, int> {};
constexpr UINT kNotifySubscriptionEvent = 156;  // send (value, tagStringIntRecord*)
template <>
struct HubPayload<kNotifySubscriptionEvent> : HubValues<INT_PTR, const tagStringIntRecord*> {};
constexpr UINT kNotifyFileTransferResult = 158;  // send (result or 5003, tagMsgStateRecord*)
template <>
struct HubPayload<kNotifyFileTransferResult> : HubValues<int, const tagMsgStateRecord*> {};
constexpr UINT kNotifyFileTransferProgress = 159;  // send (0, tagMsgStateRecord*)
template <>
struct HubPayload<kNotifyFileTransferProgress> : HubValues<int, const tagMsgStateRecord*> {};
constexpr UINT kNotifyFileStateChanged = 160;  // send (state, tagMsgStateRecord*)
template <>
struct HubPayload<kNotifyFileStateChanged> : HubValues<int, const tagMsgStateRecord*> {};
constexpr UINT kNotifyDisplaySettingsChanged = 161;  // send (value, 0)
template <>
struct HubPayload<kNotifyDisplaySettingsChanged> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifySessionRedraw = 162;  // send (session id, tagStringIntRecord*)
template <>
struct HubPayload<kNotifySessionRedraw> : HubValues<const WCHAR*, const tagStringIntRecord*> {};
constexpr UINT kNotifyMessageCountsChanged = 163;  // send (session id, tagStringIntRecord*)
template <>
struct HubPayload<kNotifyMessageCountsChanged>
    : HubValues<const WCHAR*, const tagStringIntRecord*> {};
constexpr UINT kNotifyMessageFilesChanged = 164;  // send (session id, IdList*)
template <>
struct HubPayload<kNotifyMessageFilesChanged>
    : HubValues<const WCHAR*, const ns_kavo_messager::IdList*> {};
constexpr UINT kNotifyChatServiceLimited = 166;  // send (0, 0)
template <>
struct HubPayload<kNotifyChatServiceLimited> : HubValues<int, int> {};
constexpr UINT kNotifyChatServiceRestored = 167;  // send (0, 0)
template <>
struct HubPayload<kNotifyChatServiceRestored> : HubValues<int, int> {};
// The chat list's search results are to be built again for the text in the box.
constexpr UINT kNotifyChatListSearchChanged = 173;  // send (0, 0)
template <>
struct HubPayload<kNotifyChatListSearchChanged> : HubValues<int, int> {};
constexpr UINT kNotifyChatListSearchEnded = 176;  // send (0, 0)
template <>
struct HubPayload<kNotifyChatListSearchEnded> : HubValues<int, int> {};
constexpr UINT kNotifyFileEvent = 177;  // send (result, 0 or 5003; tagFileEventInfo*)
template <>
struct HubPayload<kNotifyFileEvent> : HubValues<int, const tagFileEventInfo*> {};
constexpr UINT kNotifyFileStatus = 178;  // send (request id, tagFileStatusRecord*)
template <>
struct HubPayload<kNotifyFileStatus> : HubValues<INT_PTR, const tagFileStatusRecord*> {};
constexpr UINT kNotifyFileMessageEditResult = 181;  // send (request id, result)
template <>
struct HubPayload<kNotifyFileMessageEditResult> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyBuddiesInfoUpdated = 197;  // send (IdList*, 0)
template <>
struct HubPayload<kNotifyBuddiesInfoUpdated> : HubValues<const ns_kavo_messager::IdList*, int> {};
constexpr UINT kNotifyBuddyPresenceChanged = 198;  // send (jid, 0)
template <>
struct HubPayload<kNotifyBuddyPresenceChanged> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyMessagePinned = 199;  // send (PinEventRecord*, 0)
template <>
struct HubPayload<kNotifyMessagePinned> : HubValues<const ns_kavo_messager::PinEventRecord*, int> {
};
constexpr UINT kNotifyMessageUnpinned = 200;  // send (PinEventRecord*, 0)
template <>
struct HubPayload<kNotifyMessageUnpinned>
    : HubValues<const ns_kavo_messager::PinEventRecord*, int> {};
constexpr UINT kNotifyPinHistoryCleared = 201;  // send (session id, 0)
template <>
struct HubPayload<kNotifyPinHistoryCleared> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyPinRemoved = 202;  // send (PinEventRecord*, 0)
template <>
struct HubPayload<kNotifyPinRemoved> : HubValues<const ns_kavo_messager::PinEventRecord*, int> {};
constexpr UINT kNotifyPinStateChanged = 203;  // send (session id, state)
template <>
struct HubPayload<kNotifyPinStateChanged> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyPinHistorySynced =
    204;  // send (session id, LONGLONG* anchor, -1 after a failure)
template <>
struct HubPayload<kNotifyPinHistorySynced> : HubValues<const WCHAR*, const LONGLONG*> {};
constexpr UINT kNotifyAlertWatchListLoaded = 206;  // post (0, 0)
template <>
struct HubPayload<kNotifyAlertWatchListLoaded> : HubValues<int, int> {};
constexpr UINT kNotifyAlertBuddyAvailable = 207;  // send (jid, 0)
template <>
struct HubPayload<kNotifyAlertBuddyAvailable> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyAlertWatchSet = 208;  // send (IdSet*, 0)
template <>
struct HubPayload<kNotifyAlertWatchSet> : HubValues<const ns_kavo_messager::IdSet*, int> {};
constexpr UINT kNotifyBuddyGroupsLoaded = 210;  // send (value, 0)
template <>
struct HubPayload<kNotifyBuddyGroupsLoaded> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifyBuddyGroupChanged = 211;  // send (group id, 0)
template <>
struct HubPayload<kNotifyBuddyGroupChanged> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyBuddyInfoChanged = 213;  // send (jid, int[2]*)
template <>
struct HubPayload<kNotifyBuddyInfoChanged> : HubValues<const WCHAR*, const int*> {};
constexpr UINT kNotifyBuddyGroupRemoved = 214;  // send (group id, 0)
template <>
struct HubPayload<kNotifyBuddyGroupRemoved> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyBuddyGroupMemberAdded = 216;  // send (group id, jid)
template <>
struct HubPayload<kNotifyBuddyGroupMemberAdded> : HubValues<const WCHAR*, const WCHAR*> {};
constexpr UINT kNotifyBuddyGroupMembersRemoved = 217;  // send (group id, IdList*)
template <>
struct HubPayload<kNotifyBuddyGroupMembersRemoved>
    : HubValues<const WCHAR*, const ns_kavo_messager::IdList*> {};
constexpr UINT kNotifySessionMembersChanged = 218;  // send (value, IdList*)
template <>
struct HubPayload<kNotifySessionMembersChanged>
    : HubValues<INT_PTR, const ns_kavo_messager::IdList*> {};
constexpr UINT kNotifyBuddyGroupListChanged = 220;  // send (value, IdList*)
template <>
struct HubPayload<kNotifyBuddyGroupListChanged>
    : HubValues<INT_PTR, const ns_kavo_messager::IdList*> {};
constexpr UINT kNotifyMessageRevoked = 222;  // send (result, MessageChangeInfo*)
template <>
struct HubPayload<kNotifyMessageRevoked>
    : HubValues<int, const ns_kavo_messager::MessageChangeInfo*> {};
constexpr UINT kNotifyBlockedListChanged =
    223;  // post (0, 0) / send (1 blocked or -1 unblocked, IdList*)
template <>
struct HubPayload<kNotifyBlockedListChanged> : HubValues<int, const ns_kavo_messager::IdList*> {};
constexpr UINT kNotifyTransferProgress = 224;  // send (download id, tagTransferProgressRecord*)
template <>
struct HubPayload<kNotifyTransferProgress> : HubValues<INT_PTR, const tagTransferProgressRecord*> {
};
constexpr UINT kNotifyMessageEdited = 225;  // send (MessageChangeInfo*, changed)
template <>
struct HubPayload<kNotifyMessageEdited>
    : HubValues<const ns_kavo_messager::MessageChangeInfo*, int> {};
constexpr UINT kNotifyGiphyListResult = 226;  // send (GiphyListAnswer*, 0)
template <>
struct HubPayload<kNotifyGiphyListResult>
    : HubValues<const ns_kavo_messager::GiphyListAnswer*, int> {};
constexpr UINT kNotifyGiphyFileDownloaded = 227;  // send (GiphyDownloadAnswer*, 0)
template <>
struct HubPayload<kNotifyGiphyFileDownloaded>
    : HubValues<const ns_kavo_messager::GiphyDownloadAnswer*, int> {};
constexpr UINT kNotifyGiphySearchResult = 228;  // send (GiphyListAnswer*, 0)
template <>
struct HubPayload<kNotifyGiphySearchResult>
    : HubValues<const ns_kavo_messager::GiphyListAnswer*, int> {};
constexpr UINT kNotifyReactionChanged = 229;  // send (tagStringQuad*, 0)
template <>
struct HubPayload<kNotifyReactionChanged> : HubValues<const tagStringQuad*, int> {};
constexpr UINT kNotifyFilesOutdated = 230;  // send (tagStringListRecord*, 0)
template <>
struct HubPayload<kNotifyFilesOutdated> : HubValues<const tagStringListRecord*, int> {};
constexpr UINT kNotifyChatListOrderChanged = 244;  // post (0, 0)
template <>
struct HubPayload<kNotifyChatListOrderChanged> : HubValues<int, int> {};
// A ringing call: send (caller JID or null, tagRingingCallId*); kNotifyRingingCallTaken takes the
// call on, kNotifyRingingCallDropped lets it go. The session service and the app module's account
// event fill only the key; the incoming-call window sends the whole call-result record.
constexpr UINT kNotifyRingingCallTaken = 65;
template <>
struct HubPayload<kNotifyRingingCallTaken> : HubValues<const WCHAR*, const tagRingingCallId*> {};
static_assert(kNotifyAppData10Own == kNotifyRingingCallTaken);
constexpr UINT kNotifyRingingCallDropped = 66;
template <>
struct HubPayload<kNotifyRingingCallDropped> : HubValues<const WCHAR*, const tagRingingCallId*> {};
// The incoming-call window closed by the call services as ended: send (caller JID, record).
constexpr UINT kNotifyRingingCallEnded = 68;
template <>
struct HubPayload<kNotifyRingingCallEnded> : HubValues<const WCHAR*, const tagRingingCallId*> {};
// A call was accepted: send (0, record); every incoming-call window of another call closes.
constexpr UINT kNotifyRingingCallAccepted = 69;
template <>
struct HubPayload<kNotifyRingingCallAccepted> : HubValues<int, const tagRingingCallId*> {};
// A call was declined or ended: send (the value kNotifyRingingCallDropped or
// kNotifyRingingCallEnded came with, record); the window of
// that call closes.
constexpr UINT kNotifyRingingCallClosed = 70;
template <>
struct HubPayload<kNotifyRingingCallClosed> : HubValues<const WCHAR*, const tagRingingCallId*> {};
constexpr UINT kNotifySessionNotice = 245;  // send (mapped code or 0, tagSessionNotifyParam*)
template <>
struct HubPayload<kNotifySessionNotice> : HubValues<int, const tagSessionNotifyParam*> {};
constexpr UINT kNotifyBuddyProfileReady = 246;  // send (jid, 0)
template <>
struct HubPayload<kNotifyBuddyProfileReady> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyBuddyNotice = 248;  // send (jid, code)
template <>
struct HubPayload<kNotifyBuddyNotice> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyConferenceEvent = 251;  // send (ConferenceEventRecord*, 0)
template <>
struct HubPayload<kNotifyConferenceEvent>
    : HubValues<const ns_kavo_messager::ConferenceEventRecord*, int> {};
constexpr UINT kNotifyChatServiceSuspended = 269;  // post (0, 0)
template <>
struct HubPayload<kNotifyChatServiceSuspended> : HubValues<int, int> {};
constexpr UINT kNotifySessionHistoryCleared = 277;  // send (session id, 0)
template <>
struct HubPayload<kNotifySessionHistoryCleared> : HubValues<const WCHAR*, int> {};
// Every view appends the JIDs it shows to the list (refill 1: the subscription restarts).
constexpr UINT kNotifyPresenceCollect = 283;  // send (IdList*, refill)
template <>
struct HubPayload<kNotifyPresenceCollect> : HubValues<ns_kavo_messager::IdList*, int> {};
// A view asks for the presence of the JIDs it now shows.
constexpr UINT kNotifyPresenceWanted = 284;  // send (IdList*, flag)
template <>
struct HubPayload<kNotifyPresenceWanted> : HubValues<const ns_kavo_messager::IdList*, int> {};
constexpr UINT kNotifyPresenceListEvent = 285;  // send (IdList*, mode)
template <>
struct HubPayload<kNotifyPresenceListEvent> : HubValues<const ns_kavo_messager::IdList*, INT_PTR> {
};
constexpr UINT kNotifyPersonalNoteResult = 304;  // send (request id, error)
template <>
struct HubPayload<kNotifyPersonalNoteResult> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyStarredSessionsChanged = 306;  // send (0, 0)
template <>
struct HubPayload<kNotifyStarredSessionsChanged> : HubValues<int, int> {};
constexpr UINT kNotifyStarredMessagesChanged = 307;  // send (0, 0), or (StarEventRecord*, 0)
template <>
struct HubPayload<kNotifyStarredMessagesChanged> : HubValues<const StarEventRecord*, int> {};
constexpr UINT kNotifyStarredMessagesResult =
    308;  // send (request id, map of session id to message ids*)
template <>
struct HubPayload<kNotifyStarredMessagesResult>
    : HubValues<const WCHAR*, const StarredIdsBySession*> {};
constexpr UINT kNotifySessionPending = 320;  // send (0, 0)
template <>
struct HubPayload<kNotifySessionPending> : HubValues<int, int> {};
constexpr UINT kNotifySharedFileChanged = 360;  // send (file id, 0)
template <>
struct HubPayload<kNotifySharedFileChanged> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifySessionBuddyChanged = 361;  // send (jid, 0)
template <>
struct HubPayload<kNotifySessionBuddyChanged> : HubValues<const WCHAR*, int> {};
// The user closed a warning of the chat tab's warning bar: send (warning id, 0). A warning
// that times out is not told.
constexpr UINT kNotifyChatWarningClosed = 362;
template <>
struct HubPayload<kNotifyChatWarningClosed> : HubValues<int, int> {};
constexpr UINT kNotifyCustomGroupResult =
    369;  // send (CustomGroupResult* or tagCustomGroupResult*, 0)
template <>
struct HubPayload<kNotifyCustomGroupResult> : HubValues<const tagCustomGroupResult*, int> {};
// Members joined by link, moved, or a channel notice: send (address of the messenger's
// MembersNoticeRecord, 0).
constexpr UINT kNotifyMembersJoinedByLink = 397;
template <>
struct HubPayload<kNotifyMembersJoinedByLink>
    : HubValues<const ns_kavo_messager::MembersNoticeRecord*, int> {};
constexpr UINT kNotifyMembersMoved = 398;
template <>
struct HubPayload<kNotifyMembersMoved>
    : HubValues<const ns_kavo_messager::MembersNoticeRecord*, int> {};
constexpr UINT kNotifySessionPresenceLineChanged = 399;  // send (session id, 0)
template <>
struct HubPayload<kNotifySessionPresenceLineChanged> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyChannelNotice = 400;
template <>
struct HubPayload<kNotifyChannelNotice>
    : HubValues<const ns_kavo_messager::MembersNoticeRecord*, int> {};
// The main window's layout (1 wide, 0 narrow) and the start of a message image's download.
constexpr UINT kNotifyMainFrameWideLayout = 301;  // send (wide-layout flag, 0)
template <>
struct HubPayload<kNotifyMainFrameWideLayout> : HubValues<int, int> {};
constexpr UINT kNotifyMessageImageDownloading = 329;  // send (ChatMessageInfo*, tagMsgStateRecord*)
template <>
struct HubPayload<kNotifyMessageImageDownloading>
    : HubValues<const ChatMessageInfo*, const tagMsgStateRecord*> {};
// The message lists' vocabulary, sent by the chat callback manager (the file progress is
// kNotifyMessageImageDownloading, 329).
constexpr UINT kNotifyListMessageUpdated = 321;  // send (ChatMessageInfo*, result)
template <>
struct HubPayload<kNotifyListMessageUpdated> : HubValues<const ChatMessageInfo*, int> {};
constexpr UINT kNotifyListMessageRemoved = 322;  // send (session id, message id)
template <>
struct HubPayload<kNotifyListMessageRemoved> : HubValues<const WCHAR*, const WCHAR*> {};
// A session's messages changed (a failed file retried, a message removed from a list):
// send (session id, 0).
constexpr UINT kNotifySessionMessagesChanged = 357;
template <>
struct HubPayload<kNotifySessionMessagesChanged> : HubValues<const WCHAR*, int> {};
// A failed message was sent again from its row: send (session id, message id).
constexpr UINT kNotifyMessageResent = 358;
template <>
struct HubPayload<kNotifyMessageResent> : HubValues<const WCHAR*, const WCHAR*> {};
constexpr UINT kNotifyListMessageRefreshed = 323;  // send (ChatMessageInfo*, 1 or 0)
template <>
struct HubPayload<kNotifyListMessageRefreshed> : HubValues<const ChatMessageInfo*, int> {};
constexpr UINT kNotifyListMessageResult = 324;  // send (ChatMessageInfo*, result)
template <>
struct HubPayload<kNotifyListMessageResult> : HubValues<const ChatMessageInfo*, int> {};
constexpr UINT kNotifyListMessageEdited = 325;  // send (ChatMessageInfo*, the event's value)
template <>
struct HubPayload<kNotifyListMessageEdited> : HubValues<const ChatMessageInfo*, INT_PTR> {};
constexpr UINT kNotifyListWaitingRequestEnded = 326;  // send (event record, 0)
template <>
struct HubPayload<kNotifyListWaitingRequestEnded>
    : HubValues<const ns_kavo_messager::GiphyDownloadAnswer*, int> {};
constexpr UINT kNotifyListHeaderRedraw = 327;  // send (buddy or session id, value)
template <>
struct HubPayload<kNotifyListHeaderRedraw> : HubValues<const WCHAR*, INT_PTR> {};
constexpr UINT kNotifyListFileStateChanged = 328;  // send (ChatMessageInfo*, 0)
template <>
struct HubPayload<kNotifyListFileStateChanged> : HubValues<const ChatMessageInfo*, int> {};
constexpr UINT kNotifyListMessageFailed5003 = 330;  // send (ChatMessageInfo*, 0 or 1)
template <>
struct HubPayload<kNotifyListMessageFailed5003> : HubValues<const ChatMessageInfo*, int> {};
constexpr UINT kNotifyListMessageChanged = 331;  // send (ChatMessageInfo*, 0)
template <>
struct HubPayload<kNotifyListMessageChanged> : HubValues<const ChatMessageInfo*, int> {};
constexpr UINT kNotifyListMessageChangedPending = 332;  // send (ChatMessageInfo*, 0)
template <>
struct HubPayload<kNotifyListMessageChangedPending> : HubValues<const ChatMessageInfo*, int> {};
// Voice messages (the chat manager): a voice message stopped or finished playing; the
// recording of a session ends, with the flag set when its state is cleared too.
constexpr UINT kNotifyVoicePlaybackEnded = 333;  // send (session id*, message id*)
template <>
struct HubPayload<kNotifyVoicePlaybackEnded>
    : HubValues<const Vrel::CStringW*, const Vrel::CStringW*> {};
constexpr UINT kNotifyVoiceRecordingNotice = 334;  // send (session id*, clear flag)
template <>
struct HubPayload<kNotifyVoiceRecordingNotice> : HubValues<const Vrel::CStringW*, int> {};
// The session's files up to the range's end are outdated: send (session id, LONGLONG[2]*, the
// range's start and end as the backend gave them).
constexpr UINT kNotifyListFilesOutdated = 335;
template <>
struct HubPayload<kNotifyListFilesOutdated> : HubValues<const WCHAR*, const LONGLONG*> {};
constexpr UINT kNotifyListUnsupportedResolved = 336;  // send (event record, 0)
template <>
struct HubPayload<kNotifyListUnsupportedResolved> : HubValues<const UnsupportMessageEvent*, int> {};
constexpr UINT kNotifyListThreadRootRemoved = 351;  // send (session id, message id)
template <>
struct HubPayload<kNotifyListThreadRootRemoved> : HubValues<const WCHAR*, const WCHAR*> {};
// A thread reply arrived or left: send (the reply's ChatMessageInfo*, its thread id). A
// removed comment of the thread data (kNotifyCommentRemoved) comes as a record with only the
// comment's id and the thread value (threadTime), and an empty thread id.
constexpr UINT kNotifyListThreadReply = 352;
template <>
struct HubPayload<kNotifyListThreadReply> : HubValues<const ChatMessageInfo*, const WCHAR*> {};
// A session's history was reset: send (session id, 7).
constexpr UINT kNotifySessionReset = 205;
template <>
struct HubPayload<kNotifySessionReset> : HubValues<const WCHAR*, int> {};
// A session was starred (flag 0) or unstarred (the caller's flag, 0 or 1) and the messenger
// took the change.
constexpr UINT kNotifySessionStarChanged = 303;  // send (session id, flag)
template <>
struct HubPayload<kNotifySessionStarChanged> : HubValues<const WCHAR*, int> {};
// The first value of the failed variants of kNotifyMessageSendResult,
// kNotifyFileTransferResult and kNotifyFileEvent.
constexpr WPARAM kMessengerFailedResult = 5003;
// Tray icon: beside app-module events 7 and 16, sign-in, sign-out and a new message, the tray
// listens to these.
constexpr UINT kNotifyTrayClientState = 83;
template <>
struct HubPayload<kNotifyTrayClientState> : HubValues<int, int> {};
constexpr UINT kNotifyTrayNormalIcon = 184;
template <>
struct HubPayload<kNotifyTrayNormalIcon> : HubValues<int, int> {};

// Chat notification settings, raised by the session service and the notification-settings
// helper after a write the service accepted. Besides these the per-session kind lists send
// kNotifySessionUpdated (session id, 0) for the session added.
constexpr UINT kNotifyGroupNotifySettingsChanged = 232;  // post (0, 0)
template <>
struct HubPayload<kNotifyGroupNotifySettingsChanged> : HubValues<int, int> {};
// Post (1, 0) after the global kind, (0, 0) after a session's kind.
constexpr UINT kNotifyNotifyKindsChanged = 233;
template <>
struct HubPayload<kNotifyNotifyKindsChanged> : HubValues<int, int> {};
constexpr UINT kNotifyUnreadOnTopChanged = 270;  // post (value, 0)
template <>
struct HubPayload<kNotifyUnreadOnTopChanged> : HubValues<INT_PTR, int> {};
// Post (value, 0) after setting A; send (value, session id) after a session's own value.
constexpr UINT kNotifyUnreadBadgeSettingChanged = 272;
template <>
struct HubPayload<kNotifyUnreadBadgeSettingChanged> : HubValues<INT_PTR, const WCHAR*> {};
// Send (session id, 0): redraw the session's mute state, whether or not the switch changed.
constexpr UINT kNotifySessionMuteChanged = 275;
template <>
struct HubPayload<kNotifySessionMuteChanged> : HubValues<const WCHAR*, int> {};

// Channel and group results of the messenger face. The record is a tagGroupEventInfo that
// lives for the send only; the rows that put it first carry a number second.
constexpr UINT kNotifyGroupCreated = 123;  // send (0, tagGroupEventInfo*)
template <>
struct HubPayload<kNotifyGroupCreated> : HubValues<int, const tagGroupEventInfo*> {};
constexpr UINT kNotifyGroupActionResult = 124;  // send (0, tagGroupEventInfo*)
template <>
struct HubPayload<kNotifyGroupActionResult> : HubValues<int, const tagGroupEventInfo*> {};
constexpr UINT kNotifyGroupInfoChanged = 125;  // send (tagGroupEventInfo*, code)
template <>
struct HubPayload<kNotifyGroupInfoChanged> : HubValues<const tagGroupEventInfo*, int> {};
constexpr UINT kNotifyGroupSettingResult = 126;  // send (GroupCombinedResult*, code)
template <>
struct HubPayload<kNotifyGroupSettingResult>
    : HubValues<const ns_kavo_messager::GroupCombinedResult*, int> {};
constexpr UINT kNotifyGroupMembershipEnded = 127;  // send (0, tagGroupEventInfo*)
template <>
struct HubPayload<kNotifyGroupMembershipEnded> : HubValues<int, const tagGroupEventInfo*> {};
constexpr UINT kNotifyGroupInvitationResult = 128;  // send (0, tagGroupEventInfo*)
template <>
struct HubPayload<kNotifyGroupInvitationResult> : HubValues<int, const tagGroupEventInfo*> {};
constexpr UINT kNotifyGroupMemberLeftResult = 129;  // send (0, tagGroupEventInfo*)
template <>
struct HubPayload<kNotifyGroupMemberLeftResult> : HubValues<int, const tagGroupEventInfo*> {};
constexpr UINT kNotifyGroupPairEvent = 130;  // send (tagGroupEventInfo*, value)
template <>
struct HubPayload<kNotifyGroupPairEvent> : HubValues<const tagGroupEventInfo*, INT_PTR> {};
constexpr UINT kNotifyGroupRemoved = 131;  // send (0, tagGroupEventInfo*)
template <>
struct HubPayload<kNotifyGroupRemoved> : HubValues<int, const tagGroupEventInfo*> {};
constexpr UINT kNotifyGroupMemberChanged = 132;  // send (0, tagGroupEventInfo*)
template <>
struct HubPayload<kNotifyGroupMemberChanged> : HubValues<int, const tagGroupEventInfo*> {};
constexpr UINT kNotifyGroupPropertyChanged = 133;  // send (0, tagGroupEventInfo*)
template <>
struct HubPayload<kNotifyGroupPropertyChanged> : HubValues<int, const tagGroupEventInfo*> {};
constexpr UINT kNotifyGroupMembersAdded = 134;  // send (0, tagGroupEventInfo*)
template <>
struct HubPayload<kNotifyGroupMembersAdded> : HubValues<int, const tagGroupEventInfo*> {};
// The search manager's, group-member reader's, public-room search's, thread-data service's
// and policy observer's reports. Records are tagStringIntRecord {text, A, B, C}; ids are
// sent as the address of their text. All are sent, none posted (the join result's
// kNotifyChatListRefresh is posted (0, 0)).
constexpr UINT kNotifyFileSearchResult = 185;  // OnFileSearchResult: send (record*, 0)
template <>
struct HubPayload<kNotifyFileSearchResult> : HubValues<const tagStringIntRecord*, int> {};
constexpr UINT kNotifyMessageSearchResult = 186;  // OnMessageSearchResult: send (record*, 0)
template <>
struct HubPayload<kNotifyMessageSearchResult> : HubValues<const tagStringIntRecord*, int> {};
constexpr UINT kNotifyLocalMessageSearchResult = 187;  // OnLocalMessageSearchResult: (record*, 0)
template <>
struct HubPayload<kNotifyLocalMessageSearchResult> : HubValues<const tagStringIntRecord*, int> {};
constexpr UINT kNotifyRecentSearchResult = 188;  // OnRecentSearchResult: send (record*, 0)
template <>
struct HubPayload<kNotifyRecentSearchResult> : HubValues<const tagStringIntRecord*, int> {};
constexpr UINT kNotifySearchProgress = 189;  // OnSearchProgress: send (value, state)
template <>
struct HubPayload<kNotifySearchProgress> : HubValues<INT_PTR, INT_PTR> {};
constexpr UINT kNotifySearchBuddyResult = 190;  // OnBuddySearchResult: send (request id, 0)
template <>
struct HubPayload<kNotifySearchBuddyResult> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyGroupMembersRead = 305;  // OnGroupMembersRead: send (group value, 0)
template <>
struct HubPayload<kNotifyGroupMembersRead> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifyPublicRoomEvent = 136;  // OnSearchEvent: send (value, INT_PTR* detail)
template <>
struct HubPayload<kNotifyPublicRoomEvent> : HubValues<INT_PTR, const INT_PTR*> {};
constexpr UINT kNotifyChatFontScaleChanged = 364;  // policy 271 stored: send (0, 0)
template <>
struct HubPayload<kNotifyChatFontScaleChanged> : HubValues<int, int> {};
// A server sync of a page finished: the backend's query and its answer, valid only while
// the send runs (either may be null).
constexpr UINT kNotifyThreadsSynced = 379;  // OnThreadsSynced: send (query*, result*)
template <>
struct HubPayload<kNotifyThreadsSynced> : HubValues<const ns_kavo_messager::tagMsgLoadParam*,
                                                    const ns_kavo_messager::tagMsgLoadResult*> {};
constexpr UINT kNotifyCommentsSynced = 380;  // OnCommentsSynced: send (query*, result*)
template <>
struct HubPayload<kNotifyCommentsSynced> : HubValues<const ns_kavo_messager::CommentQueryParam*,
                                                     const ns_kavo_messager::CommentQueryResult*> {
};
// OnThreadMessageUpdated: send (tagStringTriple* {session id, message id}, 1).
constexpr UINT kNotifyThreadMessageUpdated = 381;
template <>
struct HubPayload<kNotifyThreadMessageUpdated> : HubValues<const tagStringTriple*, int> {};
// OnCommentsChanged with its flag set: send (thread value, comment id) once per id.
constexpr UINT kNotifyCommentChanged = 382;
template <>
struct HubPayload<kNotifyCommentChanged> : HubValues<INT_PTR, const WCHAR*> {};
// OnThreadInfoChanged with its flag set: send (tagStringQuad* of the four texts, 0).
constexpr UINT kNotifyThreadInfoChanged = 383;
template <>
struct HubPayload<kNotifyThreadInfoChanged> : HubValues<const tagStringQuad*, int> {};
// OnThreadOptionChanged: send (the session id whose reactions changed, 0).
constexpr UINT kNotifyThreadOptionChanged = 384;
template <>
struct HubPayload<kNotifyThreadOptionChanged> : HubValues<const WCHAR*, int> {};
// OnThreadStateChanged: send (session id, the thread's root id): its replies changed.
constexpr UINT kNotifyThreadStateChanged = 385;
template <>
struct HubPayload<kNotifyThreadStateChanged> : HubValues<const WCHAR*, const WCHAR*> {};
// OnThreadDataArrived: send (session id, thread id); its count is not passed on.
constexpr UINT kNotifyThreadDataArrived = 386;
template <>
struct HubPayload<kNotifyThreadDataArrived> : HubValues<const WCHAR*, const WCHAR*> {};
// OnParentMessageArrived: send (tagThreadParentRecord* {session id, message id, extra}, 0).
constexpr UINT kNotifyParentMessageArrived = 387;
template <>
struct HubPayload<kNotifyParentMessageArrived> : HubValues<const tagThreadParentRecord*, int> {};
// OnCommentsRemoved: send (thread value, comment id) once per id.
constexpr UINT kNotifyCommentRemoved = 388;
template <>
struct HubPayload<kNotifyCommentRemoved> : HubValues<INT_PTR, const WCHAR*> {};

// The chat data manager stored policy 186 as the user's setting: post (1, 0); the policy
// observer posts it (policy's flag, 0) as well.
constexpr UINT kNotifyPolicy186Changed = 264;
template <>
struct HubPayload<kNotifyPolicy186Changed> : HubValues<int, int> {};
// The chat policy observer's posts: (the policy's value, 0).
constexpr UINT kNotifyLinkPreviewPolicyChanged = 263;
template <>
struct HubPayload<kNotifyLinkPreviewPolicyChanged> : HubValues<int, int> {};
// Policy 184 changed, or chat came back (0, 0).
constexpr UINT kNotifyPolicy184Changed = 268;
template <>
struct HubPayload<kNotifyPolicy184Changed> : HubValues<int, int> {};
constexpr UINT kNotifyPolicy183Changed = 271;
template <>
struct HubPayload<kNotifyPolicy183Changed> : HubValues<int, int> {};
// The thread policy changed: post (0, 0); the chat callback manager shows its prompt.
constexpr UINT kNotifyThreadPolicyChanged = 274;
template <>
struct HubPayload<kNotifyThreadPolicyChanged> : HubValues<int, int> {};
// The messenger's state named a session whose buddy is disabled: send (session id, 0).
constexpr UINT kNotifyBuddyChatDisabled = 356;
template <>
struct HubPayload<kNotifyBuddyChatDisabled> : HubValues<const WCHAR*, int> {};
// The app module resolved an unsupported message: send (UnsupportMessageEvent*, 0).
constexpr UINT kNotifyUnsupportedMessageResolved = 231;
template <>
struct HubPayload<kNotifyUnsupportedMessageResolved>
    : HubValues<const UnsupportMessageEvent*, int> {};

// The app cards' backend events, sent by the card callback object (CAppTemplateMessage-
// CallbackHelper) with the backend's two values swapped. The three events no receiver reads
// pass as the two numbers they came as. The chat callback manager passes each on to the
// message lists under the list's own id below, both values unchanged.
constexpr UINT kNotifyAppCardEvent1 = 234;  // the backend's first card event: send (b, a)
template <>
struct HubPayload<kNotifyAppCardEvent1> : HubValues<INT_PTR, INT_PTR> {};
// A select element's answer: send (the choice, the success value).
constexpr UINT kNotifyAppCardSelectResult = 235;
template <>
struct HubPayload<kNotifyAppCardSelectResult> : HubValues<const AppCardSelectResult*, INT_PTR> {};
// A message element's text was edited: send (the edit, the success value).
constexpr UINT kNotifyAppCardTextEdited = 236;
template <>
struct HubPayload<kNotifyAppCardTextEdited> : HubValues<const AppCardEditResult*, INT_PTR> {};
// A field's value was edited: send (the edit, the success value).
constexpr UINT kNotifyAppCardFieldEdited = 237;
template <>
struct HubPayload<kNotifyAppCardFieldEdited> : HubValues<const AppCardEditResult*, INT_PTR> {};
constexpr UINT kNotifyAppCardEvent3 = 238;  // the backend's third card event: send (b, a)
template <>
struct HubPayload<kNotifyAppCardEvent3> : HubValues<INT_PTR, INT_PTR> {};
// A card was replaced, or withdrawn, or its link previews are ready: send (the card's
// {session id, message id} pair, 0).
constexpr UINT kNotifyAppCardReplaced = 239;
template <>
struct HubPayload<kNotifyAppCardReplaced> : HubValues<const tagStringTriple*, INT_PTR> {};
constexpr UINT kNotifyAppCardWithdrawn = 240;
template <>
struct HubPayload<kNotifyAppCardWithdrawn> : HubValues<const tagStringTriple*, INT_PTR> {};
constexpr UINT kNotifyAppCardLinkPreviewsReady = 241;
template <>
struct HubPayload<kNotifyAppCardLinkPreviewsReady> : HubValues<const tagStringTriple*, INT_PTR> {};
constexpr UINT kNotifyAppCardEvent9 = 242;  // the backend's ninth card event: send (a, 0)
template <>
struct HubPayload<kNotifyAppCardEvent9> : HubValues<INT_PTR, INT_PTR> {};
// The message lists' names for the card events. An app card's element got a choice or a
// text (the field edit with the field's key); a card was replaced or withdrawn; link
// previews arrived: each a {session id, message id} pair.
constexpr UINT kNotifyListAppCardEvent1 = 337;
template <>
struct HubPayload<kNotifyListAppCardEvent1> : HubPayload<kNotifyAppCardEvent1> {};
constexpr UINT kNotifyListAppCardSelected = 338;
template <>
struct HubPayload<kNotifyListAppCardSelected> : HubPayload<kNotifyAppCardSelectResult> {};
constexpr UINT kNotifyListAppCardEvent3 = 339;
template <>
struct HubPayload<kNotifyListAppCardEvent3> : HubPayload<kNotifyAppCardEvent3> {};
constexpr UINT kNotifyListAppCardEdited = 340;
template <>
struct HubPayload<kNotifyListAppCardEdited> : HubPayload<kNotifyAppCardTextEdited> {};
constexpr UINT kNotifyListAppCardFieldEdited = 341;
template <>
struct HubPayload<kNotifyListAppCardFieldEdited> : HubPayload<kNotifyAppCardFieldEdited> {};
constexpr UINT kNotifyListAppCardReplaced = 342;
template <>
struct HubPayload<kNotifyListAppCardReplaced> : HubPayload<kNotifyAppCardReplaced> {};
constexpr UINT kNotifyListAppCardWithdrawn = 343;
template <>
struct HubPayload<kNotifyListAppCardWithdrawn> : HubPayload<kNotifyAppCardWithdrawn> {};
constexpr UINT kNotifyListLinkPreviewsReady = 344;
template <>
struct HubPayload<kNotifyListLinkPreviewsReady> : HubPayload<kNotifyAppCardLinkPreviewsReady> {};
constexpr UINT kNotifyListAppCardEvent9 = 345;
template <>
struct HubPayload<kNotifyListAppCardEvent9> : HubPayload<kNotifyAppCardEvent9> {};
// The thread-data events the chat callback manager passes on the same way, under the
// lists' names. Reactions of a message shown or hidden ({session id, message id}, 1
// hidden); a message's reactions changed (thread value, message id); one reaction's count
// changed ({-, session id, message id, emoji}); a thread's replies changed and a session's
// reactions changed (the backend's two values).
constexpr UINT kNotifyListReactionsShown = 346;
template <>
struct HubPayload<kNotifyListReactionsShown> : HubPayload<kNotifyThreadMessageUpdated> {};
constexpr UINT kNotifyListReactionsChanged = 347;
template <>
struct HubPayload<kNotifyListReactionsChanged> : HubPayload<kNotifyCommentChanged> {};
constexpr UINT kNotifyListReactionCountChanged = 348;
template <>
struct HubPayload<kNotifyListReactionCountChanged> : HubPayload<kNotifyThreadInfoChanged> {};
constexpr UINT kNotifyListThreadRepliesChanged = 349;
template <>
struct HubPayload<kNotifyListThreadRepliesChanged> : HubPayload<kNotifyThreadStateChanged> {};
constexpr UINT kNotifyListSessionReactionsChanged = 350;
template <>
struct HubPayload<kNotifyListSessionReactionsChanged> : HubPayload<kNotifyThreadOptionChanged> {};
// The code editor component became available: send (0, 0).
constexpr UINT kNotifyCodeEditorReady = 267;
template <>
struct HubPayload<kNotifyCodeEditorReady> : HubValues<int, int> {};

// The main window's page changed; the data model sends it after storing the page.
constexpr UINT kNotifyMainFramePageChanged = 300;  // send (page, 0)
template <>
struct HubPayload<kNotifyMainFramePageChanged> : HubValues<int, int> {};
// The main window's status notices and requests.
constexpr UINT kNotifyMainFrameShown = 84;  // the main window was shown: send (0, 0)
template <>
struct HubPayload<kNotifyMainFrameShown> : HubValues<int, int> {};
constexpr UINT kNotifyMinimizeMainFrame = 221;  // 1 minimise, other values restore: (flag, 0)
template <>
struct HubPayload<kNotifyMinimizeMainFrame> : HubValues<int, int> {};
constexpr UINT kNotifyPhoneUnreadChanged = 276;  // the phone's counts changed: (0, 0)
template <>
struct HubPayload<kNotifyPhoneUnreadChanged> : HubValues<int, int> {};
constexpr UINT kNotifyPhoneAvailability = 252;  // phone availability changed: (value, 0)
template <>
struct HubPayload<kNotifyPhoneAvailability> : HubValues<INT_PTR, int> {};
constexpr UINT kNotifyLeavingWideLayout = 313;  // sent before the view switch leaves wide
template <>
struct HubPayload<kNotifyLeavingWideLayout> : HubValues<int, int> {};
constexpr UINT kNotifyShowMainFrameOnPage = 316;  // show the main window on a page: (page, 0)
template <>
struct HubPayload<kNotifyShowMainFrameOnPage> : HubValues<int, int> {};
constexpr UINT kNotifyEnsureWideMinimumWidth = 317;  // widen a narrow wide-mode window: (0, 0)
template <>
struct HubPayload<kNotifyEnsureWideMinimumWidth> : HubValues<int, int> {};
// The meeting options' start-with-video choice may have changed: send (0, 0).
constexpr UINT kNotifyStartWithVideoChanged = 309;
template <>
struct HubPayload<kNotifyStartWithVideoChanged> : HubValues<int, int> {};
constexpr UINT kNotifyMainFrameCreated = 298;  // the main window's layout is ready: send
template <>
struct HubPayload<kNotifyMainFrameCreated> : HubValues<int, int> {};
constexpr UINT kNotifyMainFrameDestroyed = 299;  // the main window goes: send (0, 0)
template <>
struct HubPayload<kNotifyMainFrameDestroyed> : HubValues<int, int> {};

// The sign-in window: kNotifySignInPendingCredentials arms its pending credentials (value 1).
// The same id as kNotifyQuitting, whose payload it carries.
constexpr UINT kNotifySignInPendingCredentials = 18;
static_assert(kNotifySignInPendingCredentials == kNotifyQuitting);
// The backend starts a Facebook sign-in by itself: send (0, 0).
constexpr UINT kNotifyStartFacebookSignIn = 1;
template <>
struct HubPayload<kNotifyStartFacebookSignIn> : HubValues<int, int> {};

// The sign-in window: kNotifySignInCredentialsReady refills the edits from the remembered
// credentials, kNotifyResumeLoginByType resumes a sign-in by the backend's login type (value:
// the page to show otherwise).
// The same id as kNotifySignedOutState, whose payload it carries.
constexpr UINT kNotifySignInCredentialsReady = 17;
static_assert(kNotifySignInCredentialsReady == kNotifySignedOutState);
constexpr UINT kNotifyResumeLoginByType = 82;
template <>
struct HubPayload<kNotifyResumeLoginByType> : HubValues<INT_PTR, int> {};
// The ids the sign-in window listens to, in the order it adds itself.
constexpr UINT kSignInWindowHubIds[] = {kNotifyStartFacebookSignIn,
                                        kNotifySignInResult,
                                        kNotifyAppEvent15,
                                        kNotifyAppEvent6,
                                        kNotifyAppEvent7,
                                        kNotifyAppEvent16,
                                        kNotifySignInProgressRecord,
                                        kNotifySignInStringEvent,
                                        kNotifySignInAccountEvent,
                                        kNotifyAppEvent35,
                                        kNotifyAppEvent36,
                                        kNotifyAppEvent37,
                                        kNotifyAppStateNotice,
                                        kNotifySignInPair,
                                        kNotifySignInCredentialsReady,
                                        kNotifySignInPendingCredentials,
                                        kNotifyAppEvent22,
                                        kNotifyResumeLoginByType,
                                        kNotifySignInHeapRecord,
                                        kNotifySignInHeapQuad,
                                        kNotifyEntryState,
                                        kNotifyAppEvent78,
                                        kNotifyAppEvent84,
                                        kNotifySignInResultRecord,
                                        kNotifySignInState};
// The upcoming meetings' sources changed: the calendar's events and the meeting list.
constexpr UINT kNotifyCalendarEventsChanged = 302;  // send (0, 0)
template <>
struct HubPayload<kNotifyCalendarEventsChanged> : HubValues<int, int> {};
constexpr UINT kNotifyMeetingListRefreshed = 310;  // send (0, 0)
template <>
struct HubPayload<kNotifyMeetingListRefreshed> : HubValues<int, int> {};
// The share options changed through the share option model: send (value, 1 when not locked).
constexpr UINT kNotifyShareSoundsChanged = 318;
template <>
struct HubPayload<kNotifyShareSoundsChanged> : HubValues<int, int> {};
constexpr UINT kNotifySecondShareOptionChanged = 319;
template <>
struct HubPayload<kNotifySecondShareOptionChanged> : HubValues<int, int> {};
// The session menus: a contact was added or removed (send (JID, 0)); the user asks to
// create a contact group for a buddy, moving it from a group when the key is not empty
// (send (JID, source group key)); a buddy joined a contact group through its request
// (send (request id, 2)).
constexpr UINT kNotifyContactListChanged = 312;
template <>
struct HubPayload<kNotifyContactListChanged> : HubValues<const WCHAR*, int> {};
constexpr UINT kNotifyCreateCustomGroup = 370;
template <>
struct HubPayload<kNotifyCreateCustomGroup> : HubValues<const WCHAR*, const WCHAR*> {};
constexpr UINT kNotifyCustomGroupJoined = 371;
template <>
struct HubPayload<kNotifyCustomGroupJoined> : HubValues<const WCHAR*, int> {};

// ---- The code snippet preview and download windows ----
// The snippet windows of a chat close: send (session id, 0).
constexpr UINT kNotifySnippetSessionClosed = 243;
template <>
struct HubPayload<kNotifySnippetSessionClosed> : HubValues<const WCHAR*, int> {};

// ---- Desktop toasts ----
// An availability alert's toast is closed: send (session id, sender). The sender is compared
// by address only, never dereferenced; the toaster ignores its own sends.
constexpr UINT kNotifyAvailableAlertClosed = 209;
template <>
struct HubPayload<kNotifyAvailableAlertClosed> : HubValues<const WCHAR*, const void*> {};
// An SMS conversation's state changed: send (session id, flag); flag 0 withdraws its toasts.
constexpr UINT kNotifySmsSessionChanged = 255;
template <>
struct HubPayload<kNotifySmsSessionChanged> : HubValues<const WCHAR*, int> {};

// ---- The chat info panel ----
// The file store's second answer text for a file, which its rows keep beside the first
// (kNotifyFileTextAnswer): send (file id, text).
constexpr UINT kNotifyFileTextAnswerAlt = 180;
template <>
struct HubPayload<kNotifyFileTextAnswerAlt> : HubValues<const WCHAR*, const WCHAR*> {};
