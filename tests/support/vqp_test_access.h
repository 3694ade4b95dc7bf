/*
 * Looks up an entry's buffer number in the file and returns a View of that buffer. The View points
 * into the CVqpFile, so it must not outlive or outlast a change to it.
 */
#pragma once
// Read access to the decoded coverage of a CVqpFile, for tests.
#include <cstdint>
#include <vector>

#include "jobfile/reader/vqp_file.h"

struct CVqpFileTestAccess {
  struct View {
    bool present = false;
    int width = 0, height = 0, channels = 0;
    const std::vector<std::uint16_t>* colour = nullptr;
    const std::vector<std::uint16_t>* white = nullptr;
    // Row as stored (bottom-up), column, channel.
    std::uint16_t c(int row, int col, int ch) const {
      // Samples are interleaved: with width 10 and 4 channels, row 1, column 2, channel 3 is index
      // 51. Nothing is range-checked.
      return (*colour)[(static_cast<std::size_t>(row) * width + col) * channels + ch];
    }
    std::uint16_t w(int row, int col) const {
      return (*white)[static_cast<std::size_t>(row) * width + col];
    }
    bool has_white() const { return white && !white->empty(); }
  };
  static View entry(const CVqpFile& f, int entry) {
    View v;
    if (entry < 0 || entry >= static_cast<int>(f.entryBuffer_.size())) return v;
    const int b = f.entryBuffer_[entry];
    // An unmade buffer, like a bad index, leaves present false and both pointers null.
    if (b < 0 || b >= static_cast<int>(f.buffers_.size()) || !f.buffers_[b].made) return v;
    const auto& c = f.buffers_[b];
    v.present = true;
    v.width = c.width;
    v.height = c.height;
    v.channels = c.channels;
    v.colour = &c.colour;
    v.white = &c.white;
    return v;
  }
  // Unlike entry(), this throws for an index out of range.
  static int buffer_of(const CVqpFile& f, int entry) { return f.entryBuffer_.at(entry); }
};
