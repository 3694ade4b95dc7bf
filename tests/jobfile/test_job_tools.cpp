// Job tools: stack, merge, split, divide, polyester, reversal, plane conversion.
#include <gtest/gtest.h>

#include <tuple>

#include "jobfile/tools/merge_vqp.h"
#include "jobfile/tools/print_time.h"
#include "jobfile/tools/rewrite_tools.h"
#include "jobfile/tools/split_vqp.h"
#include "jobfile/tools/stack_vqp.h"
#include "jobfile/reader/vqp_file.h"
#include "platform/byte_order.h"
#include "support/job_builder.h"
#include "support/job_records.h"
#include "support/temp_dir.h"
#include "support/vqp_test_access.h"

using pymtest::Bytes;
using pymtest::be32;
using pymtest::JobRecord;
using pymtest::JobSpec;

namespace {

// A one-inch colour job: K and C planes on lines 0, 8 and 16, raw data.
JobSpec colour_job() {
  JobSpec s;
  s.mode = 0x10;
  s.platenWidth600 = 600;
  s.platenHeight600 = 600;
  pymtest::GraphicSpec g;
  g.start.dotBits = 0x05;
  // The second plane carries the line number as its last byte, so planes that end up on the wrong
  // line differ in their data as well.
  for (std::uint16_t line : {0, 8, 16})
    g.lines.push_back({line, {{0x0057, {0xFF, 0x0F}}, {0x0059, {0xAA, static_cast<std::uint8_t>(line)}}}});
  s.graphics.push_back(g);
  // The first number of an entry is its slot in the dot count record, where a slot takes 16 bytes
  // and the first count lies 4 bytes in. Slot 4 is therefore read back at 4 x 16 + 4 = 68, and
  // 1000 is expected there.
  s.dots = {{4, 1000, 100, 10}, {6, 2000, 200, 20}};
  s.colourFigure = 55;
  return s;
}

// A one-inch white job of `layers` graphics: 1-bit white planes on lines 0, 4 and 8, PackBits.
JobSpec white_job(int layers = 1) {
  JobSpec s;
  s.mode = 0x04;
  s.platenWidth600 = 600;
  s.platenHeight600 = 600;
  // The last data byte is the layer's index, which keeps otherwise equal layers apart.
  for (int i = 0; i < layers; ++i) {
    pymtest::GraphicSpec g;
    g.start.withColour = 0;
    g.start.whiteKind = 1;
    g.start.dotBits = 0;
    g.compression = 1;
    for (std::uint16_t line : {0, 4, 8}) g.lines.push_back({line, {{0x0063, {0xF0, 0xF0, static_cast<std::uint8_t>(i)}}}});
    s.graphics.push_back(g);
  }
  s.dots = {{0, 300, 0, 0}};
  s.whiteFigure = 77;
  return s;
}

class ToolsTest : public ::testing::Test {
 protected:
  // Arguments of one call are evaluated in no fixed order, so two jobs built inside the same call
  // need different names.
  std::string job(const std::string& name, const JobSpec& wanted) { return dir.write(name, pymtest::build_job(wanted)).string(); }
  std::string job(const std::string& name, const std::string& bytes) { return dir.write(name, bytes).string(); }
  std::string out(const std::string& name) { return (dir / name).string(); }
  std::vector<JobRecord> records(const std::string& path) {
    const std::string s = pymtest::read_file(path);
    return pymtest::split_job(Bytes(s.begin(), s.end()));
  }
  // Returns the nth match, counted from 0, or null. The countdown stands last in the condition, so
  // only commands with the wanted code use it up. The pointer leads into rs: with a temporary list
  // it may be used only within the same full expression.
  static const JobRecord* find(const std::vector<JobRecord>& rs, std::uint16_t code, int nth = 0) {
    for (const auto& r : rs)
      if (r.kind == JobRecord::Command && r.code == code && nth-- == 0) return &r;
    return nullptr;
  }
  static std::vector<const JobRecord*> all(const std::vector<JobRecord>& rs, std::uint16_t code) {
    std::vector<const JobRecord*> found;
    for (const auto& r : rs)
      if (r.kind == JobRecord::Command && r.code == code) found.push_back(&r);
    return found;
  }
  // Throws when there is no job start, since a reference has no empty value to return.
  static const JobRecord& start(const std::vector<JobRecord>& rs) {
    for (const auto& r : rs)
      if (r.kind == JobRecord::JobStart) return r;
    throw std::runtime_error("no job start");
  }
  // The job end's footer length equals the bytes from the job layout to the job end, and
  // the file ends in whole blocks of zeros.
  void expect_footer(const std::string& path) {
    SCOPED_TRACE(path);
    const auto rs = records(path);
    const JobRecord* layout = find(rs, 0x0054);
    const JobRecord* end = nullptr;
    for (const auto& r : rs)
      if (r.kind == JobRecord::JobEnd) end = &r;
    // A failed ASSERT leaves only this helper, and the calling test goes on with its next
    // statement.
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(be32(end->payload, 12), end->offset - layout->offset);
    const std::size_t size = pymtest::read_file(path).size();
    EXPECT_EQ(size % 2048, 0u);
    // The 16 bytes of the job end must be followed by at least one full block, even if they
    // already finish on a block boundary. With the end at 5000 the data stops at 5016, 2048 more
    // make 7064, and the next whole size is 8192.
    EXPECT_GE(size - (end->offset + 16), 2048u);
  }
  // A load that fails is reported with the reader's message, but the object is still returned, so
  // the caller's own checks run too.
  std::unique_ptr<CVqpFile> load(const std::string& path) {
    auto f = std::make_unique<CVqpFile>(path.c_str());
    char message[CVqpFile::kMessageSize] = {};
    EXPECT_EQ(f->LoadData(message, 0, nullptr, false, false), 0) << path << ": " << message;
    return f;
  }
  // (line, plane code, data) of every raster record in file order.
  using Plane = std::tuple<int, std::uint16_t, Bytes>;
  // Raster records don't carry their line, so it is remembered from the last 0x0056 record; a
  // plane before any line gets -1. Payloads are taken as stored, without unpacking, so two lists
  // are equal only if the compressed bytes are equal too.
  std::vector<Plane> planes(const std::string& path, bool special = false) {
    std::vector<Plane> out;
    int line = -1;
    for (const auto& r : records(path)) {
      if (r.kind != JobRecord::Command) continue;
      if (r.code == 0x0056) line = pym::load_be16(r.payload, 0);
      const bool raster = (r.code >= 0x0057 && r.code <= 0x0064) || (r.code >= 0x00AB && r.code <= 0x00AE);
      if (raster && (!special || r.code >= 0x00AB)) out.emplace_back(line, r.code, r.payload);
    }
    return out;
  }
  pymtest::TempDir dir;
};

template <class Tool, class... Args>
int run(Tool& tool, const std::string& a, const std::string& b, const std::string& c, Args... args) {
  // Gives back the first error. A refused Open ends the run without Process or Close, while a
  // refused Process is still followed by Close, so a test can look at what was written up to that
  // point.
  const int opened = tool.Open(a.c_str(), b.c_str(), c.c_str());
  if (opened) return opened;
  const int r = tool.Process(args...);
  EXPECT_EQ(tool.Close(), 0);
  return r;
}
// The same sequence for tools with one input and one output.
template <class Tool, class... Args>
int run2(Tool& tool, const std::string& a, const std::string& b, Args... args) {
  const int opened = tool.Open(a.c_str(), b.c_str());
  if (opened) return opened;
  const int r = tool.Process(args...);
  EXPECT_EQ(tool.Close(), 0);
  return r;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Merge and split

TEST_F(ToolsTest, MergeInterleavesLinesAndWritesTheNewFooterLength) {
  CMergeVqp merge;
  const std::string merged = out("merged.ovk6");
  ASSERT_EQ(run(merge, job("w.ovk6", white_job()), job("c.ovk6", colour_job()), merged), 0);
  const auto rs = records(merged);
  // The modes of both jobs joined: 0x04 | 0x10 = 0x14.
  EXPECT_EQ(start(rs).payload[12], 0x14);
  EXPECT_EQ(start(rs).payload[13], 1);
  EXPECT_EQ(all(rs, 0x0050).size(), 1u);
  const Bytes& sg = find(rs, 0x0050)->payload;
  EXPECT_EQ(sg[0], 1);
  EXPECT_EQ(sg[1], 1);
  EXPECT_EQ(sg[13], 0x01);  // white bits of the white job, colour bits of the colour job
  std::vector<int> lines;
  // The low byte of the line number is enough because the lines here stay below 256.
  for (const JobRecord* r : all(rs, 0x0056)) lines.push_back(r->payload[1]);
  EXPECT_EQ(lines, (std::vector<int>{0, 4, 8, 16}));  // line 0 and 8 once each
  const auto p = planes(merged);
  // Three colour lines of two planes and three white lines of one: 6 + 3 = 9.
  ASSERT_EQ(p.size(), 9u);
  // A shared line: one command of each job in turn, the colour job's first.
  EXPECT_EQ(std::get<1>(p[0]), 0x0057);
  EXPECT_EQ(std::get<1>(p[1]), 0x0063);
  EXPECT_EQ(std::get<1>(p[2]), 0x0059);
  EXPECT_EQ(std::get<0>(p[2]), 0);
  // Compression changes between the inputs' planes: raw colour, PackBits white.
  std::vector<int> modes;
  for (const JobRecord* r : all(rs, 0x000B)) modes.push_back(r->payload[0]);
  EXPECT_EQ(modes, (std::vector<int>{0, 1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(be32(find(rs, 0x0051)->payload, 0), 0u);
  // Footer: the merged graphic's size and first line in the layout, summed dot counts.
  const Bytes& layout = find(rs, 0x0054)->payload;
  const JobRecord* sgRecord = find(rs, 0x0050);
  const JobRecord* egRecord = find(rs, 0x0051);
  // The size in the layout runs from the first byte of the start graphic to the last byte of the
  // end graphic, both records included.
  EXPECT_EQ(be32(layout, 16), egRecord->offset + egRecord->size - sgRecord->offset);
  EXPECT_EQ(layout[0], 1);
  const Bytes& dots = find(rs, 0x0053)->payload;
  EXPECT_EQ(be32(dots, 4 * 16 + 4), 1000u);
  EXPECT_EQ(be32(dots, 0 + 4), 300u);
  EXPECT_EQ(be32(dots, 128), 77u);
  EXPECT_EQ(be32(dots, 132), 55u);
  EXPECT_NE(find(rs, 0x00A6), nullptr);
  expect_footer(merged);
  auto f = load(merged);
  EXPECT_EQ(f->GetLayerCount(), 1);
}

TEST_F(ToolsTest, MergeKeepsTheWhiteOnlyGraphicsOfALongerWhiteJob) {
  CMergeVqp merge;
  const std::string merged = out("merged.ovk6");
  // Three white graphics meet one colour graphic. The checks below find the colour in the last of
  // them, while the first stays white only, and the layout's third body, at 2 x 32, says the same.
  ASSERT_EQ(run(merge, job("w.ovk6", white_job(3)), job("c.ovk6", colour_job()), merged), 0);
  const auto rs = records(merged);
  EXPECT_EQ(start(rs).payload[13], 3);
  const auto sgs = all(rs, 0x0050);
  ASSERT_EQ(sgs.size(), 3u);
  EXPECT_EQ(sgs[0]->payload[0], 0);
  EXPECT_EQ(sgs[2]->payload[0], 1);
  EXPECT_EQ(find(rs, 0x0054)->payload[2 * 32], 1);
  expect_footer(merged);
}

TEST_F(ToolsTest, MergeRefusesWhatItCannotMerge) {
  const std::string w = job("w.ovk6", white_job());
  const std::string c = job("c.ovk6", colour_job());
  // Each altered job below differs from a mergeable one in a single point, so a code can be traced
  // to its cause.
  JobSpec wrongColour = colour_job();
  wrongColour.mode = 0x14;
  JobSpec wrongWhite = white_job();
  wrongWhite.mode = 0x10;
  JobSpec otherPlaten = colour_job();
  otherPlaten.platenWidth600 = 1200;
  JobSpec otherDpi = colour_job();
  otherDpi.graphics[0].start.dpiY = 600;
  JobSpec zeroLayers = white_job();
  std::string zero = pymtest::build_job(zeroLayers);
  // Byte 13 of the job start's payload is the layer count, and in a built job that payload begins
  // at 2432.
  zero[2432 + 13] = 0;
  // Lines that go back would make the merge wait for ever.
  JobSpec back = colour_job();
  back.graphics[0].lines = {{8, {{0x0057, {1}}}}, {2, {{0x0057, {1}}}}, {20, {{0x0057, {1}}}}};
  // A graphic that reaches the end of the file without its end graphic.
  std::string cut = pymtest::build_job(colour_job());
  // Commands begin with 0x23 0x23 and their big-endian code, so this finds the end graphic and
  // drops it together with the whole footer.
  cut.resize(cut.find(std::string("\x23\x23\x00\x51", 4)));
  struct Case {
    const char* name;
    std::string white, colour;
    int code;
  };
  const Case cases[] = {
      {"colour mode", w, job("c1.ovk6", wrongColour), -352},
      {"white mode", job("w1.ovk6", wrongWhite), c, -303},
      {"platen", w, job("c2.ovk6", otherPlaten), -402},
      {"resolution", w, job("c3.ovk6", otherDpi), -403},
      {"white job of no layers", job("w2.ovk6", zero), c, -303},
      {"lines going back", w, job("c4.ovk6", back), -355},
      {"graphic without end", w, job("c5.ovk6", cut), -355},
      {"no colour file", w, out("none.ovk6"), -102},
  };
  for (const Case& k : cases) {
    // A new object for each case, so no state of an earlier refusal can affect the next result.
    CMergeVqp merge;
    EXPECT_EQ(run(merge, k.white, k.colour, out("m.ovk6")), k.code) << k.name;
  }
}

TEST_F(ToolsTest, MergeOfSpecialInks) {
  JobSpec special = colour_job();
  special.mode = 0x50;
  special.graphics[0].start.inkFamily = 2;
  special.graphics[0].lines = {{0, {{0x00AB, {0x0F}}, {0x0057, {0x01}}}}, {12, {{0x00AC, {0xF0}}}}};
  special.specialDots = true;
  special.dots = {{4, 5, 5, 5}};
  CMergeSpecialVqp merge;
  const std::string merged = out("ms.ovk6");
  ASSERT_EQ(run(merge, job("s.ovk6", special), job("c.ovk6", colour_job()), merged), 0);
  const auto rs = records(merged);
  EXPECT_EQ(start(rs).payload[12], 0x50);  // written unchanged
  EXPECT_EQ(find(rs, 0x0050)->payload[15], 2);
  std::vector<std::uint16_t> codes;
  for (const auto& [line, code, data] : planes(merged)) codes.push_back(code);
  // The special job gives its special planes only, the colour job its process planes.
  EXPECT_EQ(codes, (std::vector<std::uint16_t>{0x0057, 0x00AB, 0x0059, 0x0057, 0x0059, 0x00AC, 0x0057, 0x0059}));
  EXPECT_EQ(be32(find(rs, 0x0053)->payload, 6 * 16 + 4), 2000u);  // the colour job's counts
  EXPECT_EQ(all(rs, 0x00A6).size(), 1u);
  expect_footer(merged);
  load(merged);
}

TEST_F(ToolsTest, SplitOfMergeGivesBackTheLayers) {
  const std::string w = job("w.ovk6", white_job());
  const std::string c = job("c.ovk6", colour_job());
  CMergeVqp merge;
  const std::string merged = out("merged.ovk6");
  ASSERT_EQ(run(merge, w, c, merged), 0);
  CSplitVqp split;
  const std::string sw = out("sw.ovk6"), sc = out("sc.ovk6");
  ASSERT_EQ(run(split, merged, sw, sc), 0);
  expect_footer(sw);
  expect_footer(sc);
  // Compares line numbers, codes and stored bytes, so the round trip may neither move a plane nor
  // pack it differently.
  EXPECT_EQ(planes(sw), planes(w));
  EXPECT_EQ(planes(sc), planes(c));
  auto ow = load(w), oc = load(c), nw = load(sw), nc = load(sc);
  const auto a = CVqpFileTestAccess::entry(*ow, 0), b = CVqpFileTestAccess::entry(*nw, 0);
  EXPECT_EQ(*a.white, *b.white);
  EXPECT_EQ(*CVqpFileTestAccess::entry(*oc, 0).colour, *CVqpFileTestAccess::entry(*nc, 0).colour);
  EXPECT_EQ(nw->GetJobMode(), 0x04);
  EXPECT_EQ(nc->GetJobMode(), 0x10);
  // Dot counts: the white part to the white job, the colour part to the colour job.
  EXPECT_EQ(be32(find(records(sw), 0x0053)->payload, 128), 77u);
  EXPECT_EQ(be32(find(records(sc), 0x0053)->payload, 132), 55u);
  EXPECT_EQ(be32(find(records(sc), 0x0053)->payload, 4 * 16 + 4), 1000u);
}

TEST_F(ToolsTest, SplitOfAWhiteThenColourJob) {
  JobSpec s = white_job();
  s.mode = 0x14;
  pymtest::GraphicSpec colour = colour_job().graphics[0];
  // Gives the colour graphic a pause of 45, which the start graphic stores as a flag in byte 11
  // and a length in byte 12. Both must be 0 after the split, when no graphic comes before it.
  colour.start.hasSpan = 1;
  colour.start.span = 45;
  s.graphics.push_back(colour);
  s.graphics[0].start.dotBits = 0x05;
  s.dots = {{0, 300, 0, 0}, {4, 1000, 0, 0}};
  const std::string in = job("wc.ovk6", s);
  CSplitVqp split;
  const std::string sw = out("sw.ovk6"), sc = out("sc.ovk6");
  ASSERT_EQ(run(split, in, sw, sc), 0);
  for (const std::string& path : {sw, sc}) {
    expect_footer(path);
    const auto rs = records(path);
    // Each output keeps one of the two graphics, and its layer count and layout shrink to match.
    EXPECT_EQ(start(rs).payload[13], 1);
    EXPECT_EQ(all(rs, 0x0050).size(), 1u);
    EXPECT_EQ(find(rs, 0x0054)->payload.size(), 32u);
    load(path);
  }
  EXPECT_EQ(find(records(sw), 0x0050)->payload[13], 0);  // 5 & 0xF8
  EXPECT_EQ(start(records(sw)).payload[12], 0x04);
  EXPECT_EQ(start(records(sc)).payload[12], 0x10);
  // Held in a variable because colourStart refers into it; a temporary list would be gone after
  // the statement.
  const auto colourRecords = records(sc);
  const Bytes& colourStart = find(colourRecords, 0x0050)->payload;
  EXPECT_EQ(colourStart[11], 0);  // the first colour graphic loses its pause
  EXPECT_EQ(colourStart[12], 0);
}

TEST_F(ToolsTest, SplitBoundsTheLayoutBodiesByItsGraphics) {
  JobSpec s = white_job();
  s.mode = 0x14;
  s.graphics.push_back(colour_job().graphics[0]);
  std::string bytes = pymtest::build_job(s);
  // A layout announcing 200 bodies for a job of two layers.
  const std::size_t at = bytes.find(std::string("\x23\x23\x00\x54", 4));
  ASSERT_NE(at, std::string::npos);
  std::string layout = pymtest::JobBuilder().command(0x0054, Bytes(200 * 32, 0x01)).str();
  // The 8-byte command header and two bodies of 32 bytes, as built for two layers. The replacement
  // holds 200 x 32 = 6400 bytes of bodies.
  const std::size_t oldSize = 8 + 64;
  bytes.replace(at, oldSize, layout);
  CSplitVqp split;
  const std::string sw = out("sw.ovk6"), sc = out("sc.ovk6");
  EXPECT_EQ(run(split, job("many.ovk6", bytes), sw, sc), 0);
  // One body is left in each output, so the number of bodies follows the graphics and not the
  // length the layout announces.
  EXPECT_EQ(find(records(sw), 0x0054)->payload.size(), 32u);
  EXPECT_EQ(find(records(sc), 0x0054)->payload.size(), 32u);
}

// ---------------------------------------------------------------------------------------
// Stack

TEST_F(ToolsTest, StackTwoOneLayerJobs) {
  JobSpec second = colour_job();
  // Only the second job has a preview, so the check for 0x0065 below covers the input whose header
  // is not the leading one.
  second.preview = Bytes(100, 0x89);
  const std::string a = job("a.ovk6", colour_job()), b = job("b.ovk6", second);
  CStackVqp stack;
  const std::string stacked = out("s.ovk6");
  ASSERT_EQ(run(stack, a, b, stacked, 30u), 0);
  const auto rs = records(stacked);
  EXPECT_EQ(start(rs).payload[13], 2);
  EXPECT_EQ(start(rs).payload[14], 2);
  EXPECT_EQ(start(rs).payload[15], 0);
  EXPECT_EQ(find(rs, 0x0065), nullptr);  // previews never reach the output
  const auto sgs = all(rs, 0x0050);
  ASSERT_EQ(sgs.size(), 2u);
  // The pause of 30 belongs to the second graphic, as flag and length in bytes 11 and 12. The
  // layout repeats it at the same positions of its second body, so 32 + 12 is the length there.
  EXPECT_EQ(sgs[1]->payload[11], 1);
  EXPECT_EQ(sgs[1]->payload[12], 30);
  EXPECT_EQ(find(rs, 0x0054)->payload.size(), 64u);
  EXPECT_EQ(find(rs, 0x0054)->payload[32 + 12], 30);
  // Both inputs count 1000 in slot 4, and the stack must hold their sum.
  EXPECT_EQ(be32(find(rs, 0x0053)->payload, 4 * 16 + 4), 2000u);
  expect_footer(stacked);
  auto f = load(stacked);
  EXPECT_EQ(f->GetLayerCount(), 2);
  CPrintTime time;
  ASSERT_EQ(time.Open(stacked.c_str()), 0);
  std::uint32_t estimate = 0;
  EXPECT_EQ(time.Process(&estimate), 0);
  EXPECT_GT(estimate, 0u);

  // No pause: the second start graphic stays; the layout body still gets 1 and 0xFF.
  CStackVqp noPause;
  // 0xFFFFFFFF stands for no pause, whereas 0 would be a number of its own. The layout byte keeps
  // only the lowest 8 bits, hence 0xFF.
  ASSERT_EQ(run(noPause, a, b, stacked, 0xFFFFFFFFu), 0);
  const auto np = records(stacked);
  EXPECT_EQ(all(np, 0x0050)[1]->payload[11], 0);
  EXPECT_EQ(find(np, 0x0054)->payload[32 + 11], 1);
  EXPECT_EQ(find(np, 0x0054)->payload[32 + 12], 0xFF);
}

TEST_F(ToolsTest, StackRefusals) {
  const std::string a = job("a.ovk6", colour_job());
  JobSpec otherPlaten = colour_job();
  otherPlaten.platenHeight600 = 1200;
  JobSpec many = colour_job();
  // Makes ten graphics, so the stack with the one-layer job would have eleven.
  for (int i = 0; i < 9; ++i) many.graphics.push_back(many.graphics[0]);
  JobSpec special = colour_job();
  special.mode = 0x50;
  JobSpec fluor = colour_job();
  fluor.mode = 0x70;
  struct Case {
    std::string first, second;
    int code;
  };
  // A missing input is reported by its place: -101 for the first file and -102 for the second.
  const Case cases[] = {{a, job("p.ovk6", otherPlaten), -402},
                        {job("m.ovk6", many), a, -401},
                        {job("s.ovk6", special), job("f.ovk6", fluor), -403},
                        {out("none"), a, -101},
                        {a, out("none"), -102}};
  for (const Case& c : cases) {
    CStackVqp stack;
    EXPECT_EQ(run(stack, c.first, c.second, out("o.ovk6"), 0u), c.code);
  }
  // The second job's start is written before its platen is found to differ.
  const auto rs = records(out("o.ovk6"));
  (void)rs;
  // The return code is left aside here, since only the partial output matters. The job start being
  // the last record shows that nothing was written after it.
  CStackVqp stack;
  run(stack, a, job("p2.ovk6", otherPlaten), out("p.ovk6"), 0u);
  EXPECT_EQ(records(out("p.ovk6")).back().kind, JobRecord::JobStart);
}

TEST_F(ToolsTest, WeightedStackFactors) {
  JobSpec white = white_job();
  white.mode = 0x14;
  // The second job's graphic has both white and colour, and its mode is 0x14 to agree with that.
  white.graphics[0].start.withColour = 1;
  const std::string a = job("a.ovk6", colour_job()), b = job("b.ovk6", white);
  // The mode picks a pair of factors: 5 gives 18 and 20, 8 gives 22 and 0. Each factor must appear
  // twice, in byte 14 of the start graphic and in byte 14 of the matching layout body.
  for (auto [m, firstByte, secondByte] : {std::tuple{5, 18, 20}, std::tuple{8, 22, 0}}) {
    CStackVqp_MMB stack;
    const std::string o = out("mmb.ovk6");
    ASSERT_EQ(run(stack, a, b, o, 10u, static_cast<unsigned char>(m)), 0);
    const auto rs = records(o);
    const auto sgs = all(rs, 0x0050);
    ASSERT_EQ(sgs.size(), 2u);
    EXPECT_EQ(sgs[0]->payload[14], firstByte);
    EXPECT_EQ(sgs[1]->payload[14], secondByte);
    EXPECT_EQ(find(rs, 0x0054)->payload[14], firstByte);
    EXPECT_EQ(find(rs, 0x0054)->payload[32 + 14], secondByte);
    expect_footer(o);
  }
  CStackVqp_MMB wrongMode;
  EXPECT_EQ(run(wrongMode, a, a, out("x.ovk6"), 10u, static_cast<unsigned char>(1)), -413);
}

// ---------------------------------------------------------------------------------------
// Divide, polyester, reversal

TEST_F(ToolsTest, DivideSetsTheFactorsOfTwoGraphics) {
  JobSpec s = white_job(2);
  // A mode code other than 0, so the check on byte 2 shows that the tool clears it.
  s.graphics[0].start.modeCode = 9;
  const std::string o = out("d.ovk6");
  CModifyDivide2 divide;
  ASSERT_EQ(run2(divide, job("w2.ovk6", s), o, static_cast<unsigned char>(6), static_cast<unsigned char>(8)), 0);
  const auto rs = records(o);
  const auto sgs = all(rs, 0x0050);
  EXPECT_EQ(sgs[0]->payload[2], 0);
  EXPECT_EQ(sgs[0]->payload[14], 6);
  EXPECT_EQ(sgs[1]->payload[14], 8);
  const Bytes& layout = find(rs, 0x0054)->payload;
  EXPECT_EQ(layout[14], 6);
  // Byte 14 of the second body: 32 + 14 = 46.
  EXPECT_EQ(layout[46], 8);
  expect_footer(o);
  // One graphic: the footer is copied while the second end graphic is looked for.
  CModifyDivide2 one;
  const std::string in1 = job("w1.ovk6", white_job(1));
  ASSERT_EQ(run2(one, in1, o, static_cast<unsigned char>(6), static_cast<unsigned char>(8)), 0);
  // With a single graphic the second factor has no place to go, and the layout must come out byte
  // for byte as it went in.
  EXPECT_EQ(find(records(o), 0x0054)->payload, find(records(in1), 0x0054)->payload);
}

TEST_F(ToolsTest, PolyesterLevels) {
  JobSpec s = white_job();
  // The tool accepts only settings with 5 in this byte; the case with 4 below is refused with
  // -404.
  s.ds[15] = 5;
  s.ds[14] = 10;
  s.whiteFigure = 120;
  const std::string o = out("p.ovk6");
  CPolyEVqp poly;
  ASSERT_EQ(run2(poly, job("w.ovk6", s), o, 2), 0);
  const auto rs = records(o);
  const Bytes& ds = find(rs, 0x002D)->payload;
  EXPECT_EQ(ds[9], 3);
  EXPECT_EQ(ds[14], 12);
  EXPECT_EQ(ds[15], 9);
  EXPECT_EQ(pym::load_be16(ds, 23), 600);
  // The factor of 14 has to agree between start graphic and layout, as with the other tools that
  // set byte 14.
  EXPECT_EQ(find(rs, 0x0050)->payload[14], 14);
  EXPECT_EQ(find(rs, 0x0054)->payload[14], 14);
  EXPECT_EQ(be32(find(rs, 0x0053)->payload, 128), 170u);  // (120 - 20) x 6 / 4 + 20
  expect_footer(o);

  // Small amounts would go negative: none is left.
  s.whiteFigure = 2;
  CPolyEVqp low;
  ASSERT_EQ(run2(low, job("w2.ovk6", s), o, 4), 0);  // (2 - 20) x 8 / 4 + 20 = -16
  EXPECT_EQ(be32(find(records(o), 0x0053)->payload, 128), 0u);

  JobSpec colourOnly = colour_job();
  JobSpec notFive = white_job();
  notFive.ds[15] = 4;
  JobSpec uni = white_job();
  uni.ds[15] = 5;
  uni.ds[10] = 1;
  JobSpec colourFirst = white_job();
  colourFirst.ds[15] = 5;
  colourFirst.graphics[0].start.withColour = 1;
  struct Case {
    std::string in;
    int level, code;
  };
  // The first four jobs fail on their own content at level 0. The last two use the job accepted
  // above with levels just outside the range: 4 passed, while 5 and -1 give -409.
  const Case cases[] = {{job("c.ovk6", colourOnly), 0, -401}, {job("n5.ovk6", notFive), 0, -404},
                        {job("u.ovk6", uni), 0, -403},       {job("cf.ovk6", colourFirst), 0, -405},
                        {job("ok.ovk6", s), 5, -409},        {job("ok2.ovk6", s), -1, -409}};
  for (const Case& c : cases) {
    CPolyEVqp tool;
    EXPECT_EQ(run2(tool, c.in, o, c.level), c.code) << c.in;
  }
  // The header before the refused driver settings has been written.
  CPolyEVqp tool;
  // A refusal can leave a partial output file behind, so callers have to go by the return code and
  // not by the file's existence.
  run2(tool, job("n5b.ovk6", notFive), o, 0);
  EXPECT_NE(find(records(o), 0x0004), nullptr);
  EXPECT_EQ(find(records(o), 0x002D), nullptr);
}

TEST_F(ToolsTest, ReversalPutsColourFirst) {
  JobSpec s = white_job();
  s.mode = 0x14;
  pymtest::GraphicSpec colour = colour_job().graphics[0];
  colour.start.hasSpan = 1;
  // The pause sits on the second graphic, here the colour one. After the swap it must stay with
  // the second place and so move to the white graphic.
  colour.start.span = 45;
  colour.start.scanFlags = 1;
  s.graphics.push_back(colour);
  s.withDs2 = true;
  // Every byte is 0xFE, so the 1 expected later in byte 14 of the 0x002C record can only have been
  // written by the tool.
  s.ds2.fill(0xFE);
  s.preview = Bytes(70000, 0x42);  // before the layers, longer than a buffer
  const std::string in = job("wc.ovk6", s);
  const std::string o = out("r.ovk6");
  CReversalVqp rev;
  ASSERT_EQ(run2(rev, in, o, static_cast<unsigned char>(0)), 0);
  const auto rs = records(o);
  const auto sgs = all(rs, 0x0050);
  ASSERT_EQ(sgs.size(), 2u);
  EXPECT_EQ(sgs[0]->payload[0], 1);  // colour first
  EXPECT_EQ(sgs[0]->payload[11], 0);
  EXPECT_EQ(sgs[0]->payload[12], 0);
  EXPECT_EQ(sgs[0]->payload[14], 0);
  EXPECT_EQ(sgs[1]->payload[1], 1);
  EXPECT_EQ(sgs[1]->payload[11], 1);  // the white graphic takes the colour's pause
  EXPECT_EQ(sgs[1]->payload[12], 45);
  const Bytes& layout = find(rs, 0x0054)->payload;
  // The layout bodies change places with their graphics: the first now describes the colour
  // graphic, the second the white one with the pause of 45.
  EXPECT_EQ(layout[0], 1);
  EXPECT_EQ(layout[32 + 12], 45);
  EXPECT_EQ(find(rs, 0x002C)->payload[14], 1);
  ASSERT_NE(find(rs, 0x0065), nullptr);
  // Compares the full length, so a block lost or repeated while copying in pieces would show.
  EXPECT_EQ(find(rs, 0x0065)->payload, Bytes(70000, 0x42));
  expect_footer(o);
  load(o);

  CReversalVqp colourOnly;
  // A job without a white graphic has nothing to swap and is refused with -401.
  EXPECT_EQ(run2(colourOnly, job("c.ovk6", colour_job()), o, static_cast<unsigned char>(1)), -401);
  CReversalVqp outside;
  EXPECT_EQ(run2(outside, in, o, static_cast<unsigned char>(4)), -409);
}

// ---------------------------------------------------------------------------------------
// Plane codes and special inks

TEST_F(ToolsTest, AlternativePlaneCodes) {
  const std::string o = out("o.ovk6");
  CConvOCUA conv;
  ASSERT_EQ(run2(conv, job("c.ovk6", colour_job()), o), 0);
  const auto rs = records(o);
  // Each of the three lines has one plane of either code, so 0x0057 turns into 0x0095 and 0x0059
  // into 0x0093 three times, and no old code may remain.
  EXPECT_EQ(all(rs, 0x0095).size(), 3u);
  EXPECT_EQ(all(rs, 0x0093).size(), 3u);
  EXPECT_EQ(all(rs, 0x0057).size(), 0u);
  EXPECT_EQ(find(rs, 0x0050)->payload[0], 0);
  // Byte 15 is the ink family. It changes in the start graphic and in the layout body, which must
  // agree.
  EXPECT_EQ(find(rs, 0x0050)->payload[15], 1);
  EXPECT_EQ(find(rs, 0x0054)->payload[15], 1);
  expect_footer(o);
}

TEST_F(ToolsTest, ProcessInksBecomeSpecialInks) {
  JobSpec s = colour_job();
  s.graphics[0].lines[0].planes.push_back({0x0058, {0x11}});
  s.graphics[0].lines[0].planes.push_back({0x005A, {0x22}});
  for (int variant : {0, 1}) {
    const std::string o = out("sp.ovk6");
    CConvSpecial conv;
    ASSERT_EQ(run2(conv, job("c.ovk6", s), o, variant), 0);
    const auto rs = records(o);
    EXPECT_EQ(start(rs).payload[12], 0x50);
    std::vector<std::uint16_t> firstLine;
    // Variant 0 drops the planes 0x0058 and 0x005A, variant 1 keeps them behind the converted
    // ones. In both, 0x0057 and 0x0059 arrive as 0x00AB and 0x00AC.
    for (const auto& [line, code, data] : planes(o))
      if (line == 0) firstLine.push_back(code);
    if (variant == 0) EXPECT_EQ(firstLine, (std::vector<std::uint16_t>{0x00AB, 0x00AC}));
    else EXPECT_EQ(firstLine, (std::vector<std::uint16_t>{0x00AB, 0x00AC, 0x0058, 0x005A}));
    const Bytes& sp = find(rs, 0x00A6)->payload;
    EXPECT_EQ(sp[0], 11);
    // The first count of slot 4, carried over to the special ink record.
    EXPECT_EQ(be32(sp, 4), 1000u);
    EXPECT_EQ(all(rs, 0x00A6).size(), 1u);
    expect_footer(o);
    auto f = load(o);
    EXPECT_EQ(f->GetChannelCount(), 6);
  }
}

// ---------------------------------------------------------------------------------------
// Long payloads

TEST_F(ToolsTest, LongPayloadsPassThroughAndAreRefusedWhereEdited) {
  JobSpec s = colour_job();
  std::string bytes = pymtest::build_job(s);
  // More than 65535 bytes, so neither a 16-bit length nor a 64 KiB buffer can hold the payload.
  Bytes big(70001);
  // The pattern repeats every 251 bytes, which doesn't divide a power of two. Pieces of such a
  // size that are skipped, doubled or swapped therefore break the sequence.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i % 251);
  const std::string unknown = pymtest::JobBuilder().command(0x0099, big).str();
  // The new command must fall between two records, so it goes right behind the 32 bytes of the job
  // start's payload.
  bytes.insert(2432 + 32, unknown);
  const std::string o = out("o.ovk6");
  CConvOCUA conv;
  ASSERT_EQ(run2(conv, job("big.ovk6", bytes), o), 0);
  // Searches for the whole command, header and payload in one run, so the tool has to pass an
  // unknown code through unchanged.
  EXPECT_NE(pymtest::read_file(o).find(unknown), std::string::npos);

  // A job layout too long to hold is refused by the tools that edit it.
  std::string longLayout = pymtest::build_job(white_job(2));
  const std::size_t at = longLayout.find(std::string("\x23\x23\x00\x54", 4));
  // The layout of two layers is 8 + 64 bytes long; the one-layer job below has 8 + 32.
  longLayout.replace(at, 8 + 64, pymtest::JobBuilder().command(0x0054, Bytes(70000, 0)).str());
  CModifyDivide2 divide;
  EXPECT_EQ(run2(divide, job("ll.ovk6", longLayout), o, static_cast<unsigned char>(1), static_cast<unsigned char>(2)), -207);
  JobSpec c2 = colour_job();
  std::string secondLong = pymtest::build_job(c2);
  const std::size_t at2 = secondLong.find(std::string("\x23\x23\x00\x54", 4));
  secondLong.replace(at2, 8 + 32, pymtest::JobBuilder().command(0x0054, Bytes(70000, 0)).str());
  CStackVqp stack;
  // The overlong layout is in the second input, and the stack tool reports it with a code of its
  // own, -257 instead of -207.
  EXPECT_EQ(run(stack, job("a.ovk6", colour_job()), job("l2.ovk6", secondLong), o, 0u), -257);
}
