// The printer log's reorder cache: a log whose pieces are all held back until piece 0
// comes, arriving in reverse or in order after a missing first piece (the order that
// made a sorted list walk all it held for every piece).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bidi/commands/fetch_log.h"

namespace {

ZrBidi::Command Piece(std::uint32_t number, bool last) {
  ZrBidi::Bytes payload(16 + 8, 0x41);
  for (int i = 0; i < 4; ++i) {
    payload[4 + i] = static_cast<std::uint8_t>(number >> (24 - 8 * i));
    payload[8 + i] = static_cast<std::uint8_t>(std::uint32_t{8} >> (24 - 8 * i));
  }
  payload[12] = last ? 1 : 0;
  return ZrBidi::Command{0x06, payload};
}

void Deliver(benchmark::State& state, const std::vector<ZrBidi::Command>& pieces) {
  const std::size_t count = pieces.size();
  for (auto _ : state) {
    std::size_t delivered = 0;
    ZrBidi::commands::FetchLogResponseParser parser([&](const unsigned char*, std::size_t) {
      ++delivered;
      return true;
    });
    for (const ZrBidi::Command& piece : pieces) parser.OnCommand(piece);
    if (!parser.IsComplete() || delivered != count) state.SkipWithError("log not whole");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}

void BM_PiecesInReverse(benchmark::State& state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  std::vector<ZrBidi::Command> pieces;
  for (std::uint32_t n = count; n-- > 0;) pieces.push_back(Piece(n, n + 1 == count));
  Deliver(state, pieces);
}
BENCHMARK(BM_PiecesInReverse)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_FirstPieceLast(benchmark::State& state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  std::vector<ZrBidi::Command> pieces;
  for (std::uint32_t n = 1; n < count; ++n) pieces.push_back(Piece(n, n + 1 == count));
  pieces.push_back(Piece(0, false));
  Deliver(state, pieces);
}
BENCHMARK(BM_FirstPieceLast)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
