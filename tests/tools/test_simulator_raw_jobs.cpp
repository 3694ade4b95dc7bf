// The simulator's raw job port: each connection's bytes, up to its end, are one job.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "tools/printer_simulator/printer_simulator.h"

namespace {

// Drives the raw port over real TCP sockets: the client writes its bytes in one or more sends and
// closes, and that close is what ends the job. The test opens three connections in turn, then
// compares the stored jobs with what was sent, in the order of the connections.
void SendJob(const std::string& address, std::uint16_t port, const std::string& bytes, std::size_t pieces) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in in{};
  in.sin_family = AF_INET;
  in.sin_port = htons(port);
  inet_pton(AF_INET, address.c_str(), &in.sin_addr);
  ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&in), sizeof in), 0);
  // The + 1 rounds up and keeps the step above zero: 200000 bytes in 7 pieces give steps of 28572
  // and a last piece of 28568. Empty input skips the loop, so the connection only opens and
  // closes.
  const std::size_t step = bytes.size() / pieces + 1;
  for (std::size_t at = 0; at < bytes.size(); at += step)
    ASSERT_GT(send(fd, bytes.data() + at, std::min(step, bytes.size() - at), MSG_NOSIGNAL), 0);
  close(fd);
}

TEST(SimulatorRawJobs, EachConnectionIsOneJobByteForByte) {
  pym::simulator::SimulatorOptions options;
  options.rawPort = 0;  // the kernel's choice
  std::size_t announced = 0;
  options.onRawJob = [&announced](std::size_t index, const pym::simulator::RawJob&) { announced = index + 1; };
  pym::simulator::PrinterSimulator sim(options);
  ASSERT_NE(sim.raw_jobs().port(), 0);

  std::string first(200000, '\0');
  // As 31 is odd, each run of 256 bytes holds every byte value once, zeros and line ends included.
  for (std::size_t i = 0; i < first.size(); ++i) first[i] = static_cast<char>(i * 31);
  SendJob(sim.address(), sim.raw_jobs().port(), first, 7);
  SendJob(sim.address(), sim.raw_jobs().port(), "second", 1);
  SendJob(sim.address(), sim.raw_jobs().port(), "", 1);

  const auto jobs = sim.raw_jobs().wait_for_jobs(3, std::chrono::seconds(20));
  ASSERT_EQ(jobs.size(), 3u);
  EXPECT_EQ(std::string(jobs[0].begin(), jobs[0].end()), first);
  EXPECT_EQ(std::string(jobs[1].begin(), jobs[1].end()), "second");
  EXPECT_TRUE(jobs[2].empty());
  EXPECT_EQ(announced, 3u);
  EXPECT_TRUE(sim.received_jobs().empty());  // nothing of it on the print port
}

}  // namespace
