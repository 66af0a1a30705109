// The dialog builder over layout text. Whatever the text, it is built into a tree or refused
// with a message; a built tree lays out in any rectangle and paints, with every number the
// layout gave it. The fixed text metrics keep measuring cheap and the same everywhere.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

using namespace DuiLib;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pt::fuzz::DataRoot();
  pt::testing::UseFixedMetrics(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;  // the real layouts are a few kilobytes
  std::u16string text = pt::fuzz::WideInput(data, size);

  CPaintManagerUI pm;
  pm.SetDPI(144);  // scaled, so every number also goes through the DPI arithmetic
  CDialogBuilder builder;
  CControlUI* root = builder.Create(text.c_str(), nullptr, nullptr, &pm);
  PTUI_FUZZ_CHECK(root || !builder.GetLastErrorMessage().IsEmpty(), "a refused layout says why");
  if (root) {
    PTUI_FUZZ_CHECK(pm.AttachDialog(root), "the manager takes the built tree");
    const RECT rects[] = {{0, 0, 800, 600}, {0, 0, 0, 0}, {-50, -50, 30, 20}, {0, 0, 4000, 3000}};
    HDC dc = pt::CreateRecordingDC(800, 600, 144);
    for (const RECT& rc : rects) {
      root->SetPos(rc);
      root->DoPaint(dc, RECT{0, 0, 800, 600});
    }
    DeleteDC(dc);
  }
  pt::fuzz::EndInput();
  return 0;
}
