#include "host/windows/dib_surface.h"

#include <gtest/gtest.h>

#include "host/canvas/hit_masks.h"

namespace brisvale {
namespace {

// A hidden layered pop-up window of its own class, destroyed with the test.
class LayeredWindow {
 public:
  explicit LayeredWindow(DWORD extendedStyle = WS_EX_LAYERED) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"BrisvaleSurfaceTest";
    RegisterClassW(&windowClass);  // fails harmlessly when already registered
    window_ =
        CreateWindowExW(extendedStyle | WS_EX_TOOLWINDOW, L"BrisvaleSurfaceTest", L"", WS_POPUP, 0,
                        0, 1, 1, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  ~LayeredWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
  }
  HWND get() const { return window_; }

 private:
  HWND window_ = nullptr;
};

TEST(DibSurface, SizesWithinTheLimitsAndKeepsThePixelsOfTheSameSize) {
  DibSurface surface;
  ASSERT_TRUE(surface.resize(64, 32));
  ASSERT_NE(surface.pixels(), nullptr);
  ASSERT_NE(surface.dc(), nullptr);
  surface.fill(0x1C020607u);
  const HDC dc = surface.dc();
  for (const auto& [w, h] : {std::pair{32768, 10}, {0, 10}, {10, -1}, {10000, 10000}}) {
    EXPECT_FALSE(surface.resize(w, h)) << w << " x " << h;
    EXPECT_EQ(surface.width(), 64);
    EXPECT_EQ(surface.dc(), dc);
  }
  EXPECT_TRUE(surface.resize(64, 32));
  EXPECT_EQ(surface.dc(), dc);
  EXPECT_EQ(surface.pixels()[64 * 32 - 1], 0x1C020607u);

  // The DIB is what the device context draws into: GDI sees the pixels.
  EXPECT_EQ(GetPixel(dc, 63, 31) & 0xFFFFFF, 0x070602u);  // COLORREF is 0x00BBGGRR

  // The largest shape a surface may take is a real DIB.
  ASSERT_TRUE(surface.resize(32767, 2929));
  EXPECT_NE(surface.dc(), dc);
  surface.pixels()[int64_t{32767} * 2929 - 1] = 1;
  ASSERT_TRUE(surface.resize(64, 32));

  surface.release();
  EXPECT_EQ(surface.pixels(), nullptr);
  EXPECT_EQ(surface.width(), 0);
  EXPECT_FALSE(surface.present(nullptr, 0, 0));
  ASSERT_TRUE(surface.resize(64, 32));  // the old size makes a new DIB
  EXPECT_NE(surface.pixels(), nullptr);
  EXPECT_EQ(surface.pixels()[64 * 32 - 1], 0u);
}

TEST(DibSurface, PresentsOnALayeredWindowOnly) {
  DibSurface surface;
  ASSERT_TRUE(surface.resize(40, 20));
  surface.fill(0x80402010u);
  LayeredWindow layered;
  ASSERT_NE(layered.get(), nullptr);
  EXPECT_TRUE(surface.present(layered.get(), 10, 20));
  RECT placed{};
  GetWindowRect(layered.get(), &placed);
  EXPECT_EQ(placed.left, 10);
  EXPECT_EQ(placed.top, 20);
  EXPECT_EQ(placed.right - placed.left, 40);
  EXPECT_EQ(placed.bottom - placed.top, 20);

  LayeredWindow plain(0);
  ASSERT_NE(plain.get(), nullptr);
  EXPECT_FALSE(surface.present(plain.get(), 0, 0));
}

// The screen's colour at (x, y) once it is `expected`, polled because the
// window system shows a present a little later; the last colour read if it
// never turns.
COLORREF screenColourOnceItIs(int x, int y, COLORREF expected) {
  COLORREF colour = CLR_INVALID;
  for (int attempt = 0; attempt < 100 && colour != expected; ++attempt) {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    HDC screen = GetDC(nullptr);
    colour = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    if (colour != expected) Sleep(20);
  }
  return colour;
}

// A shown window gets only the pixels that changed; whatever it was sent, the
// screen shows the whole surface as it is now.
TEST(DibSurface, AShownWindowShowsTheWholeSurfaceAfterEveryPresent) {
  constexpr uint32_t kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu;
  constexpr COLORREF kScreenRed = RGB(255, 0, 0), kScreenBlue = RGB(0, 0, 255);
  constexpr int kX = 100, kY = 120;
  LayeredWindow layered;
  ASSERT_NE(layered.get(), nullptr);
  DibSurface surface;
  ASSERT_TRUE(surface.resize(40, 20));
  surface.fill(kRed);
  ASSERT_TRUE(surface.present(layered.get(), kX, kY));
  ShowWindow(layered.get(), SW_SHOWNOACTIVATE);
  EXPECT_EQ(screenColourOnceItIs(kX + 30, kY + 10, kScreenRed), kScreenRed);

  // A small box turns blue: the rest stays red.
  for (int y = 2; y < 5; ++y)
    for (int x = 3; x < 7; ++x) surface.pixels()[y * 40 + x] = kBlue;
  ASSERT_TRUE(surface.present(layered.get(), kX, kY));
  EXPECT_EQ(screenColourOnceItIs(kX + 5, kY + 3, kScreenBlue), kScreenBlue);
  EXPECT_EQ(screenColourOnceItIs(kX + 30, kY + 10, kScreenRed), kScreenRed);
  // Nothing changed: still true, still the same picture.
  ASSERT_TRUE(surface.present(layered.get(), kX, kY));
  EXPECT_EQ(screenColourOnceItIs(kX + 5, kY + 3, kScreenBlue), kScreenBlue);
  // Moved by someone else: the next present puts it back, even unchanged.
  SetWindowPos(layered.get(), nullptr, kX + 300, kY, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(surface.present(layered.get(), kX, kY));
  RECT placed{};
  GetWindowRect(layered.get(), &placed);
  EXPECT_EQ(placed.left, kX);
  EXPECT_EQ(screenColourOnceItIs(kX + 5, kY + 3, kScreenBlue), kScreenBlue);

  // Moved, and hidden and shown again: the whole surface arrives.
  surface.fill(kRed);
  ASSERT_TRUE(surface.present(layered.get(), kX + 50, kY));
  EXPECT_EQ(screenColourOnceItIs(kX + 55, kY + 3, kScreenRed), kScreenRed);
  ShowWindow(layered.get(), SW_HIDE);
  surface.pixels()[10 * 40 + 20] = kBlue;
  ASSERT_TRUE(surface.present(layered.get(), kX + 50, kY));
  ShowWindow(layered.get(), SW_SHOWNOACTIVATE);
  EXPECT_EQ(screenColourOnceItIs(kX + 70, kY + 10, kScreenBlue), kScreenBlue);
  EXPECT_EQ(screenColourOnceItIs(kX + 55, kY + 3, kScreenRed), kScreenRed);
}

TEST(HitSurface, GivesTheWindowTheRegionOfItsMaskPixels) {
  LayeredWindow window;
  ASSERT_NE(window.get(), nullptr);
  HitSurface hit;
  ASSERT_TRUE(hit.resize(16, 8));
  hit.offsetX = 5;
  hit.offsetY = 7;
  hit.fill(0);

  EXPECT_FALSE(hit.presentWithRegion(window.get(), 100, 200));  // not valid
  hit.valid = true;
  EXPECT_FALSE(hit.presentWithRegion(window.get(), 100, 200));  // all transparent
  hit.pixels()[0] = kMaskPixel;
  LayeredWindow plain(0);
  EXPECT_FALSE(hit.presentWithRegion(plain.get(), 100, 200));  // cannot be shown
  EXPECT_TRUE(hit.region.appliedRuns.empty());
  hit.pixels()[0] = 0;

  // Two blobs on row 2 and one pixel on row 5.
  for (int32_t x : {1, 2, 3, 9, 10}) hit.pixels()[2 * 16 + x] = kMaskPixel;
  hit.pixels()[5 * 16 + 15] = kMaskPixel;
  ASSERT_TRUE(hit.presentWithRegion(window.get(), 100, 200));
  RECT placed{};
  GetWindowRect(window.get(), &placed);
  EXPECT_EQ(placed.left, 105);
  EXPECT_EQ(placed.top, 207);
  EXPECT_EQ(hit.region.appliedRuns,
            (std::vector<RunRect>{{1, 2, 4, 3}, {9, 2, 11, 3}, {15, 5, 16, 6}}));

  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  ASSERT_EQ(GetWindowRgn(window.get(), shape), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(shape, 2, 2));
  EXPECT_TRUE(PtInRegion(shape, 10, 2));
  EXPECT_TRUE(PtInRegion(shape, 15, 5));
  EXPECT_FALSE(PtInRegion(shape, 5, 2));
  EXPECT_FALSE(PtInRegion(shape, 2, 3));
  RECT box{};
  GetRgnBox(shape, &box);
  EXPECT_EQ(box.left, 1);
  EXPECT_EQ(box.top, 2);
  EXPECT_EQ(box.right, 16);
  EXPECT_EQ(box.bottom, 6);
  DeleteObject(shape);

  // The same mask again keeps the region; an emptied mask leaves it as it was.
  EXPECT_TRUE(hit.presentWithRegion(window.get(), 100, 200));
  hit.fill(0);
  EXPECT_FALSE(hit.presentWithRegion(window.get(), 100, 200));
  shape = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(window.get(), shape), COMPLEXREGION);
  DeleteObject(shape);
}

}  // namespace
}  // namespace brisvale
