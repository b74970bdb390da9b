// Placing texts clear in a picture the size of the section picture: hatched
// bands (a line every 8 px) and labels wanted in rows over them, many on the
// same spots, so that most have to move.
#include <benchmark/benchmark.h>

#include "common/text_room.h"

namespace {

constexpr RoomBox kPicture{0, 0, 976, 336};

void PlaceManyLabels(benchmark::State& state) {
  const int labels = static_cast<int>(state.range(0));
  for (auto _ : state) {
    TextRoomRecord room;
    StartRoom(room, kPicture);
    for (int band = 0; band < 6; ++band) {
      const int top = 20 + 50 * band;
      NoteLine(room, 0, top, 976, 0, 3);
      for (int x = 0; x < 976; x += 8) NoteLine(room, x, top, 0, 30, 1);
    }
    for (int i = 0; i < labels; ++i) {
      const int x = 40 * (i % 20), y = 25 + 50 * ((i / 20) % 6);
      benchmark::DoNotOptimize(PlaceText(room, {x, y, x + 60, y + 12}));
    }
  }
}
BENCHMARK(PlaceManyLabels)->Arg(10)->Arg(100)->Arg(5000)->ArgName("labels")->Unit(benchmark::kMillisecond);

}  // namespace
