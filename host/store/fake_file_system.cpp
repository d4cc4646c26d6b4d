#include "host/store/fake_file_system.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace brisvale {

class FakeFileSystem::File final : public NewFile {
 public:
  File(FakeFileSystem& fs, std::string key) : fs_(fs), key_(std::move(key)) {}
  ~File() override {
    auto it = fs_.nodes_.find(key_);
    if (it != fs_.nodes_.end()) it->second.open = false;
  }

  bool write(std::span<const uint8_t> bytes) override {
    const bool go = fs_.begin(Op::write);
    Node* node = open();
    if (node == nullptr || fs_.crashed_) return false;
    // A failing write still writes the first half, as a full disk would.
    const size_t count = go ? bytes.size() : bytes.size() / 2;
    node->bytes.insert(node->bytes.end(), bytes.begin(), bytes.begin() + count);
    return go;
  }
  bool flush() override {
    Node* node = live(Op::flush);
    if (node == nullptr) return false;
    node->durable = node->bytes;
    return true;
  }
  bool close() override {
    Node* node = live(Op::close);
    if (node == nullptr) return false;
    node->open = false;
    return true;
  }

 private:
  // The file's node while it is open.
  Node* open() {
    auto it = fs_.nodes_.find(key_);
    return it == fs_.nodes_.end() || !it->second.open ? nullptr : &it->second;
  }
  // The same, when the operation may go ahead.
  Node* live(Op op) { return fs_.begin(op) ? open() : nullptr; }

  FakeFileSystem& fs_;
  std::string key_;
};

std::string FakeFileSystem::key(const Path& path) {
  std::string text = path.lexically_normal().generic_string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::string FakeFileSystem::parentKey(const std::string& key) {
  const size_t slash = key.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : key.substr(0, slash);
}

bool FakeFileSystem::folderExists(const std::string& key) const {
  if (key == "/" || key == ".") return true;
  auto it = nodes_.find(key);
  return it != nodes_.end() && it->second.kind == Kind::folder;
}

bool FakeFileSystem::begin(Op op) {
  const size_t index = log_.size();
  log_.push_back(op);
  if (crashAfter_ && index > *crashAfter_) crashed_ = true;
  if (crashed_) return false;
  if (failAt_ && index == *failAt_) return false;
  return std::find(failAlways_.begin(), failAlways_.end(), op) == failAlways_.end();
}

void FakeFileSystem::addFolder(const Path& path) {
  std::string k = key(path);
  std::vector<std::string> chain;
  for (; !folderExists(k); k = parentKey(k)) chain.push_back(k);
  for (const std::string& folder : chain) nodes_[folder] = Node{Kind::folder, {}, {}, false};
}

void FakeFileSystem::addFile(const Path& path, Bytes bytes) {
  addFolder(Path(parentKey(key(path))));
  nodes_[key(path)] = Node{Kind::file, bytes, bytes, false};
}

void FakeFileSystem::addSpecial(const Path& path, Kind kind) {
  addFolder(Path(parentKey(key(path))));
  nodes_[key(path)] = Node{kind, {}, {}, false};
}

void FakeFileSystem::erase(const Path& path) { nodes_.erase(key(path)); }

std::optional<FakeFileSystem::Kind> FakeFileSystem::kindOf(const Path& path) const {
  auto it = nodes_.find(key(path));
  if (it == nodes_.end()) return std::nullopt;
  return it->second.kind;
}

std::optional<Bytes> FakeFileSystem::contents(const Path& path) const {
  auto it = nodes_.find(key(path));
  if (it == nodes_.end() || it->second.kind != Kind::file) return std::nullopt;
  return it->second.bytes;
}

std::vector<std::string> FakeFileSystem::namesIn(const Path& folder) const {
  const std::string parent = key(folder);
  std::vector<std::string> names;
  for (const auto& [k, node] : nodes_)
    if (k != parent && parentKey(k) == parent) names.push_back(k.substr(k.find_last_of('/') + 1));
  return names;
}

void FakeFileSystem::recover() {
  for (auto& [k, node] : nodes_) {
    node.bytes = node.durable;
    node.open = false;
  }
  crashed_ = false;
  crashAfter_.reset();
  failAt_.reset();
  failAlways_.clear();
}

Bytes FakeFileSystem::readWholeFile(const Path& path, uint64_t maximum) {
  if (!begin(Op::readWholeFile)) return {};
  auto it = nodes_.find(key(path));
  if (it == nodes_.end() || it->second.kind != Kind::file || it->second.open) return {};
  const Bytes& bytes = it->second.bytes;
  if (bytes.empty() || bytes.size() > maximum) return {};
  return bytes;
}

Probe FakeFileSystem::probe(const Path& path) {
  if (!begin(Op::probe)) return Probe::failed;
  const std::string k = key(path);
  if (nodes_.contains(k)) return Probe::exists;
  return folderExists(parentKey(k)) ? Probe::notFound : Probe::failed;
}

bool FakeFileSystem::createFolder(const Path& path) {
  if (!begin(Op::createFolder)) return false;
  const std::string k = key(path);
  if (folderExists(k)) return true;
  if (nodes_.contains(k) || !folderExists(parentKey(k))) return false;
  nodes_[k] = Node{Kind::folder, {}, {}, false};
  return true;
}

std::unique_ptr<NewFile> FakeFileSystem::createNew(const Path& path) {
  if (!begin(Op::createNew)) return nullptr;
  const std::string k = key(path);
  if (nodes_.contains(k) || !folderExists(parentKey(k))) return nullptr;
  nodes_[k] = Node{Kind::file, {}, {}, true};
  return std::make_unique<File>(*this, k);
}

bool FakeFileSystem::move(const Path& from, const Path& to, bool replace) {
  if (!begin(Op::move)) return false;
  const std::string source = key(from), target = key(to);
  auto it = nodes_.find(source);
  if (it == nodes_.end() || it->second.open || !folderExists(parentKey(target))) return false;
  auto existing = nodes_.find(target);
  if (existing != nodes_.end() && (!replace || existing->second.kind == Kind::folder)) return false;
  // The rename itself is durable at once; the bytes only as far as flushed.
  Node node = std::move(it->second);
  nodes_.erase(it);
  nodes_[target] = std::move(node);
  return true;
}

bool FakeFileSystem::remove(const Path& path) {
  if (!begin(Op::remove)) return false;
  auto it = nodes_.find(key(path));
  if (it == nodes_.end() || it->second.kind == Kind::folder || it->second.open) return false;
  nodes_.erase(it);
  return true;
}

std::string FakeFileSystem::newGuidText() {
  if (!begin(Op::newGuid)) return {};
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-0000-4000-8000-000000000000}", ++guids_);
  return text;
}

}  // namespace brisvale
