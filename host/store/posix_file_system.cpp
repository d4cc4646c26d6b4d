#include "host/store/posix_file_system.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "core/support/uuid.h"

namespace brisvale {
namespace {

// Retries a call that a signal interrupted.
template <typename Call>
auto retry(Call call) {
  for (;;) {
    auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; false when close reported an error.
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

// Writes everything, across short writes.
bool writeAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = retry([&] { return ::write(fd, bytes.data(), bytes.size()); });
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<size_t>(n));
  }
  return true;
}

// Makes a rename in `folder` durable.
bool syncFolder(const Path& folder) {
  Descriptor dir(retry([&] {
    return ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }));
  return dir.get() >= 0 && ::fsync(dir.get()) == 0;
}

class PosixNewFile final : public NewFile {
 public:
  explicit PosixNewFile(int fd) : fd_(fd) {}
  bool write(std::span<const uint8_t> bytes) override {
    return fd_.get() >= 0 && writeAll(fd_.get(), bytes);
  }
  bool flush() override { return fd_.get() >= 0 && ::fsync(fd_.get()) == 0; }
  bool close() override { return fd_.get() >= 0 && fd_.close(); }

 private:
  Descriptor fd_;
};

}  // namespace

Bytes PosixFileSystem::readWholeFile(const Path& path, uint64_t maximum) {
  // Never follow a link, and never wait on a pipe or a device.
  Descriptor fd(
      retry([&] { return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); }));
  struct stat info {};
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  if (info.st_size < 1 || static_cast<uint64_t>(info.st_size) > maximum) return {};
  Bytes bytes(static_cast<size_t>(info.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        retry([&] { return ::read(fd.get(), bytes.data() + done, bytes.size() - done); });
    if (n <= 0) return {};  // an error, or the file shrank under us
    done += static_cast<size_t>(n);
  }
  return bytes;
}

Probe PosixFileSystem::probe(const Path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0) return Probe::exists;
  if (errno != ENOENT) return Probe::failed;
  // Only a missing name in an existing folder is "not found", as on Windows.
  const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? Probe::notFound
                                                                     : Probe::failed;
}

bool PosixFileSystem::createFolder(const Path& path) {
  return ::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST;
}

std::unique_ptr<NewFile> PosixFileSystem::createNew(const Path& path) {
  const int fd = retry([&] {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  });
  if (fd < 0) return nullptr;
  return std::make_unique<PosixNewFile>(fd);
}

bool PosixFileSystem::move(const Path& from, const Path& to, bool replace) {
  if (replace) {
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
  } else if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
    // File systems without the flag: a hard link fails on an existing name too.
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
  }
  return syncFolder(to.parent_path());
}

bool PosixFileSystem::remove(const Path& path) { return ::unlink(path.c_str()) == 0; }

std::string PosixFileSystem::newGuidText() {
  std::array<uint8_t, 16> random{};
  if (::getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size()))
    return {};
  return "{" + Uuid::version4(random).text() + "}";
}

}  // namespace brisvale
