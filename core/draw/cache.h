#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

#include "core/support/fatal.h"

namespace brisvale {

// The integer key of the image caches.
struct NSNumber {
  int32_t value = 0;

  friend bool operator==(const NSNumber&, const NSNumber&) = default;
};

}  // namespace brisvale

template <>
struct std::hash<brisvale::NSNumber> {
  size_t operator()(const brisvale::NSNumber& key) const noexcept {
    return std::hash<int32_t>{}(key.value);
  }
};

namespace brisvale {

// A cache of painted images that is emptied all at once when an insert would
// break a limit. There is no recency order: keeping no per-entry bookkeeping
// is worth repainting the useful entries on their next miss.
template <typename Key, typename Value>
class NSCache {
 public:
  // 0 means no limit on the number of entries.
  int32_t countLimit = 0;
  // 0 means no limit on the cost.
  int64_t totalCostLimit = 0;

  // The value stored under the key; the cache is not changed.
  std::optional<Value> object(const Key& key) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
  }

  // Stores the value under the key, first removing every entry when the
  // cache is full or the cost would pass its limit. Replacing a key counts
  // as an insert: a full cache is emptied first, and the old cost stays in
  // the sum until the next wipe.
  void setObject(Value value, const Key& key, int64_t cost) {
    require(cost >= 0, "negative cache cost");
    require(cost_ <= std::numeric_limits<int64_t>::max() - cost, "cache cost overflow");
    const bool full = countLimit > 0 && entries_.size() >= static_cast<size_t>(countLimit);
    const bool tooCostly = totalCostLimit > 0 && cost_ + cost > totalCostLimit;
    if (full || tooCostly) {
      entries_.clear();
      cost_ = 0;
    }
    entries_.insert_or_assign(key, std::move(value));
    cost_ += cost;
  }

  // The value stored under the key, else the one `make()` paints, stored at
  // `cost` as setObject stores it.
  template <class Make>
  Value objectOr(const Key& key, int64_t cost, Make make) {
    if (std::optional<Value> hit = object(key)) return *std::move(hit);
    Value value = make();
    setObject(value, key, cost);
    return value;
  }

  // The sum of the costs inserted since the cache was last emptied.
  int64_t cost() const { return cost_; }
  size_t count() const { return entries_.size(); }

 private:
  std::unordered_map<Key, Value> entries_;
  int64_t cost_ = 0;
};

}  // namespace brisvale
