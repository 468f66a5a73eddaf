/*
 * Lays pictures out in a grid, blending each pixel over the paper colour by its alpha.
 */
#include "playtest/contact_sheet.h"

namespace vandrel {

Picture ContactSheet(const std::vector<Picture>& pictures, int columns) {
  constexpr Color kPaper = Color::Hex(0x7fa6c8);
  const Int2 cell = pictures.front().Size();
  const int count = static_cast<int>(pictures.size());
  // Rounds up for a part-filled last row: 7 pictures in 3 columns make 3 rows, two cells left as
  // paper.
  const int rows = (count + columns - 1) / columns;
  Picture sheet(columns * cell.x, rows * cell.y, kPaper);
  for (int i = 0; i < count; ++i) {
    const Int2 corner = Int2(i % columns, rows - 1 - i / columns) * cell;
    for (int y = 0; y < cell.y; ++y) {
      for (int x = 0; x < cell.x; ++x) {
        const Color ink = pictures[i].At(x, y).Unpacked();
        sheet.At(corner.x + x, corner.y + y) = Lerp(kPaper, ink.WithAlpha(1), ink.A);
      }
    }
  }
  return sheet;
}

}  // namespace vandrel
