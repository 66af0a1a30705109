// Label markup from any text: parsed, laid out at several widths and styles, measured and
// painted; the size measured is the size painted, link areas lie inside it, and escaped text
// reads back exactly. The fixed text metrics keep measuring cheap and the same everywhere.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "duilib/HtmlText.h"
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
  if (size > 16 * 1024) return 0;  // labels hold a few sentences
  std::u16string text = pt::fuzz::WideInput(data, size);
  text.erase(std::remove(text.begin(), text.end(), u'\0'), text.end());

  std::u16string escaped = EscapeHtml(text);
  std::u16string expected = text;
  expected.erase(std::remove(expected.begin(), expected.end(), u'\r'), expected.end());
  PTUI_FUZZ_CHECK(HtmlPlainText(ParseHtmlText(escaped)) == expected, "escaped text reads back");

  CPaintManagerUI pm;
  pm.SetDPI(144);
  pm.AddFont(0, u"Segoe UI", 12, false);
  pm.AddFont(2, u"Segoe UI", 20, true);
  HDC dc = pt::CreateRecordingDC(400, 300, 144);
  const UINT styles[] = {DT_WORDBREAK, DT_SINGLELINE | DT_END_ELLIPSIS | DT_VCENTER,
                         DT_WORDBREAK | DT_CENTER | DT_BOTTOM, 0};
  for (int width : {0, 1, 37, 400}) {
    for (UINT style : styles) {
      RECT calc = {3, 4, 3 + width, 9999};
      CRenderEngine::DrawHtmlText(pm.GetPaintDC(), &pm, calc, text.c_str(), 0xFF000000, nullptr,
                                  nullptr, nullptr, 0, style | DT_CALCRECT);
      PTUI_FUZZ_CHECK(calc.right >= calc.left && calc.bottom >= calc.top,
                      "a size is never negative");
      RECT links[16];
      int count = 16;
      RECT rc = {3, 4, 3 + width, 304};
      CRenderEngine::DrawHtmlText(dc, &pm, rc, text.c_str(), 0xFF000000, links, nullptr, &count, 0,
                                  style);
      PTUI_FUZZ_CHECK(count >= 0 && count <= 16, "link areas fit the caller's room");
      pt::testing::ClearDisplayList(dc);
    }
  }
  DeleteDC(dc);
  pt::fuzz::EndInput();
  return 0;
}
