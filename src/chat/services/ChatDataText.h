#pragma once
// The chat data manager's readers of text from outside: the quiet-hours text the conference
// process sends and the list of hidden bot sessions kept in the app properties.

#include <vector>

#include "chat/services/ChatDataRecords.h"
#include "vadorar/StringT.h"

// "flag;HH:MMtoHH:MM", read token by token, each running to its separator (";", ":", "to",
// ":", ":") or, when that does not follow, to the end of the text, after which nothing more
// is read. The flag is a switch text (false unless it reads true); a missing or empty
// number is 0, digits are read as far as they go. False when an hour is outside 0-23 or a
// minute outside 0-59; `out` is filled either way.
bool ParseDoNotDisturbText(const Vrel::CStringW& text, DoNotDisturbText& out);

// The ids between ";" separators, each trimmed, the empty ones left out, in order.
void SplitHiddenBotSessions(const Vrel::CStringW& text, std::vector<Vrel::CStringW>& ids);
// Whether an id reads back as itself from a joined list: not empty, no ";" and no blanks
// at either end.
bool IsStorableHiddenBotSession(const Vrel::CStringW& id);
// The ids joined with ";", without one at the end.
Vrel::CStringW JoinHiddenBotSessions(const std::vector<Vrel::CStringW>& ids);
