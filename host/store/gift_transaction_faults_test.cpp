#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/controller/game_fixture.h"
#include "host/canvas/core_bridge.h"
#include "host/desktop/core_codes.h"
#include "host/store/fake_file_system.h"
#include "host/store/gift_file.h"
#include "host/store/save_protocol_table.h"
#include "host/store/save_store.h"

// Every file operation of a claim, a give and a recover, failed in turn and
// crashed after in turn, with the real core: after the next start the save is
// whole and the egg is exactly once in a world or in a gift file.

namespace brisvale {
namespace {

using testing::strayTempFiles;

const Path kFolder = "/home/user/Brisvale";
const Path kGifts = "/home/user/Gifts";
const Path kTarget = kGifts / "egg.brisvale";
const std::string kIdText = "0F8FAD5B-D9CB-469F-A165-70867728950E";
const Bytes kId(kIdText.begin(), kIdText.end());

constexpr int32_t kQueryHasEgg = 15;
// The answers of the gift check for an identifier.
constexpr int32_t kClaimable = 1;
constexpr int32_t kHasEgg = 2;
constexpr int32_t kAlreadySent = 3;
constexpr int32_t kAlreadyReceived = 4;

using Op = FakeFileSystem::Op;

enum class Fault { fail, crash };

// The fake disk that outlives every run of the program on it, and what those
// runs made: every save text the core handed out, and the identifier of the
// egg being given.
struct Machine {
  testing::FakeDisk disk;
  std::vector<Bytes> texts;
  Bytes id;

  FakeFileSystem& fs() { return *disk.fake(); }
  // A save folder holding the test world, with or without its egg, and an
  // empty folder for gifts.
  void addWorld(bool egg) {
    const std::optional<Uuid> outgoing;
    const std::optional<std::string> text = writeSaveText({familyGame(egg), 0, false, outgoing});
    ASSERT_TRUE(text.has_value());
    texts.emplace_back(text->begin(), text->end());
    fs().addFile(kFolder / kSaveFileName, texts.back());
    fs().addFolder(kGifts);
  }
  std::vector<std::string> strays() {
    std::vector<std::string> names = strayTempFiles(disk, kFolder);
    for (const std::string& name : strayTempFiles(disk, kGifts)) names.push_back(name);
    return names;
  }
  // Arms the fault at the operation that follows the first `done` ones from
  // now: it fails, or the machine stops before it.
  void arm(Fault fault, size_t done) {
    const size_t next = fs().log().size() + done;
    if (fault == Fault::fail) {
      fs().failAt(next);
    } else {
      fs().crashAfter(next - 1);
    }
  }
};

// The real core as the store sees it, telling the machine what it made.
class RecordedCore final : public SaveCore {
 public:
  RecordedCore(CoreBridge& bridge, Machine& machine) : real_(bridge), machine_(machine) {}
  bool start(double width, double height, std::span<const uint8_t> save, uint64_t seed) override {
    return real_.start(width, height, save, seed);
  }
  Bytes save() override {
    Bytes text = real_.save();
    if (!text.empty()) machine_.texts.push_back(text);
    return text;
  }
  int32_t event(int32_t code, std::span<const uint8_t> input, Bytes& output) override {
    const int32_t status = real_.event(code, input, output);
    if (code == kEventGiftPrepare && status == 1) machine_.id = output;
    return status;
  }
  double query(int32_t code, Bytes& output) override { return real_.query(code, output); }

 private:
  BridgeSaveCore real_;
  Machine& machine_;
};

// One run of the program: a fresh core and store, loaded from the machine's disk.
struct Program {
  CoreBridge bridge;
  RecordedCore core;
  SaveStore store;

  explicit Program(Machine& machine) : core(bridge, machine), store(core, machine.fs(), kFolder) {
    EXPECT_TRUE(store.load(1000, 600, 1));
  }
  bool hasEgg() { return bridge.core().query(kQueryHasEgg) > 0; }
  int32_t check(const Bytes& id) {
    Bytes output;
    return core.event(kEventGiftCheck, id, output);
  }
  // The pending gift's identifier; empty when none.
  Bytes pending() {
    Bytes output;
    return core.query(kQueryPendingGift, output) > 0 ? output : Bytes{};
  }
};

using Prepare = std::function<void(Machine&)>;
using Transaction = std::function<int32_t(Program&)>;

// The file operations of one clean run of `transaction` on a machine made by
// `prepare`.
std::vector<Op> operationsOf(const Prepare& prepare, const Transaction& transaction) {
  Machine machine;
  prepare(machine);
  Program program(machine);
  const size_t start = machine.fs().log().size();
  EXPECT_EQ(transaction(program), 1) << "the clean run succeeds";
  return std::vector<Op>(machine.fs().log().begin() + static_cast<ptrdiff_t>(start),
                         machine.fs().log().end());
}

// Runs `transaction` once with the fault armed after `done` of its
// operations, checks the running program with `live` when the fault was a
// failure, and leaves the disk as the next start finds it. Returns the
// transaction's answer.
int32_t runWithFault(Machine& machine, Fault fault, size_t done, const Transaction& transaction,
                     const std::function<void(Program&, int32_t)>& live) {
  const std::vector<std::string> strays = machine.strays();
  int32_t answer = 0;
  {
    Program program(machine);
    machine.arm(fault, done);
    answer = transaction(program);
    if (fault == Fault::fail) {
      live(program, answer);
      EXPECT_EQ(machine.strays(), strays) << "a failure leaves no temporary file";
    }
  }
  // The crashed program is gone; the disk keeps what reached it.
  if (fault == Fault::crash) machine.fs().recover();
  return answer;
}

// At the next start the file is one whole save that the core wrote.
void expectWholeSave(Machine& machine, Program& next) {
  EXPECT_FALSE(next.store.readOnly());
  const std::optional<Bytes> file = machine.fs().contents(kFolder / kSaveFileName);
  ASSERT_TRUE(file.has_value());
  EXPECT_NE(std::find(machine.texts.begin(), machine.texts.end(), *file), machine.texts.end())
      << "the save file is one the core wrote, whole";
}

// After the next start of a giving program, and a recovery when it reports a
// pending gift, the egg is either in the world or in the one whole gift file.
// `given`: the program before had reported the gift done.
void expectGivenOnce(Machine& machine, bool given) {
  Program next(machine);
  expectWholeSave(machine, next);
  const Bytes pending = next.pending();
  if (!pending.empty()) {
    EXPECT_EQ(pending, machine.id);
    const std::vector<std::string> strays = machine.strays();
    EXPECT_TRUE(next.store.recover(kTarget)) << "a recovery finishes the interrupted give";
    EXPECT_TRUE(next.pending().empty());
    EXPECT_EQ(machine.strays(), strays);
  }
  for (const std::string& name : machine.fs().namesIn(kGifts)) {
    if (!name.ends_with(".part")) {
      EXPECT_EQ(name, kTarget.filename().string()) << "no other file beside the gift";
    }
  }
  const std::optional<Bytes> gift = machine.fs().contents(kTarget);
  EXPECT_NE(next.hasEgg(), gift.has_value()) << "the egg is in the world or in the file, once";
  if (gift) {
    EXPECT_EQ(*gift, buildGiftBytes(machine.id)) << "the gift file is whole";
    EXPECT_EQ(next.check(machine.id), kAlreadySent);
  } else if (!machine.id.empty()) {
    EXPECT_EQ(next.check(machine.id), kHasEgg) << "the egg in the world was never sent";
  }
  if (given) {
    EXPECT_TRUE(gift.has_value()) << "a gift reported done has its file";
  }
}

// Calls `body` with each fault and the number of operations done before it:
// a failure of each operation in turn, a crash before the first and after
// each.
template <typename Body>
void forEachFault(size_t length, Body body) {
  for (const Fault fault : {Fault::fail, Fault::crash}) {
    const size_t points = fault == Fault::fail ? length : length + 1;
    for (size_t done = 0; done < points; ++done) {
      SCOPED_TRACE((fault == Fault::fail ? "failing operation " : "crash after operations: ") +
                   std::to_string(done));
      body(fault, done);
    }
  }
}

int32_t give(Program& program) { return program.store.give(kTarget); }

void giverWorld(Machine& machine) { machine.addWorld(true); }

TEST(GiftTransactionFaults, GiveKeepsTheEggInTheWorldOrInTheFile) {
  const size_t length = operationsOf(giverWorld, give).size();
  forEachFault(length, [&](Fault fault, size_t done) {
    Machine machine;
    giverWorld(machine);
    const int32_t answer =
        runWithFault(machine, fault, done, give, [&](Program& program, int32_t status) {
          EXPECT_EQ(machine.fs().contents(kTarget).has_value(), status == 1);
          EXPECT_EQ(program.hasEgg(), status != 1);
          if (status != 1) {
            EXPECT_TRUE(program.pending().empty()) << "a failed give is rolled back";
          }
        });
    expectGivenOnce(machine, answer == 1);
  });
}

// A giving world whose program died during a give, right after `moves` of
// the give's file moves: 2 after the second save (the gift file not yet
// written), 3 after the gift file's move (the file in place).
void interruptedGive(Machine& machine, int moves) {
  const std::vector<Op> clean = operationsOf(giverWorld, give);
  size_t done = 0;
  for (int seen = 0; seen < moves && done < clean.size(); ++done) {
    if (clean[done] == Op::move) ++seen;
  }
  giverWorld(machine);
  runWithFault(machine, Fault::crash, done, give, {});
}

TEST(GiftTransactionFaults, RecoverFinishesTheGiveOrLeavesItPending) {
  const Transaction recover = [](Program& program) {
    return program.store.recover(kTarget) ? 1 : 0;
  };
  for (const int moves : {2, 3}) {
    SCOPED_TRACE(moves == 2 ? "the gift file not yet written" : "the gift file in place");
    const Prepare prepare = [moves](Machine& machine) { interruptedGive(machine, moves); };
    {
      Machine machine;
      prepare(machine);
      Program program(machine);
      ASSERT_EQ(program.pending(), machine.id);
      ASSERT_FALSE(program.hasEgg());
      ASSERT_EQ(machine.fs().contents(kTarget).has_value(), moves == 3);
    }
    const size_t length = operationsOf(prepare, recover).size();
    forEachFault(length, [&](Fault fault, size_t done) {
      Machine machine;
      prepare(machine);
      const int32_t answer =
          runWithFault(machine, fault, done, recover, [&](Program& program, int32_t status) {
            if (status == 1) {
              EXPECT_EQ(machine.fs().contents(kTarget), buildGiftBytes(machine.id));
              EXPECT_TRUE(program.pending().empty());
            }
          });
      expectGivenOnce(machine, answer == 1);
    });
  }
}

TEST(GiftTransactionFaults, ClaimPutsTheEggInTheWorldAndTheLedgerTogether) {
  const Prepare prepare = [](Machine& machine) {
    machine.addWorld(false);
    machine.fs().addFile(kTarget, buildGiftBytes(kId));
  };
  const Transaction claim = [](Program& program) { return program.store.claim(kId); };
  const size_t length = operationsOf(prepare, claim).size();
  forEachFault(length, [&](Fault fault, size_t done) {
    Machine machine;
    prepare(machine);
    const int32_t answer =
        runWithFault(machine, fault, done, claim, [](Program& program, int32_t status) {
          EXPECT_EQ(program.hasEgg(), status == 1);
          EXPECT_EQ(program.check(kId), status == 1 ? kAlreadyReceived : kClaimable);
        });
    Program next(machine);
    expectWholeSave(machine, next);
    const bool egg = next.hasEgg();
    EXPECT_EQ(next.check(kId), egg ? kAlreadyReceived : kClaimable)
        << "the egg is in the world exactly when the ledger has received it";
    if (answer == 1) {
      EXPECT_TRUE(egg) << "a claim reported done is kept";
    }
    EXPECT_EQ(machine.fs().contents(kTarget), buildGiftBytes(kId))
        << "a claim never touches the gift file";
  });
}

}  // namespace
}  // namespace brisvale
