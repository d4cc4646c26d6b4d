#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/controller/gift_identifier.h"
#include "core/controller/gorsel.h"
#include "core/controller/host_bytes.h"
#include "core/save/lineage_coding.h"

namespace brisvale {

namespace {

// Statuses of the gift steps besides 0 (failed) and 1 (done).
constexpr int32_t hasEgg = 2;
constexpr int32_t alreadySent = 3;
constexpr int32_t alreadyReceived = 4;
constexpr int32_t notNow = 5;
constexpr int32_t malformed = 6;

bool contains(const std::optional<GiftLedger>& gifts, const Uuid& id, bool sent) {
  if (!gifts) return false;
  return (sent ? gifts->sent : gifts->received).contains(id);
}

}  // namespace

int32_t Gorsel::giftStep(int32_t code) {
  if (code == 20) return commitPendingStep();
  if (code == 21) return rollBack();
  if (!canInteract() || rollback) return notNow;
  if (code == 18) return prepareGive();

  const std::vector<uint8_t> input = readInput(host);
  const std::optional<Uuid> id =
      giftIdentifier(std::string_view(reinterpret_cast<const char*>(input.data()), input.size()));
  if (!id) return malformed;
  if (contains(w.gifts, *id, true)) return alreadySent;

  if (code == 19) {
    if (outgoing || !w.canTakeEgg() || !w.brood || w.brood->giftID != *id) return notNow;
    return commitGift(true, *id);
  }
  if (contains(w.gifts, *id, false)) return alreadyReceived;
  if (w.brood && w.brood->egg) return hasEgg;
  if (!w.broodIsCalm()) return notNow;
  if (code == 16) return 1;
  return commitGift(false, *id);
}

int32_t Gorsel::prepareGive() {
  if (outgoing || !w.canTakeEgg() || !w.brood) return notNow;
  std::optional<Uuid> id = w.brood->giftID;
  if (!id) {
    std::array<uint8_t, 16> random{};
    // Without a random source there is no identifier worth trusting.
    if (!host.randomBytes(random)) return 0;
    id = Uuid::version4(random);
  }
  if (contains(w.gifts, *id, true)) return alreadySent;
  w.brood->giftID = id;
  const std::string text = id->text();
  host.writeOutput(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  return 1;
}

int32_t Gorsel::commitGift(bool give, const Uuid& id) {
  const std::optional<std::string> brood = encodeBroodDocument(w.brood);
  if (!brood) return 0;
  rollback = Rollback{std::vector<uint8_t>(brood->begin(), brood->end()), w.gifts, outgoing};
  if (!(give ? w.takeEgg() : w.placeEgg())) {
    rollback.reset();
    return 0;
  }
  GiftLedger ledger = w.gifts.value_or(GiftLedger{});
  if (give) {
    ledger.sent.insert(id);
    outgoing = id;
  } else {
    w.brood->giftID = id;
    ledger.received.insert(id);
  }
  w.gifts = std::move(ledger);
  return 1;
}

int32_t Gorsel::commitPendingStep() {
  // A confirmed give forgets its identifier; a confirmed claim keeps an older
  // unfinished give's. With no step pending the host is completing a give.
  if (!rollback || !rollback->outgoing) outgoing.reset();
  rollback.reset();
  return 1;
}

int32_t Gorsel::rollBack() {
  if (!rollback) return 0;
  const BroodDocument document = decodeBroodDocument(std::string_view(
      reinterpret_cast<const char*>(rollback->brood.data()), rollback->brood.size()));
  // Our own encoder wrote these bytes; should they not read back, the brood
  // that exists is kept rather than lost.
  if (!document.read) return 0;
  // A succession that began since the step has no place for an egg: the give
  // can no longer be taken back.
  if (w.legacy && document.brood && document.brood->egg) return 0;
  w.brood = document.brood;
  w.gifts = rollback->ledger;
  outgoing = rollback->outgoing;
  rollback.reset();
  return 1;
}

}  // namespace brisvale
