#pragma once
// The halftoning and line-output half of a pipeline, fed chunk by chunk with choked
// lines. With overlap on, each plane group halftones, masks, trims, compresses and
// counts the dots of its planes in a worker of its own, one writer thread writes the
// finished lines in page order, and the caller converts and chokes the next chunks
// meanwhile; a fixed ring of chunks bounds the memory. With overlap off (or one worker)
// every chunk is finished before the call returns. The job file is the same either way.
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "imaging/line_ordering_data.h"
#include "imaging/line_output.h"
#include "imaging/task_group.h"

struct _MAKE_NLINE_PARAM;

namespace pym {

struct PipelineStageTimes;

// Input lines of a chunk: even, so that the 900-dpi line doubling keeps its rhythm
// (it counts lines from the start of the caller's band).
inline constexpr int kChunkLines = 64;
inline constexpr int kChunkRing = 8;

struct BandStreamSetup {
  _MAKE_NLINE_PARAM* driver = nullptr;
  std::vector<_SET_NLINE_PARAM*> outputs;  // one a layer
  int width = 0;                           // pixels of a choked line
  int planes = 0;
  int colourPlanes = 0;
  int bytesPerLine = 0;
  int vertical = 0;
  BINARIZATION_TYPE binarization = BINARIZATION_DITHER;
  COMPRESSION_TYPE compression = COMPRESSION_NONE;
  int threshold = 0;
  int planeMask = 0;
  int dotMask = 0;
};

class BandStream {
 public:
  // ok() is false when the first chunk's buffers cannot be had.
  explicit BandStream(BandStreamSetup setup);
  ~BandStream();  // stops the threads without writing what is left
  BandStream(const BandStream&) = delete;
  BandStream& operator=(const BandStream&) = delete;

  bool ok() const { return ok_; }
  void set_overlap(bool on) { overlap_ = on; }
  // Threads for the colour conversion beside the plane workers of `workers`: the cores
  // they leave and the calling thread, at least two.
  int colour_threads(int workers) const;

  // The choked lines the next chunk goes into (kChunkLines), once the ring has room;
  // NULL when an earlier chunk failed or the chunk's memory cannot be had (failure()
  // then tells why).
  LINE_ORDERING_DATA* next_chunk();
  // Hands over the chunk of next_chunk() with `lines` lines; 0 or the first failure.
  // May rethrow what a worker threw.
  int submit(int lines, std::int8_t whiteChannels, int workers, const ThreadStarter& start,
             PipelineStageTimes& times);
  // Waits until every chunk is written and ends the threads; 0 or the first failure.
  int finish(PipelineStageTimes& times);
  int failure();

 private:
  struct Chunk;
  bool allocate(Chunk& c) const;  // once a chunk; false without the memory
  void start_threads(int workers, const ThreadStarter& start);
  void stop_threads();
  void plane_worker(std::vector<int> planes, double& seconds);
  void writer(double& seconds);
  void prepare(Chunk& c, int lines, std::int8_t whiteChannels);
  int halftone_chunk(Chunk& c, const std::vector<int>& planes);
  int write_chunk(Chunk& c);
  void fail(int code, std::exception_ptr e = nullptr);

  BandStreamSetup setup_;
  bool ok_ = false;
  bool overlap_ = true;
  std::vector<Chunk> ring_;
  std::vector<std::unique_ptr<RowEncoder>> encoders_;  // one a plane

  std::mutex m_;
  std::condition_variable changed_;
  long long submitted_ = 0;
  long long written_ = 0;
  bool ending_ = false;  // no more chunks come: finish what is there
  bool failed_ = false;
  int failure_ = 0;
  std::exception_ptr exception_;
  std::vector<std::thread> threads_;
  std::vector<double> seconds_;  // halftone workers, then the writer
};

}  // namespace pym
