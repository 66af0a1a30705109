#pragma once
// The module signed in with a catalogue of the test's own: pack files written into the emoji
// folder (the backend announces no pack, so nothing is downloaded), pictures beside them, and
// a window whose builder knows the module's controls for the picker's controls to live in.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/json.h>

#include "chat/ChatUIManager.h"
#include "emoji/EmojiHelper.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/SolidBitmap.h"
#include "testing/Drawing.h"
#include "testing/ImageFiles.h"
#include "win32/Path.h"
#include "win32/Win32.h"

namespace pt::test {

class PickerFixture : public ModuleFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    if (root["messenger"].isObject()) root["messenger"].removeMember("resourceVersions");
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    catalogue = GetChatUIManager() ? GetChatUIManager()->GetEmojiHelper() : nullptr;
    ASSERT_NE(catalogue, nullptr);
    folder = pt::ToNativePath(catalogue->GetResourceFolder().View());
    std::filesystem::create_directories(folder + "Emojis");
  }

  // A file of the emoji folder, by its Windows path.
  std::u16string Windows(const std::string& name) const {
    return pt::FromNativePath(folder + name);
  }
  void WriteText(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(folder + name).parent_path());
    std::ofstream(folder + name, std::ios::binary | std::ios::trunc) << text;
  }
  void WriteSvg(const std::string& name, int width, int height,
                const char* fill = "#3366CC") const {
    WriteText(name, "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) +
                        "' height='" + std::to_string(height) + "'><rect width='" +
                        std::to_string(width) + "' height='" + std::to_string(height) + "' fill='" +
                        fill + "'/></svg>");
  }
  void WritePng(const std::string& name, int width, int height, uint32_t argb) const {
    std::filesystem::create_directories(std::filesystem::path(folder + name).parent_path());
    HBITMAP bitmap = SolidBitmap(width, height, argb);
    ASSERT_TRUE(pt::testing::WritePng(bitmap, folder + name));
    DeleteObject(bitmap);
  }
  // A GIF of 4 x 4 pixels whose frames declare the delays (hundredths of a second).
  void WriteGif(const std::string& name, const std::vector<int>& delays) const {
    pt::testing::GifSpec spec;
    spec.width = spec.height = 4;
    spec.globalColors = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000};
    for (int delay : delays) {
      pt::testing::GifFrameSpec frame;
      frame.width = frame.height = 4;
      frame.fill = static_cast<int>(spec.frames.size() % 4);
      frame.delay = delay;
      spec.frames.push_back(frame);
    }
    ASSERT_TRUE(pt::testing::WriteBytes(folder + name, pt::testing::GifBytes(spec)));
  }

  CEmojiHelper* catalogue = nullptr;
  std::string folder;
};

}  // namespace pt::test
