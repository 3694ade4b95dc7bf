#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "api/job_insertion.h"
#include "api/send_prn.h"

namespace {

constexpr std::size_t kBlockSize = 65536;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::string_view last_component(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string job_name_of(std::string_view fileName) {
  const auto dot = fileName.rfind('.');
  return std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}

int send(CSendPrn& sender, std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return 0;
  return sender.Write(bytes.data(), static_cast<unsigned int>(bytes.size()));
}

// Ends a send: a failure abandons it, success closes it.
int finish(CSendPrn& sender, int result) {
  if (result < 0) {
    sender.Abandon();
    return result;
  }
  return sender.Close();
}

}  // namespace

extern "C" int PYM_SendFileWithName(const char* queue, const char* path, const char* title) {
  CSendPrn sender;
  if (const int opened = sender.Open(queue, title); opened < 0) return opened;
  FilePtr file(path ? std::fopen(path, "rb") : nullptr);
  if (!file) return finish(sender, SENDPRN_NO_JOB);
  std::vector<std::uint8_t> block(kBlockSize);
  for (;;) {
    const std::size_t got = std::fread(block.data(), 1, block.size(), file.get());
    if (got == 0) break;
    const int written = sender.Write(block.data(), static_cast<unsigned int>(got));
    if (written < 0) return finish(sender, written);
  }
  return finish(sender, std::ferror(file.get()) ? SENDPRN_NO_JOB : 0);
}

extern "C" int PYM_SendFileModified(const char* queue, const char* path, int value, int) {
  const std::string_view fileName = last_component(path ? path : "");
  CSendPrn sender;
  if (const int opened = sender.Open(queue, job_name_of(fileName).c_str()); opened < 0)
    return opened;
  FilePtr file(path ? std::fopen(path, "rb") : nullptr);
  if (!file) return finish(sender, SENDPRN_NO_JOB);
  pym::api::InsertingStream stream(pym::api::build_insertion(fileName, value));
  std::vector<std::uint8_t> block(kBlockSize);
  std::uint64_t length = 0;
  for (;;) {
    const std::size_t got = std::fread(block.data(), 1, block.size(), file.get());
    if (got == 0) break;
    length += got;
    auto out = stream.feed({block.data(), got});
    if (const int written = send(sender, out); written < 0) return finish(sender, written);
  }
  if (std::ferror(file.get())) return finish(sender, SENDPRN_NO_JOB);
  auto tail = stream.finish(length);
  return finish(sender, send(sender, tail));
}

extern "C" int PYM_SendResource(const char* queue, const char* name) {
  CSendPrn sender;
  if (const int opened = sender.Open(queue, name); opened < 0) return opened;
  CResFile resource;
  if (resource.Open(name) != 0) return finish(sender, SENDPRN_NO_JOB);
  std::vector<std::uint8_t> bytes(resource.Size());
  bytes.resize(resource.Read(bytes.data(), static_cast<unsigned int>(bytes.size())));
  return finish(sender, send(sender, bytes));
}
