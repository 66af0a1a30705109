#pragma once
// An editor controller over a text in memory whose styles the test sets byte by byte, for
// code that walks the editor's text and styles (the exporters). It answers the messages
// those readers send as the editor component does, positions after a character skipping
// UTF-8 continuation bytes (however many follow), and records which style definitions were
// asked for and how often the text was fetched.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "chat/input/snippet/ISourceEditController.h"
#include "chat/input/snippet/PropSetFile.h"

namespace pt::test {

class FakeSourceEditor : public ISourceEditController {
 public:
  // The text in style 0.
  void SetText(std::string bytes) {
    text = std::move(bytes);
    styles.assign(text.size(), 0);
  }
  void SetStyle(size_t from, size_t count, uint8_t style) {
    for (size_t i = from; i < from + count && i < styles.size(); ++i) styles[i] = style;
  }
  void Define(int style, const char* definition) { definitions[style] = definition; }

  PropSetFile& GetProperties() override { return properties; }
  sptr_t GetLength() override { return static_cast<sptr_t>(text.size()); }
  StyleSpec GetStyleDefinition(int style) override {
    asked.push_back(style);
    const auto found = definitions.find(style);
    return found == definitions.end() ? StyleSpec() : StyleSpec(found->second.c_str());
  }
  sptr_t Send(unsigned int message, uptr_t wParam = 0, sptr_t lParam = 0) override {
    switch (message) {
      case SCI_GETTEXTLENGTH: return GetLength();
      case SCI_GETCODEPAGE: return codePage;
      case SCI_GETSTYLEAT: return wParam < styles.size() ? styles[wParam] : 0;
      case SCI_SETTARGETRANGE:
        targetStart = std::min<size_t>(wParam, text.size());
        targetEnd = std::min<size_t>(static_cast<size_t>(std::max<sptr_t>(lParam, 0)), text.size());
        return 0;
      case SCI_POSITIONAFTER: {
        size_t at = wParam;
        if (at >= text.size()) return GetLength();
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
        return static_cast<sptr_t>(at);
      }
      default: return 0;
    }
  }
  sptr_t SendUnfiltered(unsigned int message, uptr_t wParam = 0, sptr_t lParam = 0) override {
    return Send(message, wParam, lParam);
  }
  sptr_t SendPointer(unsigned int message, uptr_t, void* pointer) override {
    if (message != SCI_GETTARGETTEXT && message != SCI_TARGETASUTF8) return 0;
    const size_t length = targetEnd > targetStart ? targetEnd - targetStart : 0;
    if (pointer) {
      if (message == SCI_GETTARGETTEXT) ++fetches;
      std::memcpy(pointer, text.data() + targetStart, length);
      static_cast<char*>(pointer)[length] = 0;
    }
    return static_cast<sptr_t>(length);
  }
  sptr_t SendString(unsigned int message, uptr_t wParam, const char* value) override {
    return SendPointer(message, wParam, const_cast<char*>(value));
  }

  std::string text;
  std::vector<uint8_t> styles;
  std::map<int, std::string> definitions;
  PropSetFile properties;
  int codePage = SC_CP_UTF8;
  std::vector<int> asked;
  int fetches = 0;
  size_t targetStart = 0;
  size_t targetEnd = 0;
};

}  // namespace pt::test
