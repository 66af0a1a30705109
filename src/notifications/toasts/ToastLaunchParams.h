#pragma once
// The text a toast carries for what its body, a button or its dismissal should do: key=value
// pairs joined with ";". Only the module writes and reads it, so values are escaped ("%" as
// "%25", ";" as "%3B") and a value can never end its pair early, add a key or replace one;
// keys are fixed names and are written as they are.

#include <map>

#include "vadorar/StringT.h"

using LaunchParamMap = std::map<Vrel::CStringW, Vrel::CStringW>;

// The pairs in ascending key order; an empty map gives an empty text.
Vrel::CStringW JoinLaunchParams(const LaunchParamMap& params);

// Pairs up to the first empty piece (the end, or ";;"); the key is the text before the first
// "=", pieces with an empty key are skipped, a repeated key keeps its last value. One pass
// over the text.
LaunchParamMap ParseLaunchParams(const Vrel::CStringW& text);

// The value of a key, empty when it is absent.
Vrel::CStringW LaunchParamValue(const LaunchParamMap& params, const WCHAR* key);
