// What a message body draws beyond its characters: bulleted paragraphs with their indent,
// embedded pictures at their characters, and the edit's background image behind the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "duilib/UIlib.h"
#include "support/platform/SolidBitmap.h"
#include "testing/Drawing.h"
#include "win32/gdi/DisplayList.h"

using namespace DuiLib;

namespace {

// A multiline rich edit in a manager without a window, laid out at 0, 0, 300, 90.
struct ParaEdit {
  ParaEdit() {
    CDialogBuilder builder;
    root = builder.Create(
        u"<Window><HorizontalLayout><RichEdit name=\"re\" multiline=\"true\"/>"
        u"</HorizontalLayout></Window>",
        nullptr, nullptr, &pm);
    pm.AttachDialog(root);
    root->SetPos({0, 0, 300, 90});
    edit = static_cast<CRichEditUI*>(pm.FindControl(u"re")->GetInterface(u"RichEdit"));
  }
  // The bullet a message body gives a line, or takes away again.
  bool Bullet(long at, bool on) {
    edit->SetSel(at, at);
    PARAFORMAT2 pf = {};
    pf.cbSize = sizeof(pf);
    if (on) {
      pf.dwMask = 0x6024;  // numbering tab, numbering style, numbering, offset
      pf.wNumbering = PFN_BULLET;
      pf.dxOffset = 160;
      pf.wNumberingStyle = 0x200;
      pf.wNumberingTab = 160;
    } else {
      pf.dwMask = 0x2020;  // numbering, numbering style
      pf.wNumberingStyle = 0x200;
    }
    return edit->SetParaFormat(pf);
  }
  WORD NumberingAt(long at) {
    edit->SetSel(at, at);
    PARAFORMAT2 pf = {};
    edit->GetParaFormat(pf);
    return pf.wNumbering;
  }
  pt::testing::ScopedFixedMetrics metrics;
  CPaintManagerUI pm;
  CControlUI* root = nullptr;
  CRichEditUI* edit = nullptr;
};

std::vector<pt::DisplayItem> Paint(CControlUI* root) {
  HDC dc = pt::CreateRecordingDC(300, 90, 96);
  RECT all = {0, 0, 300, 90};
  root->DoPaint(dc, all);
  auto items = pt::testing::DisplayList(dc);
  DeleteDC(dc);
  return items;
}

const pt::DisplayItem* FindText(const std::vector<pt::DisplayItem>& items, const char16_t* s) {
  auto it = std::find_if(items.begin(), items.end(), [&](const pt::DisplayItem& i) {
    return i.kind == pt::DisplayKind::Text && i.text == s;
  });
  return it == items.end() ? nullptr : &*it;
}

TEST(RichEditParagraphs, BulletsAreKeptPerParagraphAndFollowEdits) {
  ParaEdit e;
  // 0123 4 5678 9 0123
  e.edit->SetText(u"one\r\ntwo\r\nsix");
  ASSERT_TRUE(e.Bullet(6, true));
  struct Row {
    const char* name;
    long at;
    WORD numbering;
  };
  const Row rows[] = {{"the paragraph before", 1, 0},
                      {"the bulleted one, at its start", 5, PFN_BULLET},
                      {"the bulleted one, at its end", 8, PFN_BULLET},
                      {"the last paragraph", 12, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(e.NumberingAt(row.at), row.numbering);
  }
  PARAFORMAT2 pf = {};
  e.edit->SetSel(6, 6);
  e.edit->GetParaFormat(pf);
  EXPECT_EQ(pf.dxOffset, 160);
  EXPECT_EQ(pf.wNumberingTab, 160);
  EXPECT_EQ(pf.wNumberingStyle, 0x200);

  // A break typed in the bulleted paragraph makes two bulleted ones; typing at its start
  // keeps it bulleted.
  e.edit->SetSel(6, 6);
  e.edit->ReplaceSel(u"\r", true);
  e.edit->SetSel(5, 5);
  e.edit->ReplaceSel(u"x", true);
  EXPECT_EQ(e.edit->GetText().Str(), u"one\r\nxt\rwo\r\nsix");
  EXPECT_EQ(e.NumberingAt(6), PFN_BULLET);
  EXPECT_EQ(e.NumberingAt(9), PFN_BULLET);
  EXPECT_EQ(e.NumberingAt(14), 0);

  // A selection over several paragraphs formats each; the last paragraph has no break.
  e.edit->SetSel(0, 14);
  PARAFORMAT2 all = {};
  all.cbSize = sizeof(all);
  all.dwMask = PFM_NUMBERING;
  all.wNumbering = PFN_BULLET;
  ASSERT_TRUE(e.edit->SetParaFormat(all));
  EXPECT_EQ(e.NumberingAt(0), PFN_BULLET);
  EXPECT_EQ(e.NumberingAt(14), PFN_BULLET);
  ASSERT_TRUE(e.Bullet(9, false));
  EXPECT_EQ(e.NumberingAt(9), 0) << "the masks 0x2020 take the bullet off";
  EXPECT_EQ(e.NumberingAt(6), PFN_BULLET);
  PARAFORMAT2 wrong = all;
  wrong.cbSize = 100;
  EXPECT_FALSE(e.edit->SetParaFormat(wrong));
  e.edit->SetText(u"new");
  EXPECT_EQ(e.NumberingAt(0), 0) << "a new text starts unformatted";
}

TEST(RichEditParagraphs, ABulletedLineIsDrawnWithItsBulletAndItsTextIndented) {
  ParaEdit e;
  e.edit->SetText(u"plain\r\nitem");
  ASSERT_TRUE(e.Bullet(8, true));
  const auto items = Paint(e.root);
  const pt::DisplayItem* plain = FindText(items, u"plain");
  const pt::DisplayItem* bullet = FindText(items, u"\u2022");
  const pt::DisplayItem* item = FindText(items, u"item");
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(bullet, nullptr);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(bullet->rect.left, plain->rect.left) << "no start indent";
  EXPECT_GT(bullet->rect.top, plain->rect.top);
  // 160 twips are 11 pixels at 96 DPI, counted from the bullet's start.
  EXPECT_EQ(item->rect.left - bullet->rect.left, 11);
  // Positions follow the drawing: the item's first character is where its text is.
  EXPECT_EQ(e.edit->GetCharPos(7).x, item->rect.left);
  EXPECT_EQ(e.edit->CharFromPos({item->rect.left + 1, item->rect.top + 1}), 7);
}

TEST(RichEditParagraphs, AnEmbeddedPictureIsDrawnAtItsCharacterAtItsSize) {
  ParaEdit e;
  e.edit->SetText(u"ab");
  e.edit->SetSel(1, 1);
  HBITMAP picture = pt::test::SolidBitmap(20, 23, 0xFF3366CC);
  ASSERT_TRUE(e.edit->InsertBitmapWithID(picture, 5));
  DeleteObject(picture);
  const auto items = Paint(e.root);
  const pt::DisplayItem* a = FindText(items, u"a");
  const pt::DisplayItem* b = FindText(items, u"b");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  auto image = std::find_if(items.begin(), items.end(), [](const pt::DisplayItem& i) {
    return i.kind == pt::DisplayKind::Image;
  });
  ASSERT_NE(image, items.end());
  EXPECT_EQ(image->rect.left, a->rect.right);
  EXPECT_EQ(image->rect.right - image->rect.left, 20);
  EXPECT_EQ(image->rect.bottom - image->rect.top, 23);
  EXPECT_EQ(b->rect.left, image->rect.right) << "the text after it makes room";
  EXPECT_EQ(e.edit->GetCharPos(1).x, image->rect.left);
  EXPECT_EQ(e.edit->GetCharPos(2).x, image->rect.right);
}

TEST(RichEditParagraphs, TheBackgroundImageIsDrawnBehindTheText) {
  ParaEdit e;
  e.edit->SetText(u"hi");
  // A bubble picture the manager already holds, drawn as a nine-grid.
  ASSERT_NE(e.pm.AddImage(u"bubble.png", pt::test::SolidBitmap(40, 40, 0xFFDFF0FF), 40, 40, false),
            nullptr);
  e.edit->SetBkImage(u"file='bubble.png' corner='15,15,15,15'");
  const auto items = Paint(e.root);
  auto image = std::find_if(items.begin(), items.end(), [](const pt::DisplayItem& i) {
    return i.kind == pt::DisplayKind::Image;
  });
  auto text = std::find_if(items.begin(), items.end(), [](const pt::DisplayItem& i) {
    return i.kind == pt::DisplayKind::Text && i.text == u"hi";
  });
  ASSERT_NE(image, items.end());
  ASSERT_NE(text, items.end());
  EXPECT_LT(image - items.begin(), text - items.begin());
  // Drawn in its nine pieces, the picture covers the whole edit.
  LONG left = image->rect.left, right = image->rect.right;
  for (auto it = image; it != text; ++it) {
    if (it->kind != pt::DisplayKind::Image) continue;
    left = std::min(left, it->rect.left);
    right = std::max(right, it->rect.right);
  }
  EXPECT_EQ(right - left, 300);
}

}  // namespace
