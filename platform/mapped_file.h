#pragma once
// A whole file mapped read-only into private memory, unmapped when the owner goes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace pym::platform {

class MappedFile {
 public:
  // None when the file cannot be opened or mapped (an empty file cannot be mapped).
  static std::optional<MappedFile> open(const std::filesystem::path& path);

  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

 private:
  MappedFile(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace pym::platform
