#pragma once
// Policies and user settings as the common library keeps them in memory. The administrator
// (in this build a test or the demo host, through testing/Policies.h) sets policies in the
// JSON document "policies.json" under the data root; the user's settings live beside it in
// "user_settings.json", written through Vrel::UpdateUserSettingAs*. A query answers the
// administrator's policy when one is set for the id, else the user's setting. Types are
// strict: a boolean query of an id that holds text finds nothing, and so does a text query
// of a boolean; an administrator's value of another kind still hides the user's setting,
// because the user may not override what the administrator fixed.

#include "vadorar/PolicyUpdateObserver.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// TRUE with the value when the id holds a boolean; otherwise FALSE and out is left alone,
// so the caller presets its default.
BOOL QueryBooleanPolicyValueFromMemory(int id, bool& out);
// TRUE with the text when the id holds text; FALSE (absent) otherwise. The last two
// arguments are reserved and must be null.
BOOL QueryStringPolicyValueFromMemory(int id, Vrel::CStringW& text, void* reserved1,
                                      void* reserved2);

// TRUE with the value when the id holds a 32-bit integer; FALSE otherwise, out left alone.
// The last two arguments are reserved and must be null.
BOOL QueryInt32PolicyValueFromMemory(int id, int& out, void* reserved1, void* reserved2);
// As the boolean query above; `isFixed` tells whether the administrator set the id (the
// user's setting then neither shows nor counts), whatever the query found.
BOOL QueryBooleanPolicyValueFromMemory(int id, bool& out, bool& isFixed);
// TRUE when the administrator set a value for the id, of whatever kind.
BOOL IsPolicyValueFixed(int id);

namespace Vrel {

using ::IsPolicyValueFixed;
using ::QueryBooleanPolicyValueFromMemory;
using ::QueryInt32PolicyValueFromMemory;
using ::QueryStringPolicyValueFromMemory;

// The user's settings. Each stores the value under `id` (0 to 65535) and answers nonzero
// when it is stored (also when it was stored already). When `notify` is nonzero and what
// the queries answer for the id changed, every observer of the id but `source` (the writer,
// which knows of its own write) is told at the next pump of the UI thread; a write that
// changes nothing, or one hidden by an administrator's policy, tells nobody. FALSE when
// the settings file could not be written: the earlier value stays.
BOOL UpdateUserSettingAsString(int id, const WCHAR* text, int notify,
                               kpref::IPolicyUpdateObserver* source);
BOOL UpdateUserSettingAsBoolean(int id, bool value, int notify,
                                kpref::IPolicyUpdateObserver* source);
BOOL UpdateUserSettingAsInt32(int id, int value, int notify, kpref::IPolicyUpdateObserver* source);

}  // namespace Vrel
