// A damaged data/rand.dat: every value it can give stays safe to reduce modulo a table cell.
#include <gtest/gtest.h>

#include <climits>

#include "resources/archive.h"
#include "shell/random_table.h"
#include "support/test_env.h"

namespace {

TEST(RandomTableInput, TheLowestValueReadsAsTheOneAboveIt) {
  testenv::WorkDir dir;
  testenv::writeArchive("kiv.dat", {{"rand.dat", "5]-2147483648]-99999999999]2147483647]-2147483647]"}});
  resources::openMainArchive();
  shell::loadRandomTable();
  const int32_t expected[] = {5, -INT_MAX, -INT_MAX, INT_MAX, -INT_MAX};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shell::randomTable.entries[i], expected[i]) << i;
  // Draws are reduced modulo table cells, and a cell of -1 is ordinary data:
  // INT_MIN % -1 would end the program with a division fault.
  volatile int cell = -1;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shell::randomTable.entries[i] % cell, 0) << i;
}

}  // namespace
