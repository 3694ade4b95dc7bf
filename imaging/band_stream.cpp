/*
 * Halftones, compresses and writes choked lines chunk by chunk, on threads that run alongside the
 * caller. The caller fills the chunk it gets from next_chunk, passes it on with submit and ends
 * with finish. Each plane worker handles its own planes of the chunks in order, and one writer
 * puts a chunk out when its last worker is done. The chunks form a ring of kChunkRing; m_ guards
 * the counters submitted_, written_ and pending, and changed_ wakes the threads waiting on them.
 * Without overlap, submit does all the work before it returns.
 */
#include "imaging/band_stream.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "imaging/img_process_param.h"
#include "imaging/band_driver.h"

namespace pym {

struct BandStream::Chunk {
  LineOrderingBuffer choked;
  LineOrderingBuffer halftoned;
  std::vector<EncodedRow> rows;      // halftoned line k, plane p at k * planes + p
  std::vector<std::uint8_t> packed;  // the compressed rows, bytes per line + 1 each
  std::vector<PlaneDots> dots;       // by plane
  int lines = 0;
  int outLines = 0;
  std::int8_t whiteChannels = 0;
  int pending = 0;  // plane workers not done with it
};

namespace {

// Worker w takes planes w, w + n, ...: the white plane stays on the first worker.
std::vector<std::vector<int>> plane_groups(const std::vector<int>& planes, int workers) {
  // Planes 4, 0, 1, 2, 3 on two workers give the groups {4, 1, 3} and {0, 2}. There are no more
  // groups than planes, so no worker is left without one.
  const int n = std::clamp(workers, 1, std::max(static_cast<int>(planes.size()), 1));
  std::vector<std::vector<int>> groups(static_cast<std::size_t>(planes.empty() ? 0 : n));
  for (std::size_t i = 0; i < planes.size(); ++i) groups[i % groups.size()].push_back(planes[i]);
  return groups;
}

}  // namespace

bool BandStream::allocate(Chunk& c) const {
  if (c.choked) return true;
  const int outLines = halftoned_line_count(kChunkLines, setup_.vertical);
  const auto planes = static_cast<std::size_t>(setup_.planes);
  const auto rowBytes = static_cast<std::size_t>(setup_.bytesPerLine) + 1;
  LineOrderingBuffer choked(kChunkLines, setup_.width, setup_.planes, setup_.colourPlanes, true);
  c.halftoned = LineOrderingBuffer(outLines, setup_.bytesPerLine, setup_.planes, setup_.colourPlanes, false);
  if (!choked || !c.halftoned) return false;
  c.rows.resize(static_cast<std::size_t>(outLines) * planes);
  c.packed.resize(static_cast<std::size_t>(outLines) * planes * rowBytes);
  c.dots.resize(planes);
  c.choked = std::move(choked);  // last: it marks the chunk complete
  return true;
}

// The first chunk now, so that a page without the memory fails at once; the others when
// the ring first reaches them, while the plane workers already have work.
BandStream::BandStream(BandStreamSetup setup) : setup_(std::move(setup)) {
  ring_.resize(kChunkRing);
  if (!allocate(ring_.front())) return;
  for (int p = 0; p < setup_.planes; ++p)
    encoders_.push_back(std::make_unique<RowEncoder>(setup_.bytesPerLine, setup_.binarization,
                                                     setup_.compression, setup_.threshold,
                                                     setup_.planeMask, setup_.dotMask));
  ok_ = true;
}

BandStream::~BandStream() { stop_threads(); }

void BandStream::fail(int code, std::exception_ptr e) {
  std::lock_guard lock(m_);
  // The first failure is kept; later ones only wake the waiting threads.
  if (!failed_) {
    failed_ = true;
    failure_ = code;
    exception_ = std::move(e);
  }
  changed_.notify_all();
}

int BandStream::failure() {
  std::lock_guard lock(m_);
  return failure_;
}

int BandStream::colour_threads(int workers) const {
  if (!overlap_ || workers <= 1) return workers;
  const auto groups = static_cast<int>(plane_groups(halftoned_planes(*setup_.driver), workers).size());
  // With 8 workers and 5 plane groups, conversion gets 4 threads; with 4 workers and 4 groups the
  // difference gives 1, which is raised to 2.
  return std::clamp(workers - groups + 1, std::min(2, workers), workers);
}

LINE_ORDERING_DATA* BandStream::next_chunk() {
  std::size_t next = 0;
  {
    std::unique_lock lock(m_);
    // Waits for the writer while all chunks are in use. The index is used after unlocking and
    // submit computes it again, so next_chunk and submit must be called in turn from one thread.
    changed_.wait(lock, [this] { return failed_ || submitted_ - written_ < kChunkRing; });
    if (failed_) return nullptr;
    next = static_cast<std::size_t>(submitted_ % kChunkRing);
  }
  // No thread touches a chunk that is not submitted.
  Chunk& c = ring_[next];
  if (!allocate(c)) {
    fail(kMakeNLineRingAlloc);
    return nullptr;
  }
  return c.choked.get();
}

void BandStream::prepare(Chunk& c, int lines, std::int8_t whiteChannels) {
  c.lines = lines;
  c.outLines = halftoned_line_count(lines, setup_.vertical);
  c.whiteChannels = whiteChannels;
  set_halftoned_flags(c.choked.get(), c.halftoned.get(), lines, setup_.vertical);
  // Encoding skips null and invalid lines, so without this reset their entries would still be
  // those of the chunk's previous use. The dot counts start afresh because write_chunk adds them
  // to the outputs once per chunk.
  std::fill(c.rows.begin(), c.rows.end(), EncodedRow{setup_.bytesPerLine, 0, false, nullptr, 0});
  std::fill(c.dots.begin(), c.dots.end(), PlaneDots{});
}

int BandStream::halftone_chunk(Chunk& c, const std::vector<int>& planes) {
  const auto rowBytes = static_cast<std::size_t>(setup_.bytesPerLine) + 1;
  const auto planeCount = static_cast<std::size_t>(setup_.planes);
  for (int p : planes) {
    const auto plane = static_cast<std::size_t>(p);
    const auto encode = [&](int k) {
      LINE_ORDERING_DATA& line = c.halftoned[k];
      if (line.isInvalid || line.isNull) return;
      const std::size_t at = static_cast<std::size_t>(k) * planeCount + plane;
      encoders_[plane]->encode(line.bytePlanes[p], p, setup_.colourPlanes, c.packed.data() + at * rowBytes,
                               c.rows[at], c.dots[plane]);
    };
    const int r = halftone_plane(*setup_.driver, c.choked.get(), c.halftoned.get(), c.lines,
                                 setup_.vertical, p, encode);
    if (r < 0) return r;
  }
  return 0;
}

int BandStream::write_chunk(Chunk& c) {
  const auto planeCount = static_cast<std::size_t>(setup_.planes);
  for (int k = 0; k < c.outLines; ++k) {
    const LINE_ORDERING_DATA& line = c.halftoned[k];
    // Invalid lines, such as those of the choke's start-up, are dropped; null lines still go to
    // the outputs.
    if (line.isInvalid) continue;
    for (_SET_NLINE_PARAM* output : setup_.outputs) {
      const int r = VQSet_N_EncodedLine(output, &line, c.rows.data() + static_cast<std::size_t>(k) * planeCount,
                                        c.whiteChannels);
      if (r < 0) return r;
    }
  }
  for (_SET_NLINE_PARAM* output : setup_.outputs)
    VQAdd_N_PlaneDots(output, setup_.colourPlanes, setup_.planes, c.dots.data());
  return 0;
}

int BandStream::submit(int lines, std::int8_t whiteChannels, int workers, const ThreadStarter& start,
                       PipelineStageTimes& times) {
  Chunk& c = ring_[static_cast<std::size_t>(submitted_ % kChunkRing)];
  // Must be complete before submitted_ rises, because the workers read the chunk from then on.
  prepare(c, lines, whiteChannels);
  const std::vector<int> planes = halftoned_planes(*setup_.driver);
  // submitted_ is not raised on this path, so the same chunk is used again for the next call.
  if (!overlap_ || workers <= 1) {
    // Every stage of the chunk before the call returns, planes side by side.
    std::vector<std::function<int()>> tasks;
    for (int p : planes) tasks.emplace_back([this, &c, p] { return halftone_chunk(c, {p}); });
    {
      StageTimer timer(times.halftone);
      for (int r : run_tasks(tasks, workers, start))
        if (r < 0) return r;
    }
    StageTimer timer(times.lineOutput);
    return write_chunk(c);
  }
  if (threads_.empty()) start_threads(workers, start);
  std::lock_guard lock(m_);
  // An exception caught on a worker thread surfaces here, on the caller's thread.
  if (exception_) std::rethrow_exception(exception_);
  if (failed_) return failure_;
  // The writer is one of the threads but not a plane worker, hence one less.
  c.pending = static_cast<int>(threads_.size()) - 1;
  ++submitted_;
  changed_.notify_all();
  return 0;
}

void BandStream::plane_worker(std::vector<int> planes, double& seconds) {
  // seq goes up one chunk at a time, so a plane's encoder and halftoning state see the lines in
  // page order. ending_ alone does not stop the loop: chunks submitted before it are still
  // halftoned.
  for (long long seq = 0;; ++seq) {
    {
      std::unique_lock lock(m_);
      changed_.wait(lock, [&] { return failed_ || ending_ || submitted_ > seq; });
      if (failed_ || submitted_ <= seq) return;
    }
    Chunk& c = ring_[static_cast<std::size_t>(seq % kChunkRing)];
    int r = 0;
    try {
      StageTimer timer(seconds);
      r = halftone_chunk(c, planes);
    } catch (...) {
      fail(kMakeNLineRingAlloc, std::current_exception());
      return;
    }
    if (r < 0) return fail(r);
    std::lock_guard lock(m_);
    if (--c.pending == 0) changed_.notify_all();
  }
}

void BandStream::writer(double& seconds) {
  for (long long seq = 0;; ++seq) {
    Chunk& c = ring_[static_cast<std::size_t>(seq % kChunkRing)];
    {
      std::unique_lock lock(m_);
      // pending counts only together with submitted_ > seq, since it is also 0 in a chunk that has
      // not been submitted yet.
      changed_.wait(lock, [&] {
        return failed_ || (submitted_ > seq && c.pending == 0) || (ending_ && submitted_ <= seq);
      });
      if (failed_ || submitted_ <= seq) return;
    }
    int r = 0;
    try {
      StageTimer timer(seconds);
      r = write_chunk(c);
    } catch (...) {
      fail(kMakeNLineRingAlloc, std::current_exception());
      return;
    }
    if (r < 0) return fail(r);
    std::lock_guard lock(m_);
    // Frees the chunk for next_chunk, which may be waiting for it.
    ++written_;
    changed_.notify_all();
  }
}

void BandStream::start_threads(int workers, const ThreadStarter& start) {
  const auto groups = plane_groups(halftoned_planes(*setup_.driver), workers);
  // Sized before any thread starts, because each thread keeps a reference to its element; the
  // writer has the last one.
  seconds_.assign(groups.size() + 1, 0.0);
  try {
    for (std::size_t g = 0; g < groups.size(); ++g) {
      double& seconds = seconds_[g];
      threads_.push_back(start([this, group = groups[g], &seconds] { plane_worker(group, seconds); }));
    }
    double& seconds = seconds_.back();
    threads_.push_back(start([this, &seconds] { writer(seconds); }));
  } catch (...) {
    fail(kMakeNLineRingAlloc);  // later chunks of the page are refused, not dropped
    stop_threads();
    throw;
  }
}

// Ends the threads without working off the chunks still queued; finish is the call that does.
// failed_ stays set, so next_chunk returns null from then on.
void BandStream::stop_threads() {
  {
    std::lock_guard lock(m_);
    failed_ = true;
    changed_.notify_all();
  }
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
  threads_.clear();
}

int BandStream::finish(PipelineStageTimes& times) {
  if (threads_.empty()) return failure();
  {
    std::lock_guard lock(m_);
    ending_ = true;
    changed_.notify_all();
  }
  // Joining comes first, so that seconds_ can be read without the lock. The halftoning time is
  // summed over the workers and can exceed the time elapsed.
  for (std::thread& t : threads_) t.join();
  threads_.clear();
  for (std::size_t i = 0; i + 1 < seconds_.size(); ++i) times.halftone += seconds_[i];
  if (!seconds_.empty()) times.lineOutput += seconds_.back();
  std::lock_guard lock(m_);
  ending_ = false;
  // Threads started by a later submit count chunks from 0 again, so the counters must restart with
  // them.
  submitted_ = written_ = 0;
  return failure_;
}

}  // namespace pym
