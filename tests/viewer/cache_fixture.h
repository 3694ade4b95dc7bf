#pragma once
// A private cache folder watched by a document controller, and job files put into it
// with the modes the writers give them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <string>

#include "qt_app.h"
#include "support/temp_dir.h"
#include "viewer/alerts.h"
#include "viewer/document_controller.h"
#include "viewer_jobs.h"

namespace viewertest {

namespace fs = std::filesystem;

class CacheFolderTest : public ::testing::Test {
 protected:
  CacheFolderTest() {
    app();
    folder = dir.path() / "com.tessary.pym6sp";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::all);
  }

  // The bytes of one small job, written once.
  static const std::string& job_bytes() {
    static const std::string bytes = [] {
      pymtest::TempDir scratch;
      write_job(scratch / "job.ovk6", {{"ink", kWhiteColour}});
      return pymtest::read_file(scratch / "job.ovk6");
    }();
    return bytes;
  }

  fs::path put(const std::string& name, mode_t mode, const std::string& bytes = job_bytes()) {
    const fs::path path = folder / name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_GE(fd, 0) << path;
    EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::fchmod(fd, mode);
    ::close(fd);
    return path;
  }

  void launch() {
    controller = std::make_unique<pym::viewer::DocumentController>(folder.string() + "/");
    controller->applicationDidFinishLaunching();
  }

  std::size_t documents() const { return controller->documents().size(); }

  // Waits for the documents to number `n`.
  bool wait_documents(std::size_t n) {
    return wait_for([&] { return documents() == n; });
  }

  // A new finished job, once open, shows that every event before it was handled.
  void settle() {
    const std::size_t before = documents();
    const fs::path marker = put("marker" + std::to_string(++markers) + ".ovk6", 0644);
    ::chmod(marker.c_str(), 0777);
    ASSERT_TRUE(wait_documents(before + 1));
  }

  pym::viewer::Document* document_of(const fs::path& path) const {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return nullptr;
    for (const auto& doc : controller->documents())
      if (doc->device() == st.st_dev && doc->inode() == st.st_ino) return doc.get();
    return nullptr;
  }

  pymtest::TempDir dir;
  fs::path folder;
  pym::viewer::ScopedAlertCapture alerts;
  std::unique_ptr<pym::viewer::DocumentController> controller;
  int markers = 0;
};

}  // namespace viewertest
