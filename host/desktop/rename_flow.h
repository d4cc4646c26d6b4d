#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace brisvale {

// The hint the rename dialog shows in place of its text when a name is refused.
inline constexpr std::u16string_view kRenameHint = u"请填写十个字以内的单行名字。";

enum class RenameAnswer { done, showHint };

// The save button of the rename dialog: `text` as typed and `utf8` its strict
// conversion (empty when it does not convert). An empty text restores the
// default name; a text that does not convert is never sent. `rename` sends
// the name to the core and returns its status.
RenameAnswer submitRename(std::u16string_view text, std::string_view utf8,
                          const std::function<int32_t(std::string_view)>& rename);

}  // namespace brisvale
