// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the eight stock grounds a ground or stadium number stands for.
#include "knowledge/repo.hpp"

#include <cstdint>

namespace kavra::knowledge {

int stock_layout(long long number) {
    return static_cast<int>(((number % STOCK_STADIUMS) + STOCK_STADIUMS) % STOCK_STADIUMS);
}

int stock_layout(const Json& number) {
    if (number.is_number_unsigned()) return static_cast<int>(number.get<std::uint64_t>() % STOCK_STADIUMS);
    return stock_layout(static_cast<long long>(number.get<std::int64_t>()));
}

}  // namespace kavra::knowledge
