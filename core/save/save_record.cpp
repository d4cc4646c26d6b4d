/*
 * Writes the live world and editor state as one JSON object, and reads such a text into a new
 * Save.
 */
#include "core/save/save_record.h"

#include "core/save/json_coding.h"

namespace brisvale {

// Takes a LiveSave although the keys belong to Save, so the live world can be written without
// handing over ownership.
void Coding<Save>::encode(const LiveSave& value, KeyedWriter<Save>& out) {
  // LiveSave has no version of its own; the constant is what gets written.
  out.write(CodingKeys::version, saveVersion);
  out.write(CodingKeys::world, value.world);
  out.write(CodingKeys::brush, value.brush);
  out.write(CodingKeys::economical, value.economical);
  out.write(CodingKeys::outgoing, value.outgoing);
}

void Coding<Save>::decode(KeyedReader<Save>& in, Save& value) {
  // Not compared with saveVersion, so a text of version 4 still reads.
  in.read(CodingKeys::version, value.version);
  in.read(CodingKeys::world, value.world);
  in.read(CodingKeys::brush, value.brush);
  in.read(CodingKeys::economical, value.economical);
  in.read(CodingKeys::outgoing, value.outgoing);
}

std::optional<std::string> writeSaveText(const LiveSave& save) {
  JsonWriter out;
  out.beginObject();
  // The keyed writer adds members only; the braces around them come from the calls on out.
  KeyedWriter<Save> keyed(out);
  Coding<Save>::encode(save, keyed);
  out.endObject();
  return std::move(out).finish();
}

std::optional<Save> readSaveText(std::string_view text) { return decodeJson<Save>(text); }

}  // namespace brisvale
