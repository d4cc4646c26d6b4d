#include "host/store/posix_file_system.h"

namespace brisvale {

Bytes PosixFileSystem::readWholeFile(const Path&, uint64_t) { return {}; }
Probe PosixFileSystem::probe(const Path&) { return Probe::failed; }
bool PosixFileSystem::createFolder(const Path&) { return false; }
std::unique_ptr<NewFile> PosixFileSystem::createNew(const Path&) { return nullptr; }
bool PosixFileSystem::move(const Path&, const Path&, bool) { return false; }
bool PosixFileSystem::remove(const Path&) { return false; }
std::string PosixFileSystem::newGuidText() { return {}; }

}  // namespace brisvale
