#include "tools/text_sheet.h"

namespace brisvale {

void drawTextSheet(FrameRenderer& r) {
  // A light card so that the dark text reads.
  r.drawOp(16, 0, 0, kTextSheetWidth, kTextSheetHeight, 0, 0);
  r.drawOp(19, 0.96, 0.95, 0.9, 1, 0, 0);

  const char* lines[] = {
      "游戏已打开。请在任务栏通知区找到小龙，关闭对话框后再试。",
      "Brisvale 0123456789 (x, y) “引号” 100% ~",
  };
  double y = kTextSheetHeight - 24;
  for (const char* line : lines) {
    for (bool bold : {false, true}) {
      const double width = r.drawText(line, 12, y, 16, 0x203040, bold, 27, 0);
      y -= 26;
      r.drawText(line, 12, y, 16, 0x8A3B12, bold, 27, width / 2);
      y -= 26;
    }
  }
  r.drawText("居中的文字", kTextSheetWidth / 2, y, 20, 0x1F6F50, true, 26, 0);
  y -= 30;
  // A character outside the embedded glyphs sends the line to the system font.
  r.drawText("丁 字在内置字体之外", kTextSheetWidth - 12, y, 18, 0x5A2A82, false, 28, 0);
}

}  // namespace brisvale
