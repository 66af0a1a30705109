#pragma once
// The Unicode emoji panel in a window of its own after the sign-in, over a catalogue of the
// test's making: categories of n emojis each (":<category>_<i>:", one picture file per
// code), the thumbs-up with its five tones, and a hidden code. The window is the panel's
// builder callback and owner, and records what its sink was handed.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/json.h>

#include "emoji/IEmojiItem.h"
#include "emoji/picker/PickerFixture.h"
#include "emoji/picker/UnicodeEmojiPanelUI.h"
#include "support/module/EmojiPanelTestWindow.h"
#include "support/module/UnicodeEmojiPanelTestApi.h"
#include "win32/Utf.h"

namespace pt::test {

class PanelFixture : public PickerFixture {
 protected:
  struct Category {
    std::string key;
    std::string label;
    int count;
  };
  void TearDown() override {
    if (window) DestroyWindow(window->GetHWND());
    window.reset();
    PickerFixture::TearDown();
  }
  static std::string CodeOf(int serial) {
    char code[16];
    std::snprintf(code, sizeof code, "%x", 0x1f300 + serial);
    return code;
  }
  // Writes the pack's files: the categories in order (order 1, 2, ...) with their emojis,
  // the thumbs-up with its tones first in the first category, and the hidden 1f595 last in
  // it; then loads the catalogue.
  void LoadCatalogue(const std::vector<Category>& categories, bool withThumbs = true) {
    Json::Value cats(Json::arrayValue);
    Json::Value entries(Json::objectValue);
    int serial = 0;
    auto add = [&](const std::string& key, const std::string& code, const std::string& name,
                   const std::string& category, int order) {
      Json::Value e;
      e["code_points"]["output"] = code;
      e["code_points"]["base"] = code;
      e["shortname"] = name;
      e["category"] = category;
      e["order"] = order;
      entries[key] = e;
      WriteSvg("Emojis/" + code + ".svg", 64, 64);
      return &entries[key];
    };
    for (size_t c = 0; c < categories.size(); ++c) {
      const Category& category = categories[c];
      Json::Value record;
      record["category"] = category.key;
      record["order"] = int(c + 1);
      record["category_label"] = category.label;
      cats.append(record);
      int order = 1;
      if (c == 0 && withThumbs) {
        Json::Value* thumbs = add("thumbs", "1f44d", ":thumbsup:", category.key, order++);
        (*thumbs)["diversities"] = Json::Value(Json::arrayValue);
        const char* tones[] = {"1f3fb", "1f3fc", "1f3fd", "1f3fe", "1f3ff"};
        for (const char* tone : tones) {
          const std::string code = std::string("1f44d-") + tone;
          (*thumbs)["diversities"].append(code);
          Json::Value* variant =
              add(std::string("thumbs_") + tone, code, ":thumbsup_" + std::string(tone) + ":",
                  category.key, 100 + order++);
          (*variant)["diversity"] = tone;
        }
        // 'thumbs' may have moved while entries grew: its diversities were set first.
      }
      for (int i = 0; i < category.count - (c == 0 && withThumbs ? 1 : 0); ++i) {
        const int at = serial++;
        add("e" + std::to_string(at), CodeOf(at),
            ":" + category.key + "_" + std::to_string(i) + ":", category.key, order++);
      }
      if (c == 0) add("hidden", "1f595", ":middle_finger:", category.key, 1000);
    }
    Json::StreamWriterBuilder writer;
    WriteText("emoji-categories.json", Json::writeString(writer, cats));
    WriteText("emoji.json", Json::writeString(writer, entries));
    catalogue->LoadEmojiAsync();
    Pump();
    ASSERT_EQ(catalogue->IsEmojiLoaded(), 1);
  }
  // Opens the window of the panel, laid out.
  void OpenPanel() {
    window = std::make_unique<CPanelTestWindow>();
    ASSERT_TRUE(window->Create(nullptr, u"panel test", WS_POPUP | WS_VISIBLE, 0, {0, 0, 275, 360}));
    panel = static_cast<CUnicodeEmojiPanelUI*>(window->pm.FindControl(u"panel"));
    ASSERT_NE(panel, nullptr);
    api = std::make_unique<UnicodeEmojiPanelTestApi>(panel);
    window->Layout();
  }
  CUnicodeEmojiItemUI* Cell(int container, int cell) {
    return api->Cell(api->VisibleList(), container, cell);
  }
  int CellCount(int container) {
    auto* c = api->Container(api->VisibleList(), container);
    return c ? c->GetCount() : -1;
  }
  std::string ShortNameAt(int container, int cell) {
    CUnicodeEmojiItemUI* item = Cell(container, cell);
    return item && item->GetEmojiItem()
               ? pt::Utf16ToUtf8(item->GetEmojiItem()->GetShortCut().View())
               : std::string();
  }

  std::unique_ptr<CPanelTestWindow> window;
  CUnicodeEmojiPanelUI* panel = nullptr;
  std::unique_ptr<UnicodeEmojiPanelTestApi> api;
};

}  // namespace pt::test
