#include "host/desktop/rename_flow.h"

namespace brisvale {

RenameAnswer submitRename(std::u16string_view text, std::string_view utf8,
                          const std::function<int32_t(std::string_view)>& rename) {
  if (!text.empty() && utf8.empty()) return RenameAnswer::showHint;
  return rename(utf8) == 1 ? RenameAnswer::done : RenameAnswer::showHint;
}

}  // namespace brisvale
