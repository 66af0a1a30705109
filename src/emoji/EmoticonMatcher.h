#pragma once
// The emoticons and built-in short cuts typed in a text, for the compose box's emoji
// suggestions while the emoji catalogue is not loaded.

#include <vector>

#include "emoji/EmojiHelper.h"
#include "search/SuggestionRecords.h"

// Appends one record of kind 1 per code found, its replacement the code itself (a built-in
// short cut or emoticon). A query at the caret looks for a code that starts at the query's
// position and goes on from each match's end while another code follows at once; a query of
// the whole text finds every code that ends at or before the position, left to right.
// Nothing for an empty text or a negative position. Where codes of different lengths start at
// one place the longest wins, then the earlier in the built-in list, a short cut before an
// emoticon. The cost is linear in the text.
void MatchEmoticons(const SuggestionQuery& query, const CEmojiHelper::EmojiList& builtins,
                    const CEmojiHelper::AltTextMap& altTexts, std::vector<SuggestionRecord>& out);
