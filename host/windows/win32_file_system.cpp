#include "host/windows/win32_file_system.h"

namespace brisvale {

Bytes Win32FileSystem::readWholeFile(const Path&, uint64_t) { return {}; }
Probe Win32FileSystem::probe(const Path&) { return Probe::failed; }
bool Win32FileSystem::createFolder(const Path&) { return false; }
std::unique_ptr<NewFile> Win32FileSystem::createNew(const Path&) { return nullptr; }
bool Win32FileSystem::move(const Path&, const Path&, bool) { return false; }
bool Win32FileSystem::remove(const Path&) { return false; }
std::string Win32FileSystem::newGuidText() { return {}; }

Path saveFolderPath() { return {}; }

}  // namespace brisvale
