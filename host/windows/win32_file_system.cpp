/*
 * Performs the save store's disk operations through Win32 calls and reports a failed call as an
 * empty, null or false result. createNew hands out a Win32NewFile that owns its handle: the caller
 * writes, flushes and then closes it, and checks each answer. A handle still open at destruction
 * is closed too, but an error at that point goes unreported.
 */
#include "host/windows/win32_file_system.h"

#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

namespace brisvale {
namespace {

// A file handle closed when it goes out of scope.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE get() const { return handle_; }
  // Closes now; false when the system reported an error.
  bool close() {
    const HANDLE handle = handle_;
    // Cleared before CloseHandle runs, so the destructor cannot close the same handle value again,
    // even when this close fails.
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) != FALSE;
  }

 private:
  HANDLE handle_;
};

class Win32NewFile final : public NewFile {
 public:
  explicit Win32NewFile(HANDLE handle) : handle_(handle) {}
  bool write(std::span<const uint8_t> bytes) override {
    // WriteFile takes a 32-bit count. Without this test a span of 4294967296 bytes would be cast
    // to 0 and pass as fully written.
    if (!handle_.valid() || bytes.size() > MAXDWORD) return false;
    DWORD written = 0;
    const auto size = static_cast<DWORD>(bytes.size());
    return WriteFile(handle_.get(), bytes.data(), size, &written, nullptr) != FALSE &&
           written == size;
  }
  bool flush() override { return handle_.valid() && FlushFileBuffers(handle_.get()) != FALSE; }
  bool close() override { return handle_.valid() && handle_.close(); }

 private:
  Handle handle_;
};

}  // namespace

// Sharing leaves out writing, so no one can open the file for writing while it is read here, and
// the size checked below still holds at ReadFile.
Bytes Win32FileSystem::readWholeFile(const Path& path, uint64_t maximum) {
  // A link is opened as itself, never followed, and then refused.
  Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN | FILE_FLAG_OPEN_REPARSE_POINT,
                          nullptr));
  if (!file.valid() || GetFileType(file.get()) != FILE_TYPE_DISK) return {};
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileInformationByHandle(file.get(), &info) == FALSE) return {};
  // With a zero high word the low word is the whole size. With a maximum of 100, a file of 100
  // bytes is read and one of 101 refused; an empty file looks the same to the caller as an
  // unreadable one.
  if ((info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
      info.nFileSizeHigh != 0 || info.nFileSizeLow < 1 || info.nFileSizeLow > maximum)
    return {};
  Bytes bytes(info.nFileSizeLow);
  DWORD read = 0;
  if (ReadFile(file.get(), bytes.data(), info.nFileSizeLow, &read, nullptr) == FALSE ||
      read != info.nFileSizeLow)
    return {};
  return bytes;
}

Probe Win32FileSystem::probe(const Path& path) {
  if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return Probe::exists;
  // A missing parent folder gives ERROR_PATH_NOT_FOUND and therefore counts as failed, not as
  // notFound.
  return GetLastError() == ERROR_FILE_NOT_FOUND ? Probe::notFound : Probe::failed;
}

bool Win32FileSystem::createFolder(const Path& path) {
  // Only the last folder of the path is made; its parent must exist.
  return CreateDirectoryW(path.c_str(), nullptr) != FALSE || GetLastError() == ERROR_ALREADY_EXISTS;
}

std::unique_ptr<NewFile> Win32FileSystem::createNew(const Path& path) {
  // Share mode 0 keeps others out until the handle is closed, so the file must be closed before it
  // can be moved.
  const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<Win32NewFile>(handle);
}

bool Win32FileSystem::move(const Path& from, const Path& to, bool replace) {
  // Copying is not allowed here, so a move to another volume fails.
  const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
  return MoveFileExW(from.c_str(), to.c_str(), flags) != FALSE;
}

bool Win32FileSystem::remove(const Path& path) { return DeleteFileW(path.c_str()) != FALSE; }

std::string Win32FileSystem::newGuidText() {
  GUID guid{};
  wchar_t text[40] = {};
  // The count includes the terminator: 38 characters with the braces, plus one, is 39.
  if (FAILED(CoCreateGuid(&guid)) || StringFromGUID2(guid, text, 40) != 39) return {};
  // The registry form is plain ASCII.
  return std::string(text, text + 38);
}

Path saveFolderPath() {
  PWSTR local = nullptr;
  const HRESULT result =
      SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &local);
  Path folder;
  if (SUCCEEDED(result) && local != nullptr) folder = std::wstring(local) + L"\\Brisvale";
  // Needed after a failed call as well; null is accepted.
  CoTaskMemFree(local);
  return folder;
}

}  // namespace brisvale
