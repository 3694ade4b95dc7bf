// Writes the check patterns of the adjustment procedures (job files drawn plane by plane,
// pattern_drawing.h) and the pictures of their pages into one folder. Everything is drawn
// from the tables, so every build draws the same patterns (only their job time differs).
#include <cstdio>
#include <string>

#include "tools/check_patterns/check_pattern_table.h"
#include "tools/check_patterns/check_pictures.h"
#include "tools/check_patterns/pattern_drawing.h"
#include "tools/check_patterns/pattern_job.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s folder\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  for (const auto& p : pym::patterns::kPatterns)
    if (const int r = pym::patterns::WritePatternJob(p, pym::patterns::Draw(p), folder + "/" + p.name + ".ovk6");
        r != 0) {
      std::fprintf(stderr, "%s: job-file writer code %d\n", p.name, r);
      return 1;
    }
  for (const auto& picture : pym::patterns::kPictures)
    if (!pym::patterns::WritePicture(picture, folder + "/" + picture.name)) {
      std::fprintf(stderr, "%s: cannot be written\n", picture.name);
      return 1;
    }
  return 0;
}
