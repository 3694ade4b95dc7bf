#pragma once
// Builds job files for tests, record by record, from the published layout (literal codes
// and offsets, independent of the product's own format header), so that readers and job
// tools are checked against an encoder of their own.
//
//   JobBuilder b;
//   b.zeros(2432).start(0x10, 1, 1).platen_size(9600, 10800).head_fast_move(0)
//    .start_graphic(StartGraphic{}).compression(0).line_number(0)
//    .raster(0x0057, 0, 0, {0xFF}).end_graphic(0).end(0).final_padding();
//
// build_job() makes a whole job (header, graphics, footer with correct layout bodies,
// dot counts and footer length) from a JobSpec.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pymtest {

using Bytes = std::vector<std::uint8_t>;

// Start-graphic payload (16 bytes) by field.
struct StartGraphic {
  std::uint8_t withColour = 1;
  std::uint8_t whiteKind = 0;
  std::uint8_t modeCode = 0;
  std::uint8_t passes = 1;
  std::uint8_t packBits = 0;
  std::uint8_t direction = 0;
  std::uint16_t dpiX = 1200;
  std::uint16_t dpiY = 1200;
  std::uint8_t whiteMode = 0;
  std::uint8_t hasSpan = 0;
  std::uint8_t span = 0;
  std::uint8_t dotBits = 0x05;
  std::uint8_t scanFlags = 0;
  std::uint8_t inkFamily = 0;
  std::array<std::uint8_t, 16> payload() const;
};

class JobBuilder {
 public:
  JobBuilder& zeros(std::size_t n);
  JobBuilder& raw(const Bytes& bytes);
  // Job start: ESC "|10@", version, 'P', 0, time (LE), mode, layers, passes, preview mode.
  JobBuilder& start(std::uint8_t mode, std::uint8_t layers, std::uint8_t passes,
                    std::uint8_t version = 12, std::uint8_t previewMode = 1,
                    std::uint32_t time = 0, std::uint8_t letter = 'P');
  // Job end: ESC "|10$", time (LE), footer length.
  JobBuilder& end(std::uint32_t footerLength, std::uint32_t time = 0);
  // A "##" command with its payload, padded to 4 bytes; `length` overrides the length field.
  JobBuilder& command(std::uint16_t code, const Bytes& payload);
  JobBuilder& command_with_length(std::uint16_t code, std::uint32_t length, const Bytes& payload);
  JobBuilder& platen_size(std::uint16_t width600, std::uint16_t height600);
  JobBuilder& driver_settings(const std::array<std::uint8_t, 32>& ds);
  JobBuilder& driver_settings2(const std::array<std::uint8_t, 32>& ds2);
  JobBuilder& head_fast_move(std::uint8_t on);
  JobBuilder& start_graphic(const StartGraphic& g);
  JobBuilder& compression(std::uint8_t mode);
  JobBuilder& line_number(std::uint16_t line);
  // Lead and trail are counts of blank pixels, as the writer states them.
  JobBuilder& raster(std::uint16_t code, std::uint16_t leadPixels, std::uint16_t trailPixels,
                     const Bytes& data);
  JobBuilder& end_graphic(std::uint32_t firstLine);
  JobBuilder& preview(const Bytes& png);
  // Zero bytes up to the next multiple of 2048, then 2048 more.
  JobBuilder& final_padding();

  std::size_t size() const { return bytes_.size(); }
  const Bytes& bytes() const { return bytes_; }
  std::string str() const { return {bytes_.begin(), bytes_.end()}; }

 private:
  Bytes bytes_;
};

// PackBits as the format describes it (literal runs 0..127, repeats 129..255).
Bytes packbits(const Bytes& raw);

// One raster line of a graphic: its line number and the planes with their data.
struct PlaneData {
  std::uint16_t code;
  Bytes data;  // raw line bytes after the blank lead
  std::uint16_t leadPixels = 0;
  std::uint16_t trailPixels = 0;
};
struct LineData {
  std::uint16_t number;
  std::vector<PlaneData> planes;
};
struct GraphicSpec {
  StartGraphic start;
  std::uint8_t compression = 0;  // PackBits data are encoded by build_job
  std::vector<LineData> lines;
};

struct DotEntry {
  std::uint8_t channel;
  std::uint32_t large, medium, small;
};

struct JobSpec {
  std::uint8_t mode = 0x10;
  std::uint8_t version = 12;
  std::uint32_t time = 0;
  std::uint16_t platenWidth600 = 9600;
  std::uint16_t platenHeight600 = 10800;
  std::array<std::uint8_t, 32> ds{};
  bool withDs2 = false;
  std::array<std::uint8_t, 32> ds2{};
  std::string title;          // job name command when not empty
  std::vector<GraphicSpec> graphics;
  Bytes preview;              // a preview command when not empty
  bool previewInFooter = false;
  std::vector<DotEntry> dots;  // up to 8 entries of the dot-count command
  std::uint32_t whiteFigure = 0, colourFigure = 0;
  bool specialDots = false;
  std::array<DotEntry, 2> special{{{11, 0, 0, 0}, {12, 0, 0, 0}}};
  std::uint32_t specialFigure = 0;
  std::uint8_t passes() const;
};

// A whole job file; the footer length of the job end covers layout to job end.
std::string build_job(const JobSpec& wanted);

}  // namespace pymtest
