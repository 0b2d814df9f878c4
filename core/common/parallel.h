#pragma once

#include <cstddef>
#include <functional>

namespace helvarin::common {

// Calls work(0), …, work(count − 1), spread over every core, and returns when all are done. The
// calls must not share anything they change. The first exception one of them throws is thrown
// again here once the others have finished.
void for_each_in_parallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace helvarin::common
