#pragma once
// Walks a text piece by piece: each call gives the text from `start` up to the next
// separator (or to the end) and answers the position just after that separator (the
// text's length when there is none). 0 when the text or the separator is empty or `start`
// has reached the end, so a loop from position 0 stops there; a text that ends with the
// separator yields no piece after it.

#include "vadorar/StringT.h"

int SplitAtSeparator(const Vrel::CStringW& text, int start, const Vrel::CStringW& separator,
                     Vrel::CStringW& piece);
