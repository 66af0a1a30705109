#pragma once
// What the compose input handler keeps to itself of its emoji completion, for tests: whether
// an emoji code is open at the caret, and its emoji search provider.

#include "chat/input/SessionEditInputHandler.h"
#include "search/SearchEmojiProvider.h"

class SessionEditInputEmojiTestApi {
 public:
  static bool IsEmojiCodeOpen(const CSessionEditInputHandler& handler) {
    return handler.IsEmojiCodeAtCaret();
  }
  static CSearchEmojiProvider* Provider(CSessionEditInputHandler& handler) {
    return handler.m_pEmojiSearch.get();
  }
};
