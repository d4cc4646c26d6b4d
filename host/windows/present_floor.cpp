// The floor of presenting under Wine: a minimal program that shows layered
// windows of the scene strip's and the profile card's sizes at 20 frames a
// second, clearing and presenting both each frame and doing nothing else.
// Reports its cost like host-cost.exe.
//   present-floor.exe SECONDS
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "host/windows/process_sample.h"

namespace {

// A layered window with the memory DC it is presented from. The pixels belong to the DIB selected
// into that DC and are valid for as long as the bitmap exists.
struct Layer {
  HWND window = nullptr;
  HDC dc = nullptr;
  void* pixels = nullptr;
  int width = 0;
  int height = 0;
  POINT at{};
};

// Global because the window procedure reaches both layers from one timer message.
Layer gLayers[2];

bool makeLayer(Layer& layer, HINSTANCE instance, int x, int y, int width, int height) {
  // Created hidden and 1 x 1; position and size arrive with the first UpdateLayeredWindow.
  layer.window = CreateWindowExW(
      WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT,
      L"Brisvale.Floor", L"Brisvale.Floor", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, instance,
      nullptr);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows run top-down.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  layer.dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &layer.pixels, nullptr, 0);
  if (layer.window == nullptr || layer.dc == nullptr || bitmap == nullptr) return false;
  SelectObject(layer.dc, bitmap);
  layer.width = width;
  layer.height = height;
  layer.at = POINT{x, y};
  return true;
}

void presentLayer(Layer& layer) {
  // Zero in all four bytes is fully transparent, so nothing appears on screen while the full cost
  // of clearing and presenting is still paid.
  std::memset(layer.pixels, 0, static_cast<size_t>(layer.width) * layer.height * 4);
  SIZE size{layer.width, layer.height};
  POINT source{0, 0};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  UpdateLayeredWindow(layer.window, nullptr, &layer.at, &size, layer.dc, &source, 0, &blend,
                      ULW_ALPHA);
  // Shown after the first update has given the window its content, and without taking the focus.
  if (!IsWindowVisible(layer.window)) ShowWindow(layer.window, SW_SHOWNOACTIVATE);
}

LRESULT CALLBACK floorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
    for (Layer& layer : gLayers) presentLayer(layer);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

// Exits with 2 when the argument is missing and 1 when the class or a layer cannot be made.
int main(int argc, char** argv) {
  if (argc < 2) return 2;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = floorProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"Brisvale.Floor";
  if (RegisterClassExW(&windowClass) == 0) return 1;
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int width = work.right - work.left;
  // The first layer spans the bottom 144 pixels of the work area. The second is 318 x 184 and ends
  // 5 pixels from the right edge and 9 from the bottom (323 - 318, 193 - 184).
  if (!makeLayer(gLayers[0], instance, work.left, work.bottom - 144, width, 144) ||
      !makeLayer(gLayers[1], instance, work.right - 323, work.bottom - 193, 318, 184)) {
    return 1;
  }
  // One 50 ms timer on the first window drives both layers, which gives the 20 frames a second.
  SetTimer(gLayers[0].window, 1, 50, nullptr);
  // Runs for two seconds before the first sample, so that the cost of starting up stays out of the
  // measurement.
  brisvale::runMessageLoopFor(2000);
  const brisvale::ProcessSample start = brisvale::sampleThisProcess();
  brisvale::runMessageLoopFor(static_cast<DWORD>(std::atoi(argv[1])) * 1000);
  brisvale::printCost(start, brisvale::sampleThisProcess());
  return 0;
}
