#pragma once
// The Direct2D image control's tests: COM on the thread, the manual clock, a fresh data root
// that picture files are written into, and a shown window whose builder makes the control.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "controls/D2DImageUI.h"
#include "support/module/LayoutTestWindow.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "testing/Direct2D.h"
#include "win32/Path.h"
#include "win32/Win32.h"

namespace d2d_test {

// The opaque colours the tests' pictures are made of, as the control's surfaces hold them.
inline constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF,
                          kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kYellow = 0xFFFFFF00;

}  // namespace d2d_test

class D2DImageFixture : public pt::test::FreshDataRoot {
 protected:
  void SetUp() override {
    CoInitialize(nullptr);
    pt::testing::UseManualClock();
    pt::ClearDebugLog();
  }
  void TearDown() override {
    // What the control said helps to read a failure.
    if (HasFailure())
      for (const std::string& line : pt::DebugLog())
        if (line.find("CD2DImageUI") != std::string::npos) std::cerr << line;
    if (window_) DestroyWindow(window_->GetHWND());
    pt::testing::RecordD2DCalls(false);
    pt::testing::ClearD2DCalls();
    pt::testing::ResetD2DFailures();
    CoUninitialize();
  }

  // Writes the file under the data root and answers its Windows path.
  std::u16string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string native = DataRootPath() + "/" + name;
    std::ofstream(native, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return pt::FromNativePath(native);
  }

  // The control "pic" in a shown window of the size, so its timer runs and it has a paint
  // window; null when the window could not be made.
  CD2DImageUI* InWindow(int width = 200, int height = 200) {
    window_ = pt::test::CLayoutTestWindow::Open(
        u"<Window><VerticalLayout><D2DImage name=\"pic\"/></VerticalLayout></Window>",
        {0, 0, width, height});
    if (!window_) return nullptr;
    return static_cast<CD2DImageUI*>(window_->Find(u"pic"));
  }

  // Whether the control logged a line holding the text since the test began (or the log
  // was last cleared).
  static bool Logged(const char* text) {
    for (const std::string& line : pt::DebugLog())
      if (line.find("CD2DImageUI") != std::string::npos && line.find(text) != std::string::npos)
        return true;
    return false;
  }

  pt::test::CLayoutTestWindow* window_ = nullptr;
};
