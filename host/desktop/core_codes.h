#pragma once

#include <cstdint>

namespace brisvale {

// The core's query codes the host reads (an answer above 0 counts as true).
constexpr int32_t kQueryEditing = 0;
constexpr int32_t kQueryBusy = 1;  // hero dragged, egg held or stroke begun
constexpr int32_t kQueryFramesWanted = 2;
constexpr int32_t kQuerySceneHeight = 3;  // logical units
constexpr int32_t kQueryCanGiveEgg = 4;
constexpr int32_t kQueryCanRename = 5;
constexpr int32_t kQueryCanTransform = 6;  // the portrait's hold is available
constexpr int32_t kQueryTransforming = 7;
constexpr int32_t kQueryLineageName = 16;  // writes the stored name to OUTPUT
constexpr int32_t kQueryGuidePage = 21;
constexpr int32_t kQueryHeroId = 22;
constexpr int32_t kQueryPendingGift = 25;  // writes the identifier to OUTPUT

// The core's event codes the host sends.
constexpr int32_t kEventEditor = 0;  // a = 1 open, 0 close
constexpr int32_t kEventCancel = 1;
// Pointer events carry logical units; the press, move and release of a drag.
constexpr int32_t kEventPress = 2;
constexpr int32_t kEventPressEgg = 3;
constexpr int32_t kEventMove = 4;
constexpr int32_t kEventRelease = 5;
constexpr int32_t kEventBrush = 6;  // a = 0 grass, 1 stone, 2 drop, 3 move, 4 erase
constexpr int32_t kEventUndo = 7;
constexpr int32_t kEventRedo = 8;
constexpr int32_t kEventHover = 9;
constexpr int32_t kEventTransform = 10;  // a = the hero's id
constexpr int32_t kEventHoldProgress = 11;
constexpr int32_t kEventPointer = 12;  // the toolbar's hover, no press
constexpr int32_t kEventGuidePage = 13;
constexpr int32_t kEventWorldResized = 14;
constexpr int32_t kEventRename = 15;
// The gift steps; INPUT is the identifier except for prepare.
constexpr int32_t kEventGiftCheck = 16;
constexpr int32_t kEventGiftClaim = 17;
constexpr int32_t kEventGiftPrepare = 18;  // writes the identifier to OUTPUT
constexpr int32_t kEventGiftGive = 19;
constexpr int32_t kEventGiftCommit = 20;
constexpr int32_t kEventGiftRollback = 21;

}  // namespace brisvale
