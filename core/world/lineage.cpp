/*
 * Cleans and checks a proposed name for the dragon line, then stores it in the world. Names are
 * cut and counted in grapheme clusters, so a letter with its marks is one character. renameLineage
 * lets only the living hero dragon be renamed and stores nothing unless checkLineageName accepts
 * the text.
 */
#include "core/world/lineage.h"

#include "core/support/unicode.h"
#include "core/support/utf8.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

constexpr size_t maxNameCharacters = 10;
constexpr size_t maxNameBytes = 120;

bool isWhitespaceCharacter(std::string_view cluster) {
  uint32_t first = 0;
  return decodeUtf8(cluster, 0, first) > 0 && isWhiteSpace(first);
}

}  // namespace

bool isForbiddenName(std::string_view text) {
  bool forbidden = false;
  // Once set, the flag stays set for the rest of the text.
  const bool wellFormed =
      forEachCodePoint(text, [&](uint32_t cp) { forbidden = forbidden || isControlOrFormat(cp); });
  return forbidden || !wellFormed;
}

std::string_view trimLeadingWhitespace(std::string_view text) {
  const auto clusters = graphemes(text);
  // Malformed text passes through here and is refused by checkLineageName, which splits it again.
  if (!clusters) return text;
  size_t cut = 0;
  for (const auto cluster : *clusters) {
    if (!isWhitespaceCharacter(cluster)) break;
    cut += cluster.size();
  }
  return text.substr(cut);
}

std::optional<std::string_view> checkLineageName(std::string_view name) {
  const std::string_view leading = trimLeadingWhitespace(name);
  auto clusters = graphemes(leading);
  if (!clusters) return std::nullopt;
  size_t length = leading.size();
  // Dropping each cluster along with its bytes keeps the count right for the limit below.
  while (!clusters->empty() && isWhitespaceCharacter(clusters->back())) {
    length -= clusters->back().size();
    clusters->pop_back();
  }
  const std::string_view trimmed = leading.substr(0, length);
  // Both limits matter, as combining marks add bytes without adding characters.
  if (clusters->size() > maxNameCharacters || trimmed.size() > maxNameBytes ||
      isForbiddenName(trimmed))
    return std::nullopt;
  return trimmed;
}

std::string World::lineageName() const {
  return lineage ? *lineage : std::string(defaultLineageName);
}

bool World::renameLineage(std::string_view name, int32_t heroId) {
  const Animal* h = hero();
  if (!h || h->id != heroId || h->species != Species::dragon || !h->isLiving()) return false;
  const auto checked = checkLineageName(name);
  if (!checked) return false;
  // An empty result is an accepted name that restores the default, unlike an absent one.
  if (checked->empty())
    lineage.reset();
  else
    lineage = std::string(*checked);
  return true;
}

}  // namespace brisvale
