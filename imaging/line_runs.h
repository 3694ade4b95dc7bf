#pragma once
// The runs of a band's lines that several threads convert, handed out in line order,
// and how far from the band's start every line is converted: the calling thread can
// go on with the converted lines while the others still convert later ones.
#include <condition_variable>
#include <mutex>
#include <vector>

namespace pym {

class LineRuns {
 public:
  LineRuns(int lines, int runLines);

  // The first line of the next run nobody took, or -1 when every run is taken.
  int take();
  int run_end(int first) const;
  void done(int first);
  // The run starting at `first` failed with `code`; nothing more is handed out.
  void fail(int first, int code);
  // Waits until lines 0 .. end - 1 are converted or a run failed; 0 or the failure of
  // the earliest failed line.
  int wait_converted(int end);
  // Lines 0 .. end - 1 converted (no wait), or a run failed.
  bool converted(int end);

 private:
  int lines_;
  int runLines_;
  std::mutex m_;
  std::condition_variable changed_;
  int next_ = 0;      // runs handed out
  int prefix_ = 0;    // runs converted from the start, with no gap
  std::vector<char> done_;
  int failedLine_;
  int failure_ = 0;
};

}  // namespace pym
