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
// Invitation window and proxy settings window, filled by the app-module sinks.
constexpr UINT kNotifyShowInvitation = 72;
constexpr UINT kNotifyShowProxySettings = 88;
// App-module state events: (value, 0).
constexpr UINT kNotifyAppState0 = 102;
constexpr UINT kNotifyAppState2 = 104;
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
// Edition notices of the app module's extension sink.
constexpr UINT kNotifyEditionNotice1 = 402;
constexpr UINT kNotifyEditionNotice2 = 403;
constexpr UINT kNotifyEditionNotice3 = 404;
