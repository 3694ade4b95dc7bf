/*
 * Runs a cupsd process of the test's own out of a temporary folder. The constructor picks a port,
 * writes the configuration and queue files, spawns the scheduler and polls until the port takes
 * connections; from then on the process's CUPS client is pointed at it. Jobs for a queue without
 * its own device pass through a shell back end that numbers its output files, and wait_for_job
 * counts along per queue to find the next one. The destructor stops the scheduler before the
 * folder goes.
 */
#include "private_cupsd.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

extern char** environ;

namespace pymtest {
namespace {

namespace fs = std::filesystem;
constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kSystemServerBin = "/usr/lib/cups";

// Binding to port 0 lets the kernel choose a free port, and getsockname reads back which one. The
// socket is closed again so that cupsd can bind the number itself. A result of 0 means that some
// step failed.
int free_loopback_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

// A completed connect is the sign that the scheduler is listening; no request is sent.
bool accepts_connections(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return ok;
}

bool write_text(const fs::path& path, const std::string& text, fs::perms mode) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing before the test makes a failed flush count as a failed write too.
  out.close();
  if (!out) return false;
  std::error_code error;
  fs::permissions(path, mode, error);
  return !error;
}

// The back end copies the job into <root>/jobs/<queue>.<n> via a part file, so that a
// file that exists is complete.
constexpr const char* kBackend =
    "#!/bin/sh\n"
    "[ $# -eq 0 ] && exit 0\n"
    "out=\"${DEVICE_URI#*:}\"\n"
    "n=1; while [ -e \"$out.$n\" ]; do n=$((n+1)); done\n"
    "if [ -n \"$6\" ]; then cat \"$6\" > \"$out.part\"; else cat > \"$out.part\"; fi\n"
    "mv \"$out.part\" \"$out.$n\"\n";

}  // namespace

// The same quoted text fills all three model keywords. It ends with its closing quote and a
// newline, so the next keyword starts on a line of its own; makeAndModel itself must hold no
// double quote, which would end the value early.
std::string minimal_ppd(const std::string& makeAndModel) {
  const std::string quoted = "\"" + makeAndModel + "\"\n";
  return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
         "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n"
         "*PCFileName: \"PYMTEST.PPD\"\n*Manufacturer: \"Tessary\"\n*Product: \"(Test)\"\n"
         "*ModelName: " + quoted + "*ShortNickName: " + quoted + "*NickName: " + quoted +
         "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: True\n"
         "*DefaultColorSpace: RGB\n*FileSystem: False\n*Throughput: \"1\"\n"
         "*OpenUI *PageSize: PickOne\n*DefaultPageSize: Letter\n"
         "*PageSize Letter/Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
         "*CloseUI: *PageSize\n*DefaultImageableArea: Letter\n"
         "*ImageableArea Letter/Letter: \"0 0 612 792\"\n*DefaultPaperDimension: Letter\n"
         "*PaperDimension Letter/Letter: \"612 792\"\n";
}

// Each step depends on the one before: the port goes into the configuration, and the configuration
// must exist before cupsd is started. The first step that fails leaves its reason and the later
// ones are not tried.
PrivateCupsd::PrivateCupsd(std::vector<CupsQueue> queues) {
  if (::access(kCupsd, X_OK) != 0) {
    reason_ = "cupsd is not installed (tools/install-deps.sh installs cups-daemon)";
    return;
  }
  port_ = free_loopback_port();
  if (port_ == 0 || !write_configuration(queues)) {
    reason_ = "cannot prepare the scheduler's folders";
    return;
  }
  if (!start()) reason_ = "cupsd did not start; see " + (root() / "log/error_log").string();
}

PrivateCupsd::~PrivateCupsd() {
  // Without a child pid_ is -1, and kill(-1) would signal every process this user may signal.
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    // Waiting reaps the child and makes sure it has ended before folder_, destroyed after this
    // body, removes the files it was using.
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  if (previous_server_) {
    ::setenv("CUPS_SERVER", previous_server_->c_str(), 1);
  } else {
    ::unsetenv("CUPS_SERVER");
  }
  // A null name makes libcups look up its default again, which can come from CUPS_SERVER, so this
  // follows the change to the environment.
  cupsSetServer(nullptr);
}

// Errors from making folders are not tested here; a missing folder shows up when a file is written
// into it. Once a write fails, ok skips the later ones and the result is false.
bool PrivateCupsd::write_configuration(const std::vector<CupsQueue>& queues) {
  const fs::path& r = root();
  std::error_code error;
  // The scheduler's user must reach its folders.
  fs::permissions(r, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                         fs::perms::others_read | fs::perms::others_exec, error);
  for (const char* sub : {"etc", "etc/ppd", "spool", "cache", "state", "log", "jobs", "bin", "bin/backend"})
    fs::create_directories(r / sub, error);
  fs::create_directories(r / "tmp", error);
  // World-writable with the sticky bit, as /tmp usually is: programs run under another user can
  // create files here but not remove each other's.
  fs::permissions(r / "tmp", fs::perms::all | fs::perms::sticky_bit, error);
  // ServerBin points to the private bin folder, so the system's helper programs are linked into
  // it. The backend folder is a real one instead, because it also takes the test's own back end.
  for (const char* sub : {"daemon", "notifier", "filter"})
    if (fs::exists(fs::path(kSystemServerBin) / sub))
      fs::create_directory_symlink(fs::path(kSystemServerBin) / sub, r / "bin" / sub, error);
  const auto rw = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read;
  const std::string listen = "127.0.0.1:" + std::to_string(port_);
  // MaxLogSize 0 turns log rotation off, so the whole run stays in the error_log that the skip
  // reason names. The open policy lets the test's client act without a login, while the loopback
  // address keeps other machines out.
  bool ok = write_text(r / "etc/cupsd.conf",
                       "Listen " + listen +
                           "\nLogLevel debug\nMaxLogSize 0\nBrowsing No\nWebInterface No\n"
                           "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                           "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n"
                           "</Limit>\n</Policy>\n",
                       rw);
  ok = ok && write_text(r / "etc/cups-files.conf",
                        "ServerRoot " + (r / "etc").string() + "\nServerBin " +
                            (r / "bin").string() + "\nRequestRoot " + (r / "spool").string() +
                            "\nTempDir " + (r / "tmp").string() + "\nCacheDir " +
                            (r / "cache").string() + "\nStateDir " + (r / "state").string() +
                            "\nErrorLog " + (r / "log/error_log").string() + "\nAccessLog " +
                            (r / "log/access_log").string() + "\nPageLog " +
                            (r / "log/page_log").string() + "\n",
                        rw);
  // The scheduler picks a back end by the URI scheme, so the file name must match the "pymfile:"
  // used below. With no rights for group and others, a cupsd running as root runs it as root, and
  // it can then write into the jobs folder.
  ok = ok && write_text(r / "bin/backend/pymfile", kBackend, fs::perms::owner_all);
  // The system's network back ends, for queues whose device is a (simulated) printer.
  for (const char* backend : {"socket", "ipp", "lpd"}) {
    const fs::path system = fs::path(kSystemServerBin) / "backend" / backend;
    if (fs::exists(system)) fs::create_symlink(system, r / "bin/backend" / backend, error);
  }
  std::string printers;
  for (const CupsQueue& queue : queues) {
    // The scheduler finds a queue's PPD by the queue's name, so the file name has to follow it.
    ok = ok && write_text(r / "etc/ppd" / (queue.name + ".ppd"),
                          queue.ppd.empty() ? minimal_ppd(queue.makeAndModel) : queue.ppd, rw);
    // A queue "q1" gets "pymfile:<root>/jobs/q1"; the script cuts the scheme off and writes the
    // first job to jobs/q1.1, the second to jobs/q1.2.
    const std::string device =
        queue.deviceUri.empty() ? "pymfile:" + (r / "jobs" / queue.name).string() : queue.deviceUri;
    // A paused queue is stopped but still accepting: jobs are taken and held, not printed.
    printers += "<Printer " + queue.name + ">\nDeviceURI " + device + "\nMakeModel " + queue.makeAndModel +
                "\nState " + (queue.paused ? "Stopped" : "Idle") + "\nAccepting Yes\n</Printer>\n";
  }
  return ok && write_text(r / "etc/printers.conf", printers,
                          fs::perms::owner_read | fs::perms::owner_write);
}

bool PrivateCupsd::start() {
  const std::string conf = (root() / "etc/cupsd.conf").string();
  const std::string files = (root() / "etc/cups-files.conf").string();
  const std::string log = (root() / "log/stdout").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // This has to follow the open above, since it copies whatever descriptor 1 is at that point;
  // both streams then end up in log/stdout.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // "-f" keeps cupsd in the foreground, so the spawned pid is the scheduler itself. If it went to
  // the background, the first process would exit and the loop below would take that for a failed
  // start.
  char* argv[] = {const_cast<char*>(kCupsd), const_cast<char*>("-f"), const_cast<char*>("-c"),
                  const_cast<char*>(conf.c_str()), const_cast<char*>("-s"),
                  const_cast<char*>(files.c_str()), nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, kCupsd, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  pid_ = pid;
  // 200 tries with 50 ms between them give the scheduler about ten seconds.
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (accepts_connections(port_)) {
      // The old value is copied before setenv replaces it, as getenv's pointer need not survive
      // the change.
      if (const char* server = std::getenv("CUPS_SERVER")) previous_server_ = server;
      const std::string server = "127.0.0.1:" + std::to_string(port_);
      ::setenv("CUPS_SERVER", server.c_str(), 1);
      // libcups keeps this setting per thread; other threads find the scheduler through
      // CUPS_SERVER.
      cupsSetServer(server.c_str());
      return true;
    }
    int status = 0;
    // The child has already ended, for example over its configuration, and this call has reaped
    // it. Resetting pid_ keeps the destructor from signalling a number the system may have given
    // to another process.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

std::optional<std::string> PrivateCupsd::wait_for_job(const std::string& queue,
                                                      std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // A queue not asked about before counts as 0, so its first call waits for "<queue>.1". The count
  // moves on only when a file is found; after a timeout the next call waits for the same job.
  const fs::path file = root() / "jobs" / (queue + "." + std::to_string(jobs_seen_[queue] + 1));
  while (std::chrono::steady_clock::now() < deadline) {
    if (fs::exists(file)) {
      ++jobs_seen_[queue];
      return read_file(file);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

}  // namespace pymtest
