#pragma once
// What one catalogue load or picture preload read, built on the chat task queue's thread
// from nothing the catalogue holds, and merged into the catalogue on the UI thread.

#include <map>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "emoji/EmojiHelper.h"

struct CEmojiHelper::CatalogueRecord {
  EmojiByText emojiByBaseText;
  // Points into emojiByBaseText.
  EmojiByName emojiByShortName;
  Categories categories;
  // The category's name by its order text; the merge points it at the catalogue's record.
  std::map<Vrel::CStringW, Vrel::CStringW, EmojiTextOrder> categoryByOrder;
  int longestText = 0;
  int longestShortName = 0;
  HiddenCodes hiddenCodes;
};

struct CEmojiHelper::ImageCacheRecord {
  ImageCacheRecord() = default;
  ImageCacheRecord(const ImageCacheRecord&) = delete;
  ImageCacheRecord& operator=(const ImageCacheRecord&) = delete;
  // Releases what was not handed over.
  ~ImageCacheRecord();
  void Release();

  ImageCache cache;
};

// Hexadecimal numbers cut at each separator ("dbc0 dc00" with " "); empty for an empty text
// or separator. Nothing wraps: a part without digits or with other characters, with more
// than six digits or of 0x110000 or more makes the whole list empty.
std::vector<uint32_t> ParseHexList(std::u16string_view text, std::u16string_view separator);
