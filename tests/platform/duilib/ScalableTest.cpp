// The scaling face of containers: a text measured through it is the render engine's size on
// the window's device context, a client point maps to the screen by the window's origin, and
// a container outside a window measures nothing and moves nothing.

#include <gtest/gtest.h>

#include "RichEditTestWindow.h"
#include "duilib/UIlib.h"

TEST(ContainerScalable, MeasuresOnTheWindowAndMapsToTheScreen) {
  pt::test::CRichEditTestWindow window(u"<VerticalLayout name=\"root\"/>");
  HWND hwnd = window.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* root = window.Find<DuiLib::CContainerUI>(u"root");
  ASSERT_NE(root, nullptr);
  auto* face = static_cast<DuiLib::IScalable*>(root->GetInterface(u"IScalable"));
  ASSERT_EQ(face, static_cast<DuiLib::IScalable*>(root));

  const RECT limit{0, 0, 9999, 20};
  SIZE got = face->GetTextSizeGDI(u"Design team", -1, limit);
  SIZE want = DuiLib::CRenderEngine::NewGetTextSize(window.pm.GetPaintDC(), &window.pm,
                                                    u"Design team", -1, DT_SINGLELINE, limit);
  EXPECT_EQ(got.cx, want.cx);
  EXPECT_EQ(got.cy, want.cy);
  EXPECT_GT(got.cx, face->GetTextSizeGDI(u"Design", -1, limit).cx);

  ::SetWindowPos(hwnd, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  POINT pt{5, 6};
  face->ClientToScreenHdpi(pt);
  POINT want2{5, 6};
  ::ClientToScreen(hwnd, &want2);
  EXPECT_EQ(pt.x, want2.x);
  EXPECT_EQ(pt.y, want2.y);
  window.Close();
}

TEST(ContainerScalable, OutsideAWindowNothingIsMeasuredOrMoved) {
  DuiLib::CVerticalLayoutUI container;
  SIZE size = container.GetTextSizeGDI(u"text", -1, RECT{0, 0, 9999, 20});
  EXPECT_EQ(size.cx, 0);
  EXPECT_EQ(size.cy, 0);
  POINT pt{3, 4};
  container.ClientToScreenHdpi(pt);
  EXPECT_EQ(pt.x, 3);
  EXPECT_EQ(pt.y, 4);
  EXPECT_EQ(DuiLib::CScalable::ScaleToPixel(20, 150), 30);
  EXPECT_EQ(DuiLib::CScalable::PixelToLogical(30, 150), 20);
  EXPECT_EQ(DuiLib::CScalable::PixelToLogical(30, 0), 0);
}
