#pragma once
// Administrator policies as the common library keeps them in memory. Policies are read-only
// here: the administrator (in this build a test or the demo host, through testing/Policies.h)
// sets them in the JSON document "policies.json" under the data root. Types are strict: a
// boolean query of a policy that holds text finds nothing, and so does a text query of a
// boolean.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// TRUE with the value when the policy is set and holds a boolean; otherwise FALSE and out is
// left alone, so the caller presets its default.
BOOL QueryBooleanPolicyValueFromMemory(int id, bool& out);
// TRUE with the text when the policy is set and holds text; FALSE (absent) otherwise. The
// last two arguments are reserved and must be null.
BOOL QueryStringPolicyValueFromMemory(int id, Vrel::CStringW& text, void* reserved1,
                                      void* reserved2);
