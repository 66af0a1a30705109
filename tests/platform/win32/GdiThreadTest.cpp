// GDI on worker threads: memory DCs and bitmaps that one thread uses at a time draw and
// blit on any thread, while other threads do the same with their own objects.

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "testing/Drawing.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

uint32_t PixelOf(HBITMAP bitmap, int x, int y) { return pt::ImageFromBitmap(bitmap).Pixel(x, y); }

// A new memory DC holds the shared 1x1 stock bitmap; drawing there must not reach the next
// DC that holds it (nor race with another thread doing the same).
TEST(GdiThreadTest, DrawingOnTheStockBitmapOfOneMemoryDcIsNotSeenByAnother) {
  HDC first = CreateCompatibleDC(nullptr);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT pixel{0, 0, 1, 1};
  FillRect(first, &pixel, red);
  HDC second = CreateCompatibleDC(nullptr);
  EXPECT_TRUE(pt::testing::DisplayList(second).empty());
  EXPECT_EQ(pt::ImageFromDc(second).Pixel(0, 0), 0u);
  DeleteDC(second);
  DeleteDC(first);
  DeleteObject(red);
}

// Each thread makes its own buffers, paints them, copies one into the other with BitBlt
// and blends a half-transparent one over it, as an animation worker does per frame.
void PaintFrames(int index, int rounds, std::vector<bool>* ok) {
  bool good = true;
  COLORREF colour = RGB(10 * index, 200, 255 - 10 * index);
  for (int round = 0; round < rounds && good; ++round) {
    HDC back = CreateCompatibleDC(nullptr);
    HDC front = CreateCompatibleDC(nullptr);
    HBITMAP backBits = CreateCompatibleBitmap(back, 16, 16);
    HBITMAP frontBits = CreateCompatibleBitmap(front, 16, 16);
    HGDIOBJ oldBack = SelectObject(back, backBits);
    HGDIOBJ oldFront = SelectObject(front, frontBits);
    HBRUSH brush = CreateSolidBrush(colour);
    RECT all{0, 0, 16, 16};
    FillRect(back, &all, brush);
    good = good && BitBlt(front, 0, 0, 16, 16, back, 0, 0, SRCCOPY);
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    good = good && AlphaBlend(back, 0, 0, 8, 8, front, 0, 0, 16, 16, blend);
    SelectObject(back, oldBack);
    SelectObject(front, oldFront);
    good = good && PixelOf(frontBits, 5, 5) == pt::ArgbOf(colour);
    good = good && DeleteObject(backBits) && DeleteObject(frontBits) && DeleteObject(brush);
    good = good && DeleteDC(back) && DeleteDC(front);
  }
  (*ok)[index] = good;
}

TEST(GdiThreadTest, MemoryDcsBitmapsAndBlitsWorkOnSeveralThreadsAtOnce) {
  constexpr int kThreads = 4;
  std::vector<bool> ok(kThreads + 1, false);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) threads.emplace_back(PaintFrames, i, 200, &ok);
  PaintFrames(kThreads, 200, &ok);  // the UI thread too
  for (std::thread& t : threads) t.join();
  for (int i = 0; i <= kThreads; ++i) EXPECT_TRUE(ok[i]) << "thread " << i;
}

// A bitmap made on one thread is drawn by another once the first hands it over.
TEST(GdiThreadTest, ABitmapMadeOnOneThreadIsBlittedOnAnother) {
  HDC ui = CreateCompatibleDC(nullptr);
  HBITMAP target = CreateCompatibleBitmap(ui, 4, 4);
  HGDIOBJ old = SelectObject(ui, target);
  std::thread worker([&] {
    HDC mem = CreateCompatibleDC(nullptr);
    HBITMAP source = CreateCompatibleBitmap(mem, 4, 4);
    HGDIOBJ previous = SelectObject(mem, source);
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    RECT all{0, 0, 4, 4};
    FillRect(mem, &all, green);
    BitBlt(ui, 0, 0, 4, 4, mem, 0, 0, SRCCOPY);
    SelectObject(mem, previous);
    DeleteObject(source);
    DeleteObject(green);
    DeleteDC(mem);
  });
  worker.join();
  SelectObject(ui, old);
  EXPECT_EQ(PixelOf(target, 2, 2), pt::ArgbOf(RGB(0, 255, 0)));
  DeleteObject(target);
  DeleteDC(ui);
}

}  // namespace

namespace {

// Deletes its objects when the thread ends, after the thread's own lookup caches are gone:
// thread-local objects end in the reverse order they were made, and this one is made first.
struct DeletedAtThreadEnd {
  HDC dc = nullptr;
  HBRUSH brush = nullptr;
  ~DeletedAtThreadEnd() {
    RECT pixel{0, 0, 1, 1};
    FillRect(dc, &pixel, brush);
    DeleteDC(dc);
    DeleteObject(brush);
  }
};

}  // namespace

// A static or thread-local destructor that still deletes handles or DCs at exit (a picture
// cache does) must not reach the thread's caches of found objects and saved states once they
// are destroyed.
TEST(GdiThreadTest, HandlesDeletedAfterTheThreadsCachesEndedAreStillDeleted) {
  std::thread worker([] {
    thread_local DeletedAtThreadEnd late;
    late.dc = CreateCompatibleDC(nullptr);
    late.brush = CreateSolidBrush(RGB(0, 0, 255));
    RECT pixel{0, 0, 1, 1};
    FillRect(late.dc, &pixel, late.brush);  // fills the caches after `late` was made
    SaveDC(late.dc);
    RestoreDC(late.dc, -1);
  });
  worker.join();
  SUCCEED();  // the sanitizer build sees a touch of a destroyed cache
}
