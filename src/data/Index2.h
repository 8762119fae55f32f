#pragma once
#include <boost/describe/class.hpp>

// A cell of a ground-plane grid: column X along world x, row Y along world z.
struct Index2 {
  int X = 0;
  int Y = 0;
  bool operator==(const Index2&) const = default;
};
BOOST_DESCRIBE_STRUCT(Index2, (), (X, Y))
