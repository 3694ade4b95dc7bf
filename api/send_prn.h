#pragma once
// Sending finished job files to a print queue: a raw print job, or for a file-output
// queue a file in the model's cache folder for the job-file viewer.
#include "platform/pym_export.h"

// Sends the file at `path` unchanged; `title` names the job.
PYM_API int PYM_SendFileWithName(const char* queue, const char* path, const char* title);
// Sends the file with its file name, this computer's environment and (when its low
// 8 bits are not 0) `value` inserted behind the job-name record; `reserved` is unused.
PYM_API int PYM_SendFileModified(const char* queue, const char* path, int value, int reserved);
// Sends the job resource `name` (extension "ovk6") of the resource folder.
PYM_API int PYM_SendResource(const char* queue, const char* name);

#ifdef __cplusplus
#include <cstddef>
#include <memory>
#include "api/api_codes.h"

class CSendPrn {
 public:
  CSendPrn();
  ~CSendPrn();
  CSendPrn(const CSendPrn&) = delete;
  CSendPrn& operator=(const CSendPrn&) = delete;

  // `queue` is a queue name; `title` becomes the print job's name.
  int Open(const char* queue, const char* title);
  int Write(unsigned char* data, unsigned int length);
  // Submits the print job, or completes the cache file for the viewer. Once only.
  int Close();
  // Ends a send that failed after Open: the print job is cancelled, so nothing of it
  // stays queued; a cache file is removed, as the viewer must never open an incomplete job.
  void Abandon();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// A job file of the resource folder: "<folder>/<name>.ovk6". The folder is "Resources"
// beside the running program, or the one PYM6SP_RESOURCE_DIR names.
class CResFile {
 public:
  CResFile();
  ~CResFile();
  CResFile(const CResFile&) = delete;
  CResFile& operator=(const CResFile&) = delete;

  // 0, or -1 when there is no such resource, it cannot be read, or `name` is not a
  // plain file name.
  int Open(const char* name);
  std::size_t Size() const;
  // Copies min(capacity, bytes left); 0 at the end.
  std::size_t Read(unsigned char* destination, unsigned int capacity);
  int Close();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

namespace pym {
inline constexpr const char* kResourceDirSetting = "PYM6SP_RESOURCE_DIR";
inline constexpr const char* kResourceExtension = ".ovk6";
}  // namespace pym
#endif
