#include "host/store/fake_file_system.h"

namespace brisvale {

void FakeFileSystem::addFolder(const Path&) {}
void FakeFileSystem::addFile(const Path&, Bytes) {}
void FakeFileSystem::addSpecial(const Path&, Kind) {}
void FakeFileSystem::erase(const Path&) {}
std::optional<FakeFileSystem::Kind> FakeFileSystem::kindOf(const Path&) const { return {}; }
std::optional<Bytes> FakeFileSystem::contents(const Path&) const { return {}; }
std::vector<std::string> FakeFileSystem::namesIn(const Path&) const { return {}; }
void FakeFileSystem::recover() {}

Bytes FakeFileSystem::readWholeFile(const Path&, uint64_t) { return {}; }
Probe FakeFileSystem::probe(const Path&) { return Probe::failed; }
bool FakeFileSystem::createFolder(const Path&) { return false; }
std::unique_ptr<NewFile> FakeFileSystem::createNew(const Path&) { return nullptr; }
bool FakeFileSystem::move(const Path&, const Path&, bool) { return false; }
bool FakeFileSystem::remove(const Path&) { return false; }
std::string FakeFileSystem::newGuidText() { return {}; }

}  // namespace brisvale
