#pragma once

class IndexUtils {
 public:
  // The next index of a ring of `count`: back to 0 past the end.
  static int SafeNextIndex(int index, int count) { return index + 1 < count ? index + 1 : 0; }
};
