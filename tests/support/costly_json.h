#pragma once

#include <string>
#include <vector>

/// JSON texts that cost the reader the most of its time, for its tests and the benchmark.
namespace test {

/// An array of objects of as many members as one may have, as many as fit in `length` bytes: the shape of reply that
/// once held the game for seconds.
std::string WideObjects(std::size_t length);

/// An array of as many copies of `item`, a text of `valuesInItem` values, as a text may hold, and a string that makes
/// it as long as a text may be.
std::string FilledToTheLimits(const std::string& item, int valuesInItem);

/// `count` keys whose hashes all lead to one place of the table that the reader uses to find a key given twice in an
/// object of `members` members.
std::vector<std::string> KeysThatCrowd(int count, int members);

/// An object of the given keys, each with the value 0.
std::string ObjectOf(const std::vector<std::string>& keys);

}  // namespace test
