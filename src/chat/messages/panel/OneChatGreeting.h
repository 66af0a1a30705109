#pragma once
// The greeting screen's text of a new one-to-one chat: the template filled with the quoted
// greeting and the buddy's name, and where the greeting's words stand in the result. The
// screen makes those words bold, so the place is where they were put in, never a search of
// the text: the buddy's name may hold the same words.

#include <vector>

#include "vadorar/StringT.h"

// A name longer than this many UTF-16 units is cut to them, followed by "...".
inline constexpr int kGreetingNameMaxUnits = 60;

struct OneChatGreetingText {
  Vrel::CStringW text;
  // Start of the greeting's words (inside its quotation marks) at each place of the template
  // that took the greeting, in units of text; their length is the words' length.
  std::vector<int> wordStarts;
};

// The name as the screen shows it: whole up to kGreetingNameMaxUnits units, else its first
// units followed by "..."; a cut that would split a surrogate pair keeps the pair out.
Vrel::CStringW CutGreetingName(const Vrel::CStringW& name);

// The greeting as it goes into the text and out as the first message: the words, and with
// the waving hand a blank and U+1F44B after them.
Vrel::CStringW MakeGreeting(const Vrel::CStringW& words, bool wavingHand);

// The template with every "%ls" replaced by the greeting in straight double quotation marks
// and every "%s" by the name, in one pass over the template: neither the greeting nor the
// name is read for a placeholder again.
OneChatGreetingText FormatOneChatGreeting(const Vrel::CStringW& format,
                                          const Vrel::CStringW& greeting,
                                          const Vrel::CStringW& name);
