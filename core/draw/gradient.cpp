/*
 * Builds the flat list of gradient stops, five doubles each, from either packed components or
 * colour objects. Both builders report mismatched input by returning nothing, except that init
 * treats a short list of locations as fatal.
 */
#include "core/draw/gradient.h"

#include <limits>

#include "core/support/fatal.h"

namespace brisvale {

int32_t CGGradient::stopCount() const {
  const size_t count = stops.size() / 5;
  // Keeps the narrowing cast below from changing the value.
  require(count <= static_cast<size_t>(std::numeric_limits<int32_t>::max()), "gradient too long");
  return static_cast<int32_t>(count);
}

std::optional<CGGradient> CGGradient::init(const std::vector<double>& components,
                                           const std::optional<std::vector<double>>& locations,
                                           int32_t count) {
  // The count is tested first, so a negative one is never cast to a huge size_t, and the division
  // by stops - 1 below cannot be by zero.
  if (count <= 1 || components.size() != 4 * static_cast<size_t>(count)) return std::nullopt;
  const auto stops = static_cast<size_t>(count);
  // A longer list is accepted, and its surplus entries are ignored.
  require(!locations || locations->size() >= stops, "gradient has fewer locations than colours");
  CGGradient gradient;
  gradient.stops.reserve(5 * stops);
  for (size_t i = 0; i < stops; ++i) {
    const double location =
        locations ? (*locations)[i] : static_cast<double>(i) / static_cast<double>(stops - 1);
    gradient.stops.push_back(location);
    gradient.stops.insert(gradient.stops.end(), components.begin() + 4 * i,
                          components.begin() + 4 * i + 4);
  }
  return gradient;
}

std::optional<CGGradient> CGGradient::fromColors(const std::vector<CGColor>& colors,
                                                 const std::vector<double>& locations) {
  if (colors.size() != locations.size()) return std::nullopt;
  CGGradient gradient;
  gradient.stops.reserve(5 * colors.size());
  for (size_t i = 0; i < colors.size(); ++i) {
    const CGColor& color = colors[i];
    gradient.stops.insert(gradient.stops.end(),
                          {locations[i], color.srgbRed, color.green, color.blue, color.alpha});
  }
  return gradient;
}

}  // namespace brisvale
