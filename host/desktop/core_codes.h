#pragma once

#include <cstdint>

namespace brisvale {

// The core's query codes the host reads (an answer above 0 counts as true).
constexpr int32_t kQueryEditing = 0;
constexpr int32_t kQueryBusy = 1;  // hero dragged, egg held or stroke begun
constexpr int32_t kQueryFramesWanted = 2;
constexpr int32_t kQuerySceneHeight = 3;  // logical units
constexpr int32_t kQueryTransforming = 7;
constexpr int32_t kQueryPendingGift = 25;

// The core's event codes the host sends.
constexpr int32_t kEventEditor = 0;  // a = 1 open, 0 close
constexpr int32_t kEventCancel = 1;
constexpr int32_t kEventHover = 9;
constexpr int32_t kEventHoldProgress = 11;
constexpr int32_t kEventWorldResized = 14;

}  // namespace brisvale
