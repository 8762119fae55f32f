/*
 * Exercises a two-dimensional array and a row whose indices may start below zero, and a queue that
 * makes its reader wait. The array tests look at bounds and shared storage, the queue test at
 * hand-over between threads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "foundation/containers/BlockingQueue.h"
#include "foundation/containers/OffSetArray2.h"
#include "foundation/containers/OffsetArray.h"

namespace {

TEST(OffSetArray2, ReachesItsCornersAndIgnoresEverythingOutside) {
  // Both bounds are inclusive, so this makes 6 by 3 cells. A write outside is ignored and a read
  // there gives an empty string.
  OffSetArray2<std::string> cells(-3, 2, -1, 1);
  struct Case {
    int x, y;
    bool inside;
  };
  const Case cases[] = {{-3, -1, true}, {2, 1, true},   {0, 0, true},   {-3, 1, true},
                        {3, 0, false},  {0, -2, false}, {-4, 0, false}, {0, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const std::string mark = std::to_string(c.x) + "," + std::to_string(c.y);
    cells.Set(c.x, c.y, mark);
    EXPECT_EQ(cells.Get(c.x, c.y), c.inside ? mark : "");
  }
  // Each cell is its own: the corners did not overwrite each other.
  EXPECT_EQ(cells.Get(-3, -1), "-3,-1");
  EXPECT_EQ(cells.Get(-3, 1), "-3,1");
}

TEST(OffSetArray2, CopiesShareCellsAndClearEmptiesOnlyItsOwnView) {
  OffSetArray2<int> a(-2, 2, -2, 2);
  OffSetArray2<int> b = a;
  a.Set(-1, 1, 7);
  b.Set(2, -2, 9);
  EXPECT_EQ(b.Get(-1, 1), 7);
  EXPECT_EQ(a.Get(2, -2), 9);

  // Clear cuts a off from the shared cells but keeps its bounds. From then on its writes vanish
  // and its reads give 0, while b still finds the 7.
  a.Clear();
  EXPECT_EQ(a.Get(-1, 1), 0);
  a.Set(0, 0, 5);
  EXPECT_EQ(a.Get(0, 0), 0);
  EXPECT_EQ(b.Get(0, 0), 0);
  EXPECT_EQ(b.Get(-1, 1), 7);
  EXPECT_EQ(std::tuple(a.xMin, a.xMax, a.yMin, a.yMax), std::tuple(-2, 2, -2, 2));
}

TEST(OffsetArray, AddressesFromItsMinimumIndex) {
  // Four cells starting at -2, so the last valid index is 1.
  OffsetArray<int> row(4, -2);
  for (int i = -2; i <= 1; ++i) row[i] = i * 10;
  const OffsetArray<int> copy = row;
  EXPECT_EQ(copy[-2], -20);
  EXPECT_EQ(copy[1], 10);
}

TEST(BlockingQueue, TakingFromAnEmptyQueueWaitsForAnotherThread) {
  BlockingQueue<std::shared_ptr<int>> queue;
  // A null item is not queued, so the count stays at 0.
  queue.Enqueue(nullptr);
  EXPECT_EQ(queue.Count(), 0);
  std::thread producer([&queue] {
    // The delay gives the main thread time to reach Dequeue while the queue is still empty.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    queue.Enqueue(std::make_shared<int>(1));
    queue.Enqueue(std::make_shared<int>(2));
  });
  EXPECT_EQ(*queue.Dequeue(), 1);
  EXPECT_EQ(*queue.Dequeue(), 2);
  // A thread must be joined before its object is destroyed, or the program is terminated.
  producer.join();
  queue.Enqueue(std::make_shared<int>(3));
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0);
}

}  // namespace
