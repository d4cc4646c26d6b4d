// The floor of presenting under Wine: a minimal program that shows layered
// windows of the sizes the host shows (the scene strip, and with "hero" the
// hero's hit window, with "card" the profile card) at the host's frame rate,
// clearing and presenting each whole window every frame and doing nothing
// else. Reports its cost like host-cost.exe, which prints the height and rate
// to give it.
//   present-floor.exe SECONDS [HEIGHT FPS [hero] [card]]
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "bench/process_sample.h"

namespace {

struct Layer {
  HWND window = nullptr;
  HDC dc = nullptr;
  void* pixels = nullptr;
  int width = 0;
  int height = 0;
  POINT at{};
};

Layer gLayers[3];
int gLayerCount = 0;

bool makeLayer(Layer& layer, HINSTANCE instance, int x, int y, int width, int height) {
  layer.window = CreateWindowExW(
      WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT,
      L"Brisvale.Floor", L"Brisvale.Floor", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, instance,
      nullptr);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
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
  std::memset(layer.pixels, 0, static_cast<size_t>(layer.width) * layer.height * 4);
  SIZE size{layer.width, layer.height};
  POINT source{0, 0};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  UpdateLayeredWindow(layer.window, nullptr, &layer.at, &size, layer.dc, &source, 0, &blend,
                      ULW_ALPHA);
  if (!IsWindowVisible(layer.window)) ShowWindow(layer.window, SW_SHOWNOACTIVATE);
}

LRESULT CALLBACK floorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
    for (int i = 0; i < gLayerCount; ++i) presentLayer(gLayers[i]);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = floorProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"Brisvale.Floor";
  if (RegisterClassExW(&windowClass) == 0) return 1;
  const int height = argc > 2 ? std::atoi(argv[2]) : 144;
  const int fps = argc > 3 ? std::atoi(argv[3]) : 20;
  bool hero = false, card = false;
  for (int i = 4; i < argc; ++i) {
    hero = hero || std::strcmp(argv[i], "hero") == 0;
    card = card || std::strcmp(argv[i], "card") == 0;
  }
  if (height < 1 || fps < 1 || fps > 1000) return 2;
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int width = work.right - work.left;
  if (!makeLayer(gLayers[gLayerCount++], instance, work.left, work.bottom - height, width, height))
    return 1;
  if (hero && !makeLayer(gLayers[gLayerCount++], instance, work.left + width / 2,
                         work.bottom - 170, 200, 170))
    return 1;
  if (card && !makeLayer(gLayers[gLayerCount++], instance, work.right - 323, work.bottom - 193,
                         318, 184))
    return 1;
  SetTimer(gLayers[0].window, 1, static_cast<UINT>(1000 / fps), nullptr);
  brisvale::runMessageLoopFor(2000);
  const brisvale::ProcessSample start = brisvale::sampleThisProcess();
  brisvale::runMessageLoopFor(static_cast<DWORD>(std::atoi(argv[1])) * 1000);
  brisvale::printCost(start, brisvale::sampleThisProcess());
  return 0;
}
