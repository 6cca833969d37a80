// The link time stamps of the two game executables that colorfix registers.
#pragma once

#include <cstdint>

namespace patchers {

// Each must equal the TimeDateStamp in the PE file header of the executable shipped beside colorfix;
// a rebuilt game needs these updated and colorfix rebuilt.
constexpr std::uint32_t kMainEditionStamp = 0x5A786B42;   // kiv.exe
constexpr std::uint32_t kGrellEditionStamp = 0x5A786B3F;  // kivGrell.exe

}  // namespace patchers
